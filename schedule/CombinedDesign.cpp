/*
 * Both searches first superpose the rows into the caller's combined beam, then run the ordinary
 * section search on that sum, with the first row supplying the values the rows share.
 */
#include "schedule/CombinedDesign.h"

#include "selection/ClassicCriteria.h"
#include "selection/ClassicRow.h"

namespace torva {

CriteriaOutcome selectCombinedByCriteria(std::span<const Problem> rows, const BeamTable& table,
                                         const DesignCriteria& criteria, CombinedBeam& combined,
                                         CriteriaRows& found, std::string& message) {
  // The rows must not be empty, since front() has no element to refer to then.
  const Problem& lead = rows.front();
  superposeRows(rows, combined);
  const BeamDefinition& applied = combined.applied;
  // Holds a reference into the combined beam, so it must not outlive it. The table row number goes
  // unused because the section record is passed as well.
  const CheckMethod onTheSum = [&applied](const Problem& problem, const DesignCriteria& given,
                                          std::int16_t, const BeamRecord& section,
                                          SectionEvaluation& evaluation, std::string& why) {
    return evaluateClassicCriteriaOfBeam(problem, applied, given, section, evaluation, why);
  };
  return selectByCriteria(lead, ClassicAnalysis{&lead, &combined}, table, criteria, found, message,
                          onTheSum);
}

DesignOutcome designCombined(std::span<const Problem> rows, const BeamTable& table,
                             CombinedBeam& combined, DesignLoads& loads, SelectionState& selection,
                             CandidateList& candidates) {
  superposeRows(rows, combined);
  return designClassic(ClassicAnalysis{&rows.front(), &combined}, table, kFirstBeamWeight, loads,
                       selection, candidates);
}

}  // namespace torva
