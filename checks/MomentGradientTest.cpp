#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/MomentGradient.h"

namespace torva {
namespace {

TEST(ClassicCb, FromTheEndMomentsOfTheSegment) {
  struct Case {
    const char* what;
    double Mleft, Mright;
    bool interiorExceeds;
    double Cb;
  };
  const Case cases[] = {
      // Single curvature, equal ends: M1/M2 = -1, 1.75 - 1.05 + 0.3 = 1.0.
      {"uniform moment", 100, 100, false, 1.0},
      {"uniform hogging moment", -100, -100, false, 1.0},
      // Reverse curvature, equal ends: 1.75 + 1.05 + 0.3 = 3.1, capped.
      {"equal ends, reverse curvature", 100, -100, false, 2.3},
      // M1/M2 = 0: 1.75.
      {"one end free of moment", 0, 100, false, 1.75},
      {"the other end free of moment", -100, 0, false, 1.75},
      // Single curvature, M1/M2 = -0.5: 1.75 - 0.525 + 0.075 = 1.3.
      {"half, single curvature", 100, 50, false, 1.3},
      {"half, single curvature, hogging", -50, -100, false, 1.3},
      // Reverse, M1/M2 = 0.4: 1.75 + 0.42 + 0.048 = 2.218; either order.
      {"0.4, reverse curvature", 100, -40, false, 2.218},
      {"0.4, reverse curvature, the smaller left", -40, 100, false, 2.218},
      // Single, M1/M2 = -0.4: 1.75 - 0.42 + 0.048 = 1.378.
      {"0.4, single curvature", 40, 100, false, 1.378},
      // Reverse, M1/M2 = 0.5: 1.75 + 0.525 + 0.075 = 2.35, capped.
      {"0.5, reverse curvature", 50, -100, false, 2.3},
      {"no moment at either end", 0, 0, false, 1.0},
      {"the interior exceeds both ends", 100, -40, true, 1.0},
      {"the interior exceeds, no end moments", 0, 0, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(classicCb(c.Mleft, c.Mright, c.interiorExceeds), c.Cb, 1e-12);
  }
}

// The classic Cb of the segments of a simple span under a uniform load w,
// with M(x) = w x (L - x) / 2, wL^2 = 72 so that M(L/2) = 9, M(L/3) = 8.
TEST(ClassicCb, UniformLoadOnASimpleSpan) {
  // Braced at the supports only: ends 0, the interior exceeds them.
  EXPECT_DOUBLE_EQ(classicCb(0, 0, true), 1.0);
  // Braced at midspan: each half has its largest moment at an end.
  EXPECT_DOUBLE_EQ(classicCb(0, 9, false), 1.75);
  // Braced at the third points: the middle third's midspan moment exceeds
  // its two equal ends; the outer thirds have ends 0 and 8.
  EXPECT_DOUBLE_EQ(classicCb(8, 8, true), 1.0);
  EXPECT_DOUBLE_EQ(classicCb(8, 0, false), 1.75);
}

TEST(AiscCb, FromTheMomentsAlongTheSegment) {
  struct Case {
    const char* what;
    double Mmax, MA, MB, MC;
    double Cb;
  };
  const Case cases[] = {
      {"uniform moment", 10, 10, 10, 10, 1.0},
      // Simple span, uniform load, wL^2 = 32: Mmax = MB = 4, MA = MC = 3:
      // 12.5 * 4 / (10 + 9 + 16 + 9) = 50 / 44.
      {"uniform load, braced at the supports", 4, 3, 4, 3, 50.0 / 44.0},
      // Its left half, wL^2 = 128: M(L/8) = 7, M(L/4) = 12, M(3L/8) = 15,
      // Mmax = M(L/2) = 16: 200 / (40 + 21 + 48 + 45) = 200 / 154 = 1.2987.
      {"uniform load, braced at midspan", 16, 7, 12, 15, 200.0 / 154.0},
      // Fixed ends, uniform load, wL^2 = 24: ends -2, M(L/4) = 0.25,
      // M(L/2) = 1: 25 / (5 + 0.75 + 4 + 0.75) = 2.381.
      {"uniform load, fixed ends", -2, 0.25, 1, 0.25, 25.0 / 10.5},
      // Point load at midspan: PL/4 = 4, quarter points 2: 50 / (10 + 6 + 16 + 6).
      {"point load at midspan", 4, 2, 4, 2, 50.0 / 38.0},
      // Moment falling linearly from 4 to 0: 50 / (10 + 9 + 8 + 3) = 5/3.
      {"linear to zero", 4, 3, 2, 1, 5.0 / 3.0},
      // Reverse curvature, 4 to -4: 50 / (10 + 6 + 0 + 6) = 25/11.
      {"equal ends, reverse curvature", 4, 2, 0, -2, 25.0 / 11.0},
      {"signs are ignored", -4, -2, 0, 2, 25.0 / 11.0},
      {"no moment", 0, 0, 0, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(aiscCb(c.Mmax, c.MA, c.MB, c.MC), c.Cb, 1e-12);
  }
}

// The top flange braced throughout, the bottom flange braced at the ends of
// the length: Cb = 3 - 2/3 M1/M0 - 8/3 MCL / (M0 + M1)*, worked by hand.
TEST(BottomFlangeCb, TopFlangeBracedThroughout) {
  struct Case {
    const char* what;
    double Mleft, Mright, Mmiddle;
    double Cb;
  };
  const Case cases[] = {
      {"uniform hogging", -4, -4, -4, 1.0},
      // 3 - 0 - 8/3 (-2 / -4) = 5/3, as F1-1 gives it.
      {"linear to zero", -4, 0, -2, 5.0 / 3.0},
      {"linear to zero, the other way", 0, -4, -2, 5.0 / 3.0},
      // Fixed ends under w, wL^2 = 24: ends -2, middle +1: 3 - 2/3 + 8/3 / 4 = 3.
      {"fixed ends, uniform load", -2, -2, 1, 3.0},
      // Span of two under w, wL^2 = 16: 0 and -2, middle +1: 3 + 8/3 / 2.
      {"end span of two", 0, -2, 1, 13.0 / 3.0},
      // Overhangs hog 480 at both supports, the span sags 240 between: 3.0.
      {"span between overhangs", -480, -480, 240, 3.0},
      // The far end sags: (M0 + M1)* = M0; 3 + 2/3 - 0.
      {"reverse curvature", -4, 4, 0, 11.0 / 3.0},
      // The middle hogs more than the ends: below 1 by the formula, 1.0.
      {"more hogging inside", -1, -1, -1.5, 1.0},
      {"just above 1.0", -1, -1, -1.0 + 3e-3, 1.0 + 4e-3},
      {"no end hogs", 0, 0, -1, 1.0},
      {"both ends sag", 2, 1, 3, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(bottomFlangeCb(c.Mleft, c.Mright, c.Mmiddle), c.Cb, 1e-12);
  }
}

// Beams solved by the exact model; moments by hand (M(x) of each diagram
// below), checked against beam_oracle.py for load types 12 and 24.
BeamSupport pin(double x) { return {x, SupportKind::Pinned}; }
BeamSupport fixed(double x) { return {x, SupportKind::Fixed}; }
DistributedLoad uniform(double x1, double x2, double q) { return {x1, x2, q, q}; }

BeamSolution solved(const BeamDefinition& beam) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, 3.0e6, solution, message)) << message;
  return solution;
}

// Simple span of 240 in, w = 0.1 kip/in: M(x) = 0.05 x (240 - x), 720 at midspan.
const BeamDefinition kSimpleUniform{240, {pin(0), pin(240)}, {}, {}, {uniform(0, 240, 0.1)}};
// Pinned at 0, fixed at 240 (load type 12), w = 0.1: R0 = 3wL/8 = 9,
// M(x) = 9x - 0.05x^2: 400 at 80, 405 at 90, 160 at 160, -720 at 240.
const BeamDefinition kPropped{240, {pin(0), fixed(240)}, {}, {}, {uniform(0, 240, 0.1)}};
// Fixed ends, w = 0.1: M(x) = -480 + 0.05 x (240 - x).
const BeamDefinition kFixedEnds{240, {fixed(0), fixed(240)}, {}, {}, {uniform(0, 240, 0.1)}};
// Cantilever fixed at 0, 2 kips at the tip: M(x) = -2 (120 - x).
const BeamDefinition kCantilever{120, {fixed(0)}, {{120, 2}}, {}, {}};
// Supports at 0 and 240, w = 0.1 over 300 (load type 24, a = 60):
// R0 = 11.25, M(x) = 11.25x - 0.05x^2 on the span (632.8125 at 112.5,
// -180 at 240), -0.05 (300 - x)^2 on the overhang.
const BeamDefinition kOverhang{300, {pin(0), pin(240)}, {}, {}, {uniform(0, 300, 0.1)}};
// A clockwise moment of 100 at midspan: M = -x / 2.4 left of it (-50 at
// 120), 100 - x / 2.4 right of it (+50 at 120).
const BeamDefinition kMidMoment{240, {pin(0), pin(240)}, {}, {{120, 100}}, {}};
// End moments: +100 at 0 gives M(0) = 100; +100 at 240 gives M(240) = -100
// (reverse curvature), -100 at 240 gives M(240) = 100 (uniform moment).
const BeamDefinition kReverse{240, {pin(0), pin(240)}, {}, {{0, 100}, {240, 100}}, {}};
const BeamDefinition kUniformMoment{240, {pin(0), pin(240)}, {}, {{0, 100}, {240, -100}}, {}};

struct ExpectedSegment {
  double x0, x1;
  bool cantilever;
  double Mleft, Mright, Mmax;
  bool interiorExceeds;
  double classicCb, aiscCb;
};

struct SegmentCase {
  const char* what;
  const BeamDefinition& beam;
  double spacing;
  bool tipBraced;
  std::vector<ExpectedSegment> segments;
};

const double kNone = INFINITY;

const SegmentCase kSegmentCases[] = {
    // MA = MC = 540: 9000 / (1800 + 1620 + 2880 + 1620).
    {"uniform load, braced at the supports",
     kSimpleUniform,
     kNone,
     false,
     {{0, 240, false, 0, 0, 720, true, 1.0, 9000.0 / 7920}}},
    // M(30) = 315, M(60) = 540, M(90) = 675: 9000 / (1800 + 945 + 2160 + 2025).
    {"uniform load, braced at midspan",
     kSimpleUniform,
     120,
     false,
     {{0, 120, false, 0, 720, 720, false, 1.75, 9000.0 / 6930},
      {120, 240, false, 720, 0, 720, false, 1.75, 9000.0 / 6930}}},
    // Outer thirds: M(80) = 640, M(20, 40, 60) = 220, 400, 540: 8000 / 5480.
    // Middle: 700, 720, 700 and the midspan 720 above the ends: 9000 / 8880.
    {"uniform load, braced at the third points",
     kSimpleUniform,
     80,
     false,
     {{0, 80, false, 0, 640, 640, false, 1.75, 8000.0 / 5480},
      {80, 160, false, 640, 640, 720, true, 1.0, 9000.0 / 8880},
      {160, 240, false, 640, 0, 640, false, 1.75, 8000.0 / 5480}}},
    // Braces at 100 and 200: M = 700, 400. 0..100: M(25, 50, 75) = 268.75, 475,
    // 618.75; 100..200: 718.75, 675, 568.75 and 720 at 120; 200..240: 315,
    // 220, 115.
    {"a spacing that leaves a short last segment",
     kSimpleUniform,
     100,
     false,
     {{0, 100, false, 0, 700, 700, false, 1.75, 8750.0 / 6312.5},
      {100, 200, false, 700, 400, 720, true, 1.0, 9000.0 / 8362.5},
      {200, 240, false, 400, 0, 400, false, 1.75, 5000.0 / 3170}}},
    // 0..80: 160, 280, 360 at the quarter points: 5000 / 3680. 80..160: 405
    // at 90 above 400; 400, 360, 280: 5062.5 / 4492.5. 160..240: 160 and
    // -720, reverse curvature, M1/M2 = 2/9: 1.75 + 0.23333 + 0.014815;
    // 0, -200, -440: 9000 / 3920.
    {"propped cantilever, braced at the third points",
     kPropped,
     80,
     false,
     {{0, 80, false, 0, 400, 400, false, 1.75, 5000.0 / 3680},
      {80, 160, false, 400, 160, 405, true, 1.0, 5062.5 / 4492.5},
      {160, 240, false, 160, -720, -720, false, 1.75 + 1.05 * 2 / 9 + 0.3 * 4 / 81,
       9000.0 / 3920}}},
    // Ends -480, the same sign: single curvature, M1/M2 = -1; the midspan
    // 240 is below the ends. 60, 240, 60: 6000 / 2520.
    {"fixed ends",
     kFixedEnds,
     kNone,
     false,
     {{0, 240, false, -480, -480, -480, false, 1.0, 6000.0 / 2520}}},
    // Braced at 80 (the next point, 160, is beyond the tip): 0..80 runs -240
    // to -80, single curvature, M1/M2 = -1/3: 1.75 - 0.35 + 0.03333;
    // -200, -160, -120: 3000 / 2200. The tip segment is a cantilever.
    {"cantilever braced part way",
     kCantilever,
     80,
     false,
     {{0, 80, false, -240, -80, -240, false, 1.75 - 0.35 + 0.3 / 9, 3000.0 / 2200},
      {80, 120, true, -80, 0, -80, false, 1.0, 1.0}}},
    // A free end is no brace: the grid point at the tip (2 x 60) braces
    // nothing, so 60..120 is a cantilever. 0..60 runs -240 to -120, single
    // curvature, M1/M2 = -0.5; -210, -180, -150: 3000 / 2400.
    {"cantilever, a grid point on its tip",
     kCantilever,
     60,
     false,
     {{0, 60, false, -240, -120, -240, false, 1.3, 3000.0 / 2400},
      {60, 120, true, -120, 0, -120, false, 1.0, 1.0}}},
    // Braced at the tip as the user says: 60..120 runs -120 to 0; -90, -60,
    // -30: 1500 / 900.
    {"cantilever braced at its tip",
     kCantilever,
     60,
     true,
     {{0, 60, false, -240, -120, -240, false, 1.3, 3000.0 / 2400},
      {60, 120, false, -120, 0, -120, false, 1.75, 1500.0 / 900}}},
    {"cantilever braced at its support",
     kCantilever,
     kNone,
     false,
     {{0, 120, true, -240, 0, -240, false, 1.0, 1.0}}},
    // Spacing equal to the free length, and on either side of it.
    {"cantilever, spacing equal to its length",
     kCantilever,
     120,
     false,
     {{0, 120, true, -240, 0, -240, false, 1.0, 1.0}}},
    {"cantilever, spacing above its length",
     kCantilever,
     121,
     false,
     {{0, 120, true, -240, 0, -240, false, 1.0, 1.0}}},
    // A spacing typed equal to the length but rounded apart from it (a span
    // typed in m is held in single precision) still reaches the tip: within
    // 1e-4 of the length a point is the free end.
    {"cantilever, spacing within the rounding of its length",
     kCantilever,
     120 * (1 - 0.99e-4),
     false,
     {{0, 120, true, -240, 0, -240, false, 1.0, 1.0}}},
    // A real brace 1 in from the tip: 0..119 runs -240 to -2, M1/M2 =
    // -1/120; -180.5, -121, -61.5: 3000 / 1810. The last inch is free.
    {"cantilever, spacing just below its length",
     kCantilever,
     119,
     false,
     {{0, 119, false, -240, -2, -240, false, 1.75 - 1.05 / 120 + 0.3 / 14400, 3000.0 / 1810},
      {119, 120, true, -2, 0, -2, false, 1.0, 1.0}}},
    // Tip braced: one length braced at both ends, -240 to 0; -180, -120,
    // -60: 3000 / 1800.
    {"cantilever braced at its tip, spacing equal to its length",
     kCantilever,
     120,
     true,
     {{0, 120, false, -240, 0, -240, false, 1.75, 3000.0 / 1800}}},
    {"cantilever braced at its tip and support alone",
     kCantilever,
     kNone,
     true,
     {{0, 120, false, -240, 0, -240, false, 1.75, 3000.0 / 1800}}},
    // Span: 495, 630, 405 at the quarter points:
    // 7910.15625 / (1582.03125 + 1485 + 2520 + 1215).
    {"overhang free at its end",
     kOverhang,
     kNone,
     false,
     {{0, 240, false, 0, -180, 632.8125, true, 1.0, 7910.15625 / 6802.03125},
      {240, 300, true, -180, 0, -180, false, 1.0, 1.0}}},
    // Braces at 100 and 200; the grid's 300 is the free end: M(100) = 625,
    // M(200) = 250. 0..100: 250, 437.5, 562.5 at the quarter points:
    // 7812.5 / 5750. 100..200: 632.8125 at 112.5 above both ends; 625,
    // 562.5, 437.5: 7910.15625 / 7019.53125. 200..240: 250 to -180,
    // reverse, M1/M2 = 0.72, 2.66 capped; 157.5, 55, -57.5: 3125 / 1490.
    {"overhang, a grid point on its end",
     kOverhang,
     100,
     false,
     {{0, 100, false, 0, 625, 625, false, 1.75, 7812.5 / 5750},
      {100, 200, false, 625, 250, 632.8125, true, 1.0, 7910.15625 / 7019.53125},
      {200, 240, false, 250, -180, 250, false, 2.3, 3125.0 / 1490},
      {240, 300, true, -180, 0, -180, false, 1.0, 1.0}}},
    // Braced at its end as the user says: -101.25, -45, -11.25:
    // 2250 / (450 + 303.75 + 180 + 33.75).
    {"overhang braced at its end",
     kOverhang,
     100,
     true,
     {{0, 100, false, 0, 625, 625, false, 1.75, 7812.5 / 5750},
      {100, 200, false, 625, 250, 632.8125, true, 1.0, 7910.15625 / 7019.53125},
      {200, 240, false, 250, -180, 250, false, 2.3, 3125.0 / 1490},
      {240, 300, false, -180, 0, -180, false, 1.75, 2250.0 / 967.5}}},
    // Each segment sees the moment on its own side of the jump at 120:
    // 60..120 runs -25 to -50 (single curvature, 1.3; -31.25, -37.5,
    // -43.75: 625 / 500), 120..180 runs 50 to 25.
    {"a point moment at a bracing point",
     kMidMoment,
     60,
     false,
     {{0, 60, false, 0, -25, -25, false, 1.75, 312.5 / 187.5},
      {60, 120, false, -25, -50, -50, false, 1.3, 625.0 / 500},
      {120, 180, false, 50, 25, 50, false, 1.3, 625.0 / 500},
      {180, 240, false, 25, 0, 25, false, 1.75, 312.5 / 187.5}}},
    // 100 to -100: M1/M2 = +1, capped; 50, 0, -50: 1250 / 550.
    {"end moments, reverse curvature",
     kReverse,
     kNone,
     false,
     {{0, 240, false, 100, -100, 100, false, 2.3, 1250.0 / 550}}},
    {"end moments, uniform",
     kUniformMoment,
     kNone,
     false,
     {{0, 240, false, 100, 100, 100, false, 1.0, 1.0}}},
};

TEST(UnbracedSegments, CbOfEachSegmentUnderBothRules) {
  for (const SegmentCase& c : kSegmentCases) {
    SCOPED_TRACE(c.what);
    const BeamSolution solution = solved(c.beam);
    std::vector<UnbracedSegment> segments;
    std::string message;
    ASSERT_TRUE(unbracedSegments(solution, c.spacing, c.tipBraced, segments, message)) << message;
    ASSERT_EQ(segments.size(), c.segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
      SCOPED_TRACE(i);
      const UnbracedSegment& s = segments[i];
      const ExpectedSegment& e = c.segments[i];
      EXPECT_NEAR(s.x0, e.x0, 1e-9);
      EXPECT_NEAR(s.x1, e.x1, 1e-9);
      EXPECT_NEAR(s.Lb, e.x1 - e.x0, 1e-9);
      EXPECT_EQ(s.cantilever, e.cantilever);
      EXPECT_NEAR(s.Mleft, e.Mleft, 1e-9);
      EXPECT_NEAR(s.Mright, e.Mright, 1e-9);
      EXPECT_NEAR(s.Mmax.value, e.Mmax, 1e-9);
      EXPECT_EQ(s.interiorExceeds, e.interiorExceeds);
      EXPECT_NEAR(s.classicCb, e.classicCb, 1e-9);
      EXPECT_NEAR(s.aiscCb, e.aiscCb, 1e-9);
    }
  }
}

// Where the bracing falls: the grid runs both ways from the leftmost
// support, and a point at a support (here 7 * (240 / 7)) is that support.
TEST(UnbracedSegments, BracingPointsFromTheLeftSupport) {
  const BeamDefinition bothOverhangs{300, {pin(30), pin(270)}, {}, {}, {uniform(0, 300, 0.1)}};
  const struct {
    const char* what;
    const BeamDefinition& beam;
    double spacing;
    bool tipBraced;
    std::vector<double> ends;
    std::vector<bool> cantilever;
  } cases[] = {
      {"overhangs at both ends",
       bothOverhangs,
       100,
       false,
       {0, 30, 130, 230, 270, 300},
       {true, false, false, false, true}},
      {"a grid reaching both free ends, which it does not brace",
       bothOverhangs,
       30,
       false,
       {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
       {true, false, false, false, false, false, false, false, false, true}},
      {"both free ends braced",
       bothOverhangs,
       100,
       true,
       {0, 30, 130, 230, 270, 300},
       std::vector<bool>(5, false)},
      {"a grid point a hair inside a free end is that end",
       bothOverhangs,
       30 * (1 - 1e-12),
       false,
       {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
       {true, false, false, false, false, false, false, false, false, true}},
      {"the last point at the support",
       kSimpleUniform,
       240.0 / 7,
       false,
       {0, 240.0 / 7, 480.0 / 7, 720.0 / 7, 960.0 / 7, 1200.0 / 7, 1440.0 / 7, 240},
       std::vector<bool>(7, false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UnbracedSegment> segments;
    std::string message;
    ASSERT_TRUE(unbracedSegments(solved(c.beam), c.spacing, c.tipBraced, segments, message))
        << message;
    ASSERT_EQ(segments.size() + 1, c.ends.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
      EXPECT_NEAR(segments[i].x0, c.ends[i], 1e-9) << i;
      EXPECT_NEAR(segments[i].x1, c.ends[i + 1], 1e-9) << i;
      EXPECT_EQ(segments[i].cantilever, c.cantilever[i]) << i;
    }
    EXPECT_EQ(segments.back().x1, c.beam.length);
  }
}

TEST(UnbracedSegments, RefusesBracingThatMeansNothing) {
  const BeamSolution solution = solved(kSimpleUniform);
  const struct {
    const char* what;
    double spacing;
    const char* message;
  } cases[] = {
      {"zero", 0, "the bracing spacing must be greater than zero"},
      {"negative", -12, "the bracing spacing must be greater than zero"},
      {"not a number", NAN, "the bracing spacing must be greater than zero"},
      {"too small", 240.0 / 10001,
       "a bracing spacing this small would make more than 10000 unbraced segments - give a "
       "larger spacing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UnbracedSegment> segments(1);
    std::string message;
    EXPECT_FALSE(unbracedSegments(solution, c.spacing, false, segments, message));
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(segments.empty());
  }
  std::vector<UnbracedSegment> segments;
  std::string message;
  EXPECT_TRUE(unbracedSegments(solution, 240.0 / 10000, false, segments, message)) << message;
  EXPECT_EQ(segments.size(), 10000u);
  EXPECT_FALSE(unbracedSegments(BeamSolution{}, 120, false, segments, message));
  EXPECT_EQ(message, "the beam is not solved or has no support - nothing braces it");
}

}  // namespace
}  // namespace torva
