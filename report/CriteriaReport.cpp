#include "report/CriteriaReport.h"

#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/PassedOverBlock.h"

namespace torva {

CandidateList criteriaCandidates(const CriteriaRows& rows, std::size_t first, std::size_t count) {
  CandidateList list;
  for (std::size_t i = first;
       i < first + count && i < rows.passing.size() && list.shownCount < kMaxCandidates; ++i) {
    ++list.shownCount;
    list.rows[static_cast<std::size_t>(list.shownCount)] = rows.passing[i].classic;
  }
  return list;
}

ReportExtras criteriaReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                  const CriteriaRows& rows, std::size_t first, std::size_t count) {
  const bool metric = problem.metric == 1;
  ReportExtras extras;
  extras.headerLines = criteriaHeaderLines(criteria);
  std::vector<std::string>& body = extras.bodyLines;
  body.emplace_back(kDesignChecksHeading);
  const std::size_t shown = criteriaCandidates(rows, first, count).shownCount;
  for (std::size_t i = first; i < first + shown; ++i) {
    for (std::string& line : designChecksLines(rows.passing[i], metric)) body.push_back(line);
    body.emplace_back("");
  }
  const std::vector<std::string> passedOver =
      passedOverLines(rows, rejectedCount(criteria), metric);
  if (!passedOver.empty()) {
    body.insert(body.end(), passedOver.begin(), passedOver.end());
    body.emplace_back("");
  }
  for (std::string& line : criteriaInForceLines(criteria, problem)) body.push_back(line);
  return extras;
}

void printCriteriaReport(Console& console, Printer& printer, const Problem& problem,
                         const DesignCriteria& criteria, const CriteriaRows& rows,
                         std::size_t first, std::size_t count, std::int16_t promptRow,
                         PageState& pages, std::span<const std::string> after) {
  printReport(console, printer, problem, criteriaCandidates(rows, first, count), promptRow, pages,
              after, criteriaReportExtras(problem, criteria, rows, first, count));
}

}  // namespace torva
