// The maximum deflection of a candidate section under the problem's load
// type, by the closed-form formula of the beam diagram (the load type's
// entry in analysis/LoadType.h), with E = 30,000,000 while loads are in
// kips: the value is one thousandth of the deflection in inches.
#pragma once

#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

// The deflection of the problem's load type for this section's Ix, plus the
// largest deflection of `beamWeight` (kip/in) over the whole beam on the
// load type's supports (analysis/SelfWeightDeflection.h) when the weight is
// included, even with loads of zero. The two maxima are added
// even where they lie at different points or act in different directions:
// the sum is on the safe side. Returns 0 for the load types
// without a formula (4, 5, 6, 10, 11, 24, 31, 32, 33) and for any number
// outside 1 to 33. Load types 8, 17 and 28 take the longer of a and b as a.
// Validates nothing: a zero Ix or l gives infinity, a negative root
// argument not-a-number, for the caller to look for.
float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight);

}  // namespace torva
