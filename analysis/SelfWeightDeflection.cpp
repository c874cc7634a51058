#include "analysis/SelfWeightDeflection.h"

#include <cmath>
#include <limits>
#include <string>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"

namespace torva {

namespace {

// The uniform-load coefficients of the diagrams, each one constant with
// E = 30,000,000, its decimal value beside it.
constexpr float kSimpleSpan = 5.0f / (384.0f * kSteelE);  // 4.34028e-10
constexpr float kPropped = 1.0f / (185.0f * kSteelE);     // 1.8018e-10
constexpr float kFixedEnds = 1.0f / (384.0f * kSteelE);   // 8.68056e-11
constexpr float kCantilever = 1.0f / (8.0f * kSteelE);    // 4.16667e-09
constexpr float kGuided = 1.0f / (24.0f * kSteelE);       // 1.38889e-09

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

float fourth(float x) { return x * x * x * x; }

// The span l and the overhang a beyond it under g over both, by the exact
// beam: the larger in size of the deflection between the supports and at
// the tip.
float overhangingDeflection(const Problem& problem, float beamWeight, float Ix) {
  const double l = static_cast<double>(problem.l);
  const double length = l + static_cast<double>(problem.a);
  BeamDefinition beam;
  beam.length = length;
  beam.supports = {{0, SupportKind::Pinned}, {l, SupportKind::Pinned}};
  const double g = static_cast<double>(beamWeight);
  beam.distributedLoads = {{0, length, g, g}};
  BeamSolution solution;
  std::string message;
  if (!solveBeam(beam, static_cast<double>(kSteelE) * static_cast<double>(Ix), solution, message))
    return kNotANumber;
  return static_cast<float>(std::abs(beamExtremes(solution).deflection.largest().value));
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
