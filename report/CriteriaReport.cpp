/*
 * Assembles the printed report of a design under criteria from the rows that passed and hands it
 * to printReport. criteriaCandidates cuts the window of rows to show, and criteriaReportExtras
 * calls it with the same `first` and `count`, so the check blocks match the rows of the table.
 * selectedLines describes the first passing row, whichever window is shown.
 */
#include "report/CriteriaReport.h"

#include "console/NumberText.h"
#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/PassedOverBlock.h"
#include "report/WrappedLines.h"

namespace torva {

// Copies up to `count` passing rows from index `first`, stopping early at the end of the rows or
// at kMaxCandidates. A `first` beyond the end gives an empty list.
CandidateList criteriaCandidates(const CriteriaRows& rows, std::size_t first, std::size_t count) {
  CandidateList list;
  for (std::size_t i = first;
       i < first + count && i < rows.passing.size() && list.shownCount < kMaxCandidates; ++i) {
    // Counted before storing because the list's rows start at 1: with `first` = 5, passing row 5
    // lands in slot 1.
    ++list.shownCount;
    list.rows[static_cast<std::size_t>(list.shownCount)] = rows.passing[i].classic;
  }
  return list;
}

std::vector<std::string> selectedLines(const DesignCriteria& criteria, const CriteriaRows& rows) {
  if (rows.passing.empty()) return {};
  const CriteriaRow& chosen = rows.passing.front();
  const std::string section(trimmedDesignation(chosen.section));
  // A line too long for the sheet goes on under the section, as the
  // method's line does.
  const std::string lead = " SELECTED  ";
  std::vector<std::string> lines = wrappedLines(
      section + ": " + governingCheckText(chosen.evaluation) + " governs, utilisation " +
          fixedText(static_cast<float>(chosen.evaluation.utilisation), 3),
      std::string(lead.size(), ' '));
  // Wrapping indents by blanks as wide as the lead, so writing the lead over them keeps the first
  // line's length and the later lines aligned.
  lines.front().replace(0, lead.size(), lead);
  const std::string method(criteriaMethodText(criteria));
  // The 11 blanks equal the width of " SELECTED  "; change both together.
  for (std::string& line :
       wrappedLines(method + ", " + criteriaOptionsText(criteria), std::string(11, ' '))) {
    lines.push_back(line);
  }
  lines.emplace_back("");
  return lines;
}

ReportExtras criteriaReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                  const CriteriaRows& rows, std::size_t first, std::size_t count,
                                  const RivalChoices* rivals) {
  const bool metric = problem.metric == 1;
  ReportExtras extras;
  extras.headerLines = criteriaHeaderLines(criteria);
  std::vector<std::string>& body = extras.bodyLines;
  body = selectedLines(criteria, rows);
  // The classic table's dx and the checks' deflections take different
  // moduli: each is named where it stands (no dx is shown when the first
  // row has none: "Deflections Not Computed").
  if (criteriaCandidates(rows, first, count).rows[1].deflection != 0.0f) {
    body.insert(body.begin(), std::string(kClassicDxNote));
  }
  body.emplace_back(kDesignChecksHeading);
  // The shown count, not `count`, bounds the loop, since the window may have been cut short.
  const std::size_t shown = criteriaCandidates(rows, first, count).shownCount;
  for (std::size_t i = first; i < first + shown; ++i) {
    // The web in full for the chosen section, the lightest that passes.
    for (std::string& line : designChecksLines(rows.passing[i], metric, i == 0)) {
      body.push_back(line);
    }
    body.emplace_back("");
  }
  const std::vector<std::string> passedOver =
      passedOverLines(rows, rejectedCount(criteria), metric, rivals);
  if (!passedOver.empty()) {
    body.insert(body.end(), passedOver.begin(), passedOver.end());
    body.emplace_back("");
  }
  // The first passing row stands for all: it has load cases in its evaluation or the report takes
  // the loads as not split by source.
  const bool bySource = !rows.passing.empty() && !rows.passing.front().evaluation.cases.empty();
  for (std::string& line : criteriaInForceLines(criteria, problem, bySource)) {
    body.push_back(line);
  }
  return extras;
}

// The table and the extras must get the same `first` and `count`, or the checks would describe
// other sections than the table lists.
void printCriteriaReport(Console& console, Printer& printer, const Problem& problem,
                         const DesignCriteria& criteria, const CriteriaRows& rows,
                         std::size_t first, std::size_t count, std::int16_t promptRow,
                         PageState& pages, std::span<const std::string> after,
                         const RivalChoices* rivals) {
  printReport(console, printer, problem, criteriaCandidates(rows, first, count), promptRow, pages,
              after, criteriaReportExtras(problem, criteria, rows, first, count, rivals));
}

}  // namespace torva
