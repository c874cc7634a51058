/*
 * Checks the deflection limits from the bottom up: one limit, the ratio and its text, the split of
 * a beam into parts, and then the whole check on solved beams. The split is tested on solutions
 * put together by hand, the whole check on beams that solveBeam has solved, with expected
 * deflections from closed formulas or an outside calculation. Most tests run a table of cases,
 * each traced by its name so that a failure says which row it came from.
 */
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
  // The rows cover both sides of the limit, the limit itself, the sign of the deflection and the
  // doubled length of an overhang. In the last cantilever row 0.7 in exceeds 120 / 180 = 0.6667
  // in, and its ratio 120 / 0.7 = 171.4 falls short of 180 to match.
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
      // No deflection passes any limit with a ratio a spreadsheet reads.
      {"no deflection", 240, false, 360, 0, 240, 240.0 / 360, kNoDeflectionRatio, true},
      {"no deflection, of a load typed -0", 240, false, 360, -0.0, 240, 240.0 / 360,
       kNoDeflectionRatio, true},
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
  // Zero and negative values fail the greater-than-zero tests. The infinite N passes those and is
  // refused only by the test for finite values, as are the two deflections.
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
    // Set beforehand, so that the check below proves that a refused call resets the limit and does
    // not merely leave a fresh one untouched.
    limit.passes = true;
    EXPECT_FALSE(deflectionLimit(b.length, false, b.N, b.deflection, limit));
    EXPECT_FALSE(limit.passes);
    EXPECT_EQ(limit.allowed, 0);
  }
}

TEST(SpanRatio, FiniteForEveryDeflection) {
  const struct {
    const char* what;
    // The cap is reached where |deflection| x 1e300 is no more than the length. For a length of 1
    // that is a deflection of 1e-300; the row just above it is still divided and gives a little
    // under 1e300. 240 / 1e-320 would overflow a double, so it has to take the cap.
    double length, deflection, ratio;
  } cases[] = {
      {"down", 240, 0.5, 480},
      {"up, by its size", 240, -0.5, 480},
      {"zero", 240, 0, kNoDeflectionRatio},
      {"zero with a sign", 240, -0.0, kNoDeflectionRatio},
      {"too small to divide by", 240, 1e-320, kNoDeflectionRatio},
      {"just above the cap's deflection", 1, 1.0000001e-300, 1 / 1.0000001e-300},
      {"at the cap's deflection", 1, 1e-300, kNoDeflectionRatio},
      {"no length", 0, 0.5, 0},
      {"a deflection that is no number", 240, NAN, 0},
      {"an infinite deflection", 240, INFINITY, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double ratio = spanRatio(c.length, c.deflection);
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_DOUBLE_EQ(ratio, c.ratio);
  }
}

TEST(DeflectionRatioText, RoundedDownAndBounded) {
  // The order of the tests in deflectionRatioText decides the odd rows: infinity is at or above
  // the cap and shows "none" before anything is rounded, while NAN fails that comparison and is
  // caught by the next one as "L/0". 0.5 gets the same text by plain rounding down.
  const std::pair<double, const char*> cases[] = {
      {480, "L/480"},
      {359.999, "L/359"},        // just short of L/360 does not show as meeting it
      {360.0 - 1e-13, "L/360"},  // the rounding of 240 / (240 / 360)
      {0.5, "L/0"},
      {99999.9, "L/99999"},
      {100000, "L/>99999"},
      {1e299, "L/>99999"},
      {kNoDeflectionRatio, "none"},
      {INFINITY, "none"},
      {NAN, "L/0"},
      {-1, "L/0"},
  };
  for (const auto& [ratio, text] : cases) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(deflectionRatioText(ratio), text);
  }
  // A deflection equal to span/N shows "L/N" for any span.
  for (double span : {1.0, 7.0, 240.0, 333.3, 1e5}) {
    // span / (span / N) can come out a bit below N, and rounding that down would show N - 1. The
    // margin in deflectionRatioText has to absorb this for each pair. The limit passes exactly,
    // since allowed is the same division as the deflection given here.
    for (double N : {180.0, 240.0, 360.0, 1000.0}) {
      DeflectionLimit limit;
      ASSERT_TRUE(deflectionLimit(span, false, N, span / N, limit));
      EXPECT_TRUE(limit.passes);
      EXPECT_EQ(deflectionRatioText(limit.ratio), "L/" + std::to_string(static_cast<int>(N)));
    }
  }
}

