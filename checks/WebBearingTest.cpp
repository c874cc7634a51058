#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checks/WebBearing.h"

namespace torva {
namespace {

using Eq = WebEquation;
using Kind = WebForceKind;
using Rules = WebRules;

SectionProperties web(const char* name, float d, float tw, float tf, float kdes) {
  SectionProperties p;
  p.section = sectionField(name);
  p.d = d;
  p.tw = tw;
  p.tf = tf;
  p.kdes = kdes;
  return p;
}

// As the properties list gives them.
const SectionProperties kW18x35 = web("W 18 x 35", 17.7f, 0.3f, 0.425f, 0.827f);
const SectionProperties kW21x68 = web("W 21 x 68", 21.1f, 0.43f, 0.685f, 1.19f);

WebForce force(Kind kind, double R, double fromEnd, double lb) {
  return {kind, R, fromEnd, lb, 1000};
}

// W 18 x 35 at Fy 50: tw/tf = 0.705882, s = (tw/tf)^1.5 = 0.593060,
// C = sqrt(29000 * 50 * 0.425 / 0.3) = 1433.2364.
//   J10-2 at lb 0: 50 * 0.3 * 5 * 0.827 = 62.025, / 1.50 = 41.35
//   J10-3 at lb 0: 50 * 0.3 * 2.5 * 0.827 = 31.0125, / 1.50 = 20.675
//   J10-4 at lb 0: 0.80 * 0.09 * 1433.2364 = 103.19302, / 2.00 = 51.5965
//   J10-5a at lb 0: half of it, 51.59651, / 2.00 = 25.79826
//   lb 6, lb/d = 0.338983: J10-4 103.19302 * (1 + 3 * 0.338983 * 0.593060) =
//   165.42994; J10-5b 51.59651 * (1 + (1.355932 - 0.2) * 0.593060) = 86.96783
//   lb 3.54 = 0.2 d: J10-5a 51.59651 * 1.355836 = 69.95640
//   lb 3.55: J10-5b 51.59651 * (1 + (0.802260 - 0.2) * 0.593060) = 70.02555
// At Fy 36 by the 1989 rules: sqrt(36 * 0.425 / 0.3) = 7.141428,
//   K1-2 0.66 * 36 * 0.3 * (4.135 + lb), K1-3 0.66 * 36 * 0.3 * (2.0675 + lb)
//   K1-4 67.5 * 0.09 * 7.141428 = 43.38418, K1-5 34 * 0.09 * 7.141428 = 21.85277,
//   times 1 + 3 (lb/d) s: 1.603115 at lb 6, 1.301557 at lb 3.
// W 21 x 68 at Fy 50 by LRFD: s = (0.43 / 0.685)^1.5 = 0.497355,
// C = sqrt(29000 * 50 * 0.685 / 0.43) = 1519.8302, 0.40 tw^2 C = 112.40664.
struct StrengthCase {
  const char* what;
  SectionProperties section;
  double Fy;
  Rules rules;
  Kind kind;
  double fromEnd, lb;
  Eq yielding;
  double yieldingRn, yieldingAvailable;
  Eq crippling;
  double cripplingRn, cripplingAvailable;
};

const StrengthCase kStrengths[] = {
    {"100 kips at mid-span of 6 ft", kW18x35, 50, Rules::Aisc360Asd, Kind::Load, 36, 0, Eq::J10_2,
     62.025, 41.35, Eq::J10_4, 103.19302, 51.59651},
    {"its 50 kip reaction", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 0, 0, Eq::J10_3,
     31.0125, 20.675, Eq::J10_5a, 51.59651, 25.79826},
    {"the load on 6 in", kW18x35, 50, Rules::Aisc360Asd, Kind::Load, 36, 6, Eq::J10_2, 152.025,
     101.35, Eq::J10_4, 165.42994, 82.71497},
    {"the reaction on 6 in, lb/d above 0.2", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 0, 6,
     Eq::J10_3, 121.0125, 80.675, Eq::J10_5b, 86.96783, 43.48391},
    {"lb/d at 0.2", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 0, 3.54, Eq::J10_3, 84.1125,
     56.075, Eq::J10_5a, 69.95640, 34.97820},
    {"lb/d just above 0.2", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 0, 3.55, Eq::J10_3,
     84.2625, 56.175, Eq::J10_5b, 70.02555, 35.01278},
    {"within d, beyond d/2", kW18x35, 50, Rules::Aisc360Asd, Kind::Load, 12, 0, Eq::J10_3, 31.0125,
     20.675, Eq::J10_4, 103.19302, 51.59651},
    // 1.0 * 50 * 0.43 * (2.975 + 1.19) = 89.5475; 112.40664 * (1 + 3 *
    // 0.0563981 * 0.497355) = 121.86562, * 0.75 = 91.39922.
    {"LRFD, an end reaction on k", kW21x68, 50, Rules::Aisc360Lrfd, Kind::Reaction, 0, 1.19,
     Eq::J10_3, 89.5475, 89.5475, Eq::J10_5a, 121.86562, 91.39922},
    // 21.5 * 7.975 = 171.4625; 112.40664 * (1 + (0.947867 - 0.2) * 0.497355)
    // = 154.21694, * 0.75 = 115.66271.
    {"LRFD, lb/d above 0.2", kW21x68, 50, Rules::Aisc360Lrfd, Kind::Reaction, 0, 5, Eq::J10_3,
     171.4625, 171.4625, Eq::J10_5b, 154.21694, 115.66271},
    // 21.5 * (5.95 + 5) = 235.425; 224.81328 * (1 + 3 * 0.236967 * 0.497355)
    // = 304.30055, * 0.75 = 228.22541.
    {"LRFD, interior", kW21x68, 50, Rules::Aisc360Lrfd, Kind::Load, 30, 5, Eq::J10_2, 235.425,
     235.425, Eq::J10_4, 304.30055, 228.22541},
    {"1989, interior", kW18x35, 36, Rules::Classic1989, Kind::Load, 36, 0, Eq::K1_2, 29.47428,
     29.47428, Eq::K1_4, 43.38418, 43.38418},
    {"1989, end", kW18x35, 36, Rules::Classic1989, Kind::Reaction, 0, 0, Eq::K1_3, 14.73714,
     14.73714, Eq::K1_5, 21.85277, 21.85277},
    // No split at lb/d 0.2 in the 1989 rules: 21.85277 * 1.603115 = 35.03243.
    {"1989, end on 6 in", kW18x35, 36, Rules::Classic1989, Kind::Reaction, 0, 6, Eq::K1_3, 57.50514,
     57.50514, Eq::K1_5, 35.03243, 35.03243},
    // 21.85277 * 1.301557 = 28.44260; 43.38418 * 1.301557 = 56.46693.
    {"1989, within d/2", kW18x35, 36, Rules::Classic1989, Kind::Load, 8, 3, Eq::K1_3, 36.12114,
     36.12114, Eq::K1_5, 28.44260, 28.44260},
    {"1989, within d, beyond d/2", kW18x35, 36, Rules::Classic1989, Kind::Load, 9, 3, Eq::K1_3,
     36.12114, 36.12114, Eq::K1_4, 56.46693, 56.46693},
    {"1989, beyond d", kW18x35, 36, Rules::Classic1989, Kind::Load, 18, 3, Eq::K1_2, 50.85828,
     50.85828, Eq::K1_4, 56.46693, 56.46693},
};

TEST(WebBearing, StrengthByPlaceBearingAndRules) {
  for (const StrengthCase& c : kStrengths) {
    SCOPED_TRACE(c.what);
    WebBearingCheck check;
    ASSERT_TRUE(
        checkWebBearing(c.section, c.Fy, force(c.kind, 10, c.fromEnd, c.lb), c.rules, check));
    EXPECT_EQ(webEquationText(check.yielding.equation), webEquationText(c.yielding));
    EXPECT_NEAR(check.yielding.Rn, c.yieldingRn, c.yieldingRn * 2e-6);
    EXPECT_NEAR(check.yielding.available, c.yieldingAvailable, c.yieldingAvailable * 2e-6);
    EXPECT_NEAR(check.yielding.ratio, 10 / c.yieldingAvailable, 1e-5);
    EXPECT_EQ(webEquationText(check.crippling.equation), webEquationText(c.crippling));
    EXPECT_NEAR(check.crippling.Rn, c.cripplingRn, c.cripplingRn * 2e-6);
    EXPECT_NEAR(check.crippling.available, c.cripplingAvailable, c.cripplingAvailable * 2e-6);
    EXPECT_NEAR(check.ratio, 10 / std::min(c.yieldingAvailable, c.cripplingAvailable), 1e-5);
  }
}

TEST(WebBearing, FactorsOfEachMethod) {
  const struct {
    Rules rules;
    double yielding, crippling;
  } cases[] = {
      {Rules::Aisc360Asd, 1.50, 2.00},
      {Rules::Aisc360Lrfd, 1.00, 0.75},
      {Rules::Classic1989, 1, 1},
  };
  for (const auto& c : cases) {
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, 50, force(Kind::Load, 10, 36, 0), c.rules, check));
    EXPECT_EQ(check.yielding.factor, c.yielding);
    EXPECT_EQ(check.crippling.factor, c.crippling);
  }
}

