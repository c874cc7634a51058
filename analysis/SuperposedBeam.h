// A beam for every section at once: the loads are linear, so the exact beam
// (analysis/BeamModel.h) of the applied loads with an own weight g over the
// whole length, of stiffness EI, is the solution of the applied loads plus
// g times the solution of a unit uniform load over the whole length on the
// same supports, its slopes and deflections divided by EI. The two are
// solved once, with EI = 1 and on the same segments (the unit beam is cut
// at every breakpoint of the applied one), so that the beam of each
// section is a sum of coefficients and never a new solve.
#pragma once

#include <string>

#include "analysis/BeamModel.h"

namespace torva {

struct SuperposedBeam {
  BeamSolution applied;  // the applied loads, EI = 1
  BeamSolution unit;     // 1 per unit length down over the whole beam, EI = 1
};

// Solves the two beams of `beam` into `superposed`. Returns false with the
// model's message (solveBeam) when the applied beam cannot be solved.
bool superposeBeam(const BeamDefinition& beam, SuperposedBeam& superposed, std::string& message);

// The solution of the applied loads with an own weight `weight` per unit
// length (down positive) over the whole beam, and stiffness EI (> 0),
// into `solution`, reusing its storage: each coefficient and reaction the
// applied one plus weight times the unit one, slopes and deflections then
// divided by EI. It is solveBeam's solution of that beam to the rounding of
// the sums, segment for segment.
void beamWithWeight(const SuperposedBeam& superposed, double weight, double EI,
                    BeamSolution& solution);

}  // namespace torva