// Makes a solution with nothing but a length and reactions, which is all that beamParts reads.
// List the supports in order of x, as beamParts does not sort them.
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
  // A cantilever has a single support, so the loop over neighbouring supports adds nothing and its
  // one part comes from an end: fixed at 0, from the stretch after the last support; fixed at 120,
  // from the stretch before the first. A support right at an end of the beam must not add an
  // overhang of no length.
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
    // Stops the case here on a wrong count, as the loop below indexes both lists.
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].x0, c.parts[i].x0);
      EXPECT_EQ(parts[i].x1, c.parts[i].x1);
      EXPECT_EQ(parts[i].overhang, c.parts[i].overhang);
    }
  }
}

// Solves a beam for the tests below. A failed solve is recorded with its message but does not stop
// the test, because the fatal ASSERT macros cannot be used in a function that returns a value.
BeamSolution solved(const BeamDefinition& beam, double EI) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, EI, solution, message)) << message;
  return solution;
}

TEST(CheckDeflectionLimits, EachPartAgainstItsOwnLimit) {
  using K = SupportKind;
  // Simple span 240 in, w = 0.1, EI = 29000 * 100: 5 w L^4 / (384 EI) =
  // 1.65888e9 / 1.1136e9 = 1.489655 in at midspan.
  const BeamDefinition span{240, {{0, K::Pinned}, {240, K::Pinned}}, {}, {}, {{0, 240, 0.1, 0.1}}};
  // Cantilever 120 in, 1 kip at the tip: P L^3 / (3 EI) = 1728000 / 8.7e6 = 0.198621 in.
  const BeamDefinition cantilever{120, {{0, K::Fixed}}, {{120, 1}}, {}, {}};
  // Load type 24, l = 240, a = 60, w = 0.1, EI = 30000 * 100 (beam_oracle.py
  // with --ix 100): 1.224856 in down at 117.15 in the span; the tip rises
  // w a (4 a^2 l - l^3 + 3 a^3) / (24 EI) = 6 * -9720000 / 7.2e7 = -0.81 in.
  const BeamDefinition overhang{
      300, {{0, K::Pinned}, {240, K::Pinned}}, {}, {}, {{0, 300, 0.1, 0.1}}};
  // What one part should give: the deflection is signed and already multiplied by the scale, and
  // allowed is written as the length for the limit over N, so that a doubled cantilever length can
  // be seen in the row.
  struct Part {
    double x, deflection, allowed;
    bool passes;
    const char* ratio;
  };
  const struct {
    const char* what;
    BeamSolution solution;
    double N, scale;
    std::vector<Part> parts;
    std::size_t governing;
    bool passes;
  } cases[] = {
      {"span beyond L/360",
       solved(span, 2.9e6),
       360,
       1,
       {{120, 1.489655, 240.0 / 360, false, "L/161"}},
       0,
       false},
      // The live share 0.4: 0.595862, 240 / 0.595862 = 402.78.
      {"its live share within",
       solved(span, 2.9e6),
       360,
       0.4,
       {{120, 0.595862, 240.0 / 360, true, "L/402"}},
       0,
       true},
      // On twice its length: 240 / 0.198621 = 1208.3.
      {"cantilever",
       solved(cantilever, 2.9e6),
       360,
       1,
       {{120, 0.198621, 240.0 / 360, true, "L/1208"}},
       0,
       true},
      {"cantilever beyond",
       solved(cantilever, 2.9e6),
       1500,
       1,
       {{120, 0.198621, 240.0 / 1500, false, "L/1208"}},
       0,
       false},
      // The span passes 240 / 180 = 1.333 (L/195); the overhang, limited on
      // 120 in, does not: 0.81 > 0.667 (L/148), and governs.
      {"overhang",
       solved(overhang, 3.0e6),
       180,
       1,
       {{117.15, 1.224856, 240.0 / 180, true, "L/195"}, {300, -0.81, 120.0 / 180, false, "L/148"}},
       1,
       false},
  };
  // The solutions come from solved() while the table is built, so a beam that fails to solve is
  // reported before the first case is traced.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeflectionCheck check;
    std::string message;
    ASSERT_TRUE(checkDeflectionLimits(c.solution, c.N, c.scale, check, message)) << message;
    ASSERT_EQ(check.parts.size(), c.parts.size());
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
      SCOPED_TRACE(i);
      const PartDeflection& part = check.parts[i];
      // The expected place is rounded to hundredths of an inch (117.15) and the deflections to six
      // decimals, hence the two tolerances.
      EXPECT_NEAR(part.x, c.parts[i].x, 0.01);
      EXPECT_NEAR(part.limit.deflection, c.parts[i].deflection, 1e-6);
      EXPECT_DOUBLE_EQ(part.limit.allowed, c.parts[i].allowed);
      EXPECT_EQ(part.limit.passes, c.parts[i].passes);
      EXPECT_EQ(deflectionRatioText(part.limit.ratio), c.parts[i].ratio);
    }
    // Utilisation decides, not the size of the deflection: on the overhang beam the tip has 0.81 /
    // 0.6667 = 1.215 against 1.224856 / 1.3333 = 0.919 in the span, so part 1 governs although it
    // moves less.
    EXPECT_EQ(check.governing, c.governing);
    EXPECT_EQ(check.passes, c.passes);
  }
}

