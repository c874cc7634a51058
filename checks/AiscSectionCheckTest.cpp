#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "AiscShapes.h"
#include "checks/AiscSectionCheck.h"

namespace torva {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Bracing every `spacing` in, with Cb from the model or as given.
AiscBracing bracedEvery(double spacing, std::optional<double> Cb = std::nullopt) {
  AiscBracing bracing;
  bracing.unbraced = spacing;
  bracing.Cb = Cb;
  return bracing;
}

AiscBracing withCb(double Cb) {
  AiscBracing bracing;
  bracing.Cb = Cb;
  return bracing;
}

BeamDefinition simpleSpan(double length, double w) {
  BeamDefinition beam;
  beam.length = length;
  beam.supports = {{0, SupportKind::Pinned}, {length, SupportKind::Pinned}};
  if (w != 0) beam.distributedLoads = {{0, length, w, w}};
  return beam;
}

BeamSolution solved(const BeamDefinition& beam) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, 29000.0 * 800, solution, message)) << message;
  return solution;
}

// The textbook beam: a 35 ft simple span carrying 1.25 kip/ft (0.45 dead,
// 0.75 live and the 50 lb/ft of a W 18 x 50), Fy 50.
// Ma = 1.25 / 12 * 420^2 / 8 = 2296.875 kip-in, Va = 21.875 kips.
BeamSolution textbookBeam() {
  const double w = 1.25 / 12;
  return solved(simpleSpan(420, w));
}
constexpr double kTextbookMa = 2296.875, kTextbookVa = 21.875;

// W 18 x 50 at Fy 50 (the flexure tests work these out): Mp = 5050 kip-in,
// Mn / 1.67 = 3023.952; Lp = 69.9376, Lr = 203.347 in, 0.7 Fy Sx = 3111.5.
// Shear: h/tw 45.2 takes 1.50, Vn = 0.6 * 50 * 18 * 0.355 = 191.7, / 1.5 =
// 127.8 kips.
constexpr double kW18x50Braced = 5050 / 1.67, kW18x50Shear = 127.8;

TEST(AiscSectionCheck, TextbookBeamBracedThroughout) {
  AiscSectionCheck check;
  std::string message;
  ASSERT_TRUE(
      checkAisc360(properties(kW18x50), 50, kTextbookMa, kTextbookVa, nullptr, {}, check, message));
  ASSERT_EQ(check.segments.size(), 1u);
  const AiscSegmentCheck& only = check.governingSegment();
  EXPECT_EQ(only.Lb, 0);
  EXPECT_EQ(only.Cb, 1);
  EXPECT_NEAR(only.flexure.allowable / 12, 252, 252 * 0.005);        // kip-ft
  EXPECT_NEAR(check.flexureRatio, 2296.875 / kW18x50Braced, 1e-12);  // 0.75956
  EXPECT_NEAR(check.shearRatio, 21.875 / kW18x50Shear, 1e-7);        // 0.17117
  EXPECT_EQ(check.limit, AiscLimit::Yielding);
  EXPECT_DOUBLE_EQ(check.utilisation, check.flexureRatio);
  EXPECT_TRUE(check.passes);
}

