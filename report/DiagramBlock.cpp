/*
 * Lays out a solved beam as lines of plain text: a table of reactions, a sketch of the beam and
 * its loads, and character plots of shear, moment and deflection. diagramBlock gives all of these
 * and reactionsAndSketch the first two, both through addReactions and addSketch. Sketch and plots
 * share columnOf, marked and kPlotRow, so that a support or load stands in the same column in each
 * of them. The values come from the solution held in ChosenBeam, or for the plots from its pattern
 * envelopes when it has them; nothing is solved here.
 */
#include "report/DiagramBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "report/DiagramUnits.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::string_view kHeading = "REACTIONS AND DIAGRAMS";

// printf into a string of at most one line.
template <typename... Args>
std::string line(const char* format, Args... args) {
  // Longer text is cut at 255 characters. The arguments go through to printf, so strings must be
  // passed as c_str() and match the format; temporaries live until the call ends.
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  std::string result = text;
  // Removes the padding at the right. A line of blanks alone becomes empty, because npos + 1 wraps
  // to 0.
  result.erase(result.find_last_not_of(' ') + 1);
  return result;
}

void addWrapped(std::vector<std::string>& lines, std::string_view text, std::string_view indent) {
  for (std::string& cut : wrappedLines(text, indent, kLineWidth)) lines.push_back(std::move(cut));
}

// Values smaller than this part of the largest one are rounding left over
// from the solution, and count as zero.
constexpr double kNegligible = 1e-9;

// With a scale of 200 the limit is 2e-7, so 1e-7 counts as zero. Zero itself is not significant
// even when the scale is zero.
bool significant(double value, double scale) {
  return std::fabs(value) > kNegligible * scale && std::fabs(value) > 0;
}

char kindMark(SupportKind kind) {
  switch (kind) {
    case SupportKind::Pinned:
      return '^';
    case SupportKind::Fixed:
      return '#';
    case SupportKind::Guided:
      return 'G';
  }
  // Reached only by a value outside the enumeration.
  return '?';
}

// A magnitude with the word of its sense; no word when it shows as zero.
std::string sensed(const Measure& measure, double value, std::string_view positive,
                   std::string_view negative) {
  const std::string text = measureText(measure, std::fabs(value));
  // Tests the printed text, not the value: a small force that rounds to "0.00" consists of zeros
  // and a point alone and gets no "up" or "down".
  if (text.find_first_not_of("0.") == std::string::npos) return text;
  return text + " " + std::string(value >= 0 ? positive : negative);
}

// The bending moment that a support moment puts into the beam beside it:
// at the right end the reverse of the clockwise moment on the beam.
double bendingAtSupport(const SupportReaction& reaction, double length) {
  // A moment of -50 at the left end and +50 at the right end both come out as -50, so the two
  // fixed ends of a symmetrical beam both read as hogging. An interior support keeps its sign.
  return reaction.support.x >= length ? -reaction.moment : reaction.moment;
}

// The widths with their blanks add up to 74 characters, within kLineWidth as long as no cell
// overflows its column.
constexpr const char* kReactionRow = "    %-9s %-8s %12s %17s %20s";

