// Design moment and shear of the 33 load types (the 1980 AISC beam
// diagrams), the beam's own weight, and the required section modulus.
// Single precision throughout, in the order of operations of the diagrams'
// formulas; nothing is validated, so a division by zero gives infinity or
// not-a-number, which the caller must look for.
#pragma once

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"

namespace torva {

// Mmax and Vmax of the applied loads of the problem's load type (1 to 33).
// Reads nothing but the problem. A load type outside 1 to 33 gives
// not-a-number for both.
MomentShear designMomentShear(const Problem& problem);

// Mw and Vw of a uniform beam weight g (kip/in) by the load type's
// self-weight group. A load type outside 1 to 33 gives not-a-number.
MomentShear selfWeightMomentShear(const Problem& problem, float beamWeight);

// Fills Mmax, Vmax and Sxreq (and Mw, Vw when the weight is included) for
// loads.beamWeight, which the caller has set. Without the weight, Mw and Vw
// are left as they were and play no part. Reads no earlier result.
void analyseLoads(const Problem& problem, DesignLoads& loads);

// True when Mmax, Vmax and Sxreq are all finite.
bool loadsAreFinite(const DesignLoads& loads);

}  // namespace torva
