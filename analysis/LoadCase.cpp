/*
 * Builds the load cases of a beam from its source beams. Both ways of choosing factors, the
 * combinations of a design basis and the unfactored deflection sums, end in factoredCase, which
 * gathers the scaled loads. The own weight is put on later by caseBeam, so one case can serve
 * several weights.
 */
#include "analysis/LoadCase.h"

#include <utility>

namespace torva {

LoadCase factoredCase(const SourceBeams& beams, std::string name, const SourceFactors& factors) {
  LoadCase loadCase;
  loadCase.name = std::move(name);
  loadCase.factors = factors;
  loadCase.weightFactor = factors[sourceIndex(LoadSource::D)];
  // The beam of D supplies the length and supports even when the factor of D is zero, so the
  // source beams must agree on both.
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

namespace {

LoadCase unfactoredCase(const SourceBeams& beams, const SourceSet& sources) {
  SourceFactors factors{};
  std::string name;
  for (const LoadSource source : kAllLoadSources) {
    const std::size_t i = sourceIndex(source);
    if (!sources[i]) continue;
    factors[i] = 1;
    // A source the beam lacks keeps its factor but gets no place in the name. D is named
    // regardless, as the own weight enters through its factor.
    if (!beams.present[i] && source != LoadSource::D) continue;
    if (!name.empty()) name += " + ";
    name += loadSourceName(source);
  }
  return factoredCase(beams, std::move(name), factors);
}

}  // namespace

LoadCase liveDeflectionCase(const SourceBeams& beams, const SourceSet& live) {
  SourceSet sources = live;
  // Clearing D also makes weightFactor zero, so caseBeam adds no own weight to this case.
  sources[sourceIndex(LoadSource::D)] = false;
  LoadCase loadCase = unfactoredCase(beams, sources);
  if (loadCase.name.empty()) loadCase.name = "L";
  return loadCase;
}

LoadCase totalDeflectionCase(const SourceBeams& beams) {
  SourceSet all;
  all.fill(true);
  return unfactoredCase(beams, all);
}

BeamCases beamCases(const SourceBeams& beams, DesignBasis basis, const SourceSet& live) {
  return {combinationCases(beams, basis), liveDeflectionCase(beams, live),
          totalDeflectionCase(beams)};
}

BeamDefinition caseBeam(const LoadCase& loadCase, double weight) {
  BeamDefinition beam = loadCase.applied;
  // With a factor of 1.2 and a weight of 0.05, q is 0.06.
  const double q = loadCase.weightFactor * weight;
  if (q != 0.0) beam.distributedLoads.push_back({0, beam.length, q, q});
  return beam;
}

}  // namespace torva