// Braced at the third points (Lb = 35/3 ft = 140 in), with M(x) = w x (L - x)
// / 2 over L = 1: the middle third has Mmax = MB = 1/4 and MA = MC =
// 35/144: Cb = 3.125 / (0.625 + 4 * 0.25 + 6 * 35/144) = 75/74 = 1.01351;
// Mn = 1.01351 * (5050 - 1938.5 * 70.0624 / 133.4096) = 4086.448,
// / 1.67 = 2446.975 kip-in (203.9 kip-ft): ratio 2296.875 / 2446.975 =
// 0.93866. The outer thirds: Mmax = M(1/3) = 2/9, MA = 11/144, MB = 5/36,
// MC = 3/16: Cb = 200/137 = 1.45985, which lifts Mn to Mp; they carry
// Ma * (2/9) / (1/4) = 2041.667: ratio 0.67517.
TEST(AiscSectionCheck, TextbookBeamBracedAtTheThirdPoints) {
  const BeamSolution beam = textbookBeam();
  AiscSectionCheck check;
  std::string message;
  ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, kTextbookMa, kTextbookVa, &beam,
                           bracedEvery(140), check, message))
      << message;
  ASSERT_EQ(check.segments.size(), 3u);
  const struct {
    double x0, x1, Cb, Ma, allowable, ratio;
    FlexureLimit limit;
  } expected[] = {
      {0, 140, 200.0 / 137, 2041.6667, kW18x50Braced, 0.675165, FlexureLimit::Yielding},
      {140, 280, 75.0 / 74, 2296.875, 2446.975, 0.938659, FlexureLimit::LateralTorsionalBuckling},
      {280, 420, 200.0 / 137, 2041.6667, kW18x50Braced, 0.675165, FlexureLimit::Yielding},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const AiscSegmentCheck& s = check.segments[i];
    EXPECT_NEAR(s.x0, expected[i].x0, 1e-9);
    EXPECT_NEAR(s.x1, expected[i].x1, 1e-9);
    EXPECT_NEAR(s.Lb, 140, 1e-9);
    EXPECT_FALSE(s.cantilever);
    EXPECT_NEAR(s.Cb, expected[i].Cb, 1e-9);
    EXPECT_NEAR(s.Ma, expected[i].Ma, 1e-3);
    EXPECT_NEAR(s.flexure.allowable, expected[i].allowable, 1e-3);
    EXPECT_EQ(s.flexure.limit, expected[i].limit);
    EXPECT_NEAR(s.ratio, expected[i].ratio, 1e-6);
  }
  EXPECT_EQ(check.governing, 1u);
  EXPECT_NEAR(check.governingSegment().flexure.allowable / 12, 203, 203 * 0.005);
  EXPECT_NEAR(check.flexureRatio, 0.938659, 1e-6);
  EXPECT_EQ(check.limit, AiscLimit::LateralTorsionalBuckling);
  EXPECT_TRUE(check.passes);

  // --cb 1 for every segment: the middle third at 4031.962 / 1.67 =
  // 2414.349, ratio 0.951344; the outer ones at 1 * 4031.962 too, but
  // carrying less: 2041.667 / 2414.349 = 0.845639.
  ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, kTextbookMa, kTextbookVa, &beam,
                           bracedEvery(140, 1.0), check, message));
  EXPECT_EQ(check.segments[0].Cb, 1);
  EXPECT_NEAR(check.segments[0].ratio, 0.845639, 1e-6);
  EXPECT_NEAR(check.flexureRatio, 0.951344, 1e-6);
  EXPECT_EQ(check.governing, 1u);
}

// LRFD on the textbook beam: wu = 1.2 * 0.45 + 1.6 * 0.75 = 1.74 kip/ft, Mu
// = 1.74 / 12 * 420^2 / 8 = 3197.25 kip-in (266.4 kip-ft), Vu = 30.45
// kips, against phi_b Mn = 0.9 * 5050 = 4545 kip-in (378.75 kip-ft) and
// phi_v Vn = 1.00 * 191.7. At the third points the middle third has
// phi_b Mn = 0.9 * 4086.448 = 3677.803: ratio 0.869337.
TEST(AiscSectionCheck, LoadAndResistanceFactorDesign) {
  struct Case {
    const char* what;
    ShapeRow shape;
    double Mu, Vu;
    bool thirdPoints;
    double flexureRatio, shearRatio;
    bool passes;
  };
  const Case cases[] = {
      {"textbook beam braced", kW18x50, 3197.25, 30.45, false, 3197.25 / 4545, 30.45 / 191.7, true},
      {"at the third points", kW18x50, 3197.25, 30.45, true, 0.869337, 30.45 / 191.7, true},
      {"moment at phi_b Mn", kW18x50, 4545, 0, false, 1, 0, true},
      {"moment just above", kW18x50, 4545 * (1 + 1e-12), 0, false, 1 + 1e-12, 0, false},
      {"shear within phi_v Vn", kW18x50, 0, 191.69, false, 0, 191.69 / 191.7, true},
      {"shear just above", kW18x50, 0, 191.71, false, 0, 191.71 / 191.7, false},
      // W 16 x 26 takes Omega_v 1.67, so phi_v 0.90: 0.9 * 117.75 = 105.975.
      {"a web of phi_v 0.90", kW16x26, 0, 105.97, false, 0, 105.97 / 105.975, true},
      {"just above it", kW16x26, 0, 105.98, false, 0, 105.98 / 105.975, false},
  };
  const BeamSolution beam = textbookBeam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiscSectionCheck check;
    std::string message;
    ASSERT_TRUE(checkAisc360(properties(c.shape), 50, c.Mu, c.Vu, c.thirdPoints ? &beam : nullptr,
                             c.thirdPoints ? bracedEvery(140) : AiscBracing{}, check, message,
                             DesignBasis::Lrfd))
        << message;
    EXPECT_EQ(check.basis, DesignBasis::Lrfd);
    EXPECT_NEAR(check.flexureRatio, c.flexureRatio, 1e-6);
    EXPECT_NEAR(check.shearRatio, c.shearRatio, 1e-6);
    EXPECT_EQ(check.passes, c.passes);
  }
}