void addReactions(std::vector<std::string>& lines, const DiagramUnits& units,
                  const ChosenBeam& chosen) {
  const double length = chosen.solution.length;
  const std::string xTitle = "x " + std::string(units.length.unit);
  // The five blanks here and the eight in the moment title match what padWord puts after a number:
  // a blank and a word of 4 or 7 letters. Change them together, or titles and numbers no longer
  // line up.
  const std::string forceTitle = "force " + std::string(units.force.unit) + "     ";
  const std::string momentTitle = "moment " + std::string(units.moment.unit) + "        ";
  lines.push_back(line(kReactionRow, "support", "kind", xTitle.c_str(), forceTitle.c_str(),
                       momentTitle.c_str()));

  auto freeEnd = [&](double x) {
    lines.push_back(
        line(kReactionRow, "free end", "", measureText(units.length, x).c_str(), "none     ", ""));
  };
  const std::vector<SupportReaction>& reactions = chosen.solution.reactions;
  // Takes the reactions as ordered along the beam, with front() leftmost and back() rightmost.
  // Supports at 5 and 20 on a beam of 20 give a free end at 0 alone; a beam without reactions gets
  // both.
  if (reactions.empty() || reactions.front().support.x > 0) freeEnd(0);
  int number = 0;
  for (const SupportReaction& reaction : reactions) {
    const std::string name = "R" + std::to_string(++number);
    const ReactionText shown = reactionText(units, reaction, length);
    // The numbers line up; the words follow them.
    auto padWord = [](std::string text, std::size_t word) {
      // "12.50 up" padded for 4 letters gets 2 more blanks. A text without a word gets the
      // separating blank and the full width, so its number still ends in the same column.
      const std::size_t blank = text.find(' ');
      const std::size_t have = blank == std::string::npos ? 0 : text.size() - blank - 1;
      if (blank == std::string::npos) text += ' ';
      return text + std::string(word > have ? word - have : 0, ' ');
    };
    lines.push_back(line(kReactionRow, name.c_str(), shown.kind.c_str(),
                         measureText(units.length, reaction.support.x).c_str(),
                         padWord(shown.force, 4).c_str(), padWord(shown.moment, 7).c_str()));
  }
  if (reactions.empty() || reactions.back().support.x < length) freeEnd(length);

  double loads = 0;
  for (const PointLoad& load : chosen.beam.pointLoads) loads += load.P;
  for (const DistributedLoad& load : chosen.beam.distributedLoads) {
    // Average intensity times length: 2 rising to 4 over a stretch of 10 adds 30. Point moments
    // are left out of the total because they add no force.
    loads += (load.q1 + load.q2) / 2 * (load.x2 - load.x1);
  }
  double upward = 0;
  for (const SupportReaction& reaction : reactions) upward += reaction.force;
  // The unit after the number, then the sense.
  auto total = [&](double value, const char* positive, const char* negative) {
    // Puts the unit between number and sense, so "12.50 down" becomes 12.50, the unit, then
    // "down". The tail keeps its own leading blank.
    const std::string text = sensed(units.force, value, positive, negative);
    const std::size_t blank = text.find(' ');
    return text.substr(0, blank) + " " + std::string(units.force.unit) +
           (blank == std::string::npos ? "" : text.substr(blank));
  };
  // Loads count as positive downward and reactions as positive upward, so for a beam in
  // equilibrium the two totals show the same number with opposite words.
  lines.push_back("    Loads " + total(loads, "down", "up") + " in all; reactions " +
                  total(upward, "up", "down") + " in all");
}

int columnOf(double x, double length) {
  // The first column is x = 0 and the last is the far end, hence one interval fewer than columns.
  // With 61 columns and a length of 20, x = 5 falls in column 15. The length must not be zero.
  const long column = std::lround(x / length * (kPlotColumns - 1));
  // Keeps the index inside the row even for an x slightly off the beam, since callers write to the
  // column unchecked.
  return static_cast<int>(std::clamp(column, 0L, static_cast<long>(kPlotColumns - 1)));
}

// What a row along the beam marks.
enum class Marks { Loads, Supports, Both };

