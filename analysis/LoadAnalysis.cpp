/*
 * Gives a load type's design moment and shear, adds those of the beam's own weight when asked, and
 * turns the total moment into a required section modulus.
 */
#include "analysis/LoadAnalysis.h"

#include <cmath>
#include <limits>

#include "analysis/LoadType.h"
#include "analysis/Steel.h"

namespace torva {

MomentShear designMomentShear(const Problem& problem) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) {
    constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
    return {kUnknown, kUnknown};
  }
  return type->design(problem);
}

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
  // The two maxima are summed as they stand, wherever along the beam each occurs. Sxreq is worked
  // out after this because it must see the total moment.
  if (withWeight) {
    loads.Mmax = loads.Mmax + loads.Mw;
    loads.Vmax = loads.Vmax + loads.Vw;
  }
  loads.Sxreq = classicRequiredSx(loads.Mmax, problem.Fy);
}

bool loadsAreFinite(const DesignLoads& loads) {
  return std::isfinite(loads.Mmax) && std::isfinite(loads.Vmax) && std::isfinite(loads.Sxreq);
}

}  // namespace torva
