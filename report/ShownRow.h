// The values of a candidate row as the results table and the report show
// them: converted to SI when the problem is in SI units, the deflection in
// inches or millimetres.
#pragma once

#include "analysis/Problem.h"
#include "selection/CandidateList.h"

namespace torva {

struct ShownRow {
  float Lc = 0;          // ft, or m
  float deflection = 0;  // in, or mm
  float fv = 0;          // ksi, or MPa
  float Fv = 0;          // ksi, or MPa
  float M = 0;           // kip-in, or kN-m
  float V = 0;           // kip, or kN
};

// The shown values of `row`; SI when `metric`.
ShownRow shownRow(const CandidateRow& row, bool metric);

// True when every value that the table and the report show of rows 1 to
// shownCount is finite. A value can be finite as computed and still
// overflow on its way to the screen (a deflection held in thousandths of an
// inch, times 1000): such results cannot be shown.
bool resultsCanBeShown(const Problem& problem, const CandidateList& candidates);

}  // namespace torva