// A row along the beam: `base` in every column, then the loads (spread
// loads only on the loads row) and the supports marked in that order, a
// later mark over an earlier one in the same column.
std::string marked(const ChosenBeam& chosen, char base, Marks marks) {
  const bool loads = marks != Marks::Supports;
  const bool spread = marks == Marks::Loads;
  const bool supports = marks != Marks::Loads;
  const double length = chosen.solution.length;
  std::string row(kPlotColumns, base);
  auto mark = [&](double x, char c) { row[static_cast<std::size_t>(columnOf(x, length))] = c; };
  if (spread) {
    // The own weight, over the whole beam, would hide the applied loads.
    const std::size_t applied =
        chosen.beam.distributedLoads.size() - (chosen.ownWeight != 0 ? 1 : 0);
    for (std::size_t i = 0; i < applied; ++i) {
      const DistributedLoad& load = chosen.beam.distributedLoads[i];
      for (int c = columnOf(load.x1, length); c <= columnOf(load.x2, length); ++c) {
        row[static_cast<std::size_t>(c)] = '=';
      }
    }
  }
  if (loads) {
    // Point loads come after moments, so a v replaces an m in a shared column. On the axis of a
    // plot a support then replaces both; the loads row of the sketch leaves supports out, so a
    // load over a support still shows there.
    for (const PointMoment& load : chosen.beam.pointMoments) mark(load.x, 'm');
    for (const PointLoad& load : chosen.beam.pointLoads) mark(load.x, 'v');
  }
  if (supports) {
    for (const BeamSupport& support : chosen.beam.supports) mark(support.x, kindMark(support.kind));
  }
  return row;
}

// Sixteen characters stand before the plotted columns: two blanks, a label of 12, a blank and the
// axis character. Every row along the beam uses this format, which keeps sketch and plots aligned.
constexpr const char* kPlotRow = "  %12s %c%s";

void addSketch(std::vector<std::string>& lines, const DiagramUnits& units,
               const ChosenBeam& chosen) {
  const double length = chosen.solution.length;
  lines.push_back("  BEAM AND LOADS to scale, one column = " +
                  measureText(units.length, length / (kPlotColumns - 1), true) +
                  (chosen.ownWeight != 0 ? " (own weight not drawn)" : ""));
  lines.push_back(line(kPlotRow, "loads", ' ', marked(chosen, ' ', Marks::Loads).c_str()));
  lines.push_back(line(kPlotRow, "beam", ' ', marked(chosen, '-', Marks::Supports).c_str()));
  std::string ruler = measureText(units.length, 0);
  const std::string end = measureText(units.length, length);
  // The gap pushes the second number to the last column: "0.00" and "20.00" take 9 characters,
  // which leaves 52 blanks of 61. The comparison comes first because the unsigned subtraction
  // would wrap; at least one blank stays.
  ruler += std::string(kPlotColumns > static_cast<int>(ruler.size() + end.size())
                           ? kPlotColumns - ruler.size() - end.size()
                           : 1,
                       ' ');
  ruler += end;
  const std::string xTitle = "x " + std::string(units.length.unit);
  lines.push_back(line(kPlotRow, xTitle.c_str(), ' ', ruler.c_str()));
  lines.push_back("    marks: ^ pinned  # fixed  G guided  v point load  m moment  = spread load");
}

// One of the three plotted quantities.
struct Plotted {
  std::vector<std::string> title;
  // Points into the caller's DiagramUnits, which must outlive the plot.
  const Measure* measure;
  double sign;  // +1: positive values above the axis; -1: below it
  // Returns a reference into its argument, so the extremes passed in must stay alive while the
  // result is used. The functions stored here name their reference return type; a plain auto
  // return would hand back a copy and leave the reference dangling.
  std::function<const ExtremePair&(const BeamExtremes&)> pick;
  const char* aboveWord;  // the sense of a positive value
  const char* belowWord;
  // Used for pattern curves only, where quantityExtremes needs to be told which quantity to
  // evaluate.
  BeamQuantity quantity;
  const PatternedCurve* patterned;  // under pattern live load; null: the one solution
};

