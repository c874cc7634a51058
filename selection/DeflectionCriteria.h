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
// limits are given (leaving the others as they are): `total` is the beam
// solved with the section's `weight` (kip/in) as the lead row includes it,
// beam.applied the entered loads alone; with a plan (CheckedBeam::plan)
// both come from its sums and `total` is not read. Returns false with a
// message when the beam of the entered loads cannot be solved or a limit
// cannot be checked.
bool checkDeflectionCriteria(const CheckedBeam& beam, const DesignCriteria& criteria,
                             const BeamRecord& section, float weight, const BeamSolution& total,
                             SectionEvaluation& evaluation, std::string& message);

}  // namespace torva