// The end forms reach to d (yielding, d itself included) and below d/2
// (crippling, d/2 itself interior); lb/d = 0.2 still takes J10-5a.
TEST(WebBearing, EndFormsReachToDAndToHalfOfD) {
  const double d = kW18x35.d;
  const double below = 0.2 * d * (1 - 1e-12), above = 0.2 * d * (1 + 1e-12);
  const struct {
    const char* what;
    double fromEnd, lb;
    Eq yielding, crippling;
  } cases[] = {
      {"at the end", 0, 0, Eq::J10_3, Eq::J10_5a},
      {"just short of d/2", std::nextafter(d / 2, 0.0), 0, Eq::J10_3, Eq::J10_5a},
      {"at d/2", d / 2, 0, Eq::J10_3, Eq::J10_4},
      {"at d", d, 0, Eq::J10_3, Eq::J10_4},
      {"just beyond d", std::nextafter(d, 100.0), 0, Eq::J10_2, Eq::J10_4},
      {"lb/d just below 0.2", 0, below, Eq::J10_3, Eq::J10_5a},
      {"lb/d just above 0.2", 0, above, Eq::J10_3, Eq::J10_5b},
      {"lb/d above 0.2 in the interior", d, above, Eq::J10_3, Eq::J10_4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, 50, force(Kind::Load, 10, c.fromEnd, c.lb),
                                Rules::Aisc360Asd, check));
    EXPECT_EQ(webEquationText(check.yielding.equation), webEquationText(c.yielding));
    EXPECT_EQ(webEquationText(check.crippling.equation), webEquationText(c.crippling));
  }
  // The 1989 rules share the places.
  const struct {
    double fromEnd;
    Eq yielding, crippling;
  } classic[] = {
      {std::nextafter(d / 2, 0.0), Eq::K1_3, Eq::K1_5},
      {d / 2, Eq::K1_3, Eq::K1_4},
      {d, Eq::K1_3, Eq::K1_4},
      {std::nextafter(d, 100.0), Eq::K1_2, Eq::K1_4},
  };
  for (const auto& c : classic) {
    SCOPED_TRACE(c.fromEnd);
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, 36, force(Kind::Load, 10, c.fromEnd, 0),
                                Rules::Classic1989, check));
    EXPECT_EQ(check.yielding.equation, c.yielding);
    EXPECT_EQ(check.crippling.equation, c.crippling);
  }
  // J10-5a and J10-5b meet at lb/d = 0.2.
  WebBearingCheck at, beyond;
  ASSERT_TRUE(checkWebBearing(kW18x35, 50, force(Kind::Load, 10, 0, below), Rules::Aisc360Asd, at));
  ASSERT_TRUE(
      checkWebBearing(kW18x35, 50, force(Kind::Load, 10, 0, above), Rules::Aisc360Asd, beyond));
  EXPECT_NEAR(at.crippling.Rn, beyond.crippling.Rn, 1e-9);
}

