#include "report/SvgDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "report/DiagramUnits.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

// The page, in pixels: the beam and the diagrams run from kLeft to kRight.
constexpr double kWidth = 800;
constexpr double kMostHeight = 800;  // a window of 800 px shows the whole drawing
constexpr double kLeft = 90;
constexpr double kRight = 750;
constexpr double kMargin = 20;
constexpr double kLineStep = 16;     // between lines of text
constexpr double kLevel = 40;        // height of one level of spread loads with its label
constexpr double kBand = 24;         // the tallest spread load, on a level of kLevel
constexpr double kOwnBand = 6;       // the own weight when no load of the design is spread
constexpr double kMostPlot = 110;    // the height of a diagram's plot, at most
constexpr double kLeastPlot = 56;    // and at least, were the beam's loads many
constexpr double kPanelTop = 22;     // a diagram's title above its plot
constexpr double kPanelBottom = 34;  // the labels below a plot, and the gap to the next
constexpr double kCharWidth = 6.7;   // of a character at 12 px, for the place a label takes
constexpr int kSamples = 24;         // points per segment of a diagram's outline
constexpr double kNegligible = 1e-9;

constexpr const char* kInk = "#000000";
constexpr const char* kLoadInk = "#1f4e9c";
constexpr const char* kLoadFill = "#d6e2f5";
constexpr const char* kOwnInk = "#6b6b6b";
constexpr const char* kOwnFill = "#e4e4e4";
constexpr const char* kReactionInk = "#a8321e";
constexpr const char* kGuide = "#999999";

std::string num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string attr(const char* name, double value) {
  return std::string(" ") + name + "=\"" + num(value) + "\"";
}

std::string attr(const char* name, std::string_view value) {
  return std::string(" ") + name + "=\"" + xmlText(value) + "\"";
}

bool significant(double value, double scale) {
  return std::fabs(value) > kNegligible * scale && std::fabs(value) > 0;
}

double polynomial(const double* coefficients, int count, double t) {
  double value = 0;
  for (int k = count - 1; k >= 0; --k) value = value * t + coefficients[k];
  return value;
}

// A designation as the title writes it: its first kDrawnDesignation
// characters, and "~" at the end of a longer one, so that the title keeps
// within the page.
constexpr double kDrawnDesignation = 40;
constexpr std::size_t kTitleBlockCharacters = 105;  // of a line of the title block at 12 px

// The characters of a text, counting a UTF-8 sequence as one.
double characters(std::string_view text) {
  double count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
  return count;
}

std::string drawnDesignation(const std::string& designation) {
  if (characters(designation) <= kDrawnDesignation) return designation;
  std::string cut;
  double count = 0;
  for (const char c : designation) {
    const bool starts = (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    if (starts && ++count > kDrawnDesignation - 1) break;
    cut += c;
  }
  return cut + "~";
}

// The document under construction, with the scale along the beam.
struct Drawing {
  std::string body;
  double length = 1;
  double X(double x) const { return kLeft + x / length * (kRight - kLeft); }

  void text(double x, double y, std::string_view content, std::string_view anchor = "start",
            std::string_view extra = "") {
    body += "<text" + attr("x", x) + attr("y", y) + attr("text-anchor", anchor);
    body += extra;
    body += ">" + xmlText(content) + "</text>\n";
  }
  void line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
            std::string_view extra = "") {
    body += "<line" + attr("x1", x1) + attr("y1", y1) + attr("x2", x2) + attr("y2", y2) +
            attr("stroke", stroke) + attr("stroke-width", width);
    body += extra;
    body += "/>\n";
  }
  void polygon(const std::vector<std::pair<double, double>>& points, std::string_view fill,
               std::string_view stroke) {
    std::string list;
    for (const auto& [x, y] : points) list += num(x) + "," + num(y) + " ";
    if (!list.empty()) list.pop_back();
    body += "<polygon" + attr("points", list) + attr("fill", fill) + attr("stroke", stroke) +
            attr("stroke-width", 1.0) + "/>\n";
  }
  // An arrow from (x, from) to its head at (x, to), up or down.
  void arrow(double x, double from, double to, std::string_view stroke) {
    const double sense = to > from ? 1 : -1;
    line(x, from, x, to - sense * 5, stroke, 1.5);
    polygon({{x - 4, to - sense * 7}, {x + 4, to - sense * 7}, {x, to}}, stroke, stroke);
  }
};

