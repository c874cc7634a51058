// The AISC 360 method under the design criteria (--check aisc360): one
// section of the table judged by AISC 360-16 allowable strength design
// (checks/AiscSectionCheck.h) on the exact beam of the problem, carrying the
// entered loads and, when the own weight is included, the section's own
// weight over its whole length. Double precision.
//
//   bending           Ma <= Mn / Omega_b on each unbraced length, Ma the
//                     largest moment in size on it, Mn the least of
//                     yielding, lateral-torsional buckling (Lb, and Cb from
//                     the moments of the length or --cb) and flange local
//                     buckling; braced throughout without a spacing
//   shear             Va <= Vn / Omega_v, Va the largest shear in size
//   live and total deflection as the classic method checks them
//                     (DeflectionCriteria.h)
//   web               local yielding and crippling at every reaction and
//                     point load (WebCriteria.h), unless --no-web-checks
// A section outside the check (a slender flange, or a web with h/tw above
// 3.76 sqrt(E/Fy)) fails its bending check with utilisation infinity and
// capacity 0: it is never chosen, and the report says why.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// Fills `evaluation` (settled, with its `aisc` detail) for `section` on
// `beam`, whose properties come from `properties` by its designation.
// Returns false with a message when the section is not in the properties
// table, the beam cannot be solved, or the check cannot be made (a zero
// Fy).
bool evaluateAiscCriteria(const SectionTable& properties, const CheckedBeam& beam,
                          const DesignCriteria& criteria, std::int16_t row,
                          const BeamRecord& section, SectionEvaluation& evaluation,
                          std::string& message);

// The method for the search (CriteriaSelection.h), judging by `properties`,
// which must outlive it.
CheckMethod aiscCheckMethod(const SectionTable& properties);

}  // namespace torva