// Two equal spans of 240 in, 0.1 kip/in on both, EI = 29000 * 100: each
// span deflects the same, w L^4 / (185 EI) = 0.6196 in at 0.4215 L from
// its outer support; of the two parts of the same utilisation the first
// governs.
TEST(CheckDeflectionLimits, OfTwoPartsOfTheSameDeflectionTheFirstGoverns) {
  using K = SupportKind;
  const BeamDefinition twoSpans{
      480, {{0, K::Pinned}, {240, K::Pinned}, {480, K::Pinned}}, {}, {}, {{0, 480, 0.1, 0.1}}};
  DeflectionCheck check;
  std::string message;
  ASSERT_TRUE(checkDeflectionLimits(solved(twoSpans, 2.9e6), 360, 1, check, message)) << message;
  ASSERT_EQ(check.parts.size(), 2u);
  EXPECT_NEAR(check.parts[0].limit.deflection, 0.6196, 1e-4);
  EXPECT_NEAR(check.parts[0].x, 0.4215 * 240, 0.05);
  // The second span mirrors the first about the middle support, so its largest deflection lies
  // 101.16 in from the right end, at 378.84.
  EXPECT_NEAR(check.parts[1].x, 480 - 0.4215 * 240, 0.05);
  EXPECT_NEAR(check.parts[1].limit.deflection, check.parts[0].limit.deflection, 1e-12);
  // The two deflections may differ in their last bits. A plain comparison could then name the
  // second part; the margin of governsOver keeps the first.
  EXPECT_EQ(check.governing, 0u);
}

TEST(CheckDeflectionLimits, RefusesWhatCannotBeChecked) {
  const BeamDefinition span{
      240, {{0, SupportKind::Pinned}, {240, SupportKind::Pinned}}, {}, {}, {{0, 240, 0.1, 0.1}}};
  const BeamSolution solution = solved(span, 2.9e6);
  // The messages are compared whole, so a change of wording in checkDeflectionLimits has to be
  // made here too. The last row is a solution without reactions, which gives no parts; its N and
  // scale are valid because those are tested first.
  const struct {
    const char* what;
    BeamSolution solution;
    double N, scale;
    const char* message;
  } cases[] = {
      {"zero N", solution, 0, 1, "the deflection limit span/N needs N greater than zero"},
      {"infinite N", solution, INFINITY, 1,
       "the deflection limit span/N needs N greater than zero"},
      {"negative share", solution, 360, -0.5, "the share of the loads must be zero or more"},
      {"no beam", BeamSolution{}, 360, 1,
       "the beam has no support that holds it up - no span to take a limit on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeflectionCheck check;
    // Set beforehand to show that a refusal clears an earlier pass.
    check.passes = true;
    std::string message;
    EXPECT_FALSE(checkDeflectionLimits(c.solution, c.N, c.scale, check, message));
    EXPECT_EQ(message, c.message);
    EXPECT_FALSE(check.passes);
    EXPECT_TRUE(check.parts.empty());
  }
}

}  // namespace
}  // namespace torva