std::string_view anchorAt(double px) {
  if (px < kLeft + 120) return "start";
  if (px > kRight - 120) return "end";
  return "middle";
}

// The stretch of the page a label anchored at px takes.
std::pair<double, double> extentOf(double px, std::string_view anchor, double width) {
  if (anchor == "start") return {px, px + width};
  if (anchor == "end") return {px - width, px};
  return {px - width / 2, px + width / 2};
}

// Assigns each stretch [from, to) the lowest row where it overlaps no
// stretch before it.
std::vector<int> rowsOf(const std::vector<std::pair<double, double>>& stretches, double gap) {
  std::vector<int> rows(stretches.size(), 0);
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    for (int row = 0;; ++row) {
      bool free = true;
      for (std::size_t j = 0; j < i; ++j) {
        if (rows[j] == row && stretches[j].first < stretches[i].second + gap &&
            stretches[i].first < stretches[j].second + gap) {
          free = false;
        }
      }
      if (free) {
        rows[i] = row;
        break;
      }
    }
  }
  return rows;
}

void drawSupport(Drawing& d, const BeamSupport& support, double beamY) {
  const double x = d.X(support.x);
  // A wall on the outer side of an end; centred at a point inside.
  const double side = support.x <= 0 ? -1 : (support.x >= d.length ? 1 : 0);
  switch (support.kind) {
    case SupportKind::Pinned:
      d.polygon({{x, beamY + 3}, {x - 9, beamY + 18}, {x + 9, beamY + 18}}, "#ffffff", kInk);
      d.line(x - 13, beamY + 21, x + 13, beamY + 21, kInk, 1.5);
      break;
    case SupportKind::Fixed:
    case SupportKind::Guided: {
      const double wall = support.kind == SupportKind::Fixed ? x + side * 2 : x + side * 14;
      d.line(wall, beamY - 20, wall, beamY + 20, kInk, 2.5);
      for (double y = beamY - 18; y <= beamY + 14; y += 8) {
        const double out = side == 0 ? -1 : side;
        d.line(wall, y, wall + out * 7, y + 6, kInk, 1);
      }
      if (support.kind == SupportKind::Guided) {
        // A plate at the end of the beam that slides on rollers along the wall.
        d.line(x + side * 3, beamY - 12, x + side * 3, beamY + 12, kInk, 2.5);
        for (double y : {beamY - 7, beamY + 7}) {
          d.body += "<circle" + attr("cx", x + side * 8.5) + attr("cy", y) + attr("r", 4.0) +
                    attr("fill", "#ffffff") + attr("stroke", kInk) + attr("stroke-width", 1.0) +
                    "/>\n";
        }
      }
      break;
    }
  }
}

// A magnitude with the word of its sense; no word when it shows as zero.
std::string sensed(const Measure& measure, double value, std::string_view positive,
                   std::string_view negative) {
  const std::string text = measureText(measure, std::fabs(value), true);
  if (measureText(measure, std::fabs(value)).find_first_not_of("0.") == std::string::npos) {
    return text;
  }
  return text + " " + std::string(value >= 0 ? positive : negative);
}

