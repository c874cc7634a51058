/*
 * Solves a beam with the section's own weight, once for the loads as entered or once for each
 * strength case, and hands every solution to a callback. The strength checks are built on that
 * same loop, so the cases are walked in one place, and a false from any step ends the walk with
 * its message.
 */
#include "selection/CaseChecks.h"

#include <cmath>

#include "analysis/LoadType.h"

namespace torva {

bool forEachSolvedCase(const CheckedBeam& beam, float weight, double EI, const SolvedCase& each,
                       BeamSolution& solved, std::string& message) {
  if (beam.cases == nullptr) {
    BeamDefinition loaded = beam.applied;
    addOwnWeight(loaded, weight);
    if (!solveBeam(loaded, EI, solved, message)) {
      message = "the beam cannot be solved: " + message;
      return false;
    }
    return each(nullptr, loaded, solved, message);
  }
  // With an empty list of cases nothing is solved or called, and the result is still true.
  for (const LoadCase& loadCase : beam.cases->strength) {
    const BeamDefinition loaded = caseBeam(loadCase, static_cast<double>(weight));
    if (!solveBeam(loaded, EI, solved, message)) {
      message = "the beam cannot be solved under " + loadCase.name + ": " + message;
      return false;
    }
    if (!each(&loadCase, loaded, solved, message)) return false;
  }
  return true;
}

bool strengthOnCases(const CheckedBeam& beam, float weight, double EI,
                     const StrengthOfBeam& strength, const SolvedCase* also,
                     SectionEvaluation& evaluation, BeamSolution& solved, std::string& message) {
  bool first = true;
  SectionEvaluation one;
  return forEachSolvedCase(
      beam, weight, EI,
      [&](const LoadCase* loadCase, const BeamDefinition& loaded, const BeamSolution& solution,
          std::string& why) {
        // Without cases the checks write straight into the caller's evaluation, and its list of
        // cases is left as it was.
        if (loadCase == nullptr) {
          if (!strength(solution, evaluation, why)) return false;
        } else {
          // Start each case from a fresh evaluation, so that nothing from the case before reaches
          // the envelope.
          one = SectionEvaluation{};
          if (!strength(solution, one, why)) return false;
          takeEnvelope(one, loadCase->name, first, evaluation);
          first = false;
          const BeamExtremes extremes = beamExtremes(solution);
          // Stored as magnitudes: a governing moment of -450 is listed as 450.
          evaluation.cases.push_back({loadCase->name, std::abs(extremes.moment.largest().value),
                                      std::abs(extremes.shear.largest().value)});
        }
        return also == nullptr || (*also)(loadCase, loaded, solution, why);
      },
      solved, message);
}

}  // namespace torva
