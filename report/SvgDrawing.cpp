#include "report/SvgDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "report/DiagramUnits.h"

namespace torva {

namespace {

// The page, in pixels: the beam and the diagrams run from kLeft to kRight.
constexpr double kWidth = 800;
constexpr double kLeft = 90;
constexpr double kRight = 750;
constexpr double kMargin = 20;
constexpr double kLineStep = 18;  // between heading lines
constexpr double kLevel = 44;     // height of one level of spread loads with its label
constexpr double kBand = 26;      // the tallest spread load
constexpr double kPlotHeight = 110;
constexpr double kPanel = 180;  // one diagram with its title and labels
constexpr int kSamples = 24;    // points per segment of a diagram's outline
constexpr double kNegligible = 1e-9;

constexpr const char* kInk = "#000000";
constexpr const char* kLoadInk = "#1f4e9c";
constexpr const char* kLoadFill = "#d6e2f5";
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
  // A downward arrow ending at (x, y).
  void arrow(double x, double top, double y, std::string_view stroke) {
    line(x, top, x, y - 5, stroke, 1.5);
    polygon({{x - 4, y - 7}, {x + 4, y - 7}, {x, y}}, stroke, stroke);
  }
};

std::string_view anchorAt(double px) {
  if (px < kLeft + 120) return "start";
  if (px > kRight - 120) return "end";
  return "middle";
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

// Assigns each spread load the lowest level where it overlaps no other.
std::vector<int> loadLevels(const std::vector<DistributedLoad>& loads) {
  std::vector<int> levels(loads.size(), 0);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    for (int level = 0;; ++level) {
      bool free = true;
      for (std::size_t j = 0; j < i; ++j) {
        if (levels[j] == level && loads[j].x1 < loads[i].x2 && loads[i].x1 < loads[j].x2) {
          free = false;
        }
      }
      if (free) {
        levels[i] = level;
        break;
      }
    }
  }
  return levels;
}

double drawBeam(Drawing& d, const DiagramUnits& units, const ChosenBeam& chosen, double top) {
  const BeamDefinition& beam = chosen.beam;
  const std::vector<int> levels = loadLevels(beam.distributedLoads);
  const int levelCount = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end()) + 1;
  const double pointTop = top + 16;
  const double beamY = pointTop + levelCount * kLevel + 40;

  d.text(kMargin, top, "Beam and loads to scale", "start", " font-weight=\"bold\"");
  double qmax = 0;
  for (const DistributedLoad& load : beam.distributedLoads) {
    qmax = std::max({qmax, std::fabs(load.q1), std::fabs(load.q2)});
  }
  const std::size_t ownWeightAt =
      chosen.ownWeight != 0 ? beam.distributedLoads.size() - 1 : beam.distributedLoads.size();
  for (std::size_t i = 0; i < beam.distributedLoads.size(); ++i) {
    const DistributedLoad& load = beam.distributedLoads[i];
    const double base = beamY - 4 - levels[i] * kLevel;
    auto height = [&](double q) {
      return qmax > 0 && q != 0 ? std::max(5.0, kBand * std::fabs(q) / qmax) : 0.0;
    };
    const double x1 = d.X(load.x1), x2 = d.X(load.x2);
    const double h1 = height(load.q1), h2 = height(load.q2);
    d.polygon({{x1, base}, {x1, base - h1}, {x2, base - h2}, {x2, base}}, kLoadFill, kLoadInk);
    const int arrows = std::max(2, static_cast<int>(std::lround((x2 - x1) / 30)));
    for (int k = 0; k <= arrows; ++k) {
      const double x = x1 + (x2 - x1) * k / arrows;
      const double h = h1 + (h2 - h1) * k / arrows;
      if (h >= 8) d.arrow(x, base - h, base, kLoadInk);
    }
    std::string label = i == ownWeightAt ? "own weight " : "w = ";
    label += load.q1 == load.q2 ? measureText(units.load, load.q1, true)
                                : measureText(units.load, load.q1) + " to " +
                                      measureText(units.load, load.q2, true);
    const double mid = (x1 + x2) / 2;
    d.text(mid, base - std::max(h1, h2) - 5, label, anchorAt(mid), " fill=\"#1f4e9c\"");
  }

  d.line(kLeft, beamY, kRight, beamY, kInk, 5);
  for (const BeamSupport& support : beam.supports) drawSupport(d, support, beamY);

