// The cases a beam is checked for: each a factored sum of the beam's
// source beams (analysis/SourceBeams.h), the beam's own weight entering as
// D. A load combination is one case (analysis/LoadCombination.h); so is
// the unfactored sum of some sources that a deflection limit judges. The
// design loops over the cases; nothing is written per combination.
#pragma once

#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadCombination.h"
#include "analysis/SourceBeams.h"

namespace torva {

struct LoadCase {
  std::string name;         // the combination's: "D + 0.75L + 0.75S"
  SourceFactors factors{};  // the factor of each source
  BeamDefinition applied;   // the factored loads of the sources, without the own weight
  double weightFactor = 0;  // the factor on the own weight: that of D
};

// The case of `factors` on `beams`, named `name`: the loads of each source
// of a factor other than zero, times the factor (copied exactly at 1), on
// the beams' length and supports.
LoadCase factoredCase(const SourceBeams& beams, std::string name, const SourceFactors& factors);

// One case for each load combination of `basis` for the sources the beams
// have, in the order of loadCombinations.
std::vector<LoadCase> combinationCases(const SourceBeams& beams, DesignBasis basis);

// The cases a deflection limit judges, unfactored: the live limit the
// sources `live` (L, and by choice the roof loads Lr, S or R), without the
// own weight; the total limit every source with the own weight. Each is
// named by the sources it holds that the beam has ("L + S", "D + L + S");
// D always counts, for the own weight.
LoadCase liveDeflectionCase(const SourceBeams& beams, const SourceSet& live);
LoadCase totalDeflectionCase(const SourceBeams& beams);

// Every case a beam is checked for under one basis: the load combinations
// the strength checks take the envelope of, and the two deflection cases.
struct BeamCases {
  std::vector<LoadCase> strength;
  LoadCase live, total;
};

// The cases of `beams` under `basis`, the live deflection case judging the
// sources `live`.
BeamCases beamCases(const SourceBeams& beams, DesignBasis basis, const SourceSet& live);

// The beam of the case with an own weight of `weight` per unit length:
// the applied loads and weightFactor * weight over the whole beam (nothing
// added when that is zero).
BeamDefinition caseBeam(const LoadCase& loadCase, double weight);

}  // namespace torva
