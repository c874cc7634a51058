// The classic method under the design criteria: one section of the table
// judged by the allowable-stress rules of the program, on the exact beam of
// the problem (analysis/BeamModel.h) carrying the entered loads and, when
// the own weight is included, the section's own weight over its whole
// length. Double precision.
//
//   bending           fb = M / Sx <= Fb on each unbraced length, M the
//                     largest moment in size on it and Fb the classic
//                     allowable stress for its Lb and Cb
//                     (checks/ClassicAllowable.h); without a bracing
//                     spacing the flange is braced throughout (Lb = 0), so
//                     that Fb follows the compactness of the section alone
//   shear             fv = V / (d tw) <= Fv, V the largest shear and Fv
//                     0.40 Fy, less for a slender web (checks/ClassicShear.h)
//   live deflection   the live share of the deflection under the entered
//                     loads <= span/N on each part of the beam
//   total deflection  the deflection under the entered loads and the own
//                     weight (when included) <= span/N
// The deflections take E = 29,000 ksi and the section's Ix; a cantilever or
// an overhang is held to twice its length over N
// (checks/DeflectionLimit.h). Cb is that of checks/MomentGradient.h for
// each unbraced length (1.0 on a cantilever's), or --cb for every one.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"

namespace torva {

// A CheckMethod: fills `evaluation` (settled) for `section` on `beam`.
// Returns false with a message when the beam cannot be solved or a check
// comes out not finite (a zero Fy, a section of zero depth).
bool evaluateClassicCriteria(const CheckedBeam& beam, const DesignCriteria& criteria,
                             std::int16_t row, const BeamRecord& section,
                             SectionEvaluation& evaluation, std::string& message);

}  // namespace torva
