#include "analysis/LoadCase.h"

#include <utility>

namespace torva {

LoadCase factoredCase(const SourceBeams& beams, std::string name, const SourceFactors& factors) {
  LoadCase loadCase;
  loadCase.name = std::move(name);
  loadCase.factors = factors;
  loadCase.weightFactor = factors[sourceIndex(LoadSource::D)];
  const BeamDefinition& any = beams.beams[sourceIndex(LoadSource::D)];
  loadCase.applied.length = any.length;
  loadCase.applied.supports = any.supports;
  for (const LoadSource source : kAllLoadSources) {
    const double factor = factors[sourceIndex(source)];
    if (factor == 0.0) continue;
    addScaledLoads(beams.beams[sourceIndex(source)], factor, loadCase.applied);
  }
  return loadCase;
}

std::vector<LoadCase> combinationCases(const SourceBeams& beams, DesignBasis basis) {
  std::vector<LoadCase> cases;
  for (LoadCombination& combination : loadCombinations(basis, beams.present)) {
    cases.push_back(factoredCase(beams, std::move(combination.name), combination.factors));
  }
  return cases;
}

BeamDefinition caseBeam(const LoadCase& loadCase, double weight) {
  BeamDefinition beam = loadCase.applied;
  const double q = loadCase.weightFactor * weight;
  if (q != 0.0) beam.distributedLoads.push_back({0, beam.length, q, q});
  return beam;
}

}  // namespace torva
