// The rules of the load quantities: what each load type takes, the line
// that names a broken rule, the rounding allowed on sums, and the exact
// beam showing that the formulas miss the beam where the rules refuse.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "ProblemSamples.h"
#include "analysis/BeamModel.h"
#include "analysis/LoadRules.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"

namespace torva {
namespace {

using enum Quantity;

const LoadType& entry(int number) { return *findLoadType(number); }

// Each quantity asked with its bound: + greater than zero, 0 zero or more,
// ~ either sign; then how the distances meet the span.
struct Rules {
  int loadType;
  // Symbols in the order asked, each followed by its mark. The mark is the last character, so w10
  // is w1 with mark 0, and M1~ is M1 of either sign.
  const char* bounds;
  Geometry geometry;
};

// A changed bound, order or geometry in a load type's entry fails against this table, so the two
// must be changed together.
const Rules kRules[] = {
    {1, "l+ w0", Geometry::None},
    {2, "l+ W0", Geometry::None},
    {3, "l+ W0", Geometry::None},
    {4, "l+ w0 a0 b+ c0", Geometry::ThreeMakeSpan},
    {5, "l+ w0 a+", Geometry::InsideSpan},
    {6, "l+ w10 w20 a+ b0 c+", Geometry::ThreeMakeSpan},
    {7, "l+ P0", Geometry::None},
    {8, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {9, "l+ P0 a0", Geometry::WithinHalfSpan},
    {10, "l+ P0 a0 b0", Geometry::LoadsInOrder},
    {11, "l+ P10 P20 a0 b0", Geometry::LoadsInOrder},
    {12, "l+ w0", Geometry::None},
    {13, "l+ P0", Geometry::None},
    {14, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {15, "l+ w0", Geometry::None},
    {16, "l+ P0", Geometry::None},
    {17, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {18, "l+ W0", Geometry::None},
    {19, "l+ w0", Geometry::None},
    {20, "l+ w0 M~", Geometry::None},
    {21, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {22, "l+ P0", Geometry::None},
    {23, "l+ P0 M~", Geometry::None},
    {24, "l+ w0 a+", Geometry::None},
    {25, "l+ w0 a+", Geometry::None},
    {26, "l+ P0 a+", Geometry::None},
    {27, "l+ w0 a+", Geometry::None},
    {28, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {29, "l+ w0", Geometry::None},
    {30, "l+ P0", Geometry::None},
    {31, "l+ P0 a0 b0", Geometry::TwoMakeSpan},
    {32, "l+ w0 M1~ M2~", Geometry::None},
    {33, "l+ P0 M10 M20", Geometry::None},
};

// Rebuilds the notation of kRules from an entry. Load type 5 asks l above zero, w from zero and a
// above zero, which gives "l+ w0 a+". The order of asked is kept, so the comparison covers it too;
// that matters because loadRuleFault reports the first broken bound in that order.
std::string boundsOf(const LoadType& type) {
  std::string text;
  for (const AskedQuantity& asked : type.asked) {
    if (!text.empty()) text += ' ';
    text += quantitySymbol(asked.quantity);
    text += asked.bound == Bound::Positive ? '+' : asked.bound == Bound::NotNegative ? '0' : '~';
  }
  return text;
}

TEST(LoadRules, WhatEachLoadTypeTakes) {
  for (const Rules& rules : kRules) {
    SCOPED_TRACE(testing::Message() << "load type " << rules.loadType);
    EXPECT_EQ(boundsOf(entry(rules.loadType)), rules.bounds);
    EXPECT_EQ(entry(rules.loadType).geometry, rules.geometry);
  }
}

struct BoundCase {
  int loadType;
  Quantity quantity;
  float value;
  const char* fault;
};

// Zero and the values next to it show where each bound lies: -1e-30f is refused for w though 0 is
// taken, and 1e-30f is already a span. The same a = 0 is a plain distance in load type 8, a loaded
// length in 5 and an overhang in 24, so the first is accepted and the other two get different
// lines. M1 and M2 may be negative in 32 but not in 33.
const BoundCase kBoundCases[] = {
    {1, l, 0, "The span must be greater than zero."},
    {1, l, -240, "The span must be greater than zero."},
    {1, l, 1e-30f, ""},
    {1, w, -0.1f, "The load w is entered as its magnitude - it must not be negative."},
    {1, w, -1e-30f, "The load w is entered as its magnitude - it must not be negative."},
    {1, w, 0, ""},
    {1, w, 0.1f, ""},
    {6, w1, -1, "The load w1 is entered as its magnitude - it must not be negative."},
    {2, W, -10, "The load W is entered as its magnitude - it must not be negative."},
    {11, P2, -5, "The load P2 is entered as its magnitude - it must not be negative."},
    {8, a, -80, "The distance a must not be negative."},
    {8, a, 0, ""},
    {4, c, -1, "The distance c must not be negative."},
    {4, b, 0, "The loaded length b must be longer than zero."},
    {5, a, 0, "The loaded length a must be longer than zero."},
    {6, c, -60, "The loaded length c must be longer than zero."},
    {24, a, 0, "The overhang a must be longer than zero."},
    {27, a, -60, "The overhang a must be longer than zero."},
    {27, a, 60, ""},
    {33, M1, -200, "End moment M1 must not be negative: this load case takes tension at the top."},
    {33, M2, -1e-30f,
     "End moment M2 must not be negative: this load case takes tension at the top."},
    {33, M2, 0, ""},
    {32, M1, -600, ""},
    {32, M2, -3e38f, ""},
    {20, M, -500, ""},
    {23, M, 500, ""},
};

const AskedQuantity& askedOf(const LoadType& type, Quantity q) {
  for (const AskedQuantity& asked : type.asked) {
    if (asked.quantity == q) return asked;
  }
  // ADD_FAILURE marks the test failed but lets it run on, so a reference must still be returned;
  // the first item, the span in each row of kRules, serves.
  ADD_FAILURE() << "load type " << type.number << " does not ask " << quantitySymbol(q);
  return type.asked.items[0];
}

TEST(LoadRules, EachBoundNamesItsRule) {
  for (const BoundCase& c : kBoundCases) {
    const LoadType& type = entry(c.loadType);
    SCOPED_TRACE(testing::Message() << "load type " << c.loadType << ", "
                                    << quantitySymbol(c.quantity) << " = " << c.value);
    EXPECT_EQ(boundFault(type, askedOf(type, c.quantity), c.value), c.fault);
  }
}

// The rounding allowed on a sum is 1e-4 of the span: 0.024 in on 240.
struct GeometryCase {
  int loadType;
  float l, a, b, c;
  const char* fault;
};

// With l = 240 and a = 80, b = 160.02 misses by 0.02 and passes, while 160.03 misses by 0.03 and
// fails. Load type 9 compares 2a, so a may exceed half the span by only 0.012: 120.01 passes,
// 120.02 fails. The first 6.1 row needs the allowance too, since 2.4f + 3.7f summed in double is
// not exactly 6.1f. Load types 1 and 27 have no span rule, so 500 or 720 on 240 passes.
const GeometryCase kGeometryCases[] = {
    {8, 240, 80, 160, 0, ""},
    {8, 240, 80, 160.02f, 0, ""},
    {8, 240, 80, 159.98f, 0, ""},
    {8, 240, 80, 160.03f, 0, "a + b must equal the span, l = 240."},
    {8, 240, 80, 159.97f, 0, "a + b must equal the span, l = 240."},
    {8, 240, 0, 240, 0, ""},
    {21, 120, 40, 60, 0, "a + b must equal the span, l = 120."},
    {31, 6.1f, 2.4f, 3.7f, 0, ""},
    {31, 6.1f, 2.4f, 3.6f, 0, "a + b must equal the span, l = 6.1."},
    {4, 240, 60, 120, 60, ""},
    {4, 240, 60, 120, 30, "a + b + c must equal the span, l = 240."},
    {4, 240, 0, 240.02f, 0, ""},
    {6, 240, 60, 120, 60.03f, "a + b + c must equal the span, l = 240."},
    {5, 240, 240, 0, 0, ""},
    {5, 240, 240.02f, 0, 0, ""},
    {5, 240, 240.03f, 0, 0, "a must not be longer than the span, l = 240."},
    {9, 240, 120, 0, 0, ""},
    {9, 240, 120.01f, 0, 0, ""},
    {9, 240, 120.02f, 0, 0, "a must not be longer than half the span, l/2 = 120."},
    {9, 237.5f, 150, 0, 0, "a must not be longer than half the span, l/2 = 118.75."},
    {10, 240, 100, 140, 0, ""},
    {10, 240, 0, 0, 0, ""},
    {10, 240, 100, 141, 0, "a + b must not be longer than the span, l = 240."},
    {11, 1e30f, 1e30f, 1e29f, 0, "a + b must not be longer than the span, l = 1e+30."},
    {1, 240, 500, 500, 500, ""},
    {27, 240, 720, 0, 0, ""},
};

TEST(LoadRules, DistancesMeetTheSpanUpToRounding) {
  for (const GeometryCase& c : kGeometryCases) {
    SCOPED_TRACE(testing::Message() << "load type " << c.loadType << ", l " << c.l << ", a " << c.a
                                    << ", b " << c.b << ", c " << c.c);
    const Problem p{
        .loadType = static_cast<std::int16_t>(c.loadType), .l = c.l, .a = c.a, .b = c.b, .c = c.c};
    EXPECT_EQ(geometryFault(entry(c.loadType), p), c.fault);
  }
}

TEST(LoadRules, AWholeProblemGivesItsFirstBrokenRule) {
  struct Case {
    Problem problem;
    const char* fault;
  };
  // The second problem breaks three rules at once: P and a are negative, and -80 + 150 is not 240.
  // The next two mend one each, which brings out the following rule in turn. With l = 0 the span
  // is named before the distances are compared.
  const Case cases[] = {
      {{.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 160}, ""},
      {{.loadType = 8, .l = 240, .P = -10, .a = -80, .b = 150},
       "The load P is entered as its magnitude - it must not be negative."},
      {{.loadType = 8, .l = 240, .P = 10, .a = -80, .b = 150},
       "The distance a must not be negative."},
      {{.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 150},
       "a + b must equal the span, l = 240."},
      {{.loadType = 8, .l = 0, .P = 10}, "The span must be greater than zero."},
      {{.loadType = 0, .l = 240}, "The load type must be one of 1 to 33."},
      {{.loadType = 34, .l = 240}, "The load type must be one of 1 to 33."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(loadRuleFault(c.problem), c.fault);
  }
  // A problem of each load type drawn within its rules breaks none.
  ProblemSampler sampler(7);
  for (const LoadType& type : allLoadTypes()) {
    for (int sample = 0; sample < 20; ++sample) {
      EXPECT_EQ(loadRuleFault(sampler.problemOf(type)), "") << "load type " << type.number;
    }
  }
}

// Why the rules are what they are: just past each the formulas describe
// another beam than the one typed. Some fall short of it, so that a beam
// would be shown adequate that is not; others overstate it.
struct BeamOf {
  BeamExtremes extremes;
  // False when solveBeam refuses the beam; extremes then holds only defaults and must not be used.
  bool solved;
};

BeamOf exactBeam(const Problem& p) {
  BeamSolution solution;
  std::string message;
  // The 500 must match the one passed to type.deflection below, or the ratio of deflections would
  // no longer compare like with like.
  if (!solveBeam(beamModelOf(p), double{kClassicEPsi} * 500, solution, message)) return {{}, false};
  return {beamExtremes(solution), true};
}

TEST(LoadRules, PastEachRuleTheFormulasDescribeAnotherBeam) {
  struct Case {
    const char* what;
    Problem problem;
    bool deflection;    // else the moment
    // Below zero the formula falls short of the beam; 1 means twice the beam's value, 4 five
    // times.
    double difference;  // formula / beam - 1
  };
  // In load type 8, P * a * b / l gives 10 * 120 * 60 / 240 = 300, but a load at mid-span makes P
  // * l / 4 = 600, hence -0.5. In 9, P * a gives 1600 where loads at 80 and 160 make 800, hence 1.
  // The deflection of the same pair falls short instead, by about 4 percent: 160 * 70400 against
  // 80 * 147200. In 11 the formula gives 2000 where loads at 40 and 200 make 400, hence 4.
  const Case cases[] = {
      {"33: M1 = -2000 puts the bottom in tension, above M3 = 1600",
       {.loadType = 33, .l = 240, .P = 10, .M1 = -2000, .M2 = 0},
       false,
       -0.2},
      {"8: a + b = 180 of 240, the load at a = 120",
       {.loadType = 8, .l = 240, .P = 10, .a = 120, .b = 60},
       false,
       -0.5},
      {"17: a + b = 180 of 240, the load at a = 120",
       {.loadType = 17, .l = 240, .P = 10, .a = 120, .b = 60},
       false,
       -0.5},
      {"9: a = 160 is the load pair of a = 80, moment",
       {.loadType = 9, .l = 240, .P = 10, .a = 160},
       false,
       1},
      {"9: a = 160 is the load pair of a = 80, deflection",
       {.loadType = 9, .l = 240, .P = 10, .a = 160},
       true,
       160.0 * (3 * 240 * 240 - 4 * 160 * 160) / (80.0 * (3 * 240 * 240 - 4 * 80 * 80)) - 1},
      {"10: loads out of order, at 160 and 80",
       {.loadType = 10, .l = 240, .P = 10, .a = 160, .b = 160},
       false,
       1},
      {"11: loads out of order, at 200 and 40",
       {.loadType = 11, .l = 240, .P1 = 10, .P2 = 10, .a = 200, .b = 200},
       false,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(loadRuleFault(c.problem), "");
    const LoadType& type = entry(c.problem.loadType);
    const BeamOf beam = exactBeam(c.problem);
    ASSERT_TRUE(beam.solved);
    const double formula =
        c.deflection ? type.deflection(c.problem, 500) : type.design(c.problem).moment;
    const ExtremePair& exact = c.deflection ? beam.extremes.deflection : beam.extremes.moment;
    // Only the exact value loses its sign, so the solver's sign convention does not matter, while
    // a formula of the wrong sign still fails. The ratio has no units, so one tolerance serves
    // moments and deflections.
    EXPECT_NEAR(formula / std::abs(exact.largest().value) - 1, c.difference, 1e-5);
  }
  // A loaded length past the end of the span lies off the beam.
  const Problem offTheBeam{.loadType = 5, .l = 240, .w = 0.1f, .a = 300};
  EXPECT_NE(loadRuleFault(offTheBeam), "");
  EXPECT_FALSE(exactBeam(offTheBeam).solved);
  // A load entered below zero designs for a moment below zero.
  const Problem upward{.loadType = 1, .l = 240, .w = -0.1f};
  EXPECT_NE(loadRuleFault(upward), "");
  // The sign of w carries through: -0.1 * 240 * 240 / 8 = -720, a moment below the capacity of any
  // beam.
  EXPECT_LT(entry(1).design(upward).moment, 0);
}

// 32's M3 is the peak of the moment's parabola: with end moments of either
// sign it is the span's largest moment, or more when the point of zero
// shear lies beyond an end; so 32 takes either sign.
TEST(LoadRules, EndMomentsOfEitherSignStayOnTheSafeSideIn32) {
  ProblemSampler sampler(13);
  for (int sample = 0; sample < 400; ++sample) {
    Problem p = sampler.problemOf(entry(32));
    const float simple = p.w * (p.l * p.l) / 8.0f;
    // Factors up to 3 either way let M1 - M2 reach 6 simple moments. Zero shear leaves the span
    // beyond 4 of them, which is w * l * l / 2, so samples can fall on both sides of the condition
    // below.
    p.M1 = simple * sampler.between(-3, 3);
    p.M2 = simple * sampler.between(-3, 3);
    SCOPED_TRACE(testing::Message()
                 << "l " << p.l << " w " << p.w << " M1 " << p.M1 << " M2 " << p.M2);
    ASSERT_EQ(loadRuleFault(p), "");
    const BeamOf beam = exactBeam(p);
    ASSERT_TRUE(beam.solved);
    const double exact = std::abs(beam.extremes.moment.largest().value);
    const double formula = entry(32).design(p).moment;
    EXPECT_GE(formula / exact - 1, -1e-5);
    // Exact while the point of zero shear lies in the span.
    if (std::abs(double{p.M1} - p.M2) <= 0.5 * p.w * p.l * p.l) {
      // Zero shear lies (M1 - M2) / (w * l) from mid-span, so it is in the span while that is at
      // most l / 2 in size. There the peak is a real point of the beam, and the formula must not
      // overstate it either.
      EXPECT_LE(formula / exact - 1, 1e-5);
    }
  }
}

// The yield strengths of rolled steel, each end from both sides in the
// units of either system: 345 typed in English units is refused.
TEST(LoadRules, AYieldStrengthIsThatOfARolledSteelInTheUnitsInForce) {
  const std::string ksi = "The yield strength must be from 25 to 100 ksi in English units.";
  const std::string mpa = "The yield strength must be from 170 to 690 MPa in SI units.";
  struct Case {
    float Fy;
    int metric;
    std::string fault;
  };
  // Each limit is taken and the figure 0.01 beyond it refused. 36 passes in English units and
  // fails in SI, 345 the other way round, so the same figure is judged by metric. NAN fails both
  // comparisons of the range and gets the same line as a value outside it; INFINITY fails the
  // upper one.
  const Case cases[] = {
      {24.99f, 0, ksi},  {25, 0, ""},       {36, 0, ""},  {100, 0, ""},
      {100.01f, 0, ksi}, {345, 0, ksi},     {0, 0, ksi},  {-36, 0, ksi},
      {NAN, 0, ksi},     {169.99f, 1, mpa}, {170, 1, ""}, {345, 1, ""},
      {690, 1, ""},      {690.01f, 1, mpa}, {36, 1, mpa}, {INFINITY, 1, mpa},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(yieldStrengthFault(c.Fy, c.metric), c.fault) << c.Fy << " metric " << c.metric;
  }
}

}  // namespace
}  // namespace torva
