#include "analysis/LoadAnalysis.h"

#include <cmath>

namespace torva {

namespace {
// 1/0.66 to single precision: the allowable bending stress is 0.66 Fy.
constexpr float kInverseBendingRatio = 1.5151515f;
}  // namespace

void analyseLoads(const Problem& problem, DesignLoads& loads) {
  const bool withWeight = problem.includeWeight == 1;
  if (withWeight) {
    const MomentShear weight = selfWeightMomentShear(problem, loads.beamWeight);
    loads.Mw = weight.moment;
    loads.Vw = weight.shear;
  }
  const MomentShear applied = designMomentShear(problem);
  loads.Mmax = applied.moment;
  loads.Vmax = applied.shear;
  if (withWeight) {
    loads.Mmax = loads.Mmax + loads.Mw;
    loads.Vmax = loads.Vmax + loads.Vw;
  }
  loads.Sxreq = (loads.Mmax / problem.Fy) * kInverseBendingRatio;
}

bool loadsAreFinite(const DesignLoads& loads) {
  return std::isfinite(loads.Mmax) && std::isfinite(loads.Vmax) && std::isfinite(loads.Sxreq);
}

}  // namespace torva