// The least bearing length of each limit, and of the force (at least k for
// a reaction). W 21 x 68 by LRFD, 99.7 kips at the end: yielding 99.7 / (50
// * 0.43) - 2.975 = 1.662209; crippling (99.7 / (0.75 * 112.40664) - 1) *
// 21.1 / (3 * 0.497355) = 2.582388 (lb/d 0.1224, J10-5a): the published
// bearing plate example gives about 2.59. At 150 kips J10-5a would need
// lb/d 0.522, so J10-5b: (150 / 84.30498 - 1) / 0.497355 = 1.566796,
// (1.566796 + 0.2) * 21.1 / 4 = 9.319848. W 18 x 35 ASD: the 100 kip load
// needs (150 / 15) - 4.135 = 5.865 for yielding and (200 / 103.19302 - 1)
// * 17.7 / (3 * 0.593060) = 9.332755 for crippling; its 50 kip reaction
// (75 / 15) - 2.0675 = 2.9325 and, J10-5a giving lb/d 0.527, by J10-5b
// (100 / 51.59651 - 1) / 0.593060 + 0.2 = 1.781823, * 17.7 / 4 = 7.884566.
// By the 1989 rules at Fy 36 the 40 kip load: 40 / (0.66 * 36 * 0.3) -
// 4.135 = 1.476672 and (40 / 43.38418 - 1) * 17.7 / (3 * 0.593060) < 0: 0.
// A reaction of 5 kips needs nothing by either limit, but k.
TEST(WebBearing, LeastBearingLength) {
  const struct {
    const char* what;
    SectionProperties section;
    double Fy;
    Rules rules;
    Kind kind;
    double R, fromEnd;
    double yielding, crippling, needed;
  } cases[] = {
      {"W 21 x 68 end reaction", kW21x68, 50, Rules::Aisc360Lrfd, Kind::Reaction, 99.7, 0, 1.662209,
       2.582388, 2.582388},
      {"a larger one by J10-5b", kW21x68, 50, Rules::Aisc360Lrfd, Kind::Reaction, 150, 0,
       150 / 21.5 - 2.975, 9.319848, 9.319848},
      {"100 kips at mid-span", kW18x35, 50, Rules::Aisc360Asd, Kind::Load, 100, 36, 5.865, 9.332755,
       9.332755},
      {"its reaction", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 50, 0, 2.9325, 7.884566,
       7.884566},
      {"1989, yielding governs", kW18x35, 36, Rules::Classic1989, Kind::Load, 40, 36, 1.476672, 0,
       1.476672},
      {"a small reaction needs k", kW18x35, 50, Rules::Aisc360Asd, Kind::Reaction, 5, 0, 0, 0,
       0.827},
      {"a small load needs nothing", kW18x35, 50, Rules::Aisc360Asd, Kind::Load, 5, 36, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(c.section, c.Fy, force(c.kind, c.R, c.fromEnd, 0), c.rules, check));
    EXPECT_NEAR(check.yielding.neededLb, c.yielding, 2e-5);
    EXPECT_NEAR(check.crippling.neededLb, c.crippling, 2e-5);
    EXPECT_NEAR(check.neededLb, c.needed, 2e-5);
    EXPECT_TRUE(check.lengthSuffices);
    // On that length the force just passes; a little shorter, it fails.
    const double needed = check.neededLb;
    const bool byALimit = c.needed > (c.kind == Kind::Reaction ? c.section.kdes : 0.0f);
    ASSERT_TRUE(
        checkWebBearing(c.section, c.Fy, force(c.kind, c.R, c.fromEnd, needed), c.rules, check));
    if (byALimit) {
      EXPECT_NEAR(check.ratio, 1, 1e-12);
    }
    if (needed > 0) {
      ASSERT_TRUE(checkWebBearing(c.section, c.Fy, force(c.kind, c.R, c.fromEnd, needed * 0.999),
                                  c.rules, check));
      EXPECT_FALSE(check.passes);
    }
    ASSERT_TRUE(checkWebBearing(c.section, c.Fy, force(c.kind, c.R, c.fromEnd, needed * 1.001),
                                c.rules, check));
    EXPECT_TRUE(check.passes);
  }
  EXPECT_NEAR(2.582388, 2.59, 0.01);  // the published figure, rounded
}

