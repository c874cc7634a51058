/*
 * Checks analyseLoads and loadsAreFinite, mostly with tables of problems run in a loop. The worked
 * examples compare moments, shears and moduli with stated figures; the other tests pin down the
 * rounding order of the modulus, the independence of one analysis from the one before it, and
 * which results count as finite. A DesignLoads carries the input beamWeight next to the results,
 * so the tests set it before an analysis wherever the weight matters.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "analysis/LoadAnalysis.h"

namespace torva {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An expected value as the worked example states it: exact (to single
// precision) when no tolerance is given, else to half a unit of the last
// digit stated. A value the example does not state is not checked.
struct Expected {
  // Not-a-number marks a value that is not stated, so an empty {} in a row skips that check, while
  // an expected zero would still be compared.
  float value = kNaN;
  float tolerance = 0;
};

void expectValue(const char* what, float actual, const Expected& expected) {
  // The mark is looked for in the expected value only. A not-a-number result against a stated
  // value still fails, since both comparisons below reject it.
  if (std::isnan(expected.value)) return;
  if (expected.tolerance == 0) {
    // EXPECT_FLOAT_EQ accepts a difference of up to four units in the last place, so a row without
    // a tolerance does not fix the order of operations. The modulus test further down does that
    // with EXPECT_EQ.
    EXPECT_FLOAT_EQ(actual, expected.value) << what;
  } else {
    EXPECT_NEAR(actual, expected.value, expected.tolerance) << what;
  }
}

struct WorkedExample {
  const char* name = "";
  Problem in{};
  float beamWeight = 0;
  // Rows fill these by position, so a skipped value needs its own {}: in "27 weight without
  // overhang" two empty pairs come before {180} and {3}, which makes them Mw and Vw rather than
  // Mmax and Vmax. Rows that give no Fy leave Sxreq unstated, because the division by Fy would not
  // yield a finite modulus.
  Expected Mmax{}, Vmax{}, Mw{}, Vw{}, Sxreq{};
};

// The worked examples of the beam diagrams, the beam's weight and the
// required section modulus.
const WorkedExample kWorkedExamples[] = {
    {"1 simple, uniform", {.loadType = 1, .l = 240, .w = 0.1f}, 0, {720}, {12}},
    {"2 increasing to one end",
     {.loadType = 2, .l = 240, .W = 10},
     0,
     {307.92f, 0.005f},
     {6.6667f, 0.00005f}},
    {"4 partial uniform",
     {.loadType = 4, .l = 240, .w = 0.1f, .a = 60, .b = 120, .c = 20},
     0,
     {320},
     {6}},
    {"5 partial at one end",
     {.loadType = 5, .l = 240, .w = 0.1f, .a = 80},
     0,
     {222.22f, 0.005f},
     {6.6667f, 0.00005f}},
    {"6 equal ends, on the boundary",
     {.loadType = 6, .l = 240, .w1 = 1, .w2 = 1, .a = 60, .b = 120, .c = 60},
     0,
     {1800},
     {60}},
    {"6 heavier left end",
     {.loadType = 6, .l = 240, .w1 = 1, .w2 = 0.5f, .a = 60, .b = 120, .c = 60},
     0,
     {1582.03f, 0.005f},
     {56.25f}},
    {"6 heavier right end",
     {.loadType = 6, .l = 240, .w1 = 0.5f, .w2 = 1, .a = 60, .b = 120, .c = 60},
     0,
     {1582.03f, 0.005f},
     {56.25f}},
    {"10 unsymmetric",
     {.loadType = 10, .l = 240, .P = 10, .a = 40, .b = 80},
     0,
     {666.67f, 0.005f},
     {11.667f, 0.0005f}},
    {"10 a equal to b", {.loadType = 10, .l = 240, .P = 10, .a = 60, .b = 60}, 0, {}, {10}},
    {"11 unequal loads",
     {.loadType = 11, .l = 240, .P1 = 10, .P2 = 20, .a = 60, .b = 40},
     0,
     {766.67f, 0.005f},
     {19.167f, 0.0005f}},
    {"14 propped, load anywhere",
     {.loadType = 14, .l = 240, .P = 10, .a = 80, .b = 160},
     0,
     {414.81f, 0.005f},
     {5.185f, 0.0005f}},
    {"17 fixed, load anywhere",
     {.loadType = 17, .l = 240, .P = 10, .a = 80, .b = 160},
     0,
     {355.56f, 0.005f},
     {7.407f, 0.0005f}},
    {"18 cantilever, increasing", {.loadType = 18, .l = 120, .W = 10}, 0, {400}, {10}},
    {"19 cantilever, uniform", {.loadType = 19, .l = 120, .w = 0.1f}, 0, {720}, {12}},
    {"20 guided, uniform; M ignored",
     {.loadType = 20, .l = 120, .w = 0.1f, .M = 500},
     0,
     {480},
     {12}},
    {"21 cantilever, load anywhere",
     {.loadType = 21, .l = 120, .P = 10, .a = 40, .b = 80},
     0,
     {800},
     {10}},
    {"21 whatever l and a", {.loadType = 21, .l = 0, .P = 10, .a = -30, .b = 80}, 0, {800}, {10}},
    {"22 cantilever, load at end", {.loadType = 22, .l = 120, .P = 10}, 0, {1200}, {10}},
    {"23 guided, load at end; M ignored",
     {.loadType = 23, .l = 120, .P = 10, .M = 500},
     0,
     {600},
     {10}},
    {"24 overhang, uniform",
     {.loadType = 24, .l = 240, .w = 0.1f, .a = 60},
     0,
     {632.81f, 0.005f},
     {12.75f}},
    {"25 uniform on overhang", {.loadType = 25, .l = 240, .w = 0.1f, .a = 60}, 0, {180}, {6}},
    {"26 load at end of overhang", {.loadType = 26, .l = 240, .P = 10, .a = 60}, 0, {600}, {10}},
    {"29 two spans, uniform", {.loadType = 29, .l = 240, .w = 0.1f}, 0, {551.25f}, {13.5f}},
    {"30 two spans, load at center", {.loadType = 30, .l = 240, .P = 10}, 0, {487.5f}, {5.9375f}},
    {"31 two spans, load anywhere",
     {.loadType = 31, .l = 240, .P = 10, .a = 80, .b = 160},
     0,
     {474.07f, 0.005f},
     {5.926f, 0.0005f}},
    {"32 end moments wl2/12 win",
     {.loadType = 32, .l = 240, .w = 0.1f, .M1 = 480, .M2 = 480},
     0,
     {480}},
    {"32 end moments",
     {.loadType = 32, .l = 240, .w = 0.1f, .M1 = 600, .M2 = 300},
     0,
     {600},
     {13.25f}},
    {"33 end moments",
     {.loadType = 33, .l = 240, .P = 10, .M1 = 200, .M2 = 100},
     0,
     {450},
     {5.4167f, 0.00005f}},
    {"weight left out has no effect",
     {.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f},
     0.025f,
     {720},
     {12},
     {},
     {},
     {30.303f, 0.0005f}},
    {"weight included",
     {.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f},
     0.025f,
     {900},
     {15},
     {180},
     {3},
     {37.879f, 0.0005f}},
    {"overhanging weight",
     {.includeWeight = 1, .loadType = 24, .l = 240, .a = 60},
     0.025f,
     {},
     {},
     {158.20f, 0.005f},
     {3.1875f}},
    {"27 weight on overhang a",
     {.includeWeight = 1, .loadType = 27, .l = 240, .a = 60},
     0.025f,
     {},
     {},
     {158.20f, 0.005f},
     {3.1875f}},
    {"29 weight over both spans: g l^2/8 over the middle support, 5/8 g l beside it",
     {.includeWeight = 1, .loadType = 29, .Fy = 36, .l = 240, .w = 0.1f},
     0.025f,
     {731.25f},
     {17.25f},
     {180},
     {3.75f},
     {30.7765f, 0.00005f}},
    {"27 weight without overhang",
     {.includeWeight = 1, .loadType = 27, .l = 240, .a = 0},
     0.025f,
     {},
     {},
     {180},
     {3}},
};

TEST(LoadAnalysis, WorkedExamples) {
  // Written into Mw and Vw before each run; if it is still there afterwards, an analysis without
  // the weight has left them alone. As a whole number of this size it is held exactly in a float,
  // so EXPECT_EQ can compare it.
  constexpr float kUntouched = -12345.0f;
  for (const WorkedExample& example : kWorkedExamples) {
    SCOPED_TRACE(example.name);
    DesignLoads loads;
    loads.beamWeight = example.beamWeight;
    loads.Mw = kUntouched;
    loads.Vw = kUntouched;
    // Traced for "weight included": the load gives 0.1 * 240^2 / 8 = 720 and the weight 0.025 *
    // 240^2 / 8 = 180, so Mmax is 900; the shears add to 12 + 3 = 15; Sxreq is 900 / 36 *
    // 1.5151515 = 37.879. The row before it has the same beamWeight but does not include it, and
    // stays at 720, 12 and 30.303.
    analyseLoads(example.in, loads);
    expectValue("Mmax", loads.Mmax, example.Mmax);
    expectValue("Vmax", loads.Vmax, example.Vmax);
    expectValue("Mw", loads.Mw, example.Mw);
    expectValue("Vw", loads.Vw, example.Vw);
    expectValue("Sxreq", loads.Sxreq, example.Sxreq);
    // The weight is the caller's input held in the same struct as the results. If it came back
    // changed, a second analysis on the same object would work with another weight.
    EXPECT_EQ(loads.beamWeight, example.beamWeight);
    if (example.in.includeWeight == 0) {
      EXPECT_EQ(loads.Mw, kUntouched);
      EXPECT_EQ(loads.Vw, kUntouched);
    }
  }
}

TEST(LoadAnalysis, RequiredModulusDividesByFyBeforeTheConstant) {
  // Mmax = 112 kip-in, Fy = 36 ksi: the quotient rounds before it is scaled,
  // and either other order of the same factors ends one unit lower.
  DesignLoads loads;
  // Load type 22 gives P * l, here 1 * 112, so Mmax is exactly 112 and the only rounding under
  // test is that of the modulus.
  analyseLoads(Problem{.loadType = 22, .Fy = 36, .l = 112, .P = 1}, loads);
  // These comparisons have to be exact: a difference of one unit in the last place is within what
  // EXPECT_FLOAT_EQ lets pass.
  EXPECT_EQ(loads.Sxreq, (112.0f / 36.0f) * 1.5151515f);
  EXPECT_NE(loads.Sxreq, 112.0f * 1.5151515f / 36.0f);
  EXPECT_NE(loads.Sxreq, 112.0f * (1.5151515f / 36.0f));
}

// Compares bit patterns, since == would call two identical not-a-number results different and
// would take 0 and -0 for the same value.
bool bitwiseEqual(const DesignLoads& x, const DesignLoads& y) {
  auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  return bits(x.Mmax) == bits(y.Mmax) && bits(x.Vmax) == bits(y.Vmax) &&
         bits(x.Sxreq) == bits(y.Sxreq) && bits(x.beamWeight) == bits(y.beamWeight) &&
         bits(x.Mw) == bits(y.Mw) && bits(x.Vw) == bits(y.Vw);
}

// Runs problem a, then b, then a again on one DesignLoads and asks for the same bits as the first
// time. A result that depended on something left by the previous run, in the struct or elsewhere,
// could show up as a difference in the third.
TEST(LoadAnalysis, RepeatedAnalysisIsIdenticalWhateverRanBetween) {
  for (std::int16_t type = 1; type <= 33; ++type) {
    SCOPED_TRACE(type);
    const Problem a{.includeWeight = 1,
                    .loadType = type,
                    .Fy = 36,
                    .l = 250,
                    .w = 0.13f,
                    .w1 = 0.21f,
                    .w2 = 0.34f,
                    .W = 11,
                    .P = 7.3f,
                    .P1 = 5.1f,
                    .P2 = 9.7f,
                    .M = 50,
                    .M1 = 310,
                    .M2 = 145,
                    .a = 70,
                    .b = 110,
                    .c = 45};
    // The run in between uses the mirrored load type: 33 for type 1, down to 1 for type 33, with
    // 17 paired with itself. It includes the weight for odd types only, so for even ones Mw and Vw
    // still hold the figures of a when b is done. The casts are needed because the arithmetic
    // yields int, which braces refuse to narrow to int16_t.
    const Problem b{.includeWeight = static_cast<std::int16_t>(type % 2),
                    .loadType = static_cast<std::int16_t>(34 - type),
                    .Fy = 50,
                    .l = 97,
                    .w = 1.7f,
                    .w1 = 2.9f,
                    .w2 = 0.6f,
                    .W = 40,
                    .P = 33,
                    .P1 = 12,
                    .P2 = 3,
                    .M = 900,
                    .M1 = -80,
                    .M2 = 700,
                    .a = 13,
                    .b = 61,
                    .c = 5};
    DesignLoads loads;
    loads.beamWeight = 0.025f;
    analyseLoads(a, loads);
    const DesignLoads first = loads;
    loads.beamWeight = 0.0831f;
    analyseLoads(b, loads);
    // The weight must be put back before the last run: it feeds Mw and Vw, and it is itself among
    // the compared bits.
    loads.beamWeight = 0.025f;
    analyseLoads(a, loads);
    EXPECT_TRUE(bitwiseEqual(loads, first));
  }
}

struct FinitenessCase {
  const char* name = "";
  Problem in{};
  // False by default, so a row that ends after its problem expects a result that is not finite.
  bool finite = false;
};

// Fy is given in all rows but the two about a zero Fy, so that elsewhere the modulus division
// cannot be what spoils the result. Those two differ in kind: with a moment of 720 the quotient is
// infinite, with a moment of zero it is 0 / 0 and so not-a-number. The rows that end in true guard
// the other way, against reporting a zero input that no governing formula divides by.
const FinitenessCase kFinitenessCases[] = {
    {"4 zero span", {.loadType = 4, .Fy = 36, .w = 0.1f, .a = 60, .b = 120, .c = 20}},
    {"4 zero w", {.loadType = 4, .Fy = 36, .l = 240, .a = 60, .b = 120, .c = 20}},
    {"5 zero span", {.loadType = 5, .Fy = 36, .w = 0.1f, .a = 80}},
    {"5 zero w", {.loadType = 5, .Fy = 36, .l = 240, .a = 80}},
    {"6 zero span", {.loadType = 6, .Fy = 36, .w1 = 1, .w2 = 0.5f, .a = 60, .b = 120, .c = 60}},
    {"6 no load at either end", {.loadType = 6, .Fy = 36, .l = 240, .a = 60, .b = 120, .c = 60}},
    {"6 zero w1, right-hand load governs",
     {.loadType = 6, .Fy = 36, .l = 240, .w2 = 0.5f, .a = 60, .b = 120, .c = 60},
     true},
    {"8 zero span", {.loadType = 8, .Fy = 36, .P = 10, .a = 80, .b = 160}},
    {"10 zero span", {.loadType = 10, .Fy = 36, .P = 10, .a = 40, .b = 80}},
    {"11 zero span", {.loadType = 11, .Fy = 36, .P1 = 10, .P2 = 20, .a = 60, .b = 40}},
    {"14 zero span", {.loadType = 14, .Fy = 36, .P = 10, .a = 80, .b = 160}},
    {"17 zero span", {.loadType = 17, .Fy = 36, .P = 10, .a = 80, .b = 160}},
    {"21 zero span divides by nothing",
     {.loadType = 21, .Fy = 36, .P = 10, .a = 40, .b = 80},
     true},
    {"24 zero span", {.loadType = 24, .Fy = 36, .w = 0.1f, .a = 60}},
    {"25 zero span: the back span's shear divides by it",
     {.loadType = 25, .Fy = 36, .w = 0.1f, .a = 60}},
    {"26 zero span: the back span's shear divides by it",
     {.loadType = 26, .Fy = 36, .P = 10, .a = 60}},
    {"25 zero span, overhanging weight",
     {.includeWeight = 1, .loadType = 25, .Fy = 36, .w = 0.1f, .a = 60}},
    {"28 zero span", {.loadType = 28, .Fy = 36, .P = 10, .a = 80, .b = 160}},
    {"31 zero span", {.loadType = 31, .Fy = 36, .P = 10, .a = 80, .b = 160}},
    {"32 zero span", {.loadType = 32, .Fy = 36, .w = 0.1f, .M1 = 600, .M2 = 300}},
    {"32 zero w", {.loadType = 32, .Fy = 36, .l = 240, .M1 = 600, .M2 = 300}},
    {"32 zero w, equal end moments", {.loadType = 32, .Fy = 36, .l = 240, .M1 = 300, .M2 = 300}},
    {"33 zero span", {.loadType = 33, .Fy = 36, .P = 10, .M1 = 200, .M2 = 100}},
    {"33 zero span, equal end moments", {.loadType = 33, .Fy = 36, .P = 10, .M1 = 100, .M2 = 100}},
    {"zero Fy", {.loadType = 1, .l = 240, .w = 0.1f}},
    {"zero Fy and zero moment", {.loadType = 1, .l = 240}},
    {"load type 0", {.loadType = 0, .Fy = 36, .l = 240, .w = 0.1f}},
    {"load type 34", {.includeWeight = 1, .loadType = 34, .Fy = 36, .l = 240, .w = 0.1f}},
};

TEST(LoadAnalysis, DivisionsByZeroAreReportedNotFinite) {
  for (const FinitenessCase& item : kFinitenessCases) {
    SCOPED_TRACE(item.name);
    DesignLoads loads;
    loads.beamWeight = 0.025f;
    // Nothing stops at a division by zero; the infinity or not-a-number is carried into the
    // results. A moment that is not finite also spoils Sxreq, which is computed from it.
    analyseLoads(item.in, loads);
    EXPECT_EQ(loadsAreFinite(loads), item.finite);
  }
}

TEST(LoadAnalysis, FinitenessLooksAtTheDesignValuesOnly) {
  struct Case {
    float Mmax = 0, Vmax = 0, Sxreq = 0, Mw = 0, Vw = 0;
    bool finite = false;
  };
  // The largest finite float, used with both signs below to show that neither size nor sign
  // matters, only finiteness.
  constexpr float kMax = std::numeric_limits<float>::max();
  // The failing rows spoil one design value at a time, so leaving any of the three out of
  // loadsAreFinite would be noticed. The last row has a not-a-number Mw and an infinite Vw and
  // still expects true.
  const Case cases[] = {
      {720, 12, 30.3f, 0, 0, true},
      {-kMax, kMax, -1, 0, 0, true},
      {kInf, 12, 30.3f},
      {720, kNaN, 30.3f},
      {720, 12, -kInf},
      {-kInf, 12, 30.3f},
      {720, 12, 30.3f, kNaN, kInf, true},
  };
  for (const Case& item : cases) {
    // The struct is filled by hand instead of by analyseLoads, which allows combinations such as a
    // finite moment beside an infinite modulus.
    DesignLoads loads;
    loads.Mmax = item.Mmax;
    loads.Vmax = item.Vmax;
    loads.Sxreq = item.Sxreq;
    loads.Mw = item.Mw;
    loads.Vw = item.Vw;
    EXPECT_EQ(loadsAreFinite(loads), item.finite)
        << item.Mmax << " " << item.Vmax << " " << item.Sxreq;
  }
}

}  // namespace
}  // namespace torva
