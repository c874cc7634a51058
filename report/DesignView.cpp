#include "report/DesignView.h"

#include <algorithm>

#include "report/CapacityBlock.h"
#include "report/CriteriaReport.h"
#include "report/CriteriaTable.h"
#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/ResultsTable.h"
#include "report/ShownRow.h"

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

ReportExtras designReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                const BeamDesign& design, const RivalChoices* rivals) {
  if (!design.underCriteria) return {};
  return criteriaReportExtras(problem, criteria, design.criteriaRows, design.pageFrom,
                              static_cast<std::size_t>(design.candidates.shownCount), rivals);
}

ReportExtras designReportExtras(const BeamToDesign& beam, const DesignTables& tables,
                                const DesignCriteria& criteria, const BeamDesign& design) {
  const std::optional<RivalChoices> rivals = designRivals(beam, tables, criteria, design);
  return designReportExtras(beam.rows.front(), criteria, design, rivals ? &*rivals : nullptr);
}

std::optional<RivalChoices> designRivals(const BeamToDesign& beam, const DesignTables& tables,
                                         const DesignCriteria& criteria, const BeamDesign& design) {
  if (!design.underCriteria || design.criteriaRows.passing.empty()) return std::nullopt;
  RivalChoices rivals;
  std::string message;
  if (!rivalChoices(beam, tables, criteria, design.criteriaRows.passing.front(), rivals, message)) {
    return std::nullopt;
  }
  return rivals;
}

std::string designCapacityChecks(const Problem& problem, const DesignCriteria& criteria,
                                 const BeamDesign& design) {
  if (!design.underCriteria) return std::string(kClassicCapacityChecks);
  return criteriaCapacityChecks(criteria, problem);
}

DrawingVerdict designDrawingVerdict(const DesignCriteria& criteria, const BeamDesign& design) {
  DrawingVerdict verdict;
  if (design.candidates.shownCount < 1) return verdict;
  if (!design.underCriteria) {
    const CandidateRow& row = design.candidates.rows[1];
    const double bending = static_cast<double>(row.Sxreq) / static_cast<double>(row.Sx);
    const double shear = static_cast<double>(row.fv) / static_cast<double>(row.FvAllow);
    verdict.governs = shear > bending ? "shear" : "bending";
    verdict.utilisation = std::max(bending, shear);
    verdict.criteria =
        "the classic design, bending at 0.66 Fy and web shear at 0.4 Fy (less for a slender web)";
    return verdict;
  }
  if (design.pageFrom >= design.criteriaRows.passing.size()) return verdict;
  const SectionEvaluation& e = design.criteriaRows.passing[design.pageFrom].evaluation;
  verdict.governs = governingCheckText(e);
  verdict.utilisation = e.utilisation;
  verdict.criteria = criteria.method == DesignMethod::Aisc360
                         ? "AISC 360-16 allowable strength design"
                         : "the classic allowable stresses";
  const std::string options = criteriaOptionsText(criteria);
  if (!options.empty()) verdict.criteria += ", " + options;
  verdict.deflectionChecked = criteria.liveLimit.has_value() || criteria.totalLimit.has_value();
  return verdict;
}

}  // namespace torva
