// The capacity of a section for a beam designed by source (BeamDesign.h):
// the largest multiple of the entered loads it carries and the longest span
// it carries at them, each with the check that governs it, judged as the
// design judges the beam, on the envelope of its load combinations.
//
// The multiple scales the loads of every row, whatever their source,
// together: every combination and deflection case grows with it, and the
// own weight stays as the section gives it. The span scales l, a, b and c
// of every row, each diagram kept in proportion, the loads as entered.
// Each factor is judged on the cases of the scaled rows:
//   without criteria  the classic checks on the envelope, Sx >= M / (0.66 Fy)
//                     and fv = V / (d tw) <= 0.4 Fy (ClassicAnalysis.h), the
//                     larger utilisation governing (bending on a tie);
//   with criteria     every check of the method: bending and shear on the
//                     envelope, the deflection limits on their cases.
// Without the own weight every check is in proportion to the loads, and
// the multiple is exactly 1 / the largest utilisation at the loads as
// entered; otherwise, and for the span, it is the bracketed search of
// CapacitySearch.h (down to the own weight alone for the multiple).
#pragma once

#include <cstdint>
#include <string>

#include "selection/BeamDesign.h"
#include "selection/ClassicCriteria.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionCapacity.h"
#include "table/BeamTable.h"

namespace torva {

// A beam of the user's choice is scaled as a whole: every load for the
// multiple, every position for the span (its length the span of the
// result); designed for its loads as they stand it is judged on them.
//
// The capacity of `section`, table row `row`, for `beam` under `criteria`
// (designedBySource of the two holds, or `beam` is a beam of the user's
// choice), by `method` when criteria are given.
// Returns false with a message naming the section when a judgement fails
// (the beam cannot be solved at a factor, a check comes out not finite).
bool combinationCapacity(const BeamToDesign& beam, const DesignCriteria& criteria, std::int16_t row,
                         const BeamRecord& section, SectionCapacity& capacity, std::string& message,
                         const CheckMethod& method = evaluateClassicCriteria);

}  // namespace torva
