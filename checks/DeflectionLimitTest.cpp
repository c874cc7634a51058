#include <gtest/gtest.h>

#include <cmath>

#include "checks/DeflectionLimit.h"

namespace torva {
namespace {

TEST(DeflectionLimit, SpanOverN) {
  struct Case {
    const char* what;
    double length;
    bool overhang;
    double N, deflection;
    double limitLength, allowed, ratio;
    bool passes;
  };
  const Case cases[] = {
      // 240 / 360 = 0.6667 in allowed; 240 / 0.5 = 480.
      {"span within its limit", 240, false, 360, 0.5, 240, 240.0 / 360, 480, true},
      // 240 / 0.75 = 320 < 360.
      {"span beyond its limit", 240, false, 360, 0.75, 240, 240.0 / 360, 320, false},
      {"upward deflection by its size", 240, false, 360, -0.75, 240, 240.0 / 360, 320, false},
      // At the limit exactly: 240 / 240 = 1 in.
      {"at the limit", 240, false, 240, 1, 240, 1, 240, true},
      // A cantilever of 60 in takes the limit on 120 in: 120 / 180 = 0.6667.
      // 0.5 in passes (120 / 0.5 = 240), though 60 / 0.5 = 120 < 180.
      {"cantilever on twice its length", 60, true, 180, 0.5, 120, 120.0 / 180, 240, true},
      {"cantilever beyond", 60, true, 180, 0.7, 120, 120.0 / 180, 120 / 0.7, false},
      {"no deflection", 240, false, 360, 0, 240, 240.0 / 360, INFINITY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeflectionLimit limit;
    ASSERT_TRUE(deflectionLimit(c.length, c.overhang, c.N, c.deflection, limit));
    EXPECT_DOUBLE_EQ(limit.limitLength, c.limitLength);
    EXPECT_DOUBLE_EQ(limit.allowed, c.allowed);
    EXPECT_DOUBLE_EQ(limit.deflection, c.deflection);
    EXPECT_DOUBLE_EQ(limit.ratio, c.ratio);
    EXPECT_EQ(limit.passes, c.passes);
  }
}

TEST(DeflectionLimit, RefusesLimitsThatMeanNothing) {
  struct Bad {
    const char* what;
    double length, N, deflection;
  };
  const Bad bad[] = {
      {"zero length", 0, 360, 0.5},
      {"negative length", -240, 360, 0.5},
      {"zero N", 240, 0, 0.5},
      {"negative N", 240, -360, 0.5},
      {"infinite N", 240, INFINITY, 0.5},
      {"infinite deflection", 240, 360, INFINITY},
      {"no number", 240, 360, NAN},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    DeflectionLimit limit;
    limit.passes = true;
    EXPECT_FALSE(deflectionLimit(b.length, false, b.N, b.deflection, limit));
    EXPECT_FALSE(limit.passes);
    EXPECT_EQ(limit.allowed, 0);
  }
}

TEST(DeflectionRatioText, RoundedDownAndBounded) {
  const std::pair<double, const char*> cases[] = {
      {480, "L/480"},
      {359.999, "L/359"},        // just short of L/360 does not show as meeting it
      {360.0 - 1e-13, "L/360"},  // the rounding of 240 / (240 / 360)
      {0.5, "L/0"},
      {99999.9, "L/99999"},
      {100000, "L/>99999"},
      {1e300, "L/>99999"},
      {INFINITY, "L/>99999"},
  };
  for (const auto& [ratio, text] : cases) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(deflectionRatioText(ratio), text);
  }
  // A deflection equal to span/N shows "L/N" for any span.
  for (double span : {1.0, 7.0, 240.0, 333.3, 1e5}) {
    for (double N : {180.0, 240.0, 360.0, 1000.0}) {
      DeflectionLimit limit;
      ASSERT_TRUE(deflectionLimit(span, false, N, span / N, limit));
      EXPECT_TRUE(limit.passes);
      EXPECT_EQ(deflectionRatioText(limit.ratio), "L/" + std::to_string(static_cast<int>(N)));
    }
  }
}

BeamSolution supportedAt(double length, std::vector<BeamSupport> supports) {
  BeamSolution solution;
  solution.length = length;
  for (const BeamSupport& support : supports) solution.reactions.push_back({support, 0, 0});
  return solution;
}

TEST(BeamParts, SpansBetweenSupportsOverhangsBeyond) {
  using K = SupportKind;
  struct Case {
    const char* what;
    BeamSolution solution;
    std::vector<BeamPart> parts;
  };
  const Case cases[] = {
      {"simple span", supportedAt(240, {{0, K::Pinned}, {240, K::Pinned}}), {{0, 240, false}}},
      {"cantilever", supportedAt(120, {{0, K::Fixed}}), {{0, 120, true}}},
      {"cantilever fixed at the right", supportedAt(120, {{120, K::Fixed}}), {{0, 120, true}}},
      {"overhang on the right",
       supportedAt(300, {{0, K::Pinned}, {240, K::Pinned}}),
       {{0, 240, false}, {240, 300, true}}},
      {"overhangs both ends",
       supportedAt(300, {{30, K::Pinned}, {270, K::Pinned}}),
       {{0, 30, true}, {30, 270, false}, {270, 300, true}}},
      {"two spans",
       supportedAt(480, {{0, K::Pinned}, {240, K::Pinned}, {480, K::Fixed}}),
       {{0, 240, false}, {240, 480, false}}},
      // Fixed at 0 and guided at 120: half of a fixed-ended span of 240,
      // so twice its length is the right length for the limit.
      {"a guided end deflects",
       supportedAt(120, {{0, K::Fixed}, {120, K::Guided}}),
       {{0, 120, true}}},
      {"no support", supportedAt(120, {}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BeamPart> parts = beamParts(c.solution);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].x0, c.parts[i].x0);
      EXPECT_EQ(parts[i].x1, c.parts[i].x1);
      EXPECT_EQ(parts[i].overhang, c.parts[i].overhang);
    }
  }
}

}  // namespace
}  // namespace torva