// An extreme and where it occurs; under pattern live load, the pattern
// that gives it after a comma, the line cut at blanks.
void addExtremeLine(std::vector<std::string>& lines, const Plotted& plotted, const char* name,
                    const Extreme& extreme, const DiagramUnits& units, const char* word,
                    const std::string& pattern = "") {
  // Shear passes empty words, and then no stray blank follows the unit.
  const std::string sense = *word != '\0' ? std::string(" ") + word : "";
  const std::string text = line(
      "    %-3s %10s %s%s at x = %s %s", name, measureText(*plotted.measure, extreme.value).c_str(),
      std::string(plotted.measure->unit).c_str(), sense.c_str(),
      measureText(units.length, extreme.x).c_str(), std::string(units.length.unit).c_str());
  if (pattern.empty()) {
    lines.push_back(text);
    return;
  }
  std::vector<std::string> cut = wrappedLines(text + ", " + pattern, "        ", kLineWidth);
  // The indent of eight is meant for the continuation lines, so it is taken off the first piece
  // again.
  cut.front().erase(0, 8);
  for (std::string& piece : cut) lines.push_back(std::move(piece));
}

// Draws one quantity as bars of stars above and below an axis. The overall extremes settle which
// sides exist and how many rows each gets, every column is then sampled over its own stretch, and
// the extremes are repeated as text underneath.
void addPlot(std::vector<std::string>& lines, const Plotted& plotted, const DiagramUnits& units,
             const ChosenBeam& chosen) {
  lines.push_back("");
  for (const std::string& title : plotted.title) lines.push_back("  " + title);
  const PatternedCurve* patterned = plotted.patterned;
  const ExtremePair whole = patterned != nullptr ? ExtremePair{patterned->max, patterned->min}
                                                 : plotted.pick(chosen.extremes);
  const double scale = std::max(std::fabs(whole.max.value), std::fabs(whole.min.value));
  // A side exists only if the curve really reaches it: a moment that hogs all along the beam has
  // no positive maximum, so it gets neither rows above the axis nor a "max" line.
  const bool hasMax = significant(whole.max.value, scale) && whole.max.value > 0;
  const bool hasMin = significant(whole.min.value, scale) && whole.min.value < 0;

  // Drawn upward: the value times the sign.
  const Extreme* top =
      plotted.sign > 0 ? (hasMax ? &whole.max : nullptr) : (hasMin ? &whole.min : nullptr);
  const Extreme* bottom =
      plotted.sign > 0 ? (hasMin ? &whole.min : nullptr) : (hasMax ? &whole.max : nullptr);
  const double up = top ? std::fabs(top->value) : 0;
  const double down = bottom ? std::fabs(bottom->value) : 0;
  int rowsUp = 0, rowsDown = 0;
  // Skipped for a curve that is zero throughout, which would divide zero by zero; only the axis is
  // then drawn.
  if (up + down > 0) {
    // Both sides share one scale. With 12 rows, 30 up and 10 down give 9 and 3. A present side
    // gets at least one row, so 100 up and 1 down give 12 and 1, one row more than kPlotRows.
    rowsUp = top ? std::max(1, static_cast<int>(std::lround(kPlotRows * up / (up + down)))) : 0;
    rowsDown =
        bottom ? std::max(1, static_cast<int>(std::lround(kPlotRows * down / (up + down)))) : 0;
  }

  // Each column: the highest and lowest drawn value over its stretch.
  const double length = chosen.solution.length;
  const double step = length / (kPlotColumns - 1);
  std::vector<double> high(kPlotColumns), low(kPlotColumns);
  for (int c = 0; c < kPlotColumns; ++c) {
    // A column covers half a step to either side, cut off at the beam's ends. Neighbouring
    // stretches meet, so a sharp peak between two column centres is still caught. With a step of
    // 1, column 10 covers 9.5 to 10.5 and column 0 covers 0 to 0.5.
    const double from = std::max(0.0, (c - 0.5) * step);
    const double to = std::min(length, (c + 0.5) * step);
    double a = 0, b = 0;
    if (patterned != nullptr) {
      // The greatest value of the greatest curve and the least of the least.
      a = plotted.sign *
          quantityExtremes(patterned->greatest, plotted.quantity, from, to).max.value;
      b = plotted.sign * quantityExtremes(patterned->least, plotted.quantity, from, to).min.value;
    } else {
      // Held in a named variable because pick returns a reference into it.
      const BeamExtremes stretch = beamExtremes(chosen.solution, from, to);
      const ExtremePair& part = plotted.pick(stretch);
      a = plotted.sign * part.max.value;
      b = plotted.sign * part.min.value;
    }
    // Sorted again because a sign of -1 reverses the order: a maximum of 0.4 and a minimum of -0.1
    // become -0.4 and 0.1, so high is 0.1 and low is -0.4.
    high[static_cast<std::size_t>(c)] = std::max(a, b);
    low[static_cast<std::size_t>(c)] = std::min(a, b);
  }
  auto row = [&](int k, bool above) {
    std::string cells(kPlotColumns, ' ');
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // A cell is filled once the value reaches the middle of its row. With 30 up over 9 rows, row
      // 3 needs 30 * 2.5 / 9, about 8.3. The division needs at least one row on that side, which
      // holds because the loops below call this only for rows that exist.
      const bool filled =
          above ? high[c] >= up * (k - 0.5) / rowsUp && significant(high[c], scale)
                : -low[c] >= down * (k - 0.5) / rowsDown && significant(low[c], scale);
      if (filled) cells[c] = '*';
    }
    return cells;
  };
  // Rows are numbered outward from the axis, so the upper part runs downward from the top one.
  // Only the outermost row is labelled, with the true value and not the one times the sign.
  for (int k = rowsUp; k >= 1; --k) {
    const std::string label = k == rowsUp ? measureText(*plotted.measure, top->value) : "";
    lines.push_back(line(kPlotRow, label.c_str(), '|', row(k, true).c_str()));
  }
  lines.push_back(line(kPlotRow, "0", '+', marked(chosen, '-', Marks::Both).c_str()));
  for (int k = 1; k <= rowsDown; ++k) {
    const std::string label = k == rowsDown ? measureText(*plotted.measure, bottom->value) : "";
    lines.push_back(line(kPlotRow, label.c_str(), '|', row(k, false).c_str()));
  }

  const std::string none;
  // The text lines keep the signs of the quantity itself: "max" for deflection is the largest
  // downward value, though it is drawn below the axis.
  if (hasMax) {
    addExtremeLine(lines, plotted, "max", whole.max, units, plotted.aboveWord,
                   patterned != nullptr ? patterned->maxPattern : none);
  }
  if (hasMin) {
    addExtremeLine(lines, plotted, "min", whole.min, units, plotted.belowWord,
                   patterned != nullptr ? patterned->minPattern : none);
  }
  if (!hasMax && !hasMin) lines.push_back("    zero along the whole beam");
}

}  // namespace

