#include <gtest/gtest.h>

#include <cmath>

#include "AiscShapes.h"
#include "checks/Aisc360.h"

namespace torva {
namespace {

using Limit = FlexureLimit;

// The published example values the program must meet, within 0.5%: the
// braced W 18 x 50 of Example F.1-1A, Mn/Omega_b = 252 and phi_b Mn = 379
// kip-ft (Mn = Mp = 421).
TEST(AiscFlexure, MeetsTheWorkedExamples) {
  AiscFlexure braced;
  ASSERT_TRUE(aiscFlexure(properties(kW18x50), 50, 0, 1, braced));
  EXPECT_NEAR(braced.allowable / 12, 252, 252 * 0.005);
  EXPECT_NEAR(braced.design / 12, 379, 379 * 0.005);
  EXPECT_EQ(availableFlexure(braced, DesignBasis::Asd), braced.allowable);
  EXPECT_EQ(availableFlexure(braced, DesignBasis::Lrfd), braced.design);
  AiscFlexure unbraced;
  ASSERT_TRUE(aiscFlexure(properties(kW18x50), 50, 35.0 * 12 / 3, 1.01, unbraced));
  EXPECT_NEAR(unbraced.allowable / 12, 203, 203 * 0.005);
  AiscShear shear;
  ASSERT_TRUE(aiscShear(properties(kW24x62), 50, shear));
  EXPECT_NEAR(shear.allowable, 204, 204 * 0.005);
  EXPECT_EQ(shear.omega, 1.50);
}

// W 18 x 50 at Fy 50: Mp = 50 * 101 = 5050 kip-in; sqrt(E/Fy) = 24.0832;
// Lp = 1.76 * 1.65 * 24.0832 = 69.9376 in; Jc/(Sx ho) = 1.24 / (88.9 * 17.4)
// = 8.01618e-4, 0.7 Fy/E = 1.206897e-3, Lr = 1.95 * 1.98 * 828.571 *
// sqrt(8.01618e-4 + sqrt(6.4259e-7 + 6.76 * 1.45660e-6)) = 203.347 in;
// 0.7 Fy Sx = 3111.5.
struct FlexureCase {
  const char* what;
  ShapeRow shape;
  double Fy, Lb, Cb;
  Limit limit;
  double Mn;  // kip-in
  double Lp, Lr;
};

const FlexureCase kFlexure[] = {
    {"braced throughout", kW18x50, 50, 0, 1, Limit::Yielding, 5050, 69.9376, 203.347},
    {"Lb below Lp", kW18x50, 50, 60, 1, Limit::Yielding, 5050, 69.9376, 203.347},
    // Lb = 140: 1.01 * (5050 - 1938.5 * (140 - 69.9376) / (203.347 - 69.9376))
    // = 1.01 * (5050 - 1018.038) = 4072.282.
    {"between Lp and Lr", kW18x50, 50, 140, 1.01, Limit::LateralTorsionalBuckling, 4072.2819,
     69.9376, 203.347},
    // Cb 2: 8063.92 is above Mp, which stands.
    {"Cb lifts it to Mp", kW18x50, 50, 140, 2, Limit::Yielding, 5050, 69.9376, 203.347},
    // Lb = 300: Lb/rts = 151.515, Fcr = pi^2 * 29000 / 22956.8 * sqrt(1 + 0.078
    // * 8.01618e-4 * 22956.8) = 12.4678 * 1.56058 = 19.4568; * 88.9 = 1729.71.
    {"beyond Lr", kW18x50, 50, 300, 1, Limit::LateralTorsionalBuckling, 1729.7122, 69.9376,
     203.347},
    {"beyond Lr, Cb 1.3", kW18x50, 50, 300, 1.3, Limit::LateralTorsionalBuckling, 2248.6258,
     69.9376, 203.347},
    // W 6 x 15 at Fy 50: lambda 11.5 between 0.38 * 24.0832 = 9.15161 and
    // 24.0832: Mp = 540, 0.7 Fy Sx = 340.2, 540 - 199.8 * (11.5 - 9.15161) /
    // 14.93158 = 508.576. Lp = 61.4603, Lr = 197.779.
    {"non-compact flange", kW6x15, 50, 0, 1, Limit::FlangeLocalBuckling, 508.5761, 61.4603,
     197.779},
    // Lb 120: 540 - 199.8 * 58.5397 / 136.3182 = 454.199, below 508.576.
    {"buckling below the flange's strength", kW6x15, 50, 120, 1, Limit::LateralTorsionalBuckling,
     454.1991, 61.4603, 197.779},
    // C 10 x 15.3 at Fy 36: c = 4.78 * sqrt(2.27 / 45.5) = 1.06767; Lp = 1.76
    // * 0.711 * 28.3823 = 35.5165; Jc/(Sx ho) = 0.209 * 1.06767 / 129.06 =
    // 1.72896e-3; Lr = 131.734. Flange bf/tf = 5.963 compact (<= 10.785).
    {"channel braced", kC10x15, 36, 0, 1, Limit::Yielding, 572.4, 35.5165, 131.734},
    // Lb 60: 572.4 - (572.4 - 340.2) * 24.4835 / 96.2174 = 513.314.
    {"channel between Lp and Lr", kC10x15, 36, 60, 1, Limit::LateralTorsionalBuckling, 513.3143,
     35.5165, 131.734},
    // MC 10 x 6.5 at Fy 50: c = 4.9 * sqrt(0.133 / 2.76) = 1.07564; Lp =
    // 11.1052, Lr = 35.3255; Lb 48 beyond: Lb/rts = 132.231, Fcr = pi^2 * 29000
    // / 17485.1 * sqrt(1 + 0.078 * 4.57434e-4 * 17485.1) = 20.8534; * 4.59.
    {"channel beyond Lr", kMC10x6, 50, 48, 1, Limit::LateralTorsionalBuckling, 95.7169, 11.1052,
     35.3255},
    // M 12.5 x 11.6, h/tw 74.8 within 90.55 at Fy 50.
    {"a slender-looking web within the limit", kM12x11, 50, 0, 1, Limit::Yielding, 750, 28.2717,
     80.4084},
};

TEST(AiscFlexure, EachLimitStateAndEachRangeOfLb) {
  for (const FlexureCase& c : kFlexure) {
    SCOPED_TRACE(c.what);
    AiscFlexure result;
    ASSERT_TRUE(aiscFlexure(properties(c.shape), c.Fy, c.Lb, c.Cb, result));
    EXPECT_EQ(result.limit, c.limit);
    EXPECT_EQ(result.outside, OutsideReason::None);
    EXPECT_NEAR(result.Mn, c.Mn, c.Mn * 1e-6);
    EXPECT_NEAR(result.allowable, c.Mn / 1.67, c.Mn * 1e-6);
    EXPECT_NEAR(result.design, 0.90 * c.Mn, c.Mn * 1e-6);
    EXPECT_NEAR(result.Lp, c.Lp, 5e-4);
    EXPECT_NEAR(result.Lr, c.Lr, 5e-3);
  }
}

TEST(AiscFlexure, SlenderPartsAreOutsideTheCheck) {
  struct Case {
    const char* what;
    ShapeRow shape;
    double Fy;
    OutsideReason outside;
  };
  // At Fy 50: lambda_rf = 24.0832, the web limit 3.76 * 24.0832 = 90.553.
  const Case cases[] = {
      {"flange at the limit", with(kW18x50, &ShapeRow::bfOver2tf, 24.08f), 50, OutsideReason::None},
      {"slender flange", with(kW18x50, &ShapeRow::bfOver2tf, 24.09f), 50,
       OutsideReason::SlenderFlange},
      {"web at the limit", with(kW18x50, &ShapeRow::hOverTw, 90.55f), 50, OutsideReason::None},
      {"web beyond", with(kW18x50, &ShapeRow::hOverTw, 90.56f), 50, OutsideReason::NoncompactWeb},
      // M 12.5 x 11.6 at Fy 100: 3.76 * sqrt(290) = 64.03 < 74.8.
      {"a rolled web at a high Fy", kM12x11, 100, OutsideReason::NoncompactWeb},
      // A channel's flange is bf/tf: 2.6 / 0.1 = 26 > 24.0832.
      {"slender channel flange", with(kC10x15, &ShapeRow::tf, 0.1f), 50,
       OutsideReason::SlenderFlange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiscFlexure result;
    ASSERT_TRUE(aiscFlexure(properties(c.shape), c.Fy, 0, 1, result));
    EXPECT_EQ(result.outside, c.outside);
    if (c.outside == OutsideReason::None) {
      EXPECT_NE(result.limit, Limit::OutsideCheck);
      EXPECT_GT(result.allowable, 0);
    } else {
      EXPECT_EQ(result.limit, Limit::OutsideCheck);
      EXPECT_EQ(result.Mn, 0);
      EXPECT_EQ(result.allowable, 0);
      EXPECT_EQ(result.design, 0);
      EXPECT_GT(result.Mp, 0);  // still shown
    }
  }
}

// At the flange limit lambda = 24.08: Mn = 5050 - 1938.5 * (24.08 - 9.15161)
// / 14.93158 = 3111.72, just above 0.7 Fy Sx.
TEST(AiscFlexure, FlangeAtItsLimitNearlyAtFirstYield) {
  AiscFlexure result;
  ASSERT_TRUE(
      aiscFlexure(properties(with(kW18x50, &ShapeRow::bfOver2tf, 24.08f)), 50, 0, 1, result));
  EXPECT_EQ(result.limit, Limit::FlangeLocalBuckling);
  EXPECT_NEAR(result.Mn, 3111.5 + 1938.5 * (24.08318916 - 24.08) / 14.93158, 0.01);
}

TEST(AiscFlexure, RefusesWhatHasNoStrength) {
  const struct {
    const char* what;
    ShapeRow shape;
    double Fy, Lb, Cb;
  } cases[] = {
      {"zero Fy", kW18x50, 0, 0, 1},
      {"negative Fy", kW18x50, -50, 0, 1},
      {"negative Lb", kW18x50, 50, -1, 1},
      {"infinite Lb", kW18x50, 50, INFINITY, 1},
      {"zero Cb", kW18x50, 50, 140, 0},
      {"not-a-number Cb", kW18x50, 50, 140, NAN},
      {"channel without warping constant", with(kC10x15, &ShapeRow::Cw, 0), 50, 60, 1},
      {"no plastic modulus", with(kW18x50, &ShapeRow::Zx, 0), 50, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AiscFlexure result;
    EXPECT_FALSE(aiscFlexure(properties(c.shape), c.Fy, c.Lb, c.Cb, result));
  }
}

// Fy such that 2.24 sqrt(29000 / Fy) is exactly 56, and one a little above.
const double kAtWebLimit = std::nextafter(46.4, 100.0);
const double kPastWebLimit = 46.400000000000027;
const ShapeRow kWeb56 = with(kW16x26, &ShapeRow::hOverTw, 56);

// Omega_v and phi_v go together: 1.50 with 1.00, 1.67 with 0.90.
TEST(AiscShear, OmegaPhiAndWebCoefficient) {
  struct Case {
    const char* what;
    ShapeRow shape;
    double Fy;
    double omega, phi, Cv1, Vn;
  };
  const Case cases[] = {
      // h/tw 50.1 <= 2.24 * 24.0832 = 53.946: 0.6 * 50 * 23.7 * 0.43 = 305.73.
      {"rolled I-shape", kW24x62, 50, 1.50, 1.00, 1, 305.73},
      // At the limit and just beyond it: 2.24 * 24.0832 = 53.9464.
      {"web at 2.24 sqrt(E/Fy)", with(kW24x62, &ShapeRow::hOverTw, 53.94f), 50, 1.50, 1.00, 1,
       305.73},
      {"web just beyond", with(kW24x62, &ShapeRow::hOverTw, 53.95f), 50, 1.67, 0.90, 1, 305.73},
      // h/tw 56.8 > 53.946 but <= 1.10 * sqrt(5.34 * 580) = 61.2177:
      // 0.6 * 50 * 15.7 * 0.25 = 117.75.
      {"a web that takes 1.67", kW16x26, 50, 1.67, 0.90, 1, 117.75},
      // h/tw 74.8: Cv1 = 61.2177 / 74.8 = 0.818419; 58.125 * 0.818419 = 47.5706.
      {"a web that buckles first", kM12x11, 50, 1.67, 0.90, 0.818419, 47.5706},
      // A channel takes 1.67 whatever its web: 0.6 * 36 * 10 * 0.24 = 51.84.
      {"channel", kC10x15, 36, 1.67, 0.90, 1, 51.84},
      // h/tw 59.8 <= 61.2177.
      {"channel with a slender web", kMC10x6, 50, 1.67, 0.90, 1, 0.6 * 50 * 10 * 0.152},
      // At Fy 36 the W 16 x 26 web takes 1.50: 56.8 <= 2.24 * 28.3823 = 63.58.
      {"the same web at a lower Fy", kW16x26, 36, 1.50, 1.00, 1, 0.6 * 36 * 15.7 * 0.25},
      // h/tw 56 against 2.24 sqrt(29000 / Fy), which is 56 at Fy 46.4: the
      // Fy one step above 46.4 gives exactly 56.0 in double precision, four
      // steps above just less; 1.10 sqrt(5.34 * 625) = 63.55 keeps Cv1 1.
      {"h/tw exactly at 2.24 sqrt(E/Fy)", kWeb56, kAtWebLimit, 1.50, 1.00, 1,
       0.6 * kAtWebLimit * 15.7 * 0.25},
      {"h/tw just above it", kWeb56, kPastWebLimit, 1.67, 0.90, 1,
       0.6 * kPastWebLimit * 15.7 * 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AiscShear result;
    ASSERT_TRUE(aiscShear(properties(c.shape), c.Fy, result));
    EXPECT_EQ(result.omega, c.omega);
    EXPECT_EQ(result.phi, c.phi);
    EXPECT_NEAR(result.Cv1, c.Cv1, 1e-6);
    EXPECT_NEAR(result.Vn, c.Vn, c.Vn * 1e-6);
    EXPECT_NEAR(result.allowable, c.Vn / c.omega, c.Vn * 1e-6);
    EXPECT_NEAR(result.design, c.phi * c.Vn, c.Vn * 1e-6);
    EXPECT_EQ(availableShear(result, DesignBasis::Asd), result.allowable);
    EXPECT_EQ(availableShear(result, DesignBasis::Lrfd), result.design);
  }
  AiscShear result;
  EXPECT_FALSE(aiscShear(properties(kW24x62), 0, result));
  EXPECT_FALSE(aiscShear(properties(kW24x62), -50, result));
  EXPECT_FALSE(aiscShear(properties(with(kW24x62, &ShapeRow::tw, 0)), 50, result));
}

TEST(AiscTexts, NameEachLimitStateAndReason) {
  EXPECT_EQ(flexureLimitText(Limit::Yielding), "yielding");
  EXPECT_EQ(flexureLimitText(Limit::LateralTorsionalBuckling), "lateral-torsional buckling");
  EXPECT_EQ(flexureLimitText(Limit::FlangeLocalBuckling), "flange local buckling");
  EXPECT_EQ(flexureLimitText(Limit::OutsideCheck), "outside this check");
  EXPECT_EQ(outsideReasonText(OutsideReason::None), "");
  EXPECT_EQ(outsideReasonText(OutsideReason::SlenderFlange), "slender flange");
  EXPECT_EQ(outsideReasonText(OutsideReason::NoncompactWeb), "web h/tw above 3.76 sqrt(E/Fy)");
}

}  // namespace
}  // namespace torva
