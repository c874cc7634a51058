// The moment and shear of the beam's own weight g, a uniform load over the
// whole beam, by the simple formula of the load type's own-weight group
// (its entry in analysis/LoadType.h). The two maxima are added to those of
// the applied load even where they occur at different points of the beam.

#include <limits>

#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/UniformOverhang.h"

namespace torva {

MomentShear selfWeightMomentShear(const Problem& problem, float beamWeight) {
  constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) {
    return {kUnknown, kUnknown};
  }
  const float g = beamWeight;
  const float l = problem.l;
  switch (type->ownWeight) {
    using enum OwnWeight;
    case SimpleSpan:
      return {g * (l * l) / 8.0f, g * l / 2.0f};
    case Propped:
      return {g * (l * l) / 8.0f, 0.625f * g * l};
    case FixedEnds:
      return {g * (l * l) / 12.0f, g * l / 2.0f};
    case Cantilever:
      return {g * (l * l) / 2.0f, g * l};
    case Guided:
      return {g * (l * l) / 3.0f, g * l};
    case Overhanging:
    case OverhangNotAsked:  // a is the overhang, also in load type 28 where it places the load
      return uniformOverhangMomentShear(g, l, problem.a);
    case TwoEqualSpans:  // the moment over the middle support, the shear beside it
      return {0.125f * g * (l * l), 0.625f * g * l};
  }
  return {kUnknown, kUnknown};
}

}  // namespace torva
