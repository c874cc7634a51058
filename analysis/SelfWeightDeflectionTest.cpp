// The own weight's deflection on the supports of each load type, by hand and
// against the exact beam under the weight alone.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/SelfWeightDeflection.h"
#include "analysis/Steel.h"

namespace torva {
namespace {

// l = 240 in, g = 0.025 kip/in, Ix = 500 in⁴, E = 30,000 ksi: g·l⁴/(E·Ix)
// is 0.0055296, so the deflection (in thousandths of an inch) is that
// times the coefficient. The beam gives the same up to the diagrams'
// 1/185, which stands for the exact 1/184.64 (0.198% less).
constexpr float kG = 0.025f;
constexpr float kIx = 500;
constexpr double kTerm = 0.025 * 240.0 * 240 * 240 * 240 / (3e7 * 500);

struct OwnWeightCase {
  const char* beam;
  std::vector<int> loadTypes;
  float a;
  double deflection;
  double againstBeam;  // formula / beam - 1
};

const OwnWeightCase kOwnWeightCases[] = {
    {"simple span", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33}, 0, kTerm * 5 / 384, 0},
    {"28: the overhang not asked, the simple span", {28}, 60, kTerm * 5 / 384, 0},
    {"propped", {12, 13, 14}, 0, kTerm / 185, -0.00198},
    {"fixed at both ends", {15, 16, 17}, 0, kTerm / 384, 0},
    {"cantilever: 9.6 times the simple span", {18, 19, 21, 22}, 0, kTerm / 8, 0},
    {"guided: 3.2 times the simple span", {20, 23}, 0, kTerm / 24, 0},
    {"two equal spans, both loaded: each as the propped span",
     {29, 30, 31},
     0,
     kTerm / 185,
     -0.00198},
    // Span and overhang: the overhang lifts the span below the simple
    // span's 0.072 in, until the tip, g·a(4a²l − l³ + 3a³)/24EI, governs.
    {"overhang 30, between the supports", {24, 25, 26, 27}, 30, 0.000069302, 0},
    {"overhang 60, between the supports", {24, 25, 26, 27}, 60, 0.000061243, 0},
    {"overhang 120, the tip",
     {24, 25, 26, 27},
     120,
     0.025 * 120 * (4.0 * 120 * 120 * 240 - 240.0 * 240 * 240 + 3.0 * 120 * 120 * 120) /
         (24 * 3e7 * 500),
     0},
    {"overhang 240, the tip", {24, 25, 26, 27}, 240, 0.0013824, 0},
};

// The load type's beam carrying its own weight and nothing else.
double beamDeflection(const Problem& p) {
  BeamDefinition beam = beamModelOf(p);
  beam.pointLoads.clear();
  beam.pointMoments.clear();
  beam.distributedLoads = {{0, beam.length, kG, kG}};
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, double{kClassicEPsi} * kIx, solution, message)) << message;
  return std::abs(beamExtremes(solution).deflection.largest().value);
}

TEST(SelfWeightDeflection, TheWeightOverTheWholeBeamOnItsOwnSupports) {
  std::set<int> covered;
  for (const OwnWeightCase& c : kOwnWeightCases) {
    for (int number : c.loadTypes) {
      SCOPED_TRACE(testing::Message() << c.beam << ", load type " << number);
      const Problem p{
          .includeWeight = 1, .loadType = static_cast<std::int16_t>(number), .l = 240, .a = c.a};
      const float deflection = selfWeightDeflection(p, kG, kIx);
      EXPECT_NEAR(deflection, c.deflection, 2e-5 * c.deflection);
      // The beam ends where the load type's beam ends: 28's at the right
      // support, the others' overhang beyond it.
      EXPECT_NEAR(deflection / beamDeflection(p) - 1, c.againstBeam, 2e-5);
      covered.insert(number);
    }
  }
  EXPECT_EQ(covered.size(), 33u);
}

// The diagrams of a uniform load over the whole beam give the same number
// as the own weight of the same supports.
TEST(SelfWeightDeflection, AgreesWithTheUniformLoadOfTheSameSupports) {
  for (int number : {1, 12, 15, 19, 20}) {
    SCOPED_TRACE(number);
    const LoadType& type = *findLoadType(number);
    const Problem load{.loadType = static_cast<std::int16_t>(number), .l = 237.5f, .w = 0.0173f};
    EXPECT_FLOAT_EQ(selfWeightDeflection(load, 0.0173f, 313), type.deflection(load, 313));
  }
}

// Span and overhang: the closed form against the beam, overhangs from a
// twentieth of the span to three spans, where the largest deflection moves
// from between the supports, down, to the tip, first up and then down.
TEST(SelfWeightDeflection, SpanAndOverhangAgainstTheBeam) {
  std::mt19937 random(19);
  std::uniform_real_distribution<float> span(60, 600), overhang(0.05f, 3);
  for (int sample = 0; sample < 400; ++sample) {
    const float l = span(random);
    const Problem p{.includeWeight = 1, .loadType = 24, .l = l, .a = l * overhang(random)};
    SCOPED_TRACE(testing::Message() << "l " << p.l << ", a " << p.a);
    EXPECT_NEAR(selfWeightDeflection(p, kG, kIx) / beamDeflection(p), 1, 2e-6);
  }
}

TEST(SelfWeightDeflection, WhatCannotBeWorkedOutIsNotFinite) {
  const Problem cases[] = {
      {.loadType = 0, .l = 240},
      {.loadType = 34, .l = 240},
      {.loadType = 27, .l = 0, .a = 60},
  };
  for (const Problem& p : cases) {
    SCOPED_TRACE(testing::Message() << "load type " << p.loadType << ", l " << p.l);
    EXPECT_FALSE(std::isfinite(selfWeightDeflection(p, kG, kIx)));
  }
  EXPECT_FALSE(std::isfinite(selfWeightDeflection({.loadType = 19, .l = 240}, kG, 0)));
  EXPECT_FALSE(std::isfinite(selfWeightDeflection({.loadType = 24, .l = 240, .a = 60}, kG, 0)));
}

}  // namespace
}  // namespace torva