// Each limit passes at a ratio of 1 and fails just beyond it.
TEST(WebBearing, PassesUpToARatioOfOne) {
  const struct {
    const char* what;
    double Fy;
    Rules rules;
    double R;
    bool passes;
  } cases[] = {
      // W 18 x 35 at mid-span on 6 in: yielding 101.35, crippling 82.71497.
      {"just inside crippling", 50, Rules::Aisc360Asd, 82.71497 * (1 - 1e-6), true},
      {"just beyond crippling", 50, Rules::Aisc360Asd, 82.71497 * (1 + 1e-6), false},
      // By the 1989 rules at Fy 36: K1-2 0.66 * 36 * 0.3 * 10.135 = 72.24228,
      // K1-4 43.38418 * 1.603115 = 69.54968.
      {"1989, just inside crippling", 36, Rules::Classic1989, 69.54968 * (1 - 1e-6), true},
      {"1989, just beyond crippling", 36, Rules::Classic1989, 69.54968 * (1 + 1e-6), false},
      // By LRFD at Fy 50: yielding 1.00 * 152.025, crippling 0.75 * 165.42994
      // = 124.07245.
      {"LRFD, just inside crippling", 50, Rules::Aisc360Lrfd, 124.07245 * (1 - 1e-6), true},
      {"LRFD, just beyond crippling", 50, Rules::Aisc360Lrfd, 124.07245 * (1 + 1e-6), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, c.Fy, force(Kind::Load, c.R, 36, 6), c.rules, check));
    EXPECT_EQ(check.passes, c.passes);
  }
  // Yielding just inside and beyond: the 1989 rules at mid-span on no
  // bearing, K1-2 29.47428 against K1-4 43.38418.
  for (const double R : {29.47428 * (1 - 1e-6), 29.47428 * (1 + 1e-6)}) {
    WebBearingCheck check;
    ASSERT_TRUE(
        checkWebBearing(kW18x35, 36, force(Kind::Load, R, 36, 0), Rules::Classic1989, check));
    EXPECT_EQ(check.passes, R < 29.47428);
    EXPECT_LT(check.crippling.ratio, check.yielding.ratio);
  }
}