// The reactions below the supports: an arrow of the force's sense under
// each support that takes a force, and under it the force and, at a fixed
// or guided support, the moment it puts into the beam beside it (hogging or
// sagging, as the reactions block says). Labels that would run into each
// other go a row lower. Returns the y below the last label.
double drawReactions(Drawing& d, const DiagramUnits& units, const ChosenBeam& chosen,
                     double beamY) {
  const std::vector<SupportReaction>& reactions = chosen.solution.reactions;
  const double arrowTop = beamY + 27, arrowBottom = beamY + 55;
  struct Label {
    double px;
    std::string_view anchor;
    std::string force, moment;
  };
  std::vector<Label> labels;
  std::vector<std::pair<double, double>> stretches;
  int number = 0;
  for (const SupportReaction& reaction : reactions) {
    Label label;
    label.px = d.X(reaction.support.x);
    label.anchor = anchorAt(label.px);
    label.force = "R" + std::to_string(++number);
    if (reaction.support.kind != SupportKind::Guided) {
      label.force += " " + sensed(units.force, reaction.force, "up", "down");
      const double scale = std::fabs(reaction.force);
      if (significant(reaction.force, scale)) {
        if (reaction.force > 0) {
          d.arrow(label.px, arrowBottom, arrowTop, kReactionInk);
        } else {
          d.arrow(label.px, arrowTop, arrowBottom, kReactionInk);
        }
      }
    }
    if (reaction.support.kind != SupportKind::Pinned) {
      // The bending moment beside the support: at the right end the reverse
      // of the clockwise moment on the beam.
      const double bending =
          reaction.support.x >= chosen.solution.length ? -reaction.moment : reaction.moment;
      label.moment = (reaction.support.kind == SupportKind::Guided ? label.force + " " : "") +
                     sensed(units.moment, bending, "sagging", "hogging");
      if (reaction.support.kind == SupportKind::Guided) label.force.clear();
    }
    const double width = kCharWidth * std::max(characters(label.force), characters(label.moment));
    stretches.push_back(extentOf(label.px, label.anchor, width));
    labels.push_back(std::move(label));
  }
  const std::vector<int> rows = rowsOf(stretches, 12);
  double bottom = arrowBottom;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Label& label = labels[i];
    double y = arrowBottom + 14 + rows[i] * 2 * kLineStep;
    const std::string id = "reaction-" + std::to_string(i + 1);
    if (!label.force.empty()) {
      d.text(label.px, y, label.force, label.anchor,
             " id=\"" + id + "\" class=\"reaction\" fill=\"" + kReactionInk + "\"");
      y += kLineStep - 2;
    }
    if (!label.moment.empty()) {
      d.text(label.px, y, label.moment, label.anchor,
             " id=\"" + id + (label.force.empty() ? "" : "-moment") +
                 "\" class=\"reaction\" fill=\"" + kReactionInk + "\"");
      y += kLineStep - 2;
    }
    bottom = std::max(bottom, y - 10);
  }
  return bottom;
}

// Where the label of a spread load over [x1, x2] px goes: at its middle,
// else at its start or its end, else in the middle of the widest stretch
// between the arrows of the point loads and moments, whichever first keeps
// the label clear of those arrows; at the middle when none does.
struct LabelPlace {
  double px;
  std::string_view anchor;
};
LabelPlace clearOfPointLoads(const BeamDefinition& beam, const Drawing& d, double x1, double x2,
                             double width) {
  std::vector<double> points;
  for (const PointLoad& load : beam.pointLoads) points.push_back(d.X(load.x));
  for (const PointMoment& load : beam.pointMoments) points.push_back(d.X(load.x));
  const double mid = (x1 + x2) / 2;
  std::vector<LabelPlace> places = {{mid, anchorAt(mid)}, {x1 + 4, "start"}, {x2 - 4, "end"}};
  std::vector<double> stops = {x1, x2};
  for (const double px : points) {
    if (px > x1 && px < x2) stops.push_back(px);
  }
  std::sort(stops.begin(), stops.end());
  std::vector<std::pair<double, double>> gaps;
  for (std::size_t i = 1; i < stops.size(); ++i) gaps.emplace_back(stops[i - 1], stops[i]);
  std::sort(gaps.begin(), gaps.end(),
            [](const auto& p, const auto& q) { return p.second - p.first > q.second - q.first; });
  for (const auto& [from, to] : gaps) places.push_back({(from + to) / 2, "middle"});
  for (const LabelPlace& place : places) {
    const auto [from, to] = extentOf(place.px, place.anchor, width);
    const bool clear =
        std::none_of(points.begin(), points.end(),
                     [from = from, to = to](double px) { return px > from - 20 && px < to + 20; });
    if (clear) return place;
  }
  return places[0];
}

