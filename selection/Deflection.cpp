#include "selection/Deflection.h"

#include "analysis/LoadType.h"
#include "analysis/SelfWeightDeflection.h"

namespace torva {

float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight) {
  const LoadType* type = findLoadType(problem.loadType);
  float D = 0.0f;
  if (type != nullptr && type->deflection != nullptr) {
    D = type->deflection(problem, record.Ix);
  }
  if (problem.includeWeight != 0 && D != 0.0f) {
    D = D + selfWeightDeflection(problem, beamWeight, record.Ix);
  }
  return D;
}

}  // namespace torva
