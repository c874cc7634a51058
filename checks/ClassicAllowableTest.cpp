#include <gtest/gtest.h>

#include <cmath>

#include "checks/ClassicAllowable.h"

namespace torva {
namespace {

using Rule = ClassicBending;

BeamRecord section(const char* name, float d, float bf, float tf, float tw) {
  return BeamRecord{' ', sectionField(name), d, bf, tf, tw, 0, 0};
}

// The sections of the cases, dimensions as in data/sections.csv.
const BeamRecord kW18x50 = section("W 18 x 50", 18, 7.5f, 0.57f, 0.355f);
const BeamRecord kW24x55 = section("W 24 x 55", 23.6f, 7.01f, 0.505f, 0.395f);
const BeamRecord kW6x15 = section("W 6 x 15", 5.99f, 5.99f, 0.26f, 0.23f);
const BeamRecord kM12x11 = section("M 12.5 x 11.6", 12.5f, 3.5f, 0.211f, 0.155f);
const BeamRecord kC10x15 = section("C 10 x 15.3", 10, 2.6f, 0.436f, 0.24f);
const BeamRecord kW10Like = section("W 10 x 15", 10, 2.6f, 0.436f, 0.24f);  // C 10's dimensions
// A deep channel with a narrow flange (not a rolled shape), and the same
// dimensions as an I-shape: there the Lb/rT rule gives more than d/Af.
const BeamRecord kDeepChannel = section("MC 20 x 17", 20, 3, 0.5f, 0.3f);
const BeamRecord kDeepI = section("W 20 x 17", 20, 3, 0.5f, 0.3f);
// Sections whose compactness limits are exact in single precision: flange
// (0.5 / 8 * 130)^2 = 66.015625 and (0.5 / 8 * 190)^2 = 141.015625, web
// (0.25 / 12 * 640)^2 = 177.78; and web (0.5 / 32 * 640)^2 = 100 with the
// flange (0.5 / 4 * 130)^2 = 264.06.
const BeamRecord kFlangeEdges = section("W 12 x 30", 12, 8, 0.5f, 0.25f);
const BeamRecord kWebEdge = section("W 32 x 20", 32, 4, 0.5f, 0.5f);

// The next yield strength above a limit, in the single precision of the limits.
double justAbove(float limit) { return static_cast<double>(std::nextafter(limit, 1000.0f)); }

// W 18 x 50 at Fy 36: Lc = min(76 * 7.5 / 6 = 95.0, 20000 * 7.5 * 0.57 / (36 * 18) = 131.94)
// = 95.0 in; hw = (18 - 1.14) / 6 = 2.81, I = (0.57 * 7.5^3 + 2.81 * 0.355^3) / 12 = 20.0495,
// A = 4.275 + 0.99755 = 5.27255, rT = 1.95003; d/Af = 18 / 4.275 = 4.21053.
// At Cb 1 the Lb/rT limits are sqrt(102000 / 36) = 53.229 and sqrt(510000 / 36) = 119.024.
struct AllowableCase {
  const char* what;
  const BeamRecord& section;
  double Fy, Lb, Cb;
  double Fb;
  Rule rule;
  double Lc;  // in
};

const AllowableCase kCases[] = {
    // 0.66 * 36 = 23.76.
    {"compact, braced throughout", kW18x50, 36, 0, 1, 23.76, Rule::Compact, 95.0},
    {"compact, Lb equal to Lc", kW18x50, 36, 95, 1, 23.76, Rule::Compact, 95.0},
    // Lb/rT = 96 / 1.95003 = 49.23 < 53.229: 0.60 * 36 = 21.6.
    {"just past Lc, Lb/rT short", kW18x50, 36, 96, 1, 21.6, Rule::UnbracedCap, 95.0},
    // Lb/rT = 61.54: (2/3 - 36 * 61.54^2 / 1530000) * 36 = 20.79, but
    // 12000 / (120 * 4.21053) = 23.75 is larger and capped at 21.6.
    {"d/Af above 0.60 Fy is capped", kW18x50, 36, 120, 1, 21.6, Rule::UnbracedCap, 95.0},
    // Lb/rT = 102.562: (2/3 - 36 * 10519.05 / 1530000) * 36 = 15.0898 beats
    // 12000 / (200 * 4.21053) = 14.25.
    {"Lb/rT inelastic", kW18x50, 36, 200, 1, 15.08975, Rule::InelasticBuckling, 95.0},
    // Lb/rT = 153.84 > 119.02: 170000 / 153.84^2 = 7.1827 loses to
    // 12000 / (300 * 4.21053) = 9.5.
    {"d/Af beats Lb/rT elastic", kW18x50, 36, 300, 1, 9.5, Rule::FlangeAreaBuckling, 95.0},
    // Cb 1.75: limits 70.415 and 157.454, Lb/rT 153.84 inelastic:
    // (2/3 - 36 * 23667.85 / (1530000 * 1.75)) * 36 = 12.544; d/Af 9.5 * 1.75 = 16.625.
    {"Cb raises the buckling stress", kW18x50, 36, 300, 1.75, 16.625, Rule::FlangeAreaBuckling,
     95.0},
    // W 24 x 55 at Fy 36: Lc = min(76 * 7.01 / 6 = 88.79, 20000 * 7.01 * 0.505 / (36 * 23.6)
    // = 83.335); rT = 1.69925, d/Af = 23.6 / 3.54005 = 6.66657. Lb 240: Lb/rT = 141.239,
    // 170000 / 141.239^2 = 8.52199 beats 12000 / (240 * 6.66657) = 7.50011.
    {"Lb/rT elastic", kW24x55, 36, 240, 1, 8.52199, Rule::ElasticBuckling, 83.3345},
    // Lb 400: 170000 / 235.398^2 = 3.0679 loses to 12000 / (400 * 6.66657) = 4.50006.
    {"elastic loses to d/Af further out", kW24x55, 36, 400, 1, 4.50006, Rule::FlangeAreaBuckling,
     83.3345},
    // W 6 x 15 at Fy 36: bf/2tf = 11.519 between 65/6 = 10.83 and 95/6 = 15.83:
    // 36 * (0.79 - 0.002 * 11.519 * 6) = 23.4637. Lc = 76 * 5.99 / 6 = 75.873.
    {"partially compact flange", kW6x15, 36, 0, 1, 23.46369, Rule::PartiallyCompactFlange, 75.8733},
    // At Fy 70, 95 / sqrt(70) = 11.355 < 11.519: 0.60 * 70 = 42.
    // Lc = min(76 * 5.99 / 8.3666 = 54.41, 20000 * 0.26 / 70 = 74.29).
    {"non-compact flange", kW6x15, 70, 0, 1, 42, Rule::Noncompact, 54.4116},
    // M 12.5 x 11.6 at Fy 65: d/tw = 80.65 > 640 / sqrt(65) = 79.38, so the
    // partially compact flange (bf/2tf = 8.294, 8.06 < 8.294 <= 11.78) does
    // not count: 0.60 * 65 = 39. Lc = 76 * 3.5 / 8.0623 = 32.99 or
    // 20000 / (16.9262 * 65) = 18.178.
    {"non-compact web", kM12x11, 65, 0, 1, 39, Rule::Noncompact, 18.1785},
    // At Fy 50 the web (d/tw <= 90.5) and flange (<= 9.19) are compact: 33.
    {"the same shape compact at Fy 50", kM12x11, 50, 0, 1, 33, Rule::Compact, 23.632},
    // C 10 x 15.3 keeps Lc = 20000 * 2.6 * 0.436 / (36 * 10) = 62.978; an
    // I-shape of its dimensions has Lc = 76 * 2.6 / 6 = 32.933.
    {"channel within its Lc", kC10x15, 36, 34, 1, 23.76, Rule::Compact, 62.9778},
    {"its dimensions as an I-shape", kW10Like, 36, 34, 1, 21.6, Rule::UnbracedCap, 32.9333},
    // d/Af = 10 / 1.1336 = 8.82145: 12000 / (70 * 8.82145) = 19.4331.
    {"channel past Lc", kC10x15, 36, 70, 1, 19.43314, Rule::FlangeAreaBuckling, 62.9778},
    // 20 x 3 x 0.5 x 0.3: d/Af = 13.333, Lc 41.667 (channel) or 38.0 (I).
    // rT: hw = 19 / 6, I = (0.5 * 27 + 3.1667 * 0.027) / 12 = 1.13213, A = 2.45, rT = 0.67977;
    // Lb 60: Lb/rT = 88.265, (2/3 - 36 * 88.265^2 / 1530000) * 36 = 17.4009; d/Af gives
    // 12000 / (60 * 13.333) = 15.0, which the channel takes alone.
    {"channel takes d/Af alone", kDeepChannel, 36, 60, 1, 15.0, Rule::FlangeAreaBuckling, 41.6667},
    {"an I-shape takes the larger", kDeepI, 36, 60, 1, 17.40085, Rule::InelasticBuckling, 38.0},
    // Each compactness limit from both sides, braced throughout. At each the
    // two rules give nearly the same Fb; the rule named tells them apart.
    // Fy 66.015625: 0.66 Fy = 43.5703; Lc = 76 * 8 / 8.125 = 74.8308.
    {"flange limit equal to Fy", kFlangeEdges, 66.015625, 0, 1, 43.57031, Rule::Compact, 74.8308},
    {"flange limit just below Fy", kFlangeEdges, justAbove(66.015625f), 0, 1, 43.57032,
     Rule::PartiallyCompactFlange, 74.8308},
    // Fy 141.015625: 141.015625 * (0.79 - 0.002 * 8 * 11.875) = 84.6094;
    // Lc = 20000 * 8 * 0.5 / (141.015625 * 12) = 47.2758.
    {"partial flange limit equal to Fy", kFlangeEdges, 141.015625, 0, 1, 84.60938,
     Rule::PartiallyCompactFlange, 47.2758},
    {"partial flange limit just below Fy", kFlangeEdges, justAbove(141.015625f), 0, 1, 84.60938,
     Rule::Noncompact, 47.2758},
    // Fy 100: 0.66 Fy = 66, 0.60 Fy = 60; Lc = 20000 * 4 * 0.5 / (100 * 32) = 12.5.
    {"web limit equal to Fy", kWebEdge, 100, 0, 1, 66, Rule::Compact, 12.5},
    {"web limit just below Fy", kWebEdge, justAbove(100.0f), 0, 1, 60, Rule::Noncompact, 12.5},
};

TEST(ClassicAllowableStress, EachRuleOfTheAllowableStress) {
  for (const AllowableCase& c : kCases) {
    SCOPED_TRACE(c.what);
    ClassicAllowableStress result;
    ASSERT_TRUE(classicAllowableStress(c.section, c.Fy, c.Lb, c.Cb, result));
    EXPECT_NEAR(result.Fb, c.Fb, 5e-5);
    EXPECT_EQ(result.rule, c.rule);
    EXPECT_NEAR(result.Lc, c.Lc, 5e-4);
    // The same from the section's constants, worked out once for its lengths.
    ClassicAllowableStress byConstants;
    ASSERT_TRUE(
        classicAllowableStress(classicSectionBending(c.section, c.Fy), c.Lb, c.Cb, byConstants));
    EXPECT_EQ(byConstants.Fb, result.Fb);
    EXPECT_EQ(byConstants.rule, result.rule);
    EXPECT_EQ(byConstants.Lc, result.Lc);
    EXPECT_EQ(byConstants.rT, result.rT);
    EXPECT_EQ(byConstants.slenderness, result.slenderness);
    EXPECT_EQ(byConstants.dOverAf, result.dOverAf);
  }
}

TEST(ClassicAllowableStress, ReportsTheQuantitiesOfTheRules) {
  ClassicAllowableStress result;
  ASSERT_TRUE(classicAllowableStress(kW18x50, 36, 200, 1, result));
  EXPECT_NEAR(result.rT, 1.95003, 5e-6);
  EXPECT_NEAR(result.slenderness, 102.5624, 5e-4);
  EXPECT_NEAR(result.dOverAf, 4.210526, 5e-6);
  // A channel has no rT.
  ASSERT_TRUE(classicAllowableStress(kC10x15, 36, 70, 1, result));
  EXPECT_EQ(result.rT, 0);
  EXPECT_EQ(result.slenderness, 0);
  EXPECT_NEAR(result.dOverAf, 8.821454, 5e-6);
}

TEST(ClassicAllowableStress, RefusesWhatHasNoAllowableStress) {
  struct Bad {
    const char* what;
    BeamRecord section;
    double Fy, Lb, Cb;
  };
  const Bad bad[] = {
      {"zero Fy", kW18x50, 0, 0, 1},
      {"negative Fy", kW18x50, -36, 0, 1},
      {"negative Lb", kW18x50, 36, -1, 1},
      {"infinite Lb", kW18x50, 36, INFINITY, 1},
      {"not-a-number Lb", kW18x50, 36, NAN, 1},
      {"zero Cb", kW18x50, 36, 200, 0},
      {"zero flange width", section("W 18 x 50", 18, 0, 0.57f, 0.355f), 36, 200, 1},
      {"zero depth", section("W 18 x 50", 0, 7.5f, 0.57f, 0.355f), 36, 200, 1},
      {"negative web", section("W 18 x 50", 18, 7.5f, 0.57f, -0.355f), 36, 0, 1},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    ClassicAllowableStress result;
    EXPECT_FALSE(classicAllowableStress(b.section, b.Fy, b.Lb, b.Cb, result));
    EXPECT_FALSE(
        classicAllowableStress(classicSectionBending(b.section, b.Fy), b.Lb, b.Cb, result));
  }
}

TEST(CompressionFlangeRadius, FlangeAndAThirdOfTheCompressionWeb) {
  // W 18 x 50 as above: 1.95003 (the 1989 manual tabulates 1.94 for its
  // slightly smaller dimensions 17.99 x 7.495). A flange alone (tw 0):
  // bf / sqrt(12) = 7.5 / 3.4641 = 2.16506.
  EXPECT_NEAR(compressionFlangeRadius(18, 7.5, 0.57, 0.355), 1.95003, 5e-6);
  EXPECT_NEAR(compressionFlangeRadius(18, 7.5, 0.57, 0), 2.16506, 5e-6);
  EXPECT_TRUE(std::isnan(compressionFlangeRadius(18, 0, 0.57, 0)));
}

TEST(ClassicBendingText, NamesEachRule) {
  const std::pair<Rule, std::string_view> texts[] = {
      {Rule::Compact, "compact, 0.66 Fy"},
      {Rule::PartiallyCompactFlange, "partially compact flange"},
      {Rule::Noncompact, "non-compact, 0.60 Fy"},
      {Rule::UnbracedCap, "Lb > Lc, 0.60 Fy"},
      {Rule::InelasticBuckling, "Lb > Lc, Lb/rT inelastic"},
      {Rule::ElasticBuckling, "Lb > Lc, Lb/rT elastic"},
      {Rule::FlangeAreaBuckling, "Lb > Lc, d/Af"},
  };
  for (const auto& [rule, text] : texts) EXPECT_EQ(classicBendingText(rule), text);
}

TEST(RequiredSectionModulus, MomentOverAllowableStress) {
  EXPECT_DOUBLE_EQ(requiredSectionModulus(1800, 21.6), 83.333333333333333);
  EXPECT_DOUBLE_EQ(requiredSectionModulus(-1800, 21.6), -83.333333333333333);
}

}  // namespace
}  // namespace torva