std::string_view supportKindText(SupportKind kind) {
  switch (kind) {
    case SupportKind::Pinned:
      return "pinned";
    case SupportKind::Fixed:
      return "fixed";
    case SupportKind::Guided:
      return "guided";
  }
  return "";
}

// A support that cannot take a force or a moment leaves that text empty, which differs from a
// reaction that happens to be zero and shows as a number. A guided support has no force, a pinned
// one no moment.
ReactionText reactionText(const DiagramUnits& units, const SupportReaction& reaction,
                          double length) {
  const SupportKind kind = reaction.support.kind;
  ReactionText text;
  text.kind = std::string(supportKindText(kind));
  if (kind != SupportKind::Guided) text.force = sensed(units.force, reaction.force, "up", "down");
  if (kind != SupportKind::Pinned) {
    text.moment = sensed(units.moment, bendingAtSupport(reaction, length), "sagging", "hogging");
  }
  return text;
}

// Builds the whole block in printing order: heading, stiffness, reactions, sketch, then the three
// plots. The beam must already be solved, as solution and extremes are only read.
std::vector<std::string> diagramBlock(const Problem& problem, const ChosenBeam& chosen) {
  const DiagramUnits units = diagramUnits(problem.metric == 1);
  std::vector<std::string> lines;
  addWrapped(lines, std::string(kHeading) + " - " + chosen.section, "");
  // E and Ix are printed in ksi and in^4 in either unit system; only the own weight follows the
  // problem's units.
  std::string stiffness = "E = 30,000 ksi, Ix = " + fixedText(chosen.Ix, 2) + " in^4, own weight ";
  stiffness += chosen.ownWeight != 0 ? measureText(units.load, chosen.ownWeight, true) + " included"
                                     : std::string("not included");
  addWrapped(lines, stiffness, "  ");
  // The note is needed because the plots then show an envelope, while the reactions above them
  // still belong to the single solution with full live load.
  if (chosen.patterned) {
    addWrapped(lines,
               "diagrams under pattern live load: at each point the range of the value with the L "
               "of each span and overhang on or off; the reactions with L on all of them",
               "  ");
  }
  lines.push_back("");
  addReactions(lines, units, chosen);
  lines.push_back("");
  addSketch(lines, units, chosen);

  // These point into chosen, which outlives the plots. Null tells addPlot to use the single
  // solution instead.
  const PatternedCurve* shearEnvelope = chosen.patterned ? &chosen.patterned->shear : nullptr;
  const PatternedCurve* momentEnvelope = chosen.patterned ? &chosen.patterned->moment : nullptr;
  const PatternedCurve* deflectionEnvelope =
      chosen.patterned ? &chosen.patterned->deflection : nullptr;
  const std::string force(units.force.unit), moment(units.moment.unit),
      deflection(units.deflection.unit);
  std::vector<std::string> deflectionTitle{"DEFLECTION (" + deflection +
                                           "), total load, E = 30,000 ksi, down drawn downward"};
  // The two notes exclude each other: a beam of the user's choice gets the first even when it has
  // no classic deflection.
  if (chosen.loadTypes == "beam") {
    deflectionTitle.push_back(
        "from the beam model, as every deflection of a beam of the user's "
        "choice");
  } else if (!chosen.classicDeflection) {
    deflectionTitle.push_back(
        "from the beam model: the classic table gives no deflection for this load type");
  }
  // The order here is the order on the page. Deflection alone has a sign of -1, so that positive
  // values, which are downward, hang below the axis.
  const Plotted plots[] = {
      {{"SHEAR V (" + force + ")"},
       &units.force,
       1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.shear; },
       "",
       "",
       BeamQuantity::Shear,
       shearEnvelope},
      {{"BENDING MOMENT M (" + moment + "), sagging positive"},
       &units.moment,
       1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.moment; },
       "sagging",
       "hogging",
       BeamQuantity::Moment,
       momentEnvelope},
      {deflectionTitle, &units.deflection, -1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.deflection; }, "down", "up",
       BeamQuantity::Deflection, deflectionEnvelope},
  };
  for (const Plotted& plotted : plots) addPlot(lines, plotted, units, chosen);
  return lines;
}

// The shorter form without plots. It does not look at the pattern envelopes, which is why the
// heading says that all loads are at their full value.
std::vector<std::string> reactionsAndSketch(const Problem& problem, const ChosenBeam& chosen) {
  const DiagramUnits units = diagramUnits(problem.metric == 1);
  std::vector<std::string> lines;
  std::string heading =
      "REACTIONS - " + chosen.section + ", all loads at their full value, own weight ";
  heading += chosen.ownWeight != 0 ? measureText(units.load, chosen.ownWeight, true) + " included"
                                   : std::string("not included");
  addWrapped(lines, heading, "  ");
  addReactions(lines, units, chosen);
  lines.push_back("");
  addSketch(lines, units, chosen);
  return lines;
}

// Stands in for the block when there are no diagrams to show: the same heading without a section,
// then the reason wrapped to the same width.
std::vector<std::string> diagramBlockFault(std::string_view reason) {
  std::vector<std::string> lines{std::string(kHeading)};
  addWrapped(lines, reason, "  ");
  return lines;
}

}  // namespace torva
