// The moment and shear of the beam's own weight g, a uniform load over the
// whole beam, by the simple formula of the load type's support group. The
// two maxima are added to those of the applied load even where they occur
// at different points of the beam.

#include <array>
#include <cstddef>
#include <limits>

#include "analysis/LoadAnalysis.h"
#include "analysis/UniformOverhang.h"

namespace torva {
namespace {

enum class Support {
  SimpleSpan,  // also the end-moment beams 32 and 33
  Propped,     // fixed at one end, supported at the other
  FixedEnds,   // fixed at both ends
  Cantilever,
  Guided,         // fixed at one end, free to deflect but not rotate at the other
  Overhanging,    // a is the overhang, also in load type 28 where it places the load
  TwoEqualSpans,  // continuous
};

using enum Support;

// Entry n - 1 holds load type n.
constexpr std::array<Support, 33> kSupportOf = {
    SimpleSpan,    SimpleSpan,  SimpleSpan,  SimpleSpan,    SimpleSpan,     // 1-5
    SimpleSpan,    SimpleSpan,  SimpleSpan,  SimpleSpan,    SimpleSpan,     // 6-10
    SimpleSpan,    Propped,     Propped,     Propped,       FixedEnds,      // 11-15
    FixedEnds,     FixedEnds,   Cantilever,  Cantilever,    Guided,         // 16-20
    Cantilever,    Cantilever,  Guided,      Overhanging,   Overhanging,    // 21-25
    Overhanging,   Overhanging, Overhanging, TwoEqualSpans, TwoEqualSpans,  // 26-30
    TwoEqualSpans, SimpleSpan,  SimpleSpan,                                 // 31-33
};

}  // namespace

MomentShear selfWeightMomentShear(const Problem& problem, float beamWeight) {
  constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
  if (problem.loadType < 1 || problem.loadType > static_cast<int>(kSupportOf.size())) {
    return {kUnknown, kUnknown};
  }
  const float g = beamWeight;
  const float l = problem.l;
  switch (kSupportOf[static_cast<std::size_t>(problem.loadType - 1)]) {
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
      return uniformOverhangMomentShear(g, l, problem.a);
    case TwoEqualSpans:
      return {0.08f * g * (l * l), 0.6f * g * l};
  }
  return {kUnknown, kUnknown};
}

}  // namespace torva
