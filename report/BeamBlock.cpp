/*
 * Puts the beam's part of a report into lines of text: heading, supports, loads, bracing and load
 * patterns, then the reactions with the chosen section. beamReportLines sets the order: beamBlock
 * describes the beam as given, solveChosenBeam supplies what the reactions are drawn from, and
 * checkedBeamFor the envelope from which patternReactionLines makes its table. bracingText serves
 * both beamBlock and statedBracing, so the two word the bracing alike. Units follow the metric
 * flag of the lead problem.
 */
#include "report/BeamBlock.h"

#include <algorithm>

#include "report/ChosenBeam.h"
#include "report/DiagramBlock.h"
#include "report/DiagramUnits.h"
#include "report/WrappedLines.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

constexpr std::size_t kWidth = 79;
constexpr std::string_view kIndent = "              ";  // the column the values stand in

// `text` after `label` at the value column, the lines after it indented to
// that column, cut at blanks.
void addItem(std::vector<std::string>& lines, std::string_view label, const std::string& text) {
  // The label is padded with blanks to the value column, and a longer one would be cut there. An
  // empty label gives a blank lead, which is how the second and later loads line up under the
  // first.
  std::string lead = "    " + std::string(label);
  lead.resize(kIndent.size(), ' ');
  const std::vector<std::string> wrapped = wrappedLines(text, "", kWidth - kIndent.size());
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    lines.push_back((i == 0 ? lead : std::string(kIndent)) + wrapped[i]);
  }
}

std::string sourceText(const LoadSourcing& sourcing) {
  if (sourcing.source) return std::string(loadSourceName(*sourcing.source));
  return "no source";
}

std::string loadText(const BeamLoad& load, const DiagramUnits& units) {
  const auto at = [&](double x) { return measureText(units.length, x, true); };
  // Called just for Uniform and Linear, the shapes with an extent; x2 is not read for the others.
  const auto place = [&] {
    return "from x = " + measureText(units.length, load.x) + " to " + at(load.x2);
  };
  std::string text;
  switch (load.shape) {
    case LoadShape::Point:
      text = "P " + measureText(units.force, load.value, true) + " at x = " + at(load.x);
      break;
    case LoadShape::Moment:
      text = "M " + measureText(units.moment, load.value, true) + " at x = " + at(load.x) +
             " (clockwise positive)";
      break;
    case LoadShape::Uniform:
      text = "w " + measureText(units.load, load.value, true) + " " + place();
      break;
    case LoadShape::Linear:
      text = "w " + measureText(units.load, load.value) + " to " +
             measureText(units.load, load.value2, true) + " " + place();
      break;
  }
  return text + " - " + sourceText(load.sourcing);
}

}  // namespace

std::string bracingText(const LoadedBeam& beam, const Problem& lead,
                        const DesignCriteria& criteria) {
  const DiagramUnits units = diagramUnits(lead.metric == 1);
  // Strictly between the ends: on a beam 30 long, supports at 0 and 30 do not count, one at 20
  // does, and so do supports at 5 and 25 that leave overhangs.
  const bool interior =
      std::any_of(beam.supports.begin(), beam.supports.end(),
                  [&](const BeamSupport& s) { return s.x > 0 && s.x < beam.length; });
  const std::string freeEnds = criteria.tipBraced ? "free ends braced too" : "free ends not braced";
  // Neither a spacing nor a layout was given. A layout that is given but empty does not come here:
  // it gets the text further down, which names the supports and adds no positions.
  if (!criteria.unbraced && !beam.braces) {
    std::string text = "the compression flange braced throughout";
    if (interior) {
      text =
          "the top flange braced throughout; where the moment hogs over an interior support the "
          "bottom flange is in compression and braced at the supports alone (" +
          freeEnds + "), as nothing else is said to brace it";
    }
    return text;
  }
  std::string text = "both flanges braced at the supports";
  // A spacing and a layout may both be given, and then both are named: a spacing of 8 with braces
  // at 4 and 12 gives the phrase for every 8 and then the list of x.
  if (criteria.unbraced) {
    text += ", every " + fixedText(*criteria.unbraced, 2) + (lead.metric == 1 ? " m" : " ft") +
            " from the left support";
  }
  if (beam.braces && !beam.braces->empty()) {
    text += " and at x =";
    for (std::size_t i = 0; i < beam.braces->size(); ++i) {
      text += (i == 0 ? " " : ", ") + measureText(units.length, (*beam.braces)[i]);
    }
    text += " " + std::string(units.length.unit);
  }
  return text + "; " + freeEnds;
}

StatedBracing statedBracing(const LoadedBeam& beam, const Problem& lead,
                            const DesignCriteria& criteria) {
  const bool interior =
      std::any_of(beam.supports.begin(), beam.supports.end(),
                  [&](const BeamSupport& s) { return s.x > 0 && s.x < beam.length; });
  // The flag is false just when bracingText gives its shortest answer, braced throughout with
  // nothing to add: no spacing, no layout, no interior support.
  return {bracingText(beam, lead, criteria),
          criteria.unbraced.has_value() || beam.braces.has_value() || interior};
}