TEST(WebBearing, AReactionBearsOnAtLeastK) {
  const double k = kW18x35.kdes;
  const struct {
    Kind kind;
    double lb;
    bool passes;
  } cases[] = {
      {Kind::Reaction, std::nextafter(k, 0.0), false},
      {Kind::Reaction, k, true},
      {Kind::Load, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lb);
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, 50, force(c.kind, 1, 0, c.lb), Rules::Aisc360Asd, check));
    EXPECT_EQ(check.shortBearing, !c.passes);
    EXPECT_EQ(check.passes, c.passes);
    EXPECT_LT(check.ratio, 0.1);
  }
}

// No stiffeners: a force that needs more bearing than the member offers has
// no length that suffices. The 100 kip load on W 18 x 35 needs 9.332755 in.
TEST(WebBearing, NoBearingLengthSufficesBeyondTheMember) {
  for (const double longest : {9.3327, 9.3328}) {
    WebForce load = force(Kind::Load, 100, 36, 0);
    load.longestBearing = longest;
    WebBearingCheck check;
    ASSERT_TRUE(checkWebBearing(kW18x35, 50, load, Rules::Aisc360Asd, check));
    EXPECT_EQ(check.lengthSuffices, longest > 9.332755);
    EXPECT_FALSE(check.passes);
  }
}

