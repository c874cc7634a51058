// The results table on the screen: a header line, one fixed-column line per
// shown candidate, a compactness line under each non-compact one, and the
// rule line that closes the table.
#pragma once

#include <string_view>

#include "analysis/Problem.h"
#include "console/Console.h"
#include "selection/CandidateList.h"

namespace torva {

// The two header lines, English and SI.
inline constexpr std::string_view kResultsHeaderEnglish =
    "    BEAM          Sx    Sx req   Lc ft.     dX in.";
inline constexpr std::string_view kResultsHeaderSi =
    "    BEAM          Sx    Sx req   Lc m       dX mm";

// True when the load type has a deflection formula (analysis/LoadType.h);
// the table leaves the deflection column blank for the others (4, 5, 6, 10,
// 11, 24, 31, 32, 33). True for a number outside 1..33.
bool hasDeflectionFormula(int loadType);

// Writes the table for rows 1 to candidates.shownCount from the cursor on,
// in the units of problem.metric; reads both records and changes neither.
// Ends with the rule line and leaves the cursor at the start of the next
// line. Fails in no way: a value too wide for its field is written whole
// with "%" in front and the rest of its line moves right.
void showResultsTable(Console& console, const Problem& problem, const CandidateList& candidates);

}  // namespace torva
