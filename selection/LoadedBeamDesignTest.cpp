// The design of a beam of the user's choice on the shipped tables, against
// values worked by hand: pattern live load through the design (the case
// each check names, the live deflection of one span loaded), the bottom
// flange over an interior support braced at the supports alone, the tips
// of a beam overhanging both supports, and a beam refused by the model.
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