// Assigns each spread load the lowest level where it overlaps no other.
std::vector<int> loadLevels(const std::vector<DistributedLoad>& loads) {
  std::vector<std::pair<double, double>> stretches;
  for (const DistributedLoad& load : loads) stretches.emplace_back(load.x1, load.x2);
  return rowsOf(stretches, 0);
}

double drawBeam(Drawing& d, const DiagramUnits& units, const ChosenBeam& chosen, double top) {
  const BeamDefinition& beam = chosen.beam;
  const std::vector<int> levels = loadLevels(beam.distributedLoads);
  const int levelCount = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end()) + 1;
  const bool pointRow = !beam.pointLoads.empty() || !beam.pointMoments.empty();
  // More than two levels of spread loads (a beam of several load rows)
  // take lower levels, so that the drawing keeps to its height.
  const double level = levelCount <= 2 ? kLevel : std::max(24.0, 96.0 / levelCount);
  const double band = kBand - (kLevel - level);
  const double pointTop = top + (pointRow ? 22 : 4);
  const double beamY = pointTop + levelCount * level + (pointRow ? 22 : 10);

  d.text(kMargin, top, "Beam and loads to scale", "start", " font-weight=\"bold\"");
  // The own weight is the beam's last spread load when it counts: in grey,
  // to the scale of the loads of the design, and as a thin band when no
  // load of the design is spread, so that it never looks like one.
  const std::size_t ownWeightAt =
      chosen.ownWeight != 0 ? beam.distributedLoads.size() - 1 : beam.distributedLoads.size();
  double qmax = 0;
  for (const DistributedLoad& load : beam.distributedLoads) {
    qmax = std::max({qmax, std::fabs(load.q1), std::fabs(load.q2)});
  }
  const bool ownAlone = ownWeightAt == 0;
  for (std::size_t i = 0; i < beam.distributedLoads.size(); ++i) {
    const DistributedLoad& load = beam.distributedLoads[i];
    const bool own = i == ownWeightAt;
    const double base = beamY - 4 - levels[i] * level;
    auto height = [&](double q) {
      if (q == 0) return 0.0;
      if (own && ownAlone) return kOwnBand;
      return std::max(own ? 3.0 : 5.0, band * std::fabs(q) / qmax);
    };
    const double x1 = d.X(load.x1), x2 = d.X(load.x2);
    const double h1 = height(load.q1), h2 = height(load.q2);
    d.polygon({{x1, base}, {x1, base - h1}, {x2, base - h2}, {x2, base}},
              own ? kOwnFill : kLoadFill, own ? kOwnInk : kLoadInk);
    if (!own) {
      const int arrows = std::max(2, static_cast<int>(std::lround((x2 - x1) / 30)));
      for (int k = 0; k <= arrows; ++k) {
        const double x = x1 + (x2 - x1) * k / arrows;
        const double h = h1 + (h2 - h1) * k / arrows;
        if (h >= 8) d.arrow(x, base - h, base, kLoadInk);
      }
    }
    std::string label = own ? "own weight of " + chosen.section + ": " : std::string("w = ");
    label += load.q1 == load.q2 ? measureText(units.load, load.q1, true)
                                : measureText(units.load, load.q1) + " to " +
                                      measureText(units.load, load.q2, true);
    const LabelPlace place = clearOfPointLoads(beam, d, x1, x2, kCharWidth * characters(label));
    d.text(place.px, base - std::max(h1, h2) - 5, label, place.anchor,
           std::string(" fill=\"") + (own ? kOwnInk : kLoadInk) + "\"");
  }

  d.line(kLeft, beamY, kRight, beamY, kInk, 5);
  for (const BeamSupport& support : beam.supports) drawSupport(d, support, beamY);

  for (const PointLoad& load : beam.pointLoads) {
    const double x = d.X(load.x);
    if (load.P >= 0) {
      d.arrow(x, pointTop + 4, beamY - 3, kInk);
    } else {
      d.arrow(x, beamY - 3, pointTop + 4, kInk);
    }
    d.text(x, pointTop, "P = " + measureText(units.force, load.P, true), anchorAt(x));
  }
  for (const PointMoment& load : beam.pointMoments) {
    const double x = d.X(load.x);
    const double r = 15;
    // An arc over the point, its head at the end the moment turns to.
    const bool clockwise = load.C >= 0;
    const double startX = clockwise ? x - r : x + r, endX = clockwise ? x + r : x - r;
    d.body += "<path" +
              attr("d", "M " + num(startX) + " " + num(beamY) + " A " + num(r) + " " + num(r) +
                            " 0 0 " + (clockwise ? "1 " : "0 ") + num(endX) + " " + num(beamY)) +
              attr("fill", "none") + attr("stroke", kInk) + attr("stroke-width", 1.5) + "/>\n";
    d.polygon({{endX - 4, beamY - 6}, {endX + 4, beamY - 6}, {endX, beamY + 1}}, kInk, kInk);
    d.text(x, pointTop,
           "M = " + measureText(units.moment, std::fabs(load.C), true) +
               (clockwise ? " clockwise" : " anticlockwise"),
           anchorAt(x));
  }

  const double reactionsBottom = drawReactions(d, units, chosen, beamY);

  // Distances between the supports, the loads and the ends.
  std::set<double> stations{0, d.length};
  for (const BeamSupport& support : beam.supports) stations.insert(support.x);
  for (const PointLoad& load : beam.pointLoads) stations.insert(load.x);
  for (const PointMoment& load : beam.pointMoments) stations.insert(load.x);
  for (std::size_t i = 0; i < ownWeightAt; ++i) {
    stations.insert(beam.distributedLoads[i].x1);
    stations.insert(beam.distributedLoads[i].x2);
  }
  const double dimY = reactionsBottom + 24;
  d.line(kLeft, dimY, kRight, dimY, kInk, 0.75);
  double previous = 0;
  for (double x : stations) {
    d.line(d.X(x), dimY - 5, d.X(x), dimY + 5, kInk, 0.75);
    const double gap = d.X(x) - d.X(previous);
    if (gap >= 40) {
      d.text((d.X(x) + d.X(previous)) / 2, dimY - 4, measureText(units.length, x - previous),
             "middle");
    }
    previous = x;
  }
  d.text(kLeft - 8, dimY + 4, std::string(units.length.unit), "end");
  return dimY + 24;
}

