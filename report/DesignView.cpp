/*
 * Turns a finished beam design into what the screen table, the printed report and the drawing's
 * title block show, with design.underCriteria choosing between the classic search and the search
 * under criteria. The classic path reads design.candidates, whose rows count from 1; the criteria
 * path reads design.criteriaRows.passing, which counts from 0, with pageFrom and
 * candidates.shownCount marking the page. The designReportExtras for a beam calls the one for a
 * problem and then edits its body lines by position, so the order in which both add lines matters.
 */
#include "report/DesignView.h"

#include <algorithm>

#include "console/TextRoutines.h"
#include "report/BeamBlock.h"
#include "report/CapacityBlock.h"
#include "report/CriteriaReport.h"
#include "report/CriteriaTable.h"
#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/ResultsTable.h"
#include "report/ShownRow.h"
#include "report/WebBearingText.h"
#include "report/WrappedLines.h"

namespace torva {

bool designCanBeShown(const Problem& problem, const BeamDesign& design) {
  if (!design.underCriteria) return resultsCanBeShown(problem, design.candidates);
  for (const CriteriaRow& row : design.criteriaRows.passing) {
    // resultsCanBeShown takes a classic list, so each passing row is wrapped in a list of one. The
    // row goes into rows[1] because the list counts from 1.
    CandidateList one;
    one.rows[1] = row.classic;
    one.shownCount = 1;
    if (!resultsCanBeShown(problem, one)) return false;
  }
  // Also the answer when no section passes, as the loop then has nothing to refuse.
  return true;
}

void showDesignTable(Console& console, const Problem& problem, const BeamDesign& design) {
  if (!design.underCriteria) {
    showResultsTable(console, problem, design.candidates);
    return;
  }
  // The criteria table needs a fresh line. Ending the line only when the cursor has left column 1
  // avoids a blank line above the table.
  if (console.column() != 1) console.endLine();
  showCriteriaTable(console, design.criteriaRows, design.pageFrom,
                    static_cast<std::size_t>(design.candidates.shownCount));
}

void showWebWarning(Console& console, const Problem& problem, const BeamDesign& design) {
  if (design.underCriteria) return;
  for (const std::string& line : classicWebLines(design.classicWeb, problem.metric == 1, false)) {
    centreOnScreen(console, line);
  }
}

namespace {

// True when the design took the envelope of load combinations.
bool designedBySource(const BeamDesign& design) {
  if (!design.underCriteria) return !design.combinations.empty();
  // front() needs a row, so the empty test comes first. A design under criteria in which no
  // section passed therefore counts as not designed by source.
  return !design.criteriaRows.passing.empty() &&
         !design.criteriaRows.passing.front().evaluation.cases.empty();
}

// "Sources of the loads above, in turn: D, L, S"; a row without a source
// splits by the live share.
std::string sourcesLine(std::span<const std::optional<LoadSource>> sources, std::size_t rows,
                        double liveShare) {
  std::string text =
      rows == 1 ? " Source of the loads above: " : " Sources of the loads above, in turn: ";
  for (std::size_t i = 0; i < rows; ++i) {
    if (i > 0) text += ", ";
    // The row count may exceed the number of sources: the caller passes at least 1 even for an
    // empty span. The size test keeps the index in range, and such a row reads "none, live share
    // ...".
    if (i < sources.size() && sources[i]) {
      text += loadSourceName(*sources[i]);
    } else {
      text += "none, live share " + optionNumberText(liveShare);
    }
  }
  return text;
}

// The combinations of the classic search, and those its listed rows'
// M and V are of.
void classicCombinationLines(const BeamDesign& design, std::vector<std::string>& lines) {
  lines.emplace_back(" ASD combinations of ASCE 7-22 2.4.1, wind and earthquake not considered:");
  for (std::string& line : wrappedItems(design.combinations, "   ", "   ")) {
    lines.push_back(std::move(line));
  }
  const CandidateList& listed = design.candidates;
  if (listed.shownCount < 1) return;
  // The first listed section sets the combinations the others are compared with; the return above
  // guarantees that it exists.
  const ClassicCombinations first = classicCombinations(design, listed.rows[1]);
  const auto text = [](const ClassicCombinations& c) {
    return "M under " + std::string(c.moment) + ", V under " + std::string(c.shear);
  };
  for (std::string& line : wrappedLines(text(first), " ")) lines.push_back(std::move(line));
  // Starts at 2 because row 1 is already written, and stops at kMaxCandidates even if shownCount
  // were larger.
  for (int j = 2; j <= listed.shownCount && j <= kMaxCandidates; ++j) {
    const CandidateRow& row = listed.rows[static_cast<std::size_t>(j)];
    const ClassicCombinations own = classicCombinations(design, row);
    // Only a section that differs from the first in M or V gets a line, so a list governed by the
    // same combinations throughout adds just the one line.
    if (own.moment == first.moment && own.shear == first.shear) continue;
    std::string section(sectionText(row.section));
    // Cuts trailing blanks so that the colon follows the name directly. For a name of blanks
    // alone, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text goes.
    section.erase(section.find_last_not_of(' ') + 1);
    for (std::string& line : wrappedLines(section + ": " + text(own), " ")) {
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace

ReportExtras designReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                const BeamDesign& design, const RivalChoices* rivals,
                                std::span<const std::optional<LoadSource>> sources) {
  ReportExtras extras;
  if (design.underCriteria) {
    extras = criteriaReportExtras(problem, criteria, design.criteriaRows, design.pageFrom,
                                  static_cast<std::size_t>(design.candidates.shownCount), rivals);
  } else {
    extras.warningLines = classicWebReportLines(design.classicWeb, problem.metric == 1);
  }
  if (!designedBySource(design)) return extras;
  extras.loadsRemark = kBySourceRemark;
  // An empty span still yields one row, so the body gets its source line in every design by
  // source.
  const std::size_t rows = std::max<std::size_t>(sources.size(), 1);
  // The source line must stay a single element and the first of the body: the overload for a beam
  // removes exactly that element.
  std::vector<std::string> lines{sourcesLine(sources, rows, criteria.liveShare)};
  if (!design.underCriteria) classicCombinationLines(design, lines);
  extras.bodyLines.insert(extras.bodyLines.begin(), lines.begin(), lines.end());
  return extras;
}

ReportExtras designReportExtras(const BeamToDesign& beam, const DesignTables& tables,
                                const DesignCriteria& criteria, const BeamDesign& design,
                                std::int16_t chosenRow) {
  const std::optional<RivalChoices> rivals = designRivals(beam, tables, criteria, design);
  ReportExtras extras = designReportExtras(beam.rows.front(), criteria, design,
                                           rivals ? &*rivals : nullptr, beam.sources);
  // Without a beam of the user's choice the extras of the rows stand as they are; everything below
  // describes that beam.
  if (beam.beam == nullptr) return extras;
  if (design.underCriteria) {
    // The criteria in force close the body: stated again with the beam's
    // own bracing.
    const Problem& lead = beam.rows.front();
    const CriteriaRows& rows = design.criteriaRows;
    const bool bySource = !rows.passing.empty() && !rows.passing.front().evaluation.cases.empty();
    // The criteria lines are built once without bracing just to count them, since they are the
    // tail of the body. The arguments must match those that produced the tail, or the cut below
    // removes the wrong number of lines.
    const std::size_t plain = criteriaInForceLines(criteria, lead, bySource).size();
    const StatedBracing bracing = statedBracing(*beam.beam, lead, criteria);
    std::vector<std::string>& body = extras.bodyLines;
    // Drops the old tail: a body of 20 lines with 6 criteria lines keeps 14. The min stops the
    // unsigned subtraction from wrapping when the body is shorter than the count.
    body.resize(body.size() - std::min(plain, body.size()));
    for (std::string& line : criteriaInForceLines(criteria, lead, bySource, &bracing)) {
      body.push_back(std::move(line));
    }
  }
  // Each load of the beam names its own source: no line of the rows' sources.
  if (designedBySource(design) && !extras.bodyLines.empty()) {
    // Must run before the beam's lines are inserted at the front; afterwards begin() would be the
    // first line of the beam.
    extras.bodyLines.erase(extras.bodyLines.begin());
  }
  if (design.candidates.shownCount < 1) return extras;
  // A chosenRow of 0 stands for no choice and falls back to the table row of the first listed
  // section.
  const std::int16_t row = chosenRow != 0 ? chosenRow : listedTableRow(design, 1);
  const std::vector<std::string> lines = beamReportLines(beam, criteria, tables, row);
  extras.bodyLines.insert(extras.bodyLines.begin(), lines.begin(), lines.end());
  return extras;
}

std::optional<RivalChoices> designRivals(const BeamToDesign& beam, const DesignTables& tables,
                                         const DesignCriteria& criteria, const BeamDesign& design) {
  if (!design.underCriteria || design.criteriaRows.passing.empty()) return std::nullopt;
  RivalChoices rivals;
  std::string message;
  // The rivals are judged against the first of all passing sections, not the first of the page
  // shown. A failure drops the message and gives no rivals, so the report goes on without them.
  if (!rivalChoices(beam, tables, criteria, design.criteriaRows.passing.front(), rivals, message)) {
    return std::nullopt;
  }
  return rivals;
}

std::string designCapacityChecks(const Problem& problem, const DesignCriteria& criteria,
                                 const BeamDesign& design) {
  std::string text = design.underCriteria ? criteriaCapacityChecks(criteria, problem)
                                          : std::string(kClassicCapacityChecks);
  // The sentence is appended to either base text, so its leading blank is needed as the separator.
  if (designedBySource(design)) {
    text += std::string(
                " The loads of every source are multiplied together, each check on the "
                "envelope of the ") +
            (criteria.basis == DesignBasis::Lrfd ? "LRFD" : "ASD") + " combinations.";
  }
  return text;
}

DrawingVerdict classicVerdict(const BeamDesign& design, const CandidateRow& row) {
  DrawingVerdict verdict;
  // Both ratios are demand over capacity. With Sxreq 50, Sx 62.5, fv 7.2 and FvAllow 14.4 they are
  // 0.8 and 0.5, so bending governs at 0.8.
  const double bending = static_cast<double>(row.Sxreq) / static_cast<double>(row.Sx);
  const double shear = static_cast<double>(row.fv) / static_cast<double>(row.FvAllow);
  verdict.governs = shear > bending ? "shear" : "bending";
  const ClassicCombinations combinations = classicCombinations(design, row);
  // Uses the same strict comparison as the line that names the check, so that check and
  // combination agree; on a tie both fall to bending.
  const std::string_view combination = shear > bending ? combinations.shear : combinations.moment;
  // The combination is empty when there is none to name, and the check then stands alone.
  if (!combination.empty()) verdict.governs += " under " + std::string(combination);
  verdict.utilisation = std::max(bending, shear);
  verdict.criteria = kClassicDrawingCriteria;
  return verdict;
}

DrawingVerdict designDrawingVerdict(const DesignCriteria& criteria, const BeamDesign& design,
                                    const Problem& problem) {
  DrawingVerdict verdict;
  if (design.candidates.shownCount < 1) return verdict;
  if (!design.underCriteria) return classicVerdict(design, design.candidates.rows[1]);
  // Guards the index below: a page start past the last passing row gives the empty verdict instead
  // of a read out of range.
  if (design.pageFrom >= design.criteriaRows.passing.size()) return verdict;
  // Takes the first section of the page, so the verdict changes as the user pages on.
  const SectionEvaluation& e = design.criteriaRows.passing[design.pageFrom].evaluation;
  verdict.governs = governingCheckText(e);
  verdict.utilisation = e.utilisation;
  verdict.criteria = criteria.method == DesignMethod::Aisc360
                         ? std::string(criteriaMethodText(criteria))
                         : "the classic allowable stresses";
  const std::string options = criteriaOptionsText(criteria);
  if (!options.empty()) verdict.criteria += ", " + options;
  const std::string beyond = bracingBeyondBeamText(criteria, problem);
  if (!beyond.empty()) verdict.criteria += "; " + beyond;
  // Either limit alone is enough. The classic path returns earlier and leaves this field at its
  // default.
  verdict.deflectionChecked = criteria.liveLimit.has_value() || criteria.totalLimit.has_value();
  return verdict;
}

std::vector<std::string> superposedCaseLines(std::span<const Problem> rows) {
  if (rows.size() < 2) return {};
  std::string loads = "Loads superposed:";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The first load follows the colon after a blank, the others after a plus sign; each is its
    // load type number and then its case line.
    loads += (i == 0 ? " " : " + ") + std::to_string(rows[i].loadType) + " " + rows[i].caseLine3;
  }
  return {rows.front().caseLine1, loads};
}

}  // namespace torva
