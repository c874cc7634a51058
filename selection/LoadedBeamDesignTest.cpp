// The design of a beam of the user's choice on the shipped tables, against
// values worked by hand: pattern live load through the design (the case
// each check names, the live deflection of one span loaded), the bottom
// flange over an interior support braced at the supports alone (its Cb
// with the top flange braced), the tips of a beam overhanging both
// supports, and a beam refused by the model.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ShippedTable.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/BeamDesign.h"

namespace torva {
namespace {

using enum SupportKind;
using enum LoadShape;
using enum LoadSource;

class LoadedBeamDesign : public testing::Test {
 protected:
  static BeamDesign design(const LoadedBeam& beam, const DesignCriteria& criteria, float Fy = 50) {
    lead = Problem{};
    lead.loadType = 0;
    lead.Fy = Fy;
    BeamToDesign toDesign{{&lead, 1}};
    toDesign.beam = &beam;
    return designBeam(toDesign, {&table, &properties}, criteria);
  }
  static const CriteriaRow& chosen(const BeamDesign& d) { return d.criteriaRows.passing.front(); }

  static inline Problem lead;
  static inline const BeamTable& table = shippedTable();
  static inline const SectionTable& properties = shippedProperties();
};

// Two equal spans of 240 in under 0.1 kip/in over both.
LoadedBeam twoSpans(std::optional<LoadSource> source) {
  LoadedBeam beam;
  beam.length = 480;
  beam.supports = {{0, Pinned}, {240, Pinned}, {480, Pinned}};
  beam.loads = {{Uniform, 0, 480, 0.1, 0.1, {source, 1}}};
  return beam;
}

// Without criteria the classic search takes the largest moment and shear
// of any case: over the middle support w l^2 / 8 = 720 kip-in and 0.625 w
// l = 15 kips beside it, with pattern live load as without (both spans
// loaded give both); Sx req = 720 / 33 = 21.82 in^3 at Fy 50.
TEST_F(LoadedBeamDesign, ClassicSearchOfTwoSpans) {
  for (const std::optional<LoadSource> source : {std::optional<LoadSource>{}, std::optional(L)}) {
    const BeamDesign d = design(twoSpans(source), {});
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    EXPECT_FLOAT_EQ(d.loads.Mmax, 720.0f);
    EXPECT_FLOAT_EQ(d.loads.Vmax, 15.0f);
    EXPECT_NEAR(d.loads.Sxreq, 720 / (0.66 * 50), 1e-4);
  }
}

// Live load over both spans, braced at the supports and every 2 ft, live
// limit span/360: the live deflection is that of one span loaded alone,
// 0.0091506 w l^4 / EI at 0.4724 l from the end (both spans loaded give
// 0.0054), and the support moment that of both loaded.
TEST_F(LoadedBeamDesign, PatternLiveLoadGovernsTheSpanDeflection) {
  LoadedBeam beam = twoSpans(L);
  beam.braces = std::vector<double>{};
  DesignCriteria criteria{.liveLimit = 360, .unbraced = 2};
  const BeamDesign d = design(beam, criteria);
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  const CriteriaRow& row = chosen(d);
  const BeamRecord& section = readBeamRecord(table, row.tableRow);
  const CheckResult& live = checkOf(row.evaluation, CheckKind::LiveDeflection);
  const double l = 240, w = 0.1;
  EXPECT_NEAR(live.demand, 0.009150556075 * w * l * l * l * l / (kChecksE * section.Ix), 1e-7);
  EXPECT_DOUBLE_EQ(live.capacity, l / 360);
  EXPECT_EQ(live.combination, "L with L on span 1");
  const CheckResult& bending = checkOf(row.evaluation, CheckKind::Bending);
  EXPECT_NEAR(row.evaluation.bending.M, w * l * l / 8, 1e-9);
  EXPECT_EQ(bending.combination, "D + L with L on every span");
  EXPECT_EQ(checkOf(row.evaluation, CheckKind::Shear).combination, "D + L with L on every span");
  // The combinations of D and L, the last the 0.75L of D + 0.75L + 0.75S
  // without a roof load.
  ASSERT_EQ(row.evaluation.cases.size(), 3u);
  EXPECT_EQ(row.evaluation.cases[0].name, "D");
  EXPECT_NEAR(row.evaluation.cases[0].M, 0, 1e-12);
  EXPECT_EQ(row.evaluation.cases[1].name, "D + L");
  EXPECT_NEAR(row.evaluation.cases[1].M, 720, 1e-9);
  EXPECT_NEAR(row.evaluation.cases[1].V, 15, 1e-9);
  EXPECT_EQ(row.evaluation.cases[2].name, "D + 0.75L");
  EXPECT_NEAR(row.evaluation.cases[2].M, 540, 1e-9);
}

// Braced throughout, a beam with an interior support has its bottom flange
// braced at the supports alone. Two equal spans of 240 in, 0.1 kip/in on
// the left one (load type 29): R1 = 7 w l / 16 = 10.5 kips, the support
// moment w l^2 / 16 = 360 kip-in, and the right span hogs throughout, 360
// to 0. Each span is a length of 240 in = 20 ft of the bottom flange, Cb
// 1.75 (M1/M2 = 0) by the classic rule; by AISC 360 the right span 12.5
// 360 / (2.5 360 + 3 270 + 4 180 + 3 90) = 1.6667, the left span, whose
// hogging is all near its end, 12.5 / 2.5 = 5. The top flange, braced
// throughout, carries the span moment (7/16)^2 / 2 w l^2 = 551.25 at Lb 0.
TEST_F(LoadedBeamDesign, BottomFlangeOverAnInteriorSupport) {
  LoadedBeam beam;
  beam.length = 480;
  beam.supports = {{0, Pinned}, {240, Pinned}, {480, Pinned}};
  beam.loads = {{Uniform, 0, 240, 0.1, 0.1, {}}};
  Problem row;
  row.loadType = 29;
  row.Fy = 36;
  row.l = 240;
  row.w = 0.1f;
  for (const DesignMethod method : {DesignMethod::Classic, DesignMethod::Aisc360}) {
    const DesignCriteria criteria{.method = method, .totalLimit = 180};
    const BeamDesign d = design(beam, criteria, 36);
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    const SectionEvaluation& e = chosen(d).evaluation;
    const BeamDesign byType = designBeam(beamOf(row), {&table, &properties}, criteria);
    EXPECT_EQ(chosen(byType).tableRow, chosen(d).tableRow) << "the load type is the same beam";
    if (method == DesignMethod::Classic) {
      // S 10 x 25.4 carries the span moment braced throughout; the channel
      // just lighter fails on the bottom flange: Fb = 12,000 Cb Af / (Lb d)
      // for a channel, below 0.60 Fy here.
      EXPECT_EQ(std::string(trimmedDesignation(chosen(d).section)), "S 10 x 25.4");
      EXPECT_DOUBLE_EQ(e.bending.Lb, 0);
      EXPECT_NEAR(e.bending.M, 551.25, 1e-9);
      ASSERT_FALSE(d.criteriaRows.passedOver.empty());
      const CriteriaRow& channel = d.criteriaRows.passedOver.front();
      EXPECT_EQ(std::string(trimmedDesignation(channel.section)), "C 12 x 25");
      const ClassicBendingDetail& b = channel.evaluation.bending;
      EXPECT_DOUBLE_EQ(b.Lb, 240);
      EXPECT_DOUBLE_EQ(b.Cb, 1.75);
      EXPECT_NEAR(b.M, 360, 1e-9);
      const BeamRecord& c = readBeamRecord(table, channel.tableRow);
      const double Fb = 12000.0 * 1.75 * (double{c.bf} * c.tf) / (240 * double{c.d});
      EXPECT_NEAR(checkOf(channel.evaluation, CheckKind::Bending).utilisation, 360 / c.Sx / Fb,
                  1e-9);
    } else {
      // W 14 x 22 on the right span's bottom flange; C 12 x 20.7, the
      // choice with the bottom flange braced throughout, fails there.
      EXPECT_EQ(std::string(trimmedDesignation(chosen(d).section)), "W 14 x 22");
      bool channelFails = false;
      for (const CriteriaRow& lighter : d.criteriaRows.passedOver) {
        if (std::string(trimmedDesignation(lighter.section)) != "C 12 x 20.7") continue;
        channelFails = lighter.evaluation.bending.Lb == 240 &&
                       !checkOf(lighter.evaluation, CheckKind::Bending).passes;
      }
      EXPECT_TRUE(channelFails);
      const AiscSectionCheck& check = e.aisc->check;
      ASSERT_EQ(check.segments.size(), 2u);
      EXPECT_NEAR(check.segments[0].Cb, 5.0, 1e-12);
      EXPECT_NEAR(check.segments[1].Cb, 12.5 * 360 / 2700, 1e-12);
      EXPECT_NEAR(check.segments[0].Ma, 360, 1e-9);
      EXPECT_NEAR(check.segments[1].Ma, 360, 1e-9);
    }
  }
  // With bracing given, the braces hold both flanges.
  const BeamDesign braced = design(beam, {.totalLimit = 180, .unbraced = 20}, 36);
  EXPECT_DOUBLE_EQ(chosen(braced).evaluation.bending.Lb, 240);
}

// Overhangs of 60 in at both ends of a span of 240 in, braced throughout
// (the top flange): 0.1 kip/in over the whole beam and 5 kips at each tip.
// The span hogs 5 60 + 0.1 60^2 / 2 = 480 kip-in at each support and sags
// 0.1 240^2 / 8 - 480 = 240 at its middle; its bottom flange, braced at the
// supports alone, is in compression over 51 in at each end. Cb of the top
// flange braced, 3 - 2/3 - 8/3 240 / (-960) = 3.0, not the 5.0 of F1-1 on
// the hogging moments alone (12.5 480 / (2.5 480), the quarter points
// sagging). W 10 x 17 (Lb 240 in > Lr, rts 1.04, J 0.156, ho 9.77, Sx
// 16.2): Fcr = 3.0 pi^2 E / (240 / 1.04)^2 sqrt(1 + 0.078 J / (Sx ho)
// (240 / 1.04)^2) = 36.40 ksi, Mn / Omega = 36.40 16.2 / 1.67 = 353.02 <
// 480; with Cb 5.0 it reached Mp / Omega = 559.88 and was chosen. By
// source (L at the tips) the span also carries D alone, 540 kip-in at Lb 0.
TEST_F(LoadedBeamDesign, BottomFlangeOfASpanBetweenOverhangs) {
  struct Case {
    const char* what;
    std::optional<LoadSource> tips, load;
    const char* chosen;
    double Mn;  // of the chosen section's span length, Mn / Omega, kip-in
  };
  // C 12 x 20.7 (a channel, c = ho / 2 sqrt(Iy / Cw)) at Cb 3.0: 537.71;
  // W 8 x 18 at Cb 3.0: 508.98, its overhangs 495.33 at Lb 60, Cb 1.0.
  const Case cases[] = {
      {"loads as they stand", {}, {}, "W 8 x 18", 508.98},
      {"by source", L, D, "C 12 x 20.7", 537.71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedBeam beam;
    beam.length = 360;
    beam.supports = {{60, Pinned}, {300, Pinned}};
    beam.loads = {{Uniform, 0, 360, 0.1, 0.1, {c.load, 1}},
                  {Point, 0, 0, 5, 0, {c.tips, 1}},
                  {Point, 360, 0, 5, 0, {c.tips, 1}}};
    const BeamDesign d = design(beam, {.method = DesignMethod::Aisc360, .rejected = 20});
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    EXPECT_EQ(std::string(trimmedDesignation(chosen(d).section)), c.chosen);
    const auto span = [](const CriteriaRow& row) {
      for (const AiscSegmentCheck& s : row.evaluation.aisc->check.segments) {
        if (s.Lb == 240) return s;
      }
      ADD_FAILURE() << "no length of 240 in";
      return AiscSegmentCheck{};
    };
    const AiscSegmentCheck inside = span(chosen(d));
    EXPECT_NEAR(inside.Cb, 3.0, 1e-9);
    EXPECT_NEAR(inside.Ma, 480, 1e-9);
    EXPECT_NEAR(availableFlexure(inside.flexure, DesignBasis::Asd), c.Mn, 0.005);
    bool lighterFails = false;
    for (const CriteriaRow& lighter : d.criteriaRows.passedOver) {
      if (std::string(trimmedDesignation(lighter.section)) != "W 10 x 17") continue;
      const AiscSegmentCheck outside = span(lighter);
      EXPECT_NEAR(outside.Cb, 3.0, 1e-9);
      EXPECT_NEAR(availableFlexure(outside.flexure, DesignBasis::Asd), 353.02, 0.005);
      lighterFails = outside.ratio > 1;
    }
    EXPECT_TRUE(lighterFails) << "W 10 x 17 fails on the span's bottom flange";
  }
}

// A span of 480 in and an overhang of 180, 0.02 kip/in dead and 0.1 live
// over the whole beam, Fy 36, braced at 117.1875 and 234.4 in. With L on
// the span alone R1 = (0.12 480 240 - 0.02 180^2 / 2) / 480 = 28.125 and
// the span sags 28.125 234.4 - 0.06 234.4^2 = 3295.90 kip-in at the brace,
// the largest of any case, while the support holds only the dead load's
// 324 of the overhang: the length from the brace to the support, Lb =
// 245.6 in, is in reverse curvature 324 / 3295.9, Cb = 1.75 + 1.05 0.0983
// + 0.3 0.0983^2 = 1.8561. L on the overhang hogs the support 1944, but
// with the span's 2504 at the brace; the two ends of different cases made
// Cb 2.3. W 24 x 68 (d/Af 23.7 / (8.97 0.585) = 4.5165): Fb = 12,000
// 1.8561 / (245.6 4.5165) = 20.08 ksi (above F1-6's 18.67), fb = 3295.9 /
// 154 = 21.40: 1.066; at Cb 2.3 it reached 0.60 Fy and was chosen.
TEST_F(LoadedBeamDesign, ClassicCbOfALengthFromTheCaseOfItsLargestMoment) {
  LoadedBeam beam;
  beam.length = 660;
  beam.supports = {{0, Pinned}, {480, Pinned}};
  beam.loads = {{Uniform, 0, 660, 0.02, 0.02, {D, 1}}, {Uniform, 0, 660, 0.1, 0.1, {L, 1}}};
  beam.braces = std::vector<double>{117.1875, 234.4};
  const BeamDesign d = design(beam, {.totalLimit = 100, .rejected = 20}, 36);
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  EXPECT_NE(std::string(trimmedDesignation(chosen(d).section)), "W 24 x 68");
  const double r = 324 / 3295.9;
  const double Cb = 1.75 + 1.05 * r + 0.3 * r * r;
  bool seen = false;
  for (const CriteriaRow& lighter : d.criteriaRows.passedOver) {
    if (std::string(trimmedDesignation(lighter.section)) != "W 24 x 68") continue;
    seen = true;
    const ClassicBendingDetail& b = lighter.evaluation.bending;
    EXPECT_NEAR(b.Lb, 245.6, 1e-4);
    EXPECT_NEAR(b.Cb, Cb, 1e-4);
    EXPECT_NEAR(b.M, 3295.90, 0.005);
    const BeamRecord& w = readBeamRecord(table, lighter.tableRow);
    const double Fb = 12000 * Cb * (double{w.bf} * w.tf) / (245.6 * double{w.d});
    EXPECT_NEAR(Fb, 20.08, 0.005);
    EXPECT_NEAR(checkOf(lighter.evaluation, CheckKind::Bending).utilisation, 3295.9 / w.Sx / Fb,
                1e-4);
  }
  EXPECT_TRUE(seen) << "W 24 x 68 passed over";
}

// A simple span of 240 in between supports 60 in from each end, braced at
// the supports alone: each overhang is a length that ends at a free end,
// Cb 1.0, and the span between takes its Cb from its moments.
TEST_F(LoadedBeamDesign, EachTipOfOverhangsBracedAtTheSupportsAlone) {
  LoadedBeam beam;
  beam.length = 360;
  beam.supports = {{60, Pinned}, {300, Pinned}};
  beam.loads = {
      {Point, 0, 0, 5, 0, {}}, {Point, 360, 0, 5, 0, {}}, {Uniform, 0, 360, 0.05, 0.05, {}}};
  beam.braces = std::vector<double>{};
  const BeamDesign d = design(beam, {.method = DesignMethod::Aisc360});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  const AiscSectionCheck& check = chosen(d).evaluation.aisc->check;
  ASSERT_EQ(check.segments.size(), 3u);
  EXPECT_TRUE(check.segments[0].cantilever);
  EXPECT_DOUBLE_EQ(check.segments[0].Cb, 1.0);
  EXPECT_DOUBLE_EQ(check.segments[0].Lb, 60);
  EXPECT_FALSE(check.segments[1].cantilever);
  EXPECT_TRUE(check.segments[2].cantilever);
  EXPECT_DOUBLE_EQ(check.segments[2].Cb, 1.0);
  // The span's moment is the tips' 5 60 + 0.05 60^2 / 2 = 390 hogging at
  // each support, less 0.05 240^2 / 8 = 360 at mid-span: -30; Cb from them.
  EXPECT_NEAR(check.segments[0].Ma, 390, 1e-9);
  EXPECT_NEAR(check.segments[1].Ma, 390, 1e-9);
}

}  // namespace
}  // namespace torva