TEST(WebBearing, RefusesWhatItCannotCheck) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const auto withField = [](float SectionProperties::*field, float value) {
    SectionProperties p = kW18x35;
    p.*field = value;
    return p;
  };
  const struct {
    const char* what;
    SectionProperties section;
    double Fy;
    WebForce force;
  } cases[] = {
      {"zero Fy", kW18x35, 0, force(Kind::Load, 10, 0, 0)},
      {"infinite Fy", kW18x35, inf, force(Kind::Load, 10, 0, 0)},
      {"no depth", withField(&SectionProperties::d, 0), 50, force(Kind::Load, 10, 0, 0)},
      {"no web", withField(&SectionProperties::tw, 0), 50, force(Kind::Load, 10, 0, 0)},
      {"no flange", withField(&SectionProperties::tf, 0), 50, force(Kind::Load, 10, 0, 0)},
      {"no k", withField(&SectionProperties::kdes, 0), 50, force(Kind::Load, 10, 0, 0)},
      {"negative force", kW18x35, 50, force(Kind::Load, -1, 0, 0)},
      {"not-a-number force", kW18x35, 50, force(Kind::Load, NAN, 0, 0)},
      {"negative distance", kW18x35, 50, force(Kind::Load, 10, -1, 0)},
      {"negative bearing", kW18x35, 50, force(Kind::Load, 10, 0, -1)},
      {"infinite bearing", kW18x35, 50, force(Kind::Load, 10, 0, inf)},
      {"negative longest bearing", kW18x35, 50, {Kind::Load, 10, 0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebBearingCheck check;
    EXPECT_FALSE(checkWebBearing(c.section, c.Fy, c.force, Rules::Aisc360Asd, check));
    EXPECT_FALSE(check.passes);
  }
}

TEST(WebBearing, EquationTexts) {
  const std::pair<Eq, const char*> cases[] = {
      {Eq::J10_2, "J10-2"},   {Eq::J10_3, "J10-3"},   {Eq::J10_4, "J10-4"},
      {Eq::J10_5a, "J10-5a"}, {Eq::J10_5b, "J10-5b"}, {Eq::K1_2, "K1-2"},
      {Eq::K1_3, "K1-3"},     {Eq::K1_4, "K1-4"},     {Eq::K1_5, "K1-5"},
  };
  for (const auto& [equation, text] : cases) EXPECT_EQ(webEquationText(equation), text);
}

BeamSolution solved(const BeamDefinition& beam) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, 29000.0 * 510, solution, message)) << message;
  return solution;
}

