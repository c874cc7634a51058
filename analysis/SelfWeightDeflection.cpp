#include "analysis/SelfWeightDeflection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/LoadType.h"
#include "analysis/Steel.h"

namespace torva {

namespace {

// The uniform-load coefficients of the diagrams, each one constant with
// E = 30,000,000, its decimal value beside it.
constexpr float kSimpleSpan = 5.0f / (384.0f * kClassicEPsi);  // 4.34028e-10
constexpr float kPropped = 1.0f / (185.0f * kClassicEPsi);     // 1.8018e-10
constexpr float kFixedEnds = 1.0f / (384.0f * kClassicEPsi);   // 8.68056e-11
constexpr float kCantilever = 1.0f / (8.0f * kClassicEPsi);    // 4.16667e-09
constexpr float kGuided = 1.0f / (24.0f * kClassicEPsi);       // 1.38889e-09

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

float fourth(float x) { return x * x * x * x; }

// A span l between two supports and an overhang a beyond the right one,
// g over both. With t = x/l and r = a/l the deflection between the
// supports is g·l⁴/24EI times t⁴ − 2(1 − r²)t³ + (1 − 2r²)t, the simple
// span's less the lift of the support moment g·a²/2, and at the tip g·l⁴/24EI
// times r(3r³ + 4r² − 1). The span's extremes lie where the derivative
// 4t³ − 6(1 − r²)t² + (1 − 2r²) is zero, a cubic solved in closed form.
double spanShape(double t, double r2) {
  return t * t * t * t - 2 * (1 - r2) * t * t * t + (1 - 2 * r2) * t;
}

// The largest of the span's and the tip's factors, in size.
double overhangingShape(double r) {
  const double r2 = r * r;
  double largest = std::abs(r * (3 * r2 * r + 4 * r2 - 1));
  // t = u + s/2 takes the cubic to u³ + Pu + Q = 0.
  const double s = 1 - r2;
  const double P = -0.75 * s * s;
  const double Q = -0.25 * s * s * s + (1 - 2 * r2) / 4;
  const double discriminant = Q * Q / 4 + P * P * P / 27;
  double roots[3];
  int count = 0;
  if (discriminant > 0) {
    const double root = std::sqrt(discriminant);
    roots[count++] = std::cbrt(-Q / 2 + root) + std::cbrt(-Q / 2 - root);
  } else {
    const double m = 2 * std::sqrt(-P / 3);
    const double cosine = std::clamp(3 * Q / (2 * P) * std::sqrt(-3 / P), -1.0, 1.0);
    const double phi = std::acos(cosine) / 3;
    for (int k = 0; k < 3; ++k) roots[count++] = m * std::cos(phi - 2 * std::numbers::pi * k / 3);
  }
  for (int k = 0; k < count; ++k) {
    const double t = roots[k] + s / 2;
    if (t > 0 && t < 1) largest = std::max(largest, std::abs(spanShape(t, r2)));
  }
  return largest;
}

float overhangingDeflection(const Problem& problem, float beamWeight, float Ix) {
  const double l = static_cast<double>(problem.l);
  const double r = static_cast<double>(problem.a) / l;
  const double EI = static_cast<double>(kClassicEPsi) * static_cast<double>(Ix);
  return static_cast<float>(static_cast<double>(beamWeight) * l * l * l * l / (24 * EI) *
                            overhangingShape(r));
}

}  // namespace

float selfWeightDeflection(const Problem& problem, float beamWeight, float Ix) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) return kNotANumber;
  const float g = beamWeight;
  const float l = problem.l;
  switch (type->ownWeight) {
    using enum OwnWeight;
    case SimpleSpan:
    case OverhangNotAsked:
      return g * fourth(l) / Ix * kSimpleSpan;
    case Propped:
    case TwoEqualSpans:  // each span as the propped one: the middle support holds it level
      return g * fourth(l) / Ix * kPropped;
    case FixedEnds:
      return g * fourth(l) / Ix * kFixedEnds;
    case Cantilever:
      return g * fourth(l) / Ix * kCantilever;
    case Guided:
      return g * fourth(l) / Ix * kGuided;
    case Overhanging:
      return overhangingDeflection(problem, beamWeight, Ix);
  }
  return kNotANumber;
}

}  // namespace torva