// Spacing that does not divide the span: 35 ft braced every 15 ft from the
// left support gives 15, 15 and 5 ft. The middle segment, 180 to 360 in,
// holds midspan: Mmax = 1/4, and over L = 1 at 15/28 + k 3/28: MA = M(0.5357)
// = 0.24872, MB = M(0.6429) = 0.22959, MC = M(0.75) = 0.1875:
// Cb = 3.125 / (0.625 + 0.74617 + 0.91837 + 0.5625) = 1.09571.
// Lb = 180 between Lp and Lr: 1.09571 * (5050 - 1938.5 * 110.0624 / 133.4096)
// = 3781.004, / 1.67 = 2264.074: ratio 1.014488, which fails.
TEST(AiscSectionCheck, LastSegmentShorterAndTheMiddleOneFails) {
  const BeamSolution beam = textbookBeam();
  AiscSectionCheck check;
  std::string message;
  ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, kTextbookMa, kTextbookVa, &beam,
                           bracedEvery(180), check, message));
  ASSERT_EQ(check.segments.size(), 3u);
  EXPECT_NEAR(check.segments[2].Lb, 60, 1e-9);
  EXPECT_EQ(check.segments[2].flexure.limit, FlexureLimit::Yielding);  // 60 < Lp
  EXPECT_EQ(check.governing, 1u);
  EXPECT_NEAR(check.segments[1].Cb, 1.095707, 1e-6);
  EXPECT_NEAR(check.flexureRatio, 1.014488, 1e-6);
  EXPECT_EQ(check.limit, AiscLimit::LateralTorsionalBuckling);
  EXPECT_FALSE(check.passes);
}

// A 10 ft cantilever, fixed at the right, 10 kips at its free end: M = -10 x,
// Ma = 1200 kip-in. Braced at the support alone, the whole beam is one
// cantilever segment with Cb 1: Lb = 120, Mn = 5050 - 1938.5 * 50.0624 /
// 133.4096 = 4322.571, / 1.67 = 2588.366, ratio 0.463613. With --cb 1.5
// the buckling strength 6483.9 is above Mp: yielding, 1200 / 3023.952.
// A free end is no brace: the cantilever takes Cb 1.0 whatever the spacing
// and whatever Cb is given for the lengths between braces, unless its tip
// is braced. Braced at the tip, the moment falls linearly from 1200 to 0:
// 15000 / (3000 + 900 + 2400 + 2700) = 1.6667.
TEST(AiscSectionCheck, CantileverTakesCbOneUnlessItsTipIsBraced) {
  const BeamSolution beam = solved([] {
    BeamDefinition cantilever;
    cantilever.length = 120;
    cantilever.supports = {{120, SupportKind::Fixed}};
    cantilever.pointLoads = {{0, 10}};
    return cantilever;
  }());
  const struct {
    const char* what;
    double spacing;
    std::optional<double> Cb;
    bool tipBraced;
    bool cantilever;
    double expectedCb;
    double ratio;
    AiscLimit limit;
  } cases[] = {
      {"spacing above the length", 240, std::nullopt, false, true, 1.0, 0.463613,
       AiscLimit::LateralTorsionalBuckling},
      {"spacing equal to the length", 120, std::nullopt, false, true, 1.0, 0.463613,
       AiscLimit::LateralTorsionalBuckling},
      {"a Cb given", 240, 1.5, false, true, 1.0, 0.463613, AiscLimit::LateralTorsionalBuckling},
      {"tip braced, a Cb given", 240, 1.5, true, false, 1.5, 1200 / kW18x50Braced,
       AiscLimit::Yielding},
      {"tip braced, spacing equal to the length", 120, std::nullopt, true, false, 12.5 / 7.5,
       1200 / kW18x50Braced, AiscLimit::Yielding},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AiscBracing bracing = bracedEvery(c.spacing, c.Cb);
    bracing.tipBraced = c.tipBraced;
    AiscSectionCheck check;
    std::string message;
    ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, -1200, 10, &beam, bracing, check, message));
    ASSERT_EQ(check.segments.size(), 1u);
    EXPECT_EQ(check.segments[0].cantilever, c.cantilever);
    EXPECT_NEAR(check.segments[0].Cb, c.expectedCb, 1e-12);
    EXPECT_NEAR(check.segments[0].Lb, 120, 1e-9);
    EXPECT_NEAR(check.Ma, 1200, 1e-9);
    EXPECT_NEAR(check.flexureRatio, c.ratio, 1e-6);
    EXPECT_EQ(check.limit, c.limit);
  }
}

