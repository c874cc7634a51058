// The largest deflection of the beam's own weight: a uniform load g over
// the whole beam, on the supports of the problem's load type.
#pragma once

#include "analysis/Problem.h"

namespace torva {

// The largest deflection, in size, of a uniform load `beamWeight` (kip/in)
// over the whole beam of the load type's own-weight group (analysis/
// LoadType.h), with E = 30,000,000 while loads are in kips: one thousandth
// of the deflection in inches, as the load types' formulas give theirs.
// Single precision in the order of the diagrams' formulas where a diagram
// gives the maximum: g·l⁴/Ix times 5/384E (simple span, and load type 28,
// whose overhang is not asked), 1/185E (propped, and each of two equal
// spans loaded both), 1/384E (fixed ends), 1/8E (cantilever), 1/24E
// (guided). For a span l and an overhang a (load types 24 to 27), whose
// maximum may lie between the supports or at the tip and which no diagram
// gives, the exact closed form of that beam in double precision.
// Validates nothing: a zero Ix or span, or a load type outside 1 to 33,
// gives a value that is not finite, for the caller to look for.
float selfWeightDeflection(const Problem& problem, float beamWeight, float Ix);

}  // namespace torva