struct Plotted {
  const char* id;
  std::string title;
  std::string note;  // beside the title, at the right; empty for none
  const Measure* measure;
  double sign;   // +1 positive drawn up, -1 drawn down
  int quantity;  // 0 shear, 1 moment, 2 deflection
  const char* aboveWord;
  const char* belowWord;
};

const ExtremePair& pick(const BeamExtremes& extremes, int quantity) {
  return quantity == 0 ? extremes.shear : quantity == 1 ? extremes.moment : extremes.deflection;
}

double valueOf(const BeamSegment& segment, int quantity, double t) {
  if (quantity == 0) return polynomial(segment.shear, 3, t);
  if (quantity == 1) return polynomial(segment.moment, 4, t);
  return polynomial(segment.deflection, 6, t);
}

void drawDiagram(Drawing& d, const DiagramUnits& units, const ChosenBeam& chosen,
                 const Plotted& plotted, double top, double plotHeight) {
  d.text(kMargin, top, plotted.title, "start", " font-weight=\"bold\"");
  if (!plotted.note.empty()) {
    d.text(kRight, top, plotted.note, "end",
           std::string(" id=\"") + plotted.id + "-note\" font-size=\"11\"");
  }
  // Under pattern live load the envelope: the greatest and the least
  // curve, each filled to the axis, so that the drawing covers every
  // value the patterns give.
  const PatternedCurve* patterned = nullptr;
  if (chosen.patterned) {
    patterned = plotted.quantity == 0   ? &chosen.patterned->shear
                : plotted.quantity == 1 ? &chosen.patterned->moment
                                        : &chosen.patterned->deflection;
  }
  const ExtremePair whole = patterned != nullptr ? ExtremePair{patterned->max, patterned->min}
                                                 : pick(chosen.extremes, plotted.quantity);
  const double scale = std::max(std::fabs(whole.max.value), std::fabs(whole.min.value));
  const bool hasMax = significant(whole.max.value, scale) && whole.max.value > 0;
  const bool hasMin = significant(whole.min.value, scale) && whole.min.value < 0;
  const double up =
      plotted.sign > 0 ? (hasMax ? whole.max.value : 0) : (hasMin ? -whole.min.value : 0);
  const double down =
      plotted.sign > 0 ? (hasMin ? -whole.min.value : 0) : (hasMax ? whole.max.value : 0);
  const double areaTop = top + kPanelTop;
  const double pixels = up + down > 0 ? plotHeight / (up + down) : 0;
  const double y0 = up + down > 0 ? areaTop + up * pixels : areaTop + plotHeight / 2;
  auto Y = [&](double value) { return y0 - plotted.sign * value * pixels; };

  const auto drawCurve = [&](const BeamSolution& solution) {
    std::vector<std::pair<double, double>> outline{{d.X(0), y0}};
    for (const BeamSegment& segment : solution.segments) {
      for (int k = 0; k <= kSamples; ++k) {
        const double t = (segment.x1 - segment.x0) * k / kSamples;
        const double value = valueOf(segment, plotted.quantity, t);
        outline.emplace_back(d.X(segment.x0 + t), Y(significant(value, scale) ? value : 0));
      }
    }
    outline.emplace_back(d.X(d.length), y0);
    d.polygon(outline, plotted.quantity == 2 ? "#f2dcc8" : "#dbe8d4", kInk);
  };
  if (patterned != nullptr) {
    drawCurve(patterned->greatest);
    drawCurve(patterned->least);
  } else {
    drawCurve(chosen.solution);
  }
  d.line(kLeft, y0, kRight, y0, kInk, 1);
  d.text(kLeft - 8, y0 + 4, "0", "end");

  auto label = [&](const char* which, const Extreme& extreme, const char* word,
                   const std::string& pattern) {
    const double px = d.X(extreme.x), py = Y(extreme.value);
    d.body +=
        "<circle" + attr("cx", px) + attr("cy", py) + attr("r", 3.0) + attr("fill", kInk) + "/>\n";
    const bool drawnUp = plotted.sign * extreme.value > 0;
    const double ty = std::clamp(drawnUp ? py - 7 : py + 15, top + 16, areaTop + plotHeight + 16);
    std::string content =
        std::string(which) + " " + measureText(*plotted.measure, extreme.value, true);
    if (*word != '\0') content += std::string(" ") + word;
    content += " at x = " + measureText(units.length, extreme.x, true);
    if (!pattern.empty()) content += ", " + pattern;
    d.text(px, ty, content, anchorAt(px),
           std::string(" id=\"") + plotted.id + "-" + which + "\" class=\"extreme\"");
  };
  if (hasMax) label("max", whole.max, plotted.aboveWord, patterned ? patterned->maxPattern : "");
  if (hasMin) label("min", whole.min, plotted.belowWord, patterned ? patterned->minPattern : "");
  if (!hasMax && !hasMin) d.text(kLeft + 8, y0 - 6, "zero along the whole beam");
}

