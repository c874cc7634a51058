// The engineering invariants both fuzz targets check of a completed design
// pass: what the results table would show must be a believable answer.
#pragma once

#include "analysis/Problem.h"
#include "selection/CandidateList.h"

namespace torva {

// Loads as the diagrams draw them: every typed quantity (l, w, w1, w2, W,
// P, P1, P2, M, M1, M2, a, b, c) zero or more, the distances a + b + c
// within the span, and Fy above zero. (A load placed beyond the span, say,
// can give a negative design moment, which the program shows as computed.)
bool loadsInTheirPlaces(const Problem& problem);

// Checks the candidate list of a pass that ended in Selected, over the
// group from selection.firstRow to selection.economyRow:
// - every value of a shown row is finite, and the results can be shown in
//   the problem's units (and in the other units too when `bothUnits`);
// - no shown row has a negative Sx req when loadsInTheirPlaces(problem);
// - the last shown row meets its own Sx req, and every row of the group
//   after it falls short of its own (the classic list rule: rows before
//   the last shown one may fall short, a heavier section asking more).
// Returns nullptr when all hold, otherwise what failed, with the list row
// in `row`.
const char* findResultFault(const Problem& problem, const SelectionState& selection,
                            const CandidateList& candidates, bool bothUnits, int& row);

}  // namespace torva