std::vector<std::string> beamBlock(const LoadedBeam& beam, const Problem& lead,
                                   const DesignCriteria& criteria, bool bySource) {
  const DiagramUnits units = diagramUnits(lead.metric == 1);
  const std::vector<PartOfBeam> parts = partsOf(beam.supports, beam.length);
  const int spans = spanCount(parts);
  std::vector<std::string> lines;
  std::string heading = "  THE BEAM - " + measureText(units.length, beam.length, true) + " long, ";
  heading += spans == 0 ? std::string("a cantilever")
                        : std::to_string(spans) + (spans == 1 ? " span" : " spans");
  // Parts that are not spans are overhangs, save the one of a cantilever, already named: 3 parts
  // with 1 span give 2, while the 1 part of a cantilever gives 1 - 0 - 1 = 0.
  const int overhangs = static_cast<int>(parts.size()) - spans - (spans == 0 ? 1 : 0);
  if (overhangs > 0) heading += overhangs == 1 ? " and an overhang" : " and two overhangs";
  lines.push_back(heading);
  std::string supports;
  for (const BeamSupport& s : beam.supports) {
    if (!supports.empty()) supports += ' ';
    supports += std::string(supportKindName(s.kind)) + "@" + measureText(units.length, s.x);
  }
  addItem(lines, "supports", supports + " (x " + std::string(units.length.unit) + ")");
  if (beam.loads.empty()) addItem(lines, "loads", "none but the own weight");
  for (std::size_t i = 0; i < beam.loads.size(); ++i) {
    addItem(lines, i == 0 ? "loads" : "", loadText(beam.loads[i], units));
  }
  addItem(lines, "bracing",
          criteriaGiven(criteria)
              ? bracingText(beam, lead, criteria)
              : std::string("the classic design lists Lc of each section and checks no unbraced "
                            "length; criteria (--unbraced, a bracing layout) check them"));
  bool live = false;
  for (const BeamLoad& load : beam.loads) {
    // An empty source does not equal L. Such a load still counts as live when the loads are taken
    // by source and liveShare is above 0.
    live = live || load.sourcing.source == LoadSource::L ||
           (!load.sourcing.source && bySource && criteria.liveShare > 0);
  }
  std::string patterns;
  // The order matters, as the first reason that holds is the one printed: with loads not taken by
  // source, an L among them changes nothing, and a single part is named before the lack of an L.
  if (!bySource) {
    patterns =
        "none: the loads have no source and are taken as they stand; give the live "
        "loads the source L to apply them span by span";
  } else if (parts.size() < 2) {
    patterns = "none: the beam is of one part";
  } else if (!live) {
    patterns = "none: no load is L";
  } else {
    patterns =
        "the L of each span and overhang applied part by part, the extreme of every "
        "subset of them; each check names the pattern that governs it";
  }
  addItem(lines, "patterns", patterns);
  return lines;
}

std::vector<std::string> patternReactionLines(const LoadEnvelope& envelope, const Problem& lead,
                                              double weight) {
  const DiagramUnits units = diagramUnits(lead.metric == 1);
  std::vector<std::string> lines{
      "  REACTIONS UNDER PATTERN LIVE LOAD, all loads at their full value, up positive"};
  // Sets text against the right edge of its column. Text wider than the column is kept whole and
  // pushes the rest of the row along.
  const auto cell = [](std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
  };
  lines.push_back("    support   kind   " + cell("x " + std::string(units.length.unit), 10) +
                  cell("force " + std::string(units.force.unit), 24) +
                  cell("moment " + std::string(units.moment.unit), 24));
  for (std::size_t r = 0; r < envelope.supports.size(); ++r) {
    const BeamSupport& support = envelope.supports[r];
    const ReactionRange range = serviceReactions(envelope, r, weight);
    std::string row = "    R" + std::to_string(r + 1);
    // The widths 14 and 21 match the heading above; with cells of 10, 24 and 24 a row comes to 79
    // characters, the same as kWidth.
    row.resize(14, ' ');
    row += std::string(supportKindText(support.kind));
    row.resize(21, ' ');
    row += cell(measureText(units.length, support.x), 10);
    // A guided support holds rotation but not vertical movement, and a pinned one the reverse, so
    // each has one quantity it cannot give; other kinds show both ranges.
    const std::string force = support.kind == SupportKind::Guided
                                  ? std::string("none")
                                  : measureText(units.force, range.leastForce) + " to " +
                                        measureText(units.force, range.greatestForce);
    const std::string moment = support.kind == SupportKind::Pinned
                                   ? std::string("none")
                                   : measureText(units.moment, range.leastMoment) + " to " +
                                         measureText(units.moment, range.greatestMoment);
    row += cell(force, 24) + cell(moment, 24);
    lines.push_back(row);
  }
  return lines;
}

std::vector<std::string> beamReportLines(const BeamToDesign& beam, const DesignCriteria& criteria,
                                         const DesignTables& tables, std::int16_t tableRow) {
  // Needs at least one problem in rows, and a beam.beam that points to a beam.
  const Problem& lead = beam.rows.front();
  std::vector<std::string> lines =
      beamBlock(*beam.beam, lead, criteria, designedBySource(beam, criteria));
  lines.push_back("");
  const BeamRecord& section = readBeamRecord(*tables.sections, tableRow);
  ChosenBeam chosen;
  std::string message;
  // A beam that cannot be solved does not end the report: the lines made from message stand where
  // the reactions would.
  const std::vector<std::string> reactions =
      solveChosenBeam(*beam.beam, lead, section, chosen, message) ? reactionsAndSketch(lead, chosen)
                                                                  : diagramBlockFault(message);
  lines.insert(lines.end(), reactions.begin(), reactions.end());
  CheckedBeam checked;
  // The tests depend on their order: checked is filled first, envelope may be null, and patterned
  // is read after that. Without a patterned envelope the table of ranges is left out.
  if (checkedBeamFor(beam, criteria, checked, message) && checked.envelope != nullptr &&
      checked.envelope->patterned) {
    lines.push_back("");
    const std::vector<std::string> ranges = patternReactionLines(
        *checked.envelope, lead, static_cast<double>(includedOwnWeight(lead, section)));
    lines.insert(lines.end(), ranges.begin(), ranges.end());
  }
  lines.push_back("");
  return lines;
}

}  // namespace torva
