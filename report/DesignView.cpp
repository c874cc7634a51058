#include "report/DesignView.h"

#include "console/TextRoutines.h"
#include "report/CapacityBlock.h"
#include "report/CriteriaReport.h"
#include "report/CriteriaTable.h"
#include "report/ResultsTable.h"
#include "report/ShownRow.h"
#include "report/WebBearingText.h"

namespace torva {

bool designCanBeShown(const Problem& problem, const BeamDesign& design) {
  if (!design.underCriteria) return resultsCanBeShown(problem, design.candidates);
  for (const CriteriaRow& row : design.criteriaRows.passing) {
    CandidateList one;
    one.rows[1] = row.classic;
    one.shownCount = 1;
    if (!resultsCanBeShown(problem, one)) return false;
  }
  return true;
}

void showDesignTable(Console& console, const Problem& problem, const BeamDesign& design) {
  if (!design.underCriteria) {
    showResultsTable(console, problem, design.candidates);
    return;
  }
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

ReportExtras designReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                const BeamDesign& design, const RivalChoices* rivals) {
  if (!design.underCriteria) {
    ReportExtras extras;
    for (const std::string& line : classicWebLines(design.classicWeb, problem.metric == 1, true)) {
      extras.warningLines.push_back("  " + line);
    }
    return extras;
  }
  return criteriaReportExtras(problem, criteria, design.criteriaRows, design.pageFrom,
                              static_cast<std::size_t>(design.candidates.shownCount), rivals);
}

std::string designCapacityChecks(const Problem& problem, const DesignCriteria& criteria,
                                 const BeamDesign& design) {
  if (!design.underCriteria) return std::string(kClassicCapacityChecks);
  return criteriaCapacityChecks(criteria, problem);
}

}  // namespace torva
