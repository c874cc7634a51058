// The classic columns of one section of the table, as the classic search
// fills a row of its candidate list and the search under criteria gives
// each passing section: the loads analysed with the section's own weight,
// the web shear, the required yield strength, Lc, the deflection and the
// compactness flag. Single precision, in the order of the classic
// formulas. The one place a candidate row is filled.
#pragma once

#include <cstdint>

#include "analysis/DesignLoads.h"
#include "selection/CandidateList.h"
#include "selection/ClassicAnalysis.h"
#include "table/BeamTable.h"

namespace torva {

// Fills `row` for table row `tableRow` (1..rowCount): its flag ('C' when
// the section is not compact), designation, Sx, and Sxreq, M and V of
// `loads` analysed with the weight in its designation. A designation
// without a weight keeps `loads` as the analysis before left them (the
// caller's first analysis: the group's weight in the classic list, no
// weight under criteria). Returns false when the loads or a value of the
// row come out not finite, or the beam cannot be solved.
bool fillClassicRow(const ClassicAnalysis& analysis, const BeamTable& table, std::int16_t tableRow,
                    DesignLoads& loads, CandidateRow& row);

}  // namespace torva
