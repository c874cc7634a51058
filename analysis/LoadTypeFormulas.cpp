// The design moment and shear of the applied loads, one entry per load type,
// from the closed-form formulas of the 1980 AISC beam diagrams.
//
// Each formula is evaluated in single precision as it is written, left to
// right: a power is one factor (l² is l * l, l³ is l * l * l), products are
// formed in the order written and the quotient last, so w·l²/8 is
// w * (l * l) / 8. Every entry reads only the problem and sets both results;
// nothing is guarded, a zero divisor gives infinity or not-a-number.

#include <array>
#include <cstddef>
#include <limits>

#include "analysis/LargerOf.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/UniformOverhang.h"

namespace torva {
namespace {

// Simple beams.

MomentShear uniformLoad(const Problem& p) {  // 1
  return {p.w * (p.l * p.l) / 8.0f, p.w * p.l / 2.0f};
}

MomentShear loadIncreasingToOneEnd(const Problem& p) {  // 2
  return {0.1283f * p.W * p.l, 2.0f * p.W / 3.0f};
}

MomentShear loadIncreasingToCenter(const Problem& p) {  // 3
  return {p.W * p.l / 6.0f, p.W / 2.0f};
}

MomentShear partialUniformLoad(const Problem& p) {  // 4
  const float R1 = p.w * p.b * (2.0f * p.c + p.b) / (2.0f * p.l);
  const float R2 = p.w * p.b * (2.0f * p.a + p.b) / (2.0f * p.l);
  // At the point of zero shear, a + R1/w from the left support.
  return {R1 * (p.a + R1 / (2.0f * p.w)), largerOf(R2, R1)};
}

MomentShear partialUniformLoadAtOneEnd(const Problem& p) {  // 5
  const float R1 = p.w * p.a * (2.0f * p.l - p.a) / (2.0f * p.l);
  return {(R1 * R1) / (2.0f * p.w), R1};
}

MomentShear partialUniformLoadsAtEachEnd(const Problem& p) {  // 6
  const float R1 = (p.w1 * p.a * (2.0f * p.l - p.a) + p.w2 * (p.c * p.c)) / (2.0f * p.l);
  const float R2 = p.w1 * p.a + p.w2 * p.c - R1;
  // Zero shear lies in the right-hand load when it outweighs R2, otherwise
  // in the left-hand one (the boundary gives the same value either way).
  const float moment = p.w2 * p.c > R2 ? (R2 * R2) / (2.0f * p.w2) : (R1 * R1) / (2.0f * p.w1);
  return {moment, largerOf(R2, R1)};
}

MomentShear concentratedLoadAtCenter(const Problem& p) {  // 7
  return {p.P * p.l / 4.0f, p.P / 2.0f};
}

MomentShear concentratedLoadAnywhere(const Problem& p) {  // 8 (and 28)
  const float R1 = p.P * p.b / p.l;
  const float R2 = p.P * p.a / p.l;
  return {p.P * p.a * p.b / p.l, largerOf(R2, R1)};
}

MomentShear twoEqualLoadsSymmetric(const Problem& p) {  // 9
  return {p.P * p.a, p.P};
}

MomentShear twoEqualLoadsUnsymmetric(const Problem& p) {  // 10
  const float R1 = p.P * (p.l - p.a + p.b) / p.l;
  const float R2 = p.P * (p.l - p.b + p.a) / p.l;
  return {largerOf(R2 * p.b, R1 * p.a), largerOf(R1, R2)};
}

MomentShear twoUnequalLoads(const Problem& p) {  // 11
  const float R1 = (p.P1 * (p.l - p.a) + p.P2 * p.b) / p.l;
  const float R2 = (p.P1 * p.a + p.P2 * (p.l - p.b)) / p.l;
  return {largerOf(R1 * p.a, R2 * p.b), largerOf(R1, R2)};
}

// Fixed at one end, supported at the other: the shear and moment at the
// fixed end unless stated.

MomentShear proppedUniformLoad(const Problem& p) {  // 12
  return {p.w * (p.l * p.l) / 8.0f, 0.625f * p.w * p.l};
}

MomentShear proppedLoadAtCenter(const Problem& p) {  // 13
  return {0.1875f * p.P * p.l, 0.6875f * p.P};
}

MomentShear proppedLoadAnywhere(const Problem& p) {  // 14
  const float R1 = p.P * (p.b * p.b) * (2.0f * p.l + p.a) / (2.0f * (p.l * p.l * p.l));
  const float R2 = p.P * p.a * (3.0f * (p.l * p.l) - (p.a * p.a)) / (2.0f * (p.l * p.l * p.l));
  const float atLoad = R1 * p.a;
  const float atFixedEnd = p.P * p.a * p.b * (p.a + p.l) / (2.0f * (p.l * p.l));
  return {largerOf(atLoad, atFixedEnd), largerOf(R1, R2)};
}

// Fixed at both ends.

MomentShear fixedUniformLoad(const Problem& p) {  // 15
  return {p.w * (p.l * p.l) / 12.0f, p.w * p.l / 2.0f};
}

MomentShear fixedLoadAtCenter(const Problem& p) {  // 16
  return {p.P * p.l / 8.0f, p.P / 2.0f};
}

MomentShear fixedLoadAnywhere(const Problem& p) {  // 17
  const float R1 = p.P * (p.b * p.b) * (3.0f * p.a + p.b) / (p.l * p.l * p.l);
  const float R2 = p.P * (p.a * p.a) * (p.a + 3.0f * p.b) / (p.l * p.l * p.l);
  const float atLeftEnd = p.P * p.a * (p.b * p.b) / (p.l * p.l);
  const float atRightEnd = p.P * (p.a * p.a) * p.b / (p.l * p.l);
  const float atLoad = 2.0f * p.P * (p.a * p.a) * (p.b * p.b) / (p.l * p.l * p.l);
  return {largestOf(atLeftEnd, atRightEnd, atLoad), largerOf(R1, R2)};
}

// Cantilevers, and the beam fixed at one end and guided at the other (the
// end moment M these two ask for is only reported).

MomentShear cantileverLoadIncreasingToFixedEnd(const Problem& p) {  // 18
  return {p.W * p.l / 3.0f, p.W};
}

MomentShear cantileverUniformLoad(const Problem& p) {  // 19
  return {p.w * (p.l * p.l) / 2.0f, p.w * p.l};
}

MomentShear guidedUniformLoad(const Problem& p) {  // 20
  return {p.w * (p.l * p.l) / 3.0f, p.w * p.l};
}

MomentShear cantileverLoadAnywhere(const Problem& p) {  // 21
  return {p.P * p.b, p.P};
}

MomentShear cantileverLoadAtFreeEnd(const Problem& p) {  // 22
  return {p.P * p.l, p.P};
}

MomentShear guidedLoadAtDeflectedEnd(const Problem& p) {  // 23
  return {p.P * p.l / 2.0f, p.P};
}

// Overhanging one support: l between the supports, a the overhang.

MomentShear overhangUniformLoad(const Problem& p) {  // 24
  return uniformOverhangMomentShear(p.w, p.l, p.a);
}

MomentShear overhangUniformLoadOnOverhang(const Problem& p) {  // 25
  return {p.w * (p.a * p.a) / 2.0f, p.w * p.a};
}

MomentShear overhangLoadAtEnd(const Problem& p) {  // 26
  return {p.P * p.a, p.P};
}

MomentShear overhangUniformLoadBetweenSupports(const Problem& p) {  // 27
  return {p.w * (p.l * p.l) / 8.0f, p.w * p.l / 2.0f};
}

// Continuous over two equal spans l, the load on one of them.

MomentShear continuousUniformLoad(const Problem& p) {  // 29
  return {0.095703125f * p.w * (p.l * p.l), 0.5625f * p.w * p.l};
}

MomentShear continuousLoadAtCenter(const Problem& p) {  // 30
  return {0.203125f * p.P * p.l, 0.59375f * p.P};
}

MomentShear continuousLoadAnywhere(const Problem& p) {  // 31
  const float R1 =
      p.P * p.b * (4.0f * (p.l * p.l) - p.a * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
  const float V2 =
      p.P * p.a * (4.0f * (p.l * p.l) + p.b * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
  const float atLoad =
      p.P * p.a * p.b * (4.0f * (p.l * p.l) - p.a * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
  return {atLoad, largerOf(V2, R1)};
}

// End moments M1 (left) and M2 (right), positive for tension at the top;
// they compete with the span moment M3 as entered.

MomentShear uniformLoadAndEndMoments(const Problem& p) {  // 32
  const float R1 = p.w * p.l / 2.0f + (p.M1 - p.M2) / p.l;
  const float R2 = p.w * p.l / 2.0f - (p.M1 - p.M2) / p.l;
  const float M3 = p.w * (p.l * p.l) / 8.0f - (p.M1 + p.M2) / 2.0f +
                   ((p.M1 - p.M2) * (p.M1 - p.M2)) / (2.0f * p.w * (p.l * p.l));
  return {largestOf(M3, p.M1, p.M2), largerOf(R2, R1)};
}

MomentShear loadAtCenterAndEndMoments(const Problem& p) {  // 33
  const float R1 = p.P / 2.0f + (p.M1 - p.M2) / p.l;
  const float R2 = p.P / 2.0f - (p.M1 - p.M2) / p.l;
  const float M3 = p.P * p.l / 4.0f - (p.M1 + p.M2) / 2.0f;
  return {largestOf(M3, p.M1, p.M2), largerOf(R2, R1)};
}

using LoadTypeFormula = MomentShear (*)(const Problem&);

// Entry n - 1 holds load type n.
constexpr std::array<LoadTypeFormula, 33> kLoadTypeFormulas = {
    uniformLoad,                         // 1
    loadIncreasingToOneEnd,              // 2
    loadIncreasingToCenter,              // 3
    partialUniformLoad,                  // 4
    partialUniformLoadAtOneEnd,          // 5
    partialUniformLoadsAtEachEnd,        // 6
    concentratedLoadAtCenter,            // 7
    concentratedLoadAnywhere,            // 8
    twoEqualLoadsSymmetric,              // 9
    twoEqualLoadsUnsymmetric,            // 10
    twoUnequalLoads,                     // 11
    proppedUniformLoad,                  // 12
    proppedLoadAtCenter,                 // 13
    proppedLoadAnywhere,                 // 14
    fixedUniformLoad,                    // 15
    fixedLoadAtCenter,                   // 16
    fixedLoadAnywhere,                   // 17
    cantileverLoadIncreasingToFixedEnd,  // 18
    cantileverUniformLoad,               // 19
    guidedUniformLoad,                   // 20
    cantileverLoadAnywhere,              // 21
    cantileverLoadAtFreeEnd,             // 22
    guidedLoadAtDeflectedEnd,            // 23
    overhangUniformLoad,                 // 24
    overhangUniformLoadOnOverhang,       // 25
    overhangLoadAtEnd,                   // 26
    overhangUniformLoadBetweenSupports,  // 27
    concentratedLoadAnywhere,            // 28: the overhang carries nothing
    continuousUniformLoad,               // 29
    continuousLoadAtCenter,              // 30
    continuousLoadAnywhere,              // 31
    uniformLoadAndEndMoments,            // 32
    loadAtCenterAndEndMoments,           // 33
};

}  // namespace

MomentShear designMomentShear(const Problem& problem) {
  if (problem.loadType < 1 || problem.loadType > static_cast<int>(kLoadTypeFormulas.size())) {
    constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
    return {kUnknown, kUnknown};
  }
  return kLoadTypeFormulas[static_cast<std::size_t>(problem.loadType - 1)](problem);
}

}  // namespace torva