// The design moment spreads as the model's moments do: with Ma twice the
// model's own largest moment, each segment carries twice its own.
TEST(AiscSectionCheck, DesignMomentScalesTheModelsMoments) {
  const BeamSolution beam = textbookBeam();
  AiscSectionCheck check;
  std::string message;
  ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, 2 * kTextbookMa, kTextbookVa, &beam,
                           bracedEvery(140), check, message));
  EXPECT_NEAR(check.segments[0].Ma, 2 * 2041.6667, 2e-3);
  EXPECT_NEAR(check.segments[1].Ma, 2 * 2296.875, 1e-9);
  EXPECT_NEAR(check.flexureRatio, 2 * 0.938659, 2e-6);
  EXPECT_FALSE(check.passes);

  // A beam with no moment at all: every segment carries Ma.
  const BeamSolution unloaded = solved(simpleSpan(420, 0));
  ASSERT_TRUE(
      checkAisc360(properties(kW18x50), 50, 100, 0, &unloaded, bracedEvery(140), check, message));
  for (const AiscSegmentCheck& s : check.segments) EXPECT_EQ(s.Ma, 100);
}

// Braced throughout, the ratios and the limit state for each kind of
// section; sizes count, the sign does not.
TEST(AiscSectionCheck, LimitStateRatiosAndPassing) {
  struct Case {
    const char* what;
    ShapeRow shape;
    double Fy, Ma, Va;
    AiscLimit limit;
    double flexureRatio, shearRatio;
    bool passes;
  };
  // W 6 x 15 at Fy 50: flange local buckling, Mn 508.5761, / 1.67 =
  // 304.5366; shear 0.6 * 50 * 5.99 * 0.23 / 1.5 = 27.554.
  // W 24 x 62 at Fy 50: 7650 / 1.67 = 4580.838; shear 305.73 / 1.5 = 203.82.
  // W 16 x 26 at Fy 50: 2210 / 1.67 = 1323.353; shear 117.75 / 1.67 = 70.509.
  // C 10 x 15.3 at Fy 36: 572.4 / 1.67 = 342.754; 51.84 / 1.67 = 31.042.
  const Case cases[] = {
      {"yielding", kW18x50, 50, 2000, 50, AiscLimit::Yielding, 2000 / kW18x50Braced,
       50 / kW18x50Shear, true},
      {"moment at exactly the strength", kW18x50, 50, kW18x50Braced, 0, AiscLimit::Yielding, 1, 0,
       true},
      {"moment just above it", kW18x50, 50, kW18x50Braced * (1 + 1e-12), 0, AiscLimit::Yielding,
       1 + 1e-12, 0, false},
      {"hogging moment, negative shear", kW18x50, 50, -2000, -50, AiscLimit::Yielding,
       2000 / kW18x50Braced, 50 / kW18x50Shear, true},
      {"flange local buckling", kW6x15, 50, 300, 5, AiscLimit::FlangeLocalBuckling,
       300 / (508.5761 / 1.67), 5 / 27.554, true},
      {"shear governs", kW24x62, 50, 2280, 190, AiscLimit::Shear, 2280 / (7650 / 1.67),
       190 / 203.82, true},
      {"shear fails", kW24x62, 50, 2280, 204, AiscLimit::Shear, 2280 / (7650 / 1.67), 204 / 203.82,
       false},
      {"shear at 1.67", kW16x26, 50, 1000, 70, AiscLimit::Shear, 1000 / (2210 / 1.67), 70 / 70.509,
       true},
      {"channel", kC10x15, 36, 342, 10, AiscLimit::Yielding, 342 / (572.4 / 1.67), 10 / 31.042,
       true},
      {"no load", kW18x50, 50, 0, 0, AiscLimit::Yielding, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiscSectionCheck check;
    std::string message;
    ASSERT_TRUE(checkAisc360(properties(c.shape), c.Fy, c.Ma, c.Va, nullptr, {}, check, message));
    EXPECT_EQ(check.limit, c.limit);
    EXPECT_NEAR(check.flexureRatio, c.flexureRatio, 1e-5);
    EXPECT_NEAR(check.shearRatio, c.shearRatio, 1e-5);
    EXPECT_DOUBLE_EQ(check.utilisation, std::max(check.flexureRatio, check.shearRatio));
    EXPECT_EQ(check.passes, c.passes);
    EXPECT_EQ(check.outside, OutsideReason::None);
  }
}

// A section outside the check never passes, not even without a load, and
// says why; braced throughout a Cb given is shown but changes nothing.
TEST(AiscSectionCheck, OutsideTheCheckNeverPasses) {
  const struct {
    const char* what;
    ShapeRow shape;
    double Fy;
    OutsideReason outside;
  } cases[] = {
      {"slender flange", with(kW18x50, &ShapeRow::bfOver2tf, 24.09f), 50,
       OutsideReason::SlenderFlange},
      // 3.76 * sqrt(29000 / 100) = 64.03 < 74.8.
      {"web beyond 3.76 sqrt(E/Fy)", kM12x11, 100, OutsideReason::NoncompactWeb},
  };
  const BeamSolution beam = textbookBeam();
  for (const auto& c : cases) {
    for (const AiscBracing& bracing : {AiscBracing{}, bracedEvery(140)}) {
      SCOPED_TRACE(std::string(c.what) + (bracing.unbraced ? ", unbraced" : ", braced"));
      AiscSectionCheck check;
      std::string message;
      ASSERT_TRUE(checkAisc360(properties(c.shape), c.Fy, 0, 0, &beam, bracing, check, message));
      EXPECT_EQ(check.limit, AiscLimit::OutsideCheck);
      EXPECT_EQ(check.outside, c.outside);
      EXPECT_FALSE(check.passes);
      EXPECT_EQ(check.utilisation, kInf);
      EXPECT_EQ(check.flexureRatio, 0);
      EXPECT_GT(check.governingSegment().flexure.Mp, 0);
    }
  }
  AiscSectionCheck check;
  std::string message;
  ASSERT_TRUE(checkAisc360(properties(kW18x50), 50, 1000, 0, nullptr, withCb(1.3), check, message));
  EXPECT_EQ(check.governingSegment().Cb, 1.3);
  EXPECT_EQ(check.governingSegment().flexure.Mn, 5050);
}

TEST(AiscSectionCheck, RefusesWhatItCannotCheck) {
  const BeamSolution beam = textbookBeam();
  const struct {
    const char* what;
    ShapeRow shape;
    double Fy, Ma, Va;
    const BeamSolution* solution;
    AiscBracing bracing;
    const char* message;
  } cases[] = {
      {"zero Fy", kW18x50, 0, 1, 1, nullptr, {}, "the yield strength must be greater than zero"},
      {"not-a-number Fy",
       kW18x50,
       NAN,
       1,
       1,
       nullptr,
       {},
       "the yield strength must be greater than zero"},
      {"infinite moment",
       kW18x50,
       50,
       kInf,
       1,
       nullptr,
       {},
       "the design moment and shear must be finite"},
      {"not-a-number shear",
       kW18x50,
       50,
       1,
       NAN,
       nullptr,
       {},
       "the design moment and shear must be finite"},
      {"zero Cb", kW18x50, 50, 1, 1, nullptr, withCb(0.0), "Cb must be greater than zero"},
      {"negative Cb", kW18x50, 50, 1, 1, &beam, bracedEvery(140, -1.0),
       "Cb must be greater than zero"},
      {"unbraced without the beam", kW18x50, 50, 1, 1, nullptr, bracedEvery(140),
       "an unbraced length needs the solved beam"},
      {"zero spacing", kW18x50, 50, 1, 1, &beam, bracedEvery(0.0),
       "the bracing spacing must be greater than zero"},
      {"no plastic modulus",
       with(kW18x50, &ShapeRow::Zx, 0),
       50,
       1,
       1,
       nullptr,
       {},
       "the properties of W 18 x 50 give no flexural strength"},
      {"no web",
       with(kW18x50, &ShapeRow::tw, 0),
       50,
       1,
       1,
       nullptr,
       {},
       "the properties of W 18 x 50 give no shear strength"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AiscSectionCheck check;
    std::string message;
    EXPECT_FALSE(
        checkAisc360(properties(c.shape), c.Fy, c.Ma, c.Va, c.solution, c.bracing, check, message));
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(check.segments.empty());
  }
}

TEST(AiscSectionCheck, NamesEachLimitState) {
  EXPECT_EQ(aiscLimitText(AiscLimit::Yielding), "yielding");
  EXPECT_EQ(aiscLimitText(AiscLimit::LateralTorsionalBuckling), "lateral-torsional buckling");
  EXPECT_EQ(aiscLimitText(AiscLimit::FlangeLocalBuckling), "flange local buckling");
  EXPECT_EQ(aiscLimitText(AiscLimit::Shear), "shear");
  EXPECT_EQ(aiscLimitText(AiscLimit::OutsideCheck), "outside this check");
}

}  // namespace
}  // namespace torva