// "load type 1", for several rows "load types 1+7", for a beam of the
// user's choice "a beam of the user's choice".
std::string loadTypeText(const Problem& problem, const ChosenBeam& chosen) {
  if (chosen.loadTypes == "beam") return "a beam of the user's choice";
  if (!chosen.loadTypes.empty()) return "load types " + chosen.loadTypes;
  return "load type " + std::to_string(problem.loadType);
}

}  // namespace

std::string xmlText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '&':
        out += "&amp;";
        ++i;
        continue;
      case '<':
        out += "&lt;";
        ++i;
        continue;
      case '>':
        out += "&gt;";
        ++i;
        continue;
      case '"':
        out += "&quot;";
        ++i;
        continue;
      case '\'':
        out += "&apos;";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x80) {
      out += (c < 0x20 && c != '\t') || c == 0x7f ? '?' : static_cast<char>(c);
      ++i;
      continue;
    }
    // A UTF-8 sequence: its length from the lead byte, then continuation
    // bytes; overlong forms, surrogates and code points past U+10FFFF are
    // not valid.
    std::size_t count = c >= 0xc2 && c <= 0xdf   ? 2
                        : c >= 0xe0 && c <= 0xef ? 3
                        : c >= 0xf0 && c <= 0xf4 ? 4
                                                 : 0;
    bool valid = count != 0 && i + count <= text.size();
    for (std::size_t k = 1; valid && k < count; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    }
    if (valid && count >= 3) {
      const unsigned char second = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xe0 && second < 0xa0) && !(c == 0xed && second >= 0xa0) &&
              !(c == 0xf0 && second < 0x90) && !(c == 0xf4 && second >= 0x90);
    }
    if (valid) {
      out.append(text.substr(i, count));
      i += count;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

std::string drawnCaseLine(std::string_view line) {
  std::string drawn;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '-' && i > 0 && line[i - 1] != ' ' && i + 1 < line.size() &&
        line[i + 1] == ' ') {
      drawn += ' ';
    }
    drawn += line[i];
  }
  return drawn;
}

