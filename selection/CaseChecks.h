// The beam a method judges a section on, solved case by case: the loads
// as entered with the section's own weight, or each strength case of a
// beam by source (analysis/LoadCase.h, whatever cases the list holds) with
// the own weight as D; and the strength checks of a method over them,
// the envelope taken check by check. The one loop over the cases that
// every method of checking and the web share.
#pragma once

#include <functional>
#include <string>

#include "analysis/BeamModel.h"
#include "analysis/LoadCase.h"
#include "selection/SectionEvaluation.h"

namespace torva {

// One solved beam: `loadCase` the strength case (null for the loads as
// entered), `loaded` its loads with the own weight, `solved` its solution.
// Returns false with a message to stop the loop.
using SolvedCase = std::function<bool(const LoadCase* loadCase, const BeamDefinition& loaded,
                                      const BeamSolution& solved, std::string& message)>;

// Solves `beam` with the own weight `weight` (kip/in, 0 when the lead row
// leaves it out) at EI into `solved`: beam.applied when the beam has no
// cases, otherwise each of its strength cases in turn, calling `each` on
// every solved beam; `solved` holds the last on return. Returns false with
// a message when a beam cannot be solved ("the beam cannot be solved under
// D + L: ..."), or with that of `each`.
bool forEachSolvedCase(const CheckedBeam& beam, float weight, double EI, const SolvedCase& each,
                       BeamSolution& solved, std::string& message);

// A method's strength checks on one solved beam: bending and shear into
// `evaluation`.
using StrengthOfBeam = std::function<bool(const BeamSolution& solved, SectionEvaluation& evaluation,
                                          std::string& message)>;

// The strength checks `strength` of a section on `beam` (as
// forEachSolvedCase solves it) into `evaluation`: on the loads as entered
// as they come, or on each strength case with the envelope of the cases
// taken check by check (takeEnvelope) and each case's largest M and V with
// the own weight in evaluation.cases. `also`, when not null, is called on
// every solved beam after its strength checks. `solved` holds the last
// beam solved: the loads as entered, where there are no cases.
bool strengthOnCases(const CheckedBeam& beam, float weight, double EI,
                     const StrengthOfBeam& strength, const SolvedCase* also,
                     SectionEvaluation& evaluation, BeamSolution& solved, std::string& message);

}  // namespace torva
