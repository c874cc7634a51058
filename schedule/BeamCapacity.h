// The capacity of a section for a beam of a schedule (--capacity): the
// largest multiple of the entered loads it carries with its own weight, and
// the longest span it carries at these loads, each with its governing
// check, under the checks the beam is designed by.
//
// A beam of one row has the dialogue's capacity (selection/SectionCapacity.h),
// under `method` when criteria are given.
// For a beam of several rows every row is scaled together: for the multiple
// the loads of all rows (loadsTimes, the own weight as it stands, down to
// the own weight alone), for the span the span and distances of all rows
// (spanTimes, each diagram kept in proportion); the limit is that of the
// bracketed search (selection/CapacitySearch.h) on the superposed loads,
// judged as the design judges them: without criteria the classic checks on
// the true extremes of the sum (Sx >= M / (0.66 Fy), fv <= 0.4 Fy, as
// selection/ClassicAnalysis.h forms them), with criteria every check of the
// classic method on the sum. A beam designed by source has the capacity of
// selection/CombinationCapacity.h: the loads of every source scaled
// together, on the envelope of its load combinations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/Problem.h"
#include "selection/BeamDesign.h"
#include "selection/ClassicCriteria.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionCapacity.h"
#include "table/BeamTable.h"

namespace torva {

// What the search works in, kept from beam to beam.
struct CapacityWork {
  std::vector<Problem> scaled;  // the rows at the factor in hand
  CombinedBeam combined;        // their superposed loads
};

// The capacity of table row `tableRow` of `table` for `beam` (internal
// units; every row with the Fy, units and own-weight answer of the first)
// under `criteria`. Returns false with a message naming the section when a
// judgement fails (a check not finite, the beam not solvable at a factor).
bool beamCapacity(const BeamToDesign& beam, const DesignCriteria& criteria, const BeamTable& table,
                  std::int16_t tableRow, CapacityWork& work, SectionCapacity& capacity,
                  std::string& message, const CheckMethod& method = evaluateClassicCriteria);

}  // namespace torva