std::string svgDrawing(const Problem& problem, const ChosenBeam& chosen,
                       const DrawingVerdict& verdict) {
  const DiagramUnits units = diagramUnits(problem.metric == 1);
  Drawing d;
  d.length = chosen.solution.length > 0 ? chosen.solution.length : 1;

  // The title block: what the beam is, what was chosen for it and why.
  double y = kMargin + 10;
  const double blockTop = kMargin - 6;
  d.text(kMargin + 8, y,
         "Beam " + drawnDesignation(problem.designation) + " - " + loadTypeText(problem, chosen),
         "start", " font-size=\"16\" font-weight=\"bold\"");
  std::vector<std::string> caseLines = verdict.caseLines;
  if (caseLines.empty()) caseLines = {problem.caseLine1, problem.caseLine2, problem.caseLine3};
  for (const std::string& caseLine : caseLines) {
    if (caseLine.empty()) continue;
    for (const std::string& line :
         wrappedLines(drawnCaseLine(caseLine), "", kTitleBlockCharacters)) {
      y += kLineStep;
      d.text(kMargin + 8, y, line);
    }
  }
  y += kLineStep + 2;
  std::string chosenLine = "Chosen section " + chosen.section;
  if (!verdict.governs.empty()) {
    chosenLine +=
        ": " + verdict.governs + " governs, utilisation " + fixedText(verdict.utilisation, 3);
  }
  d.text(kMargin + 8, y, chosenLine, "start", " id=\"chosen\" font-weight=\"bold\"");
  if (!verdict.criteria.empty()) {
    bool first = true;
    for (const std::string& line :
         wrappedLines("Criteria: " + verdict.criteria, "", kTitleBlockCharacters)) {
      y += kLineStep;
      d.text(kMargin + 8 + (first ? 0 : 20), y, line, "start", first ? " id=\"criteria\"" : "");
      first = false;
    }
  }
  y += kLineStep;
  std::string model = "Drawn on the beam model: Ix = " + fixedText(chosen.Ix, 2) +
                      " in^4, E = 30,000 ksi, own weight ";
  model += chosen.ownWeight != 0 ? measureText(units.load, chosen.ownWeight, true) + " included"
                                 : std::string("not included");
  d.text(kMargin + 8, y, model, "start", " id=\"model\"");
  if (chosen.patterned) {
    y += kLineStep;
    d.text(kMargin + 8, y,
           "Under pattern live load: each diagram the envelope of the L of each span on or off",
           "start", " id=\"patterns\"");
  }
  y += 10;
  d.body.insert(0, "<rect" + attr("x", kMargin - 8) + attr("y", blockTop) +
                       attr("width", kWidth - 2 * (kMargin - 8)) + attr("height", y - blockTop) +
                       " fill=\"#f7f7f7\" stroke=\"#999999\" stroke-width=\"1.00\"/>\n");
  y += 24;

  y = drawBeam(d, units, chosen, y);
  const double firstDiagram = y;

  // The diagrams share what is left of the page, each plot kLeastPlot to
  // kMostPlot high.
  const double panelRoom = (kMostHeight - kMargin / 2 - firstDiagram) / 3;
  const double plotHeight = std::clamp(panelRoom - kPanelTop - kPanelBottom, kLeastPlot, kMostPlot);
  const double panel = plotHeight + kPanelTop + kPanelBottom;

  // The deflection drawn is the total load's on the beam model; the
  // deflection limits, where they are checked, take E = 29,000 ksi.
  const std::string deflectionTitle = "Deflection (" + std::string(units.deflection.unit) +
                                      "), total load, E = 30,000 ksi, down positive";
  std::string deflectionNote;
  if (verdict.deflectionChecked) {
    deflectionNote = chosen.classicDeflection ? "limits checked at E = 29,000 ksi"
                                              : "beam model; limits checked at E = 29,000 ksi";
  } else if (!chosen.classicDeflection) {
    deflectionNote = "from the beam model: the classic table gives none";
  }
  const Plotted plots[] = {
      {"shear", "Shear V (" + std::string(units.force.unit) + ")", "", &units.force, 1, 0, "", ""},
      {"moment", "Bending moment M (" + std::string(units.moment.unit) + "), sagging positive", "",
       &units.moment, 1, 1, "sagging", "hogging"},
      {"deflection", deflectionTitle, deflectionNote, &units.deflection, -1, 2, "down", "up"},
  };
  // Guides from the supports down through the diagrams.
  const double bottom = firstDiagram + 3 * panel - kPanelBottom + 4;
  for (const BeamSupport& support : chosen.beam.supports) {
    d.line(d.X(support.x), firstDiagram + 10, d.X(support.x), bottom, kGuide, 0.75,
           " stroke-dasharray=\"4,4\"");
  }
  for (const Plotted& plotted : plots) {
    drawDiagram(d, units, chosen, plotted, y, plotHeight);
    y += panel;
  }

  const double height = std::ceil(y - kPanelBottom + 22);
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  document += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + attr("width", kWidth) +
              attr("height", height) + " viewBox=\"0 0 " + num(kWidth) + " " + num(height) +
              "\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\">\n";
  document += "<title>" +
              xmlText("Beam " + problem.designation + " - " + loadTypeText(problem, chosen) +
                      " - " + chosen.section) +
              "</title>\n";
  document += "<rect x=\"0\" y=\"0\"" + attr("width", kWidth) + attr("height", height) +
              " fill=\"#ffffff\"/>\n";
  document += d.body;
  document += "</svg>\n";
  return document;
}

}  // namespace torva
