// The cases of a beam (analysis/LoadCase.h) solved for one own weight, and
// the case that governs each quantity: the envelope the strength checks
// take, check by check.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadCase.h"

namespace torva {

struct CaseEnvelope {
  std::vector<BeamSolution> solutions;  // one per case, with EI = 1 (deflections times EI)
  std::vector<BeamExtremes> extremes;   // of each solution over the whole beam
  // The case of the largest |M|, |V| and |deflection|; the first on a tie.
  std::size_t moment = 0, shear = 0, deflection = 0;
  double M = 0, V = 0, deflectionEI = 0;  // those sizes
};

// Solves every case with the own weight `weight` per unit length (the case
// beams of caseBeam) into `envelope`, reusing its storage. Returns false
// with the model's message, naming the case, when a case cannot be
// solved; no cases give an envelope of zeros.
bool solveCases(std::span<const LoadCase> cases, double weight, CaseEnvelope& envelope,
                std::string& message);

}  // namespace torva