// The forces of a beam: its reactions (named as the supports stand, a
// guided one bringing none), then its point loads, loads at one point as
// one, each measured from the nearer end.
TEST(BeamWeb, ForcesOfEachKindOfBeam) {
  struct Force {
    int support;
    double x, R, fromEnd, lb;
  };
  using S = SupportKind;
  const struct {
    const char* what;
    BeamDefinition beam;
    WebBearings bearings;
    std::vector<Force> forces;
  } cases[] = {
      {"100 kips at mid-span of 6 ft",
       {72, {{0, S::Pinned}, {72, S::Pinned}}, {{36, 100}}, {}, {}},
       {},
       {{1, 0, 50, 0, 0.827}, {2, 72, 50, 0, 0.827}, {0, 36, 100, 36, 0}}},
      {"bearing lengths given",
       {72, {{0, S::Pinned}, {72, S::Pinned}}, {{36, 100}}, {}, {}},
       {6, 4},
       {{1, 0, 50, 0, 6}, {2, 72, 50, 0, 6}, {0, 36, 100, 36, 4}}},
      // 10 kips at the tip of a 30 in overhang beyond a 120 in span: R1 =
      // 10 * 30 / 120 = 2.5 down, R2 = 12.5 up, 30 in from the end.
      {"an overhang lifts R1",
       {150, {{0, S::Pinned}, {120, S::Pinned}}, {{150, 10}}, {}, {}},
       {},
       {{1, 0, 2.5, 0, 0.827}, {2, 120, 12.5, 30, 0.827}, {0, 150, 10, 0, 0}}},
      {"a guided end brings no force",
       {72, {{0, S::Guided}, {72, S::Fixed}}, {{0, 20}}, {}, {}},
       {},
       {{2, 72, 20, 0, 0.827}, {0, 0, 20, 0, 0}}},
      // Two loads at 50 are one of 30 kips; a zero load brings nothing.
      // R2 = (30 * 50 + 10 * 180) / 200 = 16.5, R1 = 40 - 16.5 = 23.5.
      {"loads at one point",
       {200, {{0, S::Pinned}, {200, S::Pinned}}, {{180, 10}, {50, 20}, {100, 0}, {50, 10}}, {}, {}},
       {},
       {{1, 0, 23.5, 0, 0.827}, {2, 200, 16.5, 0, 0.827}, {0, 50, 30, 50, 0}, {0, 180, 10, 20, 0}}},
      // 0.1 kip/in on two spans of 100: R2 = 1.25 * 0.1 * 100 = 12.5.
      {"a uniform load on two spans",
       {200, {{0, S::Pinned}, {100, S::Pinned}, {200, S::Pinned}}, {}, {}, {{0, 200, 0.1, 0.1}}},
       {},
       {{1, 0, 3.75, 0, 0.827}, {2, 100, 12.5, 100, 0.827}, {3, 200, 3.75, 0, 0.827}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BeamWebChecks checks;
    std::string message;
    ASSERT_TRUE(checkBeamWeb(kW18x35, 50, c.beam, solved(c.beam), c.bearings, Rules::Aisc360Asd,
                             checks, message))
        << message;
    ASSERT_EQ(checks.forces.size(), c.forces.size());
    for (std::size_t i = 0; i < c.forces.size(); ++i) {
      SCOPED_TRACE(i);
      const BeamWebForce& got = checks.forces[i];
      const Force& want = c.forces[i];
      EXPECT_EQ(got.support, want.support);
      EXPECT_EQ(got.force.kind, want.support > 0 ? Kind::Reaction : Kind::Load);
      EXPECT_EQ(got.x, want.x);
      EXPECT_NEAR(got.force.R, want.R, 1e-9);
      EXPECT_NEAR(got.force.fromEnd, want.fromEnd, 1e-9);
      EXPECT_NEAR(got.force.lb, want.lb, 1e-6);
      EXPECT_EQ(got.force.longestBearing, c.beam.length);
    }
  }
}

// The 6 ft beam: the load governs, 100 / 41.35 = 2.41838; R1 on k = 0.827
// has 50 * 0.3 * (2.0675 + 0.827) / 1.5 = 28.945 and 51.59651 * (1 + 3 *
// 0.0467232 * 0.593060) / 2 = 27.94280, a ratio of 1.78938.
TEST(BeamWeb, TheForceOfTheLargestRatioGoverns) {
  const BeamDefinition beam{
      72, {{0, SupportKind::Pinned}, {72, SupportKind::Pinned}}, {{36, 100}}, {}, {}};
  BeamWebChecks checks;
  std::string message;
  ASSERT_TRUE(
      checkBeamWeb(kW18x35, 50, beam, solved(beam), {}, Rules::Aisc360Asd, checks, message));
  ASSERT_EQ(checks.forces.size(), 3u);
  EXPECT_NEAR(checks.forces[0].check.ratio, 50 / 27.94280, 1e-5);
  EXPECT_EQ(checks.governing, 2u);
  EXPECT_NEAR(checks.ratio, 100 / 41.35, 1e-5);
  EXPECT_FALSE(checks.passes);
  // At a tenth of the loads every force passes: 10 / 41.35 and 5 / 27.94.
  const BeamDefinition light{
      72, {{0, SupportKind::Pinned}, {72, SupportKind::Pinned}}, {{36, 10}}, {}, {}};
  ASSERT_TRUE(
      checkBeamWeb(kW18x35, 50, light, solved(light), {}, Rules::Aisc360Asd, checks, message));
  EXPECT_TRUE(checks.passes);
  EXPECT_EQ(checks.governing, 2u);
  // A beam without concentrated forces passes with a ratio of 0.
  const BeamDefinition free{72, {{72, SupportKind::Fixed}}, {}, {{0, 36}}, {}};
  ASSERT_TRUE(
      checkBeamWeb(kW18x35, 50, free, solved(free), {}, Rules::Aisc360Asd, checks, message));
  EXPECT_TRUE(checks.forces.empty());
  EXPECT_TRUE(checks.passes);
  EXPECT_EQ(checks.ratio, 0);
}

TEST(BeamWeb, RefusesABearingItCannotTake) {
  const BeamDefinition beam{
      72, {{0, SupportKind::Pinned}, {72, SupportKind::Pinned}}, {{36, 10}}, {}, {}};
  for (const WebBearings bearings : {WebBearings{-1, 0}, WebBearings{{}, NAN}}) {
    BeamWebChecks checks;
    std::string message;
    EXPECT_FALSE(checkBeamWeb(kW18x35, 50, beam, solved(beam), bearings, Rules::Aisc360Asd, checks,
                              message));
    EXPECT_FALSE(message.empty());
  }
}

}  // namespace
}  // namespace torva
