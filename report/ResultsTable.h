// The results table on the screen: one fixed-column line per shown
// candidate, a compactness line under each non-compact one, the rule line.
#pragma once

#include "analysis/Problem.h"
#include "console/Console.h"
#include "selection/CandidateList.h"

namespace torva {

// Writes the table from the cursor on; ends with the rule line and leaves
// the cursor at the start of the next line.
void showResultsTable(Console& console, const Problem& problem, const CandidateList& candidates);

}  // namespace torva
