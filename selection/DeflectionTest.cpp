#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/Deflection.h"

namespace torva {
namespace {

struct DeflectionCase {
  const char* what;
  int loadType;
  float l, a, b, w, W, P, Ix;
  int includeWeight;
  float beamWeight;
  double expected;
  double relative;  // allowed relative error
};

constexpr float kW26 = 26.0f / 12000.0f;

// Rows with unit loads and spans give the coefficient itself (times a
// small whole factor): they pin each constant to its decimal value.
const DeflectionCase kCases[] = {
    {"simple uniform", 1, 240, 0, 0, 0.1f, 0, 0, 500, 0, 0, 0.000288, 1e-5},
    {"simple uniform with own weight", 1, 240, 0, 0, 0.1f, 0, 0, 500, 1, kW26, 0.00029424, 1e-5},
    {"negative load still gets own weight", 1, 240, 0, 0, -0.1f, 0, 0, 500, 1, kW26, -0.00028176,
     1e-5},
    // The own weight deflects on the load type's supports: a cantilever's
    // g·l⁴/8EI, not the simple span's 5g·l⁴/384EI (0.295 in before).
    {"cantilever point load with own weight, M 12.5 x 11.6: 0.444 in", 21, 240, 216, 24, 0, 0, 10,
     80.3f, 1, 11.6f / 12000, 2.773599e-4 + 1.664160e-4, 1e-5},
    {"guided end load with own weight", 23, 240, 0, 0, 0, 0, 10, 500, 1, kW26,
     10.0 * 240 * 240 * 240 / (12 * 3e7 * 500) +
         (26.0 / 12000) * 240 * 240 * 240 * 240 / (24 * 3e7 * 500),
     1e-5},
    {"overhang tip with own weight over span and overhang", 27, 240, 120, 0, 0.1f, 0, 0, 500, 1,
     kW26, 0.1 * 240 * 240 * 240 * 120 / (24 * 3e7 * 500) + 0.0000432 * 26 / 300, 1e-5},
    {"no formula, weight ignored", 4, 240, 0, 0, 0.1f, 0, 0, 500, 1, kW26, 0, 0},
    {"no formula 33", 33, 240, 60, 0, 0.1f, 0, 10, 500, 1, kW26, 0, 0},
    {"out of range type", 34, 240, 0, 0, 0.1f, 0, 10, 500, 0, 0, 0, 0},
    // A load of zero still leaves the own weight to deflect the beam: 5 g
    // l^4 / 384 E I (it was skipped once the load's term came out 0).
    {"zero load still gets own weight", 7, 240, 0, 0, 0, 0, 0, 500, 1, kW26,
     5.0 * (26.0 / 12000) * 240 * 240 * 240 * 240 / (384 * 3e7 * 500), 1e-5},
    {"zero load without own weight", 7, 240, 0, 0, 0, 0, 0, 500, 0, kW26, 0, 0},
    {"triangle to end", 2, 1, 0, 0, 0, 1, 0, 1, 0, 0, 4.34667e-10, 2e-5},
    {"triangle to centre", 3, 1, 0, 0, 0, 1, 0, 1, 0, 0, 5.55556e-10, 2e-5},
    {"centre load", 7, 1, 0, 0, 0, 0, 1, 1, 0, 0, 6.94444e-10, 2e-5},
    {"two symmetric loads", 9, 1, 0.5f, 0, 0, 0, 1, 1, 0, 0, 1.38889e-09, 2e-5},
    {"propped uniform", 12, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1.8018e-10, 2e-5},
    {"propped centre load", 13, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3.10567e-10, 2e-5},
    {"fixed uniform", 15, 1, 0, 0, 1, 0, 0, 1, 0, 0, 8.68056e-11, 2e-5},
    {"fixed centre load", 16, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1.73611e-10, 2e-5},
    {"cantilever triangle", 18, 120, 0, 0, 0, 10, 0, 500, 0, 0, 0.0000768, 1e-5},
    {"cantilever uniform", 19, 1, 0, 0, 1, 0, 0, 1, 0, 0, 4.16667e-09, 2e-5},
    {"guided uniform", 20, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1.38889e-09, 2e-5},
    {"cantilever load at b", 21, 1, 0, 1, 0, 0, 1, 1, 0, 0, 2 * 5.55556e-09, 2e-5},
    {"cantilever end load", 22, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1.11111e-08, 2e-5},
    {"guided end load", 23, 1, 0, 0, 0, 0, 1, 1, 0, 0, 2.77778e-09, 2e-5},
    {"overhang, uniform between supports, the span governs", 27, 1, 0.25f, 0, 1, 0, 0, 1, 0, 0,
     4.34028e-10, 2e-5},
    {"overhang, uniform between supports, the tip governs", 27, 1, 1, 0, 1, 0, 0, 1, 0, 0,
     1.38889e-09, 2e-5},
    {"two spans uniform", 29, 1, 0, 0, 1, 0, 0, 1, 0, 0, 3.06667e-10, 2e-5},
    {"two spans centre load", 30, 1, 0, 0, 0, 0, 1, 1, 0, 0, 5e-10, 2e-5},
    // A point load on a simple span: the longer side is taken as a.
    {"point load, a > b", 8, 240, 180, 60, 0, 0, 10, 500, 0, 0, 1.3416407865e-4, 1e-5},
    {"point load, a < b mirrored", 8, 240, 60, 180, 0, 0, 10, 500, 0, 0, 1.3416407865e-4, 1e-5},
    {"point load, a = b", 8, 240, 120, 120, 0, 0, 10, 500, 0, 0,
     10.0 * 240 * 240 * 240 / (48 * 3e7 * 500), 1e-5},
    {"overhang point load, a < b mirrored", 28, 240, 60, 180, 0, 0, 10, 500, 0, 0, 1.3416407865e-4,
     1e-5},
    {"propped point load, first form", 14, 240, 72, 168, 0, 0, 10, 500, 0, 0, 8.2012616e-05, 1e-5},
    {"propped point load, second form", 14, 240, 120, 120, 0, 0, 10, 500, 0, 0, 8.5865010e-05,
     1e-5},
    {"fixed point load, a > b", 17, 240, 144, 96, 0, 0, 10, 500, 0, 0, 4.3871207e-05, 1e-5},
    {"fixed point load, a < b mirrored", 17, 240, 96, 144, 0, 0, 10, 500, 0, 0, 4.3871207e-05,
     1e-5},
    {"overhang uniform, tip governs", 25, 240, 60, 0, 0.1f, 0, 0, 500, 0, 0, 0.0000684, 1e-5},
    {"overhang uniform, span governs", 25, 240, 10, 0, 0.1f, 0, 0, 500, 0, 0,
     0.03208 * 0.1 * 100 * 57600 / (3e7 * 500), 1e-5},
    {"overhang end load, tip governs", 26, 240, 60, 0, 0, 0, 10, 500, 0, 0, 0.000240, 1e-5},
    {"overhang end load, span governs", 26, 240, 24, 0, 0, 0, 10, 500, 0, 0, 5.912064e-05, 1e-5},
    {"overhang end load, negative: signed, the tip is larger", 26, 240, 24, 0, 0, 0, -10, 500, 0, 0,
     -3.3792e-05, 1e-5},
};

TEST(MaximumDeflection, FormulasByLoadType) {
  for (const DeflectionCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Problem p;
    p.loadType = static_cast<std::int16_t>(c.loadType);
    p.l = c.l;
    p.a = c.a;
    p.b = c.b;
    p.w = c.w;
    p.W = c.W;
    p.P = c.P;
    p.includeWeight = static_cast<std::int16_t>(c.includeWeight);
    BeamRecord record;
    record.Ix = c.Ix;
    const float D = maximumDeflection(p, record, c.beamWeight);
    if (c.expected == 0) {
      EXPECT_EQ(D, 0.0f);
    } else {
      EXPECT_NEAR(D, c.expected, std::abs(c.expected) * c.relative);
    }
  }
}

TEST(MaximumDeflection, BadInputIsNotFinite) {
  Problem p;
  p.loadType = 8;
  p.l = 240;
  p.a = 10;
  p.b = -30;  // a + 2b < 0 under the root
  p.P = 10;
  BeamRecord record;
  record.Ix = 500;
  EXPECT_TRUE(std::isnan(maximumDeflection(p, record, 0)));

  p.loadType = 1;
  p.w = 0.1f;
  record.Ix = 0;
  EXPECT_TRUE(std::isinf(maximumDeflection(p, record, 0)));
}

// The own weight's term is the largest deflection of the weight on the load
// type's own supports. Against the exact deflection of the beam under its
// weight alone it stands as follows (l = 240, g = 0.025): exact but for the
// diagrams' 1/185, 0.2% below the exact 1/184.64. (It was the simple span's
// 5 g l^4/(384 E Ix) whatever the supports: 9.6 times too little on a
// cantilever.)
TEST(MaximumDeflection, OwnWeightTermIsThatOfTheBeamsOwnSupports) {
  struct Case {
    int loadType;
    float a;
    double termOverBeam;
    const char* beam;
  };
  const Case cases[] = {
      {1, 0, 1, "simple span"},
      {12, 0, 0.99802, "propped: g l^4/185 E I for g l^4/184.64 E I"},
      {15, 0, 1, "fixed at both ends: g l^4/384 E I"},
      {19, 0, 1, "cantilever: g l^4/8 E I"},
      {20, 0, 1, "guided: g l^4/24 E I"},
      {27, 60, 1, "overhang of 60: the span's deflection, less the overhang's lift"},
      {27, 120, 1, "overhang of 120: the tip"},
      {29, 0, 0.99802, "two equal spans, each as the propped span"},
  };
  constexpr float g = 0.025f;
  BeamRecord record;
  record.Ix = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beam);
    Problem p{.loadType = static_cast<std::int16_t>(c.loadType), .l = 240, .w = 1e-6f, .a = c.a};
    const float without = maximumDeflection(p, record, g);
    p.includeWeight = 1;
    const double term = maximumDeflection(p, record, g) - without;

    Problem weightOnly{.includeWeight = 1, .loadType = p.loadType, .l = 240, .a = c.a};
    BeamSolution solution;
    std::string message;
    ASSERT_TRUE(
        solveBeam(beamModelOf(weightOnly, g), double{kClassicEPsi} * record.Ix, solution, message))
        << message;
    const double beam = std::abs(beamExtremes(solution).deflection.largest().value);
    EXPECT_NEAR(term / beam, c.termOverBeam, 2e-4 * c.termOverBeam);
  }
}

}  // namespace
}  // namespace torva
