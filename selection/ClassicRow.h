// The classic columns of one section of the table, as the classic search
// fills a row of its candidate list: the loads analysed with the section's
// own weight, the web shear, the required yield strength, Lc, the
// deflection of the load type's formula and the compactness flag. Single
// precision, in the order of the classic formulas.
#pragma once

#include <cstdint>

#include "analysis/Problem.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace torva {

// Fills `row` for table row `tableRow` (1..rowCount): its flag ('C' when
// the section is not compact), designation, Sx, and Sxreq, M and V with
// its own weight (a designation without a weight counts as weightless).
// Returns false when a value comes out not finite.
bool classicRowOf(const Problem& problem, const BeamTable& table, std::int16_t tableRow,
                  CandidateRow& row);

}  // namespace torva
