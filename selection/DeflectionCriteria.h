// The deflection checks of the design criteria, the same under every
// method: the live share of the deflection under the entered loads, and
// the deflection under the entered loads and the own weight (when
// included), each part of the beam against span/N (checks/DeflectionLimit.h),
// with E = 29,000 ksi and the section's Ix. Double precision.
#pragma once

#include <string>

#include "analysis/BeamModel.h"
#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"

namespace torva {

// Fills the live and the total deflection check of `evaluation` when their
// limits are given (leaving the others as they are): `total` is the beam of
// the problem solved with the section's `weight` (kip/in) as the problem
// includes it. Returns false with a message when the beam of the entered
// loads alone cannot be solved or a limit cannot be checked.
bool checkDeflectionCriteria(const Problem& problem, const DesignCriteria& criteria,
                             const BeamRecord& section, float weight, const BeamSolution& total,
                             SectionEvaluation& evaluation, std::string& message);

// The same with the beam of the entered loads given (`entered`, the
// problem's own beamModelOf without the own weight, or the loads of several
// schedule rows superposed).
bool checkDeflectionCriteria(const Problem& problem, const BeamDefinition& entered,
                             const DesignCriteria& criteria, const BeamRecord& section,
                             float weight, const BeamSolution& total, SectionEvaluation& evaluation,
                             std::string& message);

}  // namespace torva