  for (const PointLoad& load : beam.pointLoads) {
    const double x = d.X(load.x);
    if (load.P >= 0) {
      d.arrow(x, pointTop + 4, beamY - 3, kInk);
    } else {
      d.line(x, beamY - 3, x, pointTop + 9, kInk, 1.5);
      d.polygon({{x - 4, pointTop + 11}, {x + 4, pointTop + 11}, {x, pointTop + 4}}, kInk, kInk);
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

  // Distances between the supports, the loads and the ends.
  std::set<double> stations{0, d.length};
  for (const BeamSupport& support : beam.supports) stations.insert(support.x);
  for (const PointLoad& load : beam.pointLoads) stations.insert(load.x);
  for (const PointMoment& load : beam.pointMoments) stations.insert(load.x);
  for (std::size_t i = 0; i < ownWeightAt; ++i) {
    stations.insert(beam.distributedLoads[i].x1);
    stations.insert(beam.distributedLoads[i].x2);
  }
  const double dimY = beamY + 40;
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
  return dimY + 26;
}

struct Plotted {
  const char* id;
  std::string title;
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
                 const Plotted& plotted, double top) {
  d.text(kMargin, top, plotted.title, "start", " font-weight=\"bold\"");
  const ExtremePair& whole = pick(chosen.extremes, plotted.quantity);
  const double scale = std::max(std::fabs(whole.max.value), std::fabs(whole.min.value));
  const bool hasMax = significant(whole.max.value, scale) && whole.max.value > 0;
  const bool hasMin = significant(whole.min.value, scale) && whole.min.value < 0;
  const double up =
      plotted.sign > 0 ? (hasMax ? whole.max.value : 0) : (hasMin ? -whole.min.value : 0);
  const double down =
      plotted.sign > 0 ? (hasMin ? -whole.min.value : 0) : (hasMax ? whole.max.value : 0);
  const double areaTop = top + 22;
  const double pixels = up + down > 0 ? kPlotHeight / (up + down) : 0;
  const double y0 = up + down > 0 ? areaTop + up * pixels : areaTop + kPlotHeight / 2;
  auto Y = [&](double value) { return y0 - plotted.sign * value * pixels; };

  std::vector<std::pair<double, double>> outline{{d.X(0), y0}};
  for (const BeamSegment& segment : chosen.solution.segments) {
    for (int k = 0; k <= kSamples; ++k) {
      const double t = (segment.x1 - segment.x0) * k / kSamples;
      const double value = valueOf(segment, plotted.quantity, t);
      outline.emplace_back(d.X(segment.x0 + t), Y(significant(value, scale) ? value : 0));
    }
  }
  outline.emplace_back(d.X(d.length), y0);
  d.polygon(outline, plotted.quantity == 2 ? "#f2dcc8" : "#dbe8d4", kInk);
  d.line(kLeft, y0, kRight, y0, kInk, 1);
  d.text(kLeft - 8, y0 + 4, "0", "end");

  auto label = [&](const char* which, const Extreme& extreme, const char* word) {
    const double px = d.X(extreme.x), py = Y(extreme.value);
    d.body +=
        "<circle" + attr("cx", px) + attr("cy", py) + attr("r", 3.0) + attr("fill", kInk) + "/>\n";
    const bool drawnUp = plotted.sign * extreme.value > 0;
    const double ty = std::clamp(drawnUp ? py - 7 : py + 15, top + 16, areaTop + kPlotHeight + 16);
    std::string content =
        std::string(which) + " " + measureText(*plotted.measure, extreme.value, true);
    if (*word != '\0') content += std::string(" ") + word;
    content += " at x = " + measureText(units.length, extreme.x, true);
    d.text(px, ty, content, anchorAt(px),
           std::string(" id=\"") + plotted.id + "-" + which + "\" class=\"extreme\"");
  };
  if (hasMax) label("max", whole.max, plotted.aboveWord);
  if (hasMin) label("min", whole.min, plotted.belowWord);
  if (!hasMax && !hasMin) d.text(kLeft + 8, y0 - 6, "zero along the whole beam");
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

std::string svgDrawing(const Problem& problem, const ChosenBeam& chosen) {
  const DiagramUnits units = diagramUnits(problem.metric == 1);
  Drawing d;
  d.length = chosen.solution.length > 0 ? chosen.solution.length : 1;

  double y = kMargin + 6;
  d.text(kMargin, y,
         "Beam " + problem.designation + " - load type " + std::to_string(problem.loadType),
         "start", " font-size=\"16\" font-weight=\"bold\"");
  for (const std::string* caseLine : {&problem.caseLine1, &problem.caseLine2, &problem.caseLine3}) {
    if (caseLine->empty()) continue;
    y += kLineStep;
    d.text(kMargin, y, *caseLine);
  }
  y += kLineStep;
  std::string section =
      chosen.section + ": Ix = " + fixedText(chosen.Ix, 2) + " in^4, E = 30,000 ksi, own weight ";
  section += chosen.ownWeight != 0 ? measureText(units.load, chosen.ownWeight, true) + " included"
                                   : std::string("not included");
  d.text(kMargin, y, section);
  y += kLineStep * 2;

  y = drawBeam(d, units, chosen, y);
  const double firstDiagram = y;

  const std::string deflectionTitle =
      "Deflection (" + std::string(units.deflection.unit) +
      "), total load, E = 30,000 ksi, down positive" +
      (chosen.classicDeflection ? "" : " - from the beam model: the classic table gives none");
  const Plotted plots[] = {
      {"shear", "Shear V (" + std::string(units.force.unit) + ")", &units.force, 1, 0, "", ""},
      {"moment", "Bending moment M (" + std::string(units.moment.unit) + "), sagging positive",
       &units.moment, 1, 1, "sagging", "hogging"},
      {"deflection", deflectionTitle, &units.deflection, -1, 2, "down", "up"},
  };
  // Guides from the supports down through the diagrams.
  const double bottom = firstDiagram + 3 * kPanel - 30;
  for (const BeamSupport& support : chosen.beam.supports) {
    d.line(d.X(support.x), firstDiagram + 10, d.X(support.x), bottom, kGuide, 0.75,
           " stroke-dasharray=\"4,4\"");
  }
  for (const Plotted& plotted : plots) {
    drawDiagram(d, units, chosen, plotted, y);
    y += kPanel;
  }

  const double height = std::ceil(y);
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  document += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + attr("width", kWidth) +
              attr("height", height) + " viewBox=\"0 0 " + num(kWidth) + " " + num(height) +
              "\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\">\n";
  document += "<title>" +
              xmlText("Beam " + problem.designation + " - load type " +
                      std::to_string(problem.loadType) + " - " + chosen.section) +
              "</title>\n";
  document += "<rect x=\"0\" y=\"0\"" + attr("width", kWidth) + attr("height", height) +
              " fill=\"#ffffff\"/>\n";
  document += d.body;
  document += "</svg>\n";
  return document;
}

}  // namespace torva
