#include "selection/Deflection.h"

#include "analysis/LoadType.h"
#include "analysis/SelfWeightDeflection.h"

namespace torva {

float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr || type->deflection == nullptr) return 0.0f;
  float D = type->deflection(problem, record.Ix);
  // The own weight deflects the beam even when the entered loads are zero.
  if (problem.includeWeight != 0) {
    D = D + selfWeightDeflection(problem, beamWeight, record.Ix);
  }
  return D;
}

}  // namespace torva
