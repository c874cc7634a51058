#include "selection/Deflection.h"

#include "analysis/LoadType.h"

namespace torva {

namespace {

// The uniform-load deflection coefficient of a simple span, 5/(384 E).
constexpr float kSimpleSpanUniform = 5.0f / (384.0f * kSteelE);  // 4.34028e-10

float fourth(float x) { return x * x * x * x; }

}  // namespace

float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight) {
  const LoadType* type = findLoadType(problem.loadType);
  float D = 0.0f;
  if (type != nullptr && type->deflection != nullptr) {
    D = type->deflection(problem, record.Ix);
  }
  if (problem.includeWeight != 0 && D != 0.0f) {
    D = D + beamWeight * fourth(problem.l) / record.Ix * kSimpleSpanUniform;
  }
  return D;
}

}  // namespace torva
