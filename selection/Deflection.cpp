#include "selection/Deflection.h"

#include <cmath>
#include <utility>

namespace torva {

namespace {

// Modulus of elasticity of steel in psi; with loads in kips every result is
// one thousandth of the deflection in inches. Each coefficient is one
// constant, its decimal value beside it.
constexpr float kE = 30000000.0f;
constexpr float k5Over384E = 5.0f / (384.0f * kE);     // 4.34028e-10
constexpr float kTriangleToEnd = 0.01304f / kE;        // 4.34667e-10
constexpr float k1Over60E = 1.0f / (60.0f * kE);       // 5.55556e-10
constexpr float k1Over48E = 1.0f / (48.0f * kE);       // 6.94444e-10
constexpr float k1Over27E = 1.0f / (27.0f * kE);       // 1.23457e-09
constexpr float k1Over24E = 1.0f / (24.0f * kE);       // 1.38889e-09
constexpr float k1Over185E = 1.0f / (185.0f * kE);     // 1.8018e-10
constexpr float kProppedCentreLoad = 0.009317f / kE;   // 3.10567e-10
constexpr float k1Over3E = 1.0f / (3.0f * kE);         // 1.11111e-08
constexpr float k1Over6E = 1.0f / (6.0f * kE);         // 5.55556e-09
constexpr float k1Over384E = 1.0f / (384.0f * kE);     // 8.68056e-11
constexpr float k1Over192E = 1.0f / (192.0f * kE);     // 1.73611e-10
constexpr float k2Over3E = 2.0f / (3.0f * kE);         // 2.22222e-08
constexpr float k1Over15E = 1.0f / (15.0f * kE);       // 2.22222e-09
constexpr float k1Over8E = 1.0f / (8.0f * kE);         // 4.16667e-09
constexpr float k1Over12E = 1.0f / (12.0f * kE);       // 2.77778e-09
constexpr float kOverhangUniformSpan = 0.03208f / kE;  // 1.06933e-09
constexpr float kOverhangPointSpan = 0.06415f / kE;    // 2.13833e-09
constexpr float kTwoSpanUniform = 0.0092f / kE;        // 3.06667e-10
constexpr float kTwoSpanPoint = 0.015f / kE;           // 5e-10
constexpr float kProppedSplit = 0.414f;  // where the propped beam's maximum changes form

float cube(float x) { return x * x * x; }
float fourth(float x) { return x * x * x * x; }

// A concentrated load at a from one support, b from the other, on a simple
// span l. The formula holds for a >= b; the shorter side is mirrored.
float pointLoadSimple(float P, float a, float b, float l, float Ix) {
  if (a < b) {
    std::swap(a, b);
  }
  const float a2b = a + 2.0f * b;
  return k1Over27E * P * a * b * a2b * std::sqrt(3.0f * a * a2b) / (l * Ix);
}

float formulaDeflection(const Problem& p, float Ix) {
  const float l = p.l;
  const float a = p.a;
  const float b = p.b;
  switch (p.loadType) {
    case 1:
    case 27:
      return k5Over384E * p.w * fourth(l) / Ix;
    case 2:
      return kTriangleToEnd * p.W * cube(l) / Ix;
    case 3:
      return k1Over60E * p.W * cube(l) / Ix;
    case 7:
      return k1Over48E * p.P * cube(l) / Ix;
    case 8:
    case 28:
      return pointLoadSimple(p.P, a, b, l, Ix);
    case 9:
      return k1Over24E * p.P * a * (3.0f * l * l - 4.0f * a * a) / Ix;
    case 12:
      return k1Over185E * p.w * fourth(l) / Ix;
    case 13:
      return kProppedCentreLoad * p.P * cube(l) / Ix;
    case 14:
      if (a <= l * kProppedSplit) {
        const float spread = l * l - a * a;
        const float base = 3.0f * l * l - a * a;
        return k1Over3E * p.P * a * cube(spread) / (base * base * Ix);
      }
      return k1Over6E * p.P * a * (b * b) * std::sqrt(a / (2.0f * l + a)) / Ix;
    case 15:
      return k1Over384E * p.w * fourth(l) / Ix;
    case 16:
      return k1Over192E * p.P * cube(l) / Ix;
    case 17: {
      // Fixed at both ends: the formula holds for a >= b, mirrored otherwise.
      const float longer = a < b ? b : a;
      const float shorter = a < b ? a : b;
      const float base = 3.0f * longer + shorter;
      return k2Over3E * p.P * cube(longer) * (shorter * shorter) / (base * base * Ix);
    }
    case 18:
      return k1Over15E * p.W * cube(l) / Ix;
    case 19:
      return k1Over8E * p.w * fourth(l) / Ix;
    case 20:
      return k1Over24E * p.w * fourth(l) / Ix;
    case 21:
      return k1Over6E * p.P * (b * b) * (3.0f * l - b) / Ix;
    case 22:
      return k1Over3E * p.P * cube(l) / Ix;
    case 23:
      return k1Over12E * p.P * cube(l) / Ix;
    case 25: {
      // a is the overhang; the span value stands unless the tip's is larger.
      const float tip = k1Over24E * p.w * cube(a) * (4.0f * l + 3.0f * a) / Ix;
      const float span = kOverhangUniformSpan * p.w * (a * a) * (l * l) / Ix;
      if (!std::isfinite(tip)) {
        return tip;
      }
      return tip > span ? tip : span;
    }
    case 26: {
      const float tip = k1Over3E * p.P * (a * a) * (l + a) / Ix;
      const float span = kOverhangPointSpan * p.P * a * (l * l) / Ix;
      if (!std::isfinite(tip)) {
        return tip;
      }
      return tip > span ? tip : span;
    }
    case 29:
      return kTwoSpanUniform * p.w * fourth(l) / Ix;
    case 30:
      return kTwoSpanPoint * p.P * cube(l) / Ix;
    default:  // 4, 5, 6, 10, 11, 24, 31, 32, 33: no formula
      return 0.0f;
  }
}

}  // namespace

float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight) {
  float D = formulaDeflection(problem, record.Ix);
  if (problem.includeWeight != 0 && D != 0.0f) {
    D = D + beamWeight * fourth(problem.l) / record.Ix * k5Over384E;
  }
  return D;
}

}  // namespace torva
