/*
 * Checks the table of load types from several independent sides: its numbering, its supports and
 * rules, its formulas and the page that documents it. The tests take an entry by its number or
 * walk the whole table, and most draw random problems that suit an entry from a sampler with a
 * fixed seed. Expected values come from tables in this code, one of support groups, one of
 * hand-worked results and one of quantities that change nothing, or from the text of the page.
 * Where two runs of the same formulas are compared, the results are compared as bit patterns, so
 * that a change in the last place shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ProblemSamples.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"

namespace torva {
namespace {

using enum Quantity;

// A missing number is recorded as a failure and the first entry stands in for it, so that the
// caller can go on without a null pointer.
const LoadType& entry(int number) {
  const LoadType* type = findLoadType(number);
  EXPECT_NE(type, nullptr) << number;
  return type != nullptr ? *type : allLoadTypes()[0];
}

TEST(LoadTypeTable, HoldsEachLoadTypeAtItsNumber) {
  for (int number = 1; number <= 33; ++number) {
    const LoadType* type = findLoadType(number);
    // ASSERT rather than EXPECT, since the lines below dereference the pointer.
    ASSERT_NE(type, nullptr) << number;
    EXPECT_EQ(type->number, number);
    // Compares addresses, not contents: the lookup must hand out the element of the table itself,
    // with load type n at index n - 1.
    EXPECT_EQ(type, &allLoadTypes()[static_cast<std::size_t>(number - 1)]);
    EXPECT_NE(type->design, nullptr) << number;
    EXPECT_NE(type->beam, nullptr) << number;
    EXPECT_FALSE(type->loadLine.empty()) << number;
  }
  // Both neighbours of the valid range, 0 and 34, are tried, as an index of number - 1 taken
  // without a check would leave the array on either side.
  for (int number : {-1, 0, 34, 1000}) EXPECT_EQ(findLoadType(number), nullptr) << number;
}

TEST(LoadTypeTable, DeflectionFormulaWhereTheDiagramGivesOne) {
  // The comparison runs both ways: a formula added for one of these numbers fails as much as one
  // lost from any other.
  const std::set<int> without = {4, 5, 6, 10, 11, 24, 31, 32, 33};
  for (const LoadType& type : allLoadTypes()) {
    EXPECT_EQ(type.deflection == nullptr, without.contains(type.number)) << type.number;
  }
}

// The support group, the case title, the own-weight group and the supports
// of the beam tell of the same beam. Supports are at multiples of l.
struct SupportGroup {
  Support support;
  std::set<int> loadTypes;
  std::string_view title;
  // True where the load type has a second title line, which only the guided beams 20 and 23 carry.
  bool guidedLine;
  OwnWeight ownWeight;
  // Position as a multiple of l, then the kind. The order counts, as the test compares support by
  // support from the left.
  std::vector<std::pair<double, SupportKind>> supports;
};

// Number 28 stands with the overhanging beams for its supports and title, although its own-weight
// group and its length differ; the test and beamLength make those two exceptions.
const SupportGroup kSupportGroups[] = {
    {Support::SimpleBeam,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     " - SIMPLE BEAM -",
     false,
     OwnWeight::SimpleSpan,
     {{0, SupportKind::Pinned}, {1, SupportKind::Pinned}}},
    {Support::Propped,
     {12, 13, 14},
     " - BEAM FIXED AT ONE END, SUPP. AT OTHER -",
     false,
     OwnWeight::Propped,
     {{0, SupportKind::Pinned}, {1, SupportKind::Fixed}}},
    {Support::FixedEnds,
     {15, 16, 17},
     " - BEAM FIXED AT BOTH ENDS -",
     false,
     OwnWeight::FixedEnds,
     {{0, SupportKind::Fixed}, {1, SupportKind::Fixed}}},
    {Support::Cantilever,
     {18, 19, 21, 22},
     " - CANTILEVER BEAM -",
     false,
     OwnWeight::Cantilever,
     {{1, SupportKind::Fixed}}},
    {Support::Guided,
     {20, 23},
     " - BEAM FIXED AT ONE END -",
     true,
     OwnWeight::Guided,
     {{0, SupportKind::Guided}, {1, SupportKind::Fixed}}},
    {Support::Overhanging,
     {24, 25, 26, 27, 28},
     " - BEAM OVERHANGING ONE SUPPORT -",
     false,
     OwnWeight::Overhanging,
     {{0, SupportKind::Pinned}, {1, SupportKind::Pinned}}},
    {Support::TwoEqualSpans,
     {29, 30, 31},
     " - CONTINUOUS BEAM - TWO EQUAL SPANS-",
     false,
     OwnWeight::TwoEqualSpans,
     {{0, SupportKind::Pinned}, {1, SupportKind::Pinned}, {2, SupportKind::Pinned}}},
    {Support::EndMoments,
     {32, 33},
     " - BEAM -",
     false,
     OwnWeight::SimpleSpan,
     {{0, SupportKind::Pinned}, {1, SupportKind::Pinned}}},
};

// The length of the beam: the span, the span and the overhang (but in 28,
// whose overhang is not asked), or the two spans.
double beamLength(const LoadType& type, const Problem& p) {
  // Worked in double precision: the test compares to a few units of double, and a sum l + a
  // rounded to single precision would miss by far more.
  if (type.support == Support::TwoEqualSpans) return 2.0 * p.l;
  if (type.support == Support::Overhanging && type.number != 28) return double{p.l} + p.a;
  return p.l;
}

TEST(LoadTypeTable, SupportsTitleAndOwnWeightTellOfTheSameBeam) {
  ProblemSampler sampler(11);
  // Counts the numbers visited. One number under two groups would fail the support check in one of
  // them, so a count of 33 without other failures means that no load type is left out.
  int covered = 0;
  for (const SupportGroup& group : kSupportGroups) {
    for (int number : group.loadTypes) {
      SCOPED_TRACE(testing::Message() << "load type " << number);
      const LoadType& type = entry(number);
      EXPECT_EQ(type.support, group.support);
      EXPECT_EQ(supportTitle(type.support), group.title);
      // An empty line is expected exactly where the group has no guided line.
      EXPECT_EQ(type.supportLine.empty(), !group.guidedLine);
      // 28 asks no overhang: the own weight's deflection is the span's alone.
      EXPECT_EQ(type.ownWeight, number == 28 ? OwnWeight::OverhangNotAsked : group.ownWeight);

      const Problem p = sampler.problemOf(type);
      const BeamDefinition beam = type.beam(p);
      EXPECT_DOUBLE_EQ(beam.length, beamLength(type, p));
      // The sizes must agree before the loop indexes both lists.
      ASSERT_EQ(beam.supports.size(), group.supports.size());
      for (std::size_t i = 0; i < beam.supports.size(); ++i) {
        // For the two equal spans the multiples 0, 1 and 2 give supports at 0, 240 and 480 when l
        // is 240.
        EXPECT_DOUBLE_EQ(beam.supports[i].x, group.supports[i].first * p.l);
        EXPECT_EQ(beam.supports[i].kind, group.supports[i].second);
      }
      ++covered;
    }
  }
  EXPECT_EQ(covered, 33);
  EXPECT_EQ(entry(20).supportLine, "FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER");
}

bool asks(const LoadType& type, Quantity quantity) {
  // The range covers only the first `count` items, so the unused slots of the array, which hold
  // default values, are never taken for asked quantities.
  for (const AskedQuantity& asked : type.asked) {
    if (asked.quantity == quantity) return true;
  }
  return false;
}

// The dialogue asks in the fixed order of the quantities, the span first;
// spans must be positive, loads (their magnitudes) not negative, moments
// may take a sign but in 33, whose formula holds only for end moments that
// put the top in tension, and a rule on the distances names only distances
// that are asked.
TEST(LoadTypeTable, QuantitiesAreAskedInTheFixedOrderWithTheirRules) {
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(testing::Message() << "load type " << type.number);
    // The least a load type can ask is the span and one load. The check also makes sure that item
    // 0 read next is a real one.
    ASSERT_GE(type.asked.count, 2u);
    // The bare names l, a, M1 and the like are enumerators of Quantity, brought in by the using
    // enum above, not local variables.
    EXPECT_EQ(type.asked.items[0].quantity, l);
    for (std::size_t i = 1; i < type.asked.count; ++i) {
      // Strictly less, so a quantity asked twice fails as well as one out of order. The order
      // meant is that in which Quantity declares its enumerators.
      EXPECT_LT(type.asked.items[i - 1].quantity, type.asked.items[i].quantity);
    }
    for (const AskedQuantity& asked : type.asked) {
      const Quantity q = asked.quantity;
      if (q == M1 || q == M2) {
        EXPECT_EQ(asked.bound, type.number == 33 ? Bound::NotNegative : Bound::AnySign)
            << quantitySymbol(q);
      } else if (q == M) {
        EXPECT_EQ(asked.bound, Bound::AnySign) << quantitySymbol(q);
      } else if (q == l) {
        EXPECT_EQ(asked.bound, Bound::Positive) << quantitySymbol(q);
      } else if (q != a && q != b && q != c) {
        // What is left after the moments, the span and the distances a, b and c are the loads.
        EXPECT_EQ(asked.bound, Bound::NotNegative) << quantitySymbol(q);
      } else {
        // A distance may be Positive or NotNegative, depending on whether it is a loaded length or
        // may shrink to nothing; only a free sign is ruled out.
        EXPECT_NE(asked.bound, Bound::AnySign) << quantitySymbol(q);
      }
    }
    switch (type.geometry) {
      // With no rule against the span, a distance b would go unchecked, and a is allowed only as
      // an overhang, which may be of any length beyond the support.
      case Geometry::None:
        // Only the overhang, if any distance.
        EXPECT_EQ(asks(type, a), type.support == Support::Overhanging);
        EXPECT_FALSE(asks(type, b));
        break;
      // Both rules limit a alone, so a second distance b would be asked without anything to hold
      // it to the span.
      case Geometry::InsideSpan:
      case Geometry::WithinHalfSpan:
        EXPECT_TRUE(asks(type, a));
        EXPECT_FALSE(asks(type, b));
        break;
      // These rules add up a and b; a distance c would escape the sum.
      case Geometry::LoadsInOrder:
      case Geometry::TwoMakeSpan:
        EXPECT_TRUE(asks(type, a) && asks(type, b));
        EXPECT_FALSE(asks(type, c));
        break;
      case Geometry::ThreeMakeSpan:
        EXPECT_TRUE(asks(type, a) && asks(type, b) && asks(type, c));
        break;
    }
  }
}

// One worked example per load type, and one for each candidate of a larger
// of: Mmax (kip-in), Vmax (kip) and the deflection for Ix = 500 in^4 (one
// thousandth of the deflection in inches; 0 where the diagram has no
// formula), from the formulas of the diagrams worked out by hand. The
// relative tolerance of 2e-6 is a few units of single precision.
struct WorkedExample {
  const char* name;
  // Fields not named keep their defaults. Some examples break the rules for typed input on
  // purpose, as the formulas validate nothing: number 17 with a = b = 150 on l = 240 gives 732.42
  // at the load against 585.94 at either end. With a + b = l the load's moment is 2b/l or 2a/l
  // times the larger end moment, so it could at best tie.
  Problem in;
  // A deflection of 0 marks a load type without a formula, and the test insists on that 0.
  double Mmax, Vmax, deflection;
};

// The pairs mirror each other so that each side of a comparison wins once. Number 6 with the
// heavier load on the left: R1 = (1 * 60 * 420 + 0.5 * 3600) / 480 = 56.25 and R2 = 60 + 30 -
// 56.25 = 33.75. The right-hand load of 30 does not exceed R2, so zero shear lies in w1 and the
// moment is 56.25^2 / 2 = 1582.03125. The next example swaps the loads and must reach the same
// figures through the other branch.
const WorkedExample kWorkedExamples[] = {
    {"1 uniform", {.loadType = 1, .l = 240, .w = 0.1f}, 720, 12, 0.000288},
    {"2 increasing to one end",
     {.loadType = 2, .l = 240, .W = 10},
     307.92,
     6.66666667,
     0.00012017664},
    {"3 increasing to center", {.loadType = 3, .l = 240, .W = 10}, 400, 5, 0.0001536},
    {"4 R1 governs (c > a)",
     {.loadType = 4, .l = 240, .w = 0.1f, .a = 20, .b = 120, .c = 100},
     480,
     8,
     0},
    {"4 R2 governs (a > c)",
     {.loadType = 4, .l = 240, .w = 0.1f, .a = 100, .b = 120, .c = 20},
     480,
     8,
     0},
    {"5 at one end", {.loadType = 5, .l = 240, .w = 0.1f, .a = 80}, 222.222222, 6.66666667, 0},
    {"6 heavier left: R1, zero shear in w1",
     {.loadType = 6, .l = 240, .w1 = 1, .w2 = 0.5f, .a = 60, .b = 120, .c = 60},
     1582.03125,
     56.25,
     0},
    {"6 heavier right: R2, zero shear in w2",
     {.loadType = 6, .l = 240, .w1 = 0.5f, .w2 = 1, .a = 60, .b = 120, .c = 60},
     1582.03125,
     56.25,
     0},
    {"6 unequal lengths",
     {.loadType = 6, .l = 240, .w1 = 0.3f, .w2 = 0.2f, .a = 100, .b = 60, .c = 80},
     1163.06713,
     26.4166667,
     0},
    {"7 center", {.loadType = 7, .l = 240, .P = 10}, 600, 5, 0.000192},
    {"8 R1 governs (a < b)",
     {.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 160},
     533.333333,
     6.66666667,
     0.000165154074},
    {"8 R2 governs (a > b)",
     {.loadType = 8, .l = 240, .P = 10, .a = 150, .b = 90},
     562.5,
     6.25,
     0.000176621948},
    {"9 symmetric", {.loadType = 9, .l = 240, .P = 10, .a = 80}, 800, 10, 0.000327111111},
    {"10 R1 and R2 b govern",
     {.loadType = 10, .l = 240, .P = 10, .a = 40, .b = 80},
     666.666667,
     11.6666667,
     0},
    {"10 R2 and R1 a govern",
     {.loadType = 10, .l = 240, .P = 10, .a = 80, .b = 40},
     666.666667,
     11.6666667,
     0},
    {"11 R2 and R2 b govern",
     {.loadType = 11, .l = 240, .P1 = 10, .P2 = 20, .a = 60, .b = 40},
     766.666667,
     19.1666667,
     0},
    {"11 R1 and R1 a govern",
     {.loadType = 11, .l = 240, .P1 = 20, .P2 = 10, .a = 40, .b = 60},
     766.666667,
     19.1666667,
     0},
    {"12 propped uniform", {.loadType = 12, .l = 240, .w = 0.1f}, 720, 15, 0.000119558919},
    {"13 propped center", {.loadType = 13, .l = 240, .P = 10}, 450, 6.875, 8.5865472e-05},
    {"14 R1 and the load govern, first deflection form",
     {.loadType = 14, .l = 240, .P = 10, .a = 80, .b = 160},
     414.814815,
     5.18518519,
     8.61748849e-05},
    {"14 R2 and the fixed end govern, second form",
     {.loadType = 14, .l = 240, .P = 10, .a = 160, .b = 80},
     444.444444,
     8.51851852,
     5.68888889e-05},
    {"14 first form just inside the split",
     {.loadType = 14, .l = 1000, .P = 10, .a = 394, .b = 606},
     1731.95108,
     5.60418508,
     0.0065222496},
    {"14 second form just past the split",
     {.loadType = 14, .l = 1000, .P = 10, .a = 434, .b = 566},
     1761.26748,
     6.10126748,
     0.00652325957},
    {"15 fixed uniform", {.loadType = 15, .l = 240, .w = 0.1f}, 480, 12, 5.76e-05},
    {"16 fixed center", {.loadType = 16, .l = 240, .P = 10}, 300, 5, 4.8e-05},
    {"17 left end and R1 govern",
     {.loadType = 17, .l = 240, .P = 10, .a = 80, .b = 160},
     355.555556,
     7.40740741,
     3.71519274e-05},
    {"17 right end and R2 govern",
     {.loadType = 17, .l = 240, .P = 10, .a = 150, .b = 90},
     351.5625,
     6.8359375,
     4.16666667e-05},
    {"17 the load governs when a + b > l",
     {.loadType = 17, .l = 240, .P = 10, .a = 150, .b = 150},
     732.421875,
     9.765625,
     9.375e-05},
    {"18 cantilever increasing", {.loadType = 18, .l = 120, .W = 10}, 400, 10, 7.68e-05},
    {"19 cantilever uniform", {.loadType = 19, .l = 120, .w = 0.1f}, 720, 12, 0.0001728},
    {"20 guided uniform, M plays no part",
     {.loadType = 20, .l = 120, .w = 0.1f, .M = 500},
     480,
     12,
     5.76e-05},
    {"21 cantilever at b",
     {.loadType = 21, .l = 120, .P = 10, .a = 40, .b = 80},
     800,
     10,
     0.000199111111},
    {"22 cantilever end", {.loadType = 22, .l = 120, .P = 10}, 1200, 10, 0.000384},
    {"23 guided end, M plays no part",
     {.loadType = 23, .l = 120, .P = 10, .M = 500},
     600,
     10,
     9.6e-05},
    {"24 V3 and the span govern",
     {.loadType = 24, .l = 240, .w = 0.1f, .a = 60},
     632.8125,
     12.75,
     0},
    {"24 the support moment governs", {.loadType = 24, .l = 240, .w = 0.1f, .a = 120}, 720, 15, 0},
    {"24 upward, long overhang: V1 governs",
     {.loadType = 24, .l = 240, .w = -0.1f, .a = 120},
     -405,
     -9,
     0},
    {"24 upward, short overhang: V2 and the support moment govern",
     {.loadType = 24, .l = 240, .w = -0.1f, .a = 60},
     -180,
     -6,
     0},
    {"25 the tip deflection governs",
     {.loadType = 25, .l = 240, .w = 0.1f, .a = 60},
     180,
     6,
     6.84e-05},
    {"25 the span deflection governs",
     {.loadType = 25, .l = 240, .w = 0.1f, .a = 10},
     5,
     1,
     1.231872e-06},
    {"26 the tip deflection governs",
     {.loadType = 26, .l = 240, .P = 10, .a = 60},
     600,
     10,
     0.00024},
    {"26 the span deflection governs",
     {.loadType = 26, .l = 240, .P = 10, .a = 24},
     240,
     10,
     5.912064e-05},
    {"27 between supports", {.loadType = 27, .l = 240, .w = 0.1f, .a = 60}, 720, 12, 0.000288},
    {"28 R1 governs (a < b)",
     {.loadType = 28, .l = 240, .P = 10, .a = 80, .b = 160},
     533.333333,
     6.66666667,
     0.000165154074},
    {"28 R2 governs (a > b)",
     {.loadType = 28, .l = 240, .P = 10, .a = 150, .b = 90},
     562.5,
     6.25,
     0.000176621948},
    {"29 two spans uniform", {.loadType = 29, .l = 240, .w = 0.1f}, 551.25, 13.5, 0.00020348928},
    {"30 two spans center", {.loadType = 30, .l = 240, .P = 10}, 487.5, 5.9375, 0.00013824},
    {"31 R1 governs",
     {.loadType = 31, .l = 240, .P = 10, .a = 80, .b = 160},
     474.074074,
     5.92592593,
     0},
    {"31 V2 governs",
     {.loadType = 31, .l = 240, .P = 10, .a = 160, .b = 80},
     385.185185,
     7.59259259,
     0},
    {"32 M3 and R1 govern",
     {.loadType = 32, .l = 240, .w = 0.1f, .M1 = 100, .M2 = 50},
     645.217014,
     12.2083333,
     0},
    {"32 M1 and R1 govern",
     {.loadType = 32, .l = 240, .w = 0.1f, .M1 = 600, .M2 = 300},
     600,
     13.25,
     0},
    {"32 M2 and R2 govern",
     {.loadType = 32, .l = 240, .w = 0.1f, .M1 = 300, .M2 = 600},
     600,
     13.25,
     0},
    {"33 M3 and R1 govern",
     {.loadType = 33, .l = 240, .P = 10, .M1 = 200, .M2 = 100},
     450,
     5.41666667,
     0},
    {"33 M1 and R1 govern",
     {.loadType = 33, .l = 240, .P = 10, .M1 = 800, .M2 = 100},
     800,
     7.91666667,
     0},
    {"33 M2 and R2 govern",
     {.loadType = 33, .l = 240, .P = 10, .M1 = 100, .M2 = 800},
     800,
     7.91666667,
     0},
};

void expectClose(float actual, double expected, const char* what) {
  // An expected zero leaves no room for a relative tolerance and is compared exactly, though a
  // negative zero passes too.
  if (expected == 0) {
    EXPECT_EQ(actual, 0.0f) << what;
  } else {
    // The size of the expected value is taken because the upward loads of 24 give negative
    // results, such as -405, and a negative tolerance could never be met. For 720 the room is
    // 0.00144.
    EXPECT_NEAR(actual, expected, std::abs(expected) * 2e-6) << what;
  }
}

TEST(LoadTypeFormulas, WorkedExamplesOfEveryLoadTypeAndEveryCandidate) {
  std::set<int> covered;
  for (const WorkedExample& example : kWorkedExamples) {
    SCOPED_TRACE(example.name);
    const LoadType& type = entry(example.in.loadType);
    const MomentShear result = type.design(example.in);
    expectClose(result.moment, example.Mmax, "Mmax");
    expectClose(result.shear, example.Vmax, "Vmax");
    if (type.deflection == nullptr) {
      // Keeps the table honest: a figure written for a load type without a formula would otherwise
      // never be compared with anything.
      EXPECT_EQ(example.deflection, 0);
    } else {
      // The 500 is the Ix for which the table's deflections were worked out; the two must change
      // together.
      expectClose(type.deflection(example.in, 500), example.deflection, "deflection");
    }
    covered.insert(type.number);
  }
  // A set, so several examples of one load type count once and every load type needs at least one.
  EXPECT_EQ(covered.size(), 33u);
}

// Comparing patterns tells +0 from -0 and lets a not-a-number equal itself, neither of which a
// comparison of floats does.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Every result of a problem: the design moment and shear, the deflection
// for Ix = 500 and the own-weight terms of 0.025 kip/in.
std::vector<std::uint32_t> resultsOf(const Problem& p) {
  const LoadType& type = entry(p.loadType);
  const MomentShear design = type.design(p);
  // The own weight belongs here because some quantities act only through it: the moment and shear
  // of 27 read just w and l, while the weight of an overhanging beam also depends on a.
  const MomentShear weight = selfWeightMomentShear(p, 0.025f);
  // Without a formula the constant 0 adds no difference between two problems of the same load
  // type.
  const float deflection = type.deflection != nullptr ? type.deflection(p, 500) : 0.0f;
  return {bits(design.moment), bits(design.shear), bits(deflection), bits(weight.moment),
          bits(weight.shear)};
}

TEST(LoadTypeFormulas, ReadOnlyTheQuantitiesAsked) {
  ProblemSampler sampler(3);
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(testing::Message() << "load type " << type.number);
    for (int sample = 0; sample < 20; ++sample) {
      const Problem asked = sampler.problemOf(type);
      Problem stray = asked;
      // Walks the quantities by casting 0 to kQuantityCount - 1, which needs the enumerators to be
      // numbered without gaps from zero.
      for (int i = 0; i < kQuantityCount; ++i) {
        const Quantity q = static_cast<Quantity>(i);
        // Not zero, so that a formula reading a field it did not ask for gives another result. In
        // load type 1, say, a stray P of 37.5 must leave every bit as it was.
        if (!asks(type, q)) quantityField(stray, q) = 37.5f;
      }
      EXPECT_EQ(resultsOf(stray), resultsOf(asked));
    }
  }
}

// The quantities asked that change no result, and why they are asked.
struct NamedOnly {
  int loadType;
  Quantity quantity;
  // Printed when the quantity turns out to change a result after all.
  const char* reason;
};

// An exact list of exceptions, not a list of permissions: an entry whose quantity begins to affect
// a result makes the test fail and has to be removed.
const NamedOnly kNamedOnly[] = {
    {6, b, "the unloaded length between the loads; the loads are placed from the ends"},
    {20, M, "the moment at the guided end the diagram names; the report prints it"},
    {21, a, "the free end to the load; the formulas take b, the load to the fixed end"},
    {23, M, "the moment at the guided end the diagram names; the report prints it"},
};

const NamedOnly* namedOnly(int loadType, Quantity quantity) {
  // Both the load type and the quantity must match, as M or b may well count in another load type.
  // Null means that the quantity is expected to matter.
  for (const NamedOnly& item : kNamedOnly) {
    if (item.loadType == loadType && item.quantity == quantity) return &item;
  }
  return nullptr;
}

TEST(LoadTypeFormulas, EveryQuantityAskedChangesSomeResultOrTheDiagramNamesIt) {
  ProblemSampler sampler(5);
  for (const LoadType& type : allLoadTypes()) {
    const Problem base = sampler.problemOf(type);
    for (const AskedQuantity& asked : type.asked) {
      SCOPED_TRACE(testing::Message()
                   << "load type " << type.number << ", " << quantitySymbol(asked.quantity));
      // A fresh copy for each quantity, so that any difference comes from that one alone. The
      // changed distances may no longer add up to the span, which the formulas do not mind.
      Problem changed = base;
      // A reference into `changed`; writing to it leaves `base` as drawn.
      float& value = quantityField(changed, asked.quantity);
      // The factor shifts large values noticeably and the added 1 moves a zero: 240 becomes 265
      // and 0 becomes 1.
      value = value * 1.1f + 1.0f;
      const bool changes = resultsOf(changed) != resultsOf(base);
      const NamedOnly* named = namedOnly(type.number, asked.quantity);
      // Fails in both directions, for a quantity without effect that is not listed and for a
      // listed one that has an effect.
      EXPECT_EQ(changes, named == nullptr) << (named != nullptr ? named->reason : "");
    }
  }
  // The loop above visits only asked quantities, so an exception for one no longer asked would go
  // unnoticed without this.
  for (const NamedOnly& item : kNamedOnly) EXPECT_TRUE(asks(entry(item.loadType), item.quantity));
}

// The sketch of each load type in docs/load-types.md against the beam the
// model solves: the support at the sketch's left end is the model's support
// at x = 0 (or none, a free end), the one at its right end the model's at
// x = l, and the sketch has as many supports as the model. The reactions,
// the diagrams block, the drawing and the bracing grid all start from the
// model's x = 0, so that this keeps them at the end the page draws.
//   ====   the beam;  #| |#  fixed;  |[ ]|  guided;  ^ under an end of the
//   beam, or inside it, a pin.
enum class SketchEnd { Free, Pinned, Fixed, Guided };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SketchEnd; failures then show the word instead of raw bytes.
void PrintTo(SketchEnd end, std::ostream* out) {
  // Indexed by the enumerator's value, so the words must keep the order of SketchEnd.
  const char* names[] = {"free", "pinned", "fixed", "guided"};
  *out << names[static_cast<int>(end)];
}

struct Sketch {
  SketchEnd left = SketchEnd::Free, right = SketchEnd::Free;
  // All supports of the beam, those between its ends included.
  int supports = 0;
};

// The sketch in the code block after the heading "### N." of the page.
bool readSketch(const std::string& page, int number, Sketch& sketch) {
  // The line feed in front and the stop and space behind make the match exact: the search for 1
  // does not halt at the heading of 10 or 11.
  const std::size_t heading = page.find("\n### " + std::to_string(number) + ". ");
  if (heading == std::string::npos) return false;
  const std::size_t open = page.find("```\n", heading);
  // When no opening fence was found its npos is passed on, as npos + 4 would wrap round and start
  // a search near the top of the page. The 4 skips the three backticks and the line feed.
  const std::size_t close = open == std::string::npos ? open : page.find("```", open + 4);
  if (close == std::string::npos) return false;
  std::vector<std::string> lines;
  std::istringstream block(page.substr(open + 4, close - open - 4));
  for (std::string line; std::getline(block, line);) lines.push_back(line);
  // The beam is the first row with two equals signs together, so a single one in a label above it
  // is not mistaken for the beam.
  const auto beam = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("==") != std::string::npos;
  });
  if (beam == lines.end()) return false;
  // The outermost equals signs are the ends of the beam, whatever is drawn between them.
  const std::size_t first = beam->find('=');
  const std::size_t last = beam->rfind('=');
  // Pins are looked for only in the row directly under the beam; if the beam is the last row, an
  // empty string stands for it and no pin is found.
  const std::string below = beam + 1 == lines.end() ? "" : *(beam + 1);
  const auto pinAt = [&](std::size_t column) {
    // Rows differ in length, and one that stops short of the column has no pin there.
    return column < below.size() && below[column] == '^';
  };
  const std::string before = beam->substr(0, first);
  const std::string after = beam->substr(last + 1);
  // The marks in the beam's own row are tried first, and only an end without one is looked up in
  // the row below. An end with neither is free.
  sketch.left = before.ends_with("#|")   ? SketchEnd::Fixed
                : before.ends_with("|[") ? SketchEnd::Guided
                : pinAt(first)           ? SketchEnd::Pinned
                                         : SketchEnd::Free;
  // The mirror image of the left end: the wall's bar now comes before the hash, and the guide's
  // bracket before the bar.
  sketch.right = after.starts_with("|#")   ? SketchEnd::Fixed
                 : after.starts_with("]|") ? SketchEnd::Guided
                 : pinAt(last)             ? SketchEnd::Pinned
                                           : SketchEnd::Free;
  // Carets count wherever they stand, so inner supports are included; fixed and guided ends have
  // no caret and are added below. A beam with a pin on the left and |# on the right gives 1 + 1 =
  // 2.
  sketch.supports = static_cast<int>(std::count(below.begin(), below.end(), '^'));
  if (sketch.left == SketchEnd::Fixed || sketch.left == SketchEnd::Guided) ++sketch.supports;
  if (sketch.right == SketchEnd::Fixed || sketch.right == SketchEnd::Guided) ++sketch.supports;
  return true;
}

SketchEnd modelEnd(const BeamDefinition& beam, double x) {
  for (const BeamSupport& support : beam.supports) {
    // The tolerance grows with the beam, 2.4e-7 for a length of 240, so rounding in a support's
    // position does not hide it.
    if (std::abs(support.x - x) > 1e-9 * beam.length) continue;
    switch (support.kind) {
      case SupportKind::Pinned:
        return SketchEnd::Pinned;
      case SupportKind::Fixed:
        return SketchEnd::Fixed;
      case SupportKind::Guided:
        return SketchEnd::Guided;
    }
  }
  // No support at x is a free end, as at x = 0 of a cantilever or at the tip of an overhang, whose
  // last support stands at l.
  return SketchEnd::Free;
}

TEST(LoadTypeTable, EachSketchOfTheLoadTypesPageIsTheModelsBeam) {
  // The path is a macro that the build must define. Binary mode leaves the bytes as they are, and
  // the searches rely on lines ending in a bare line feed.
  std::ifstream file(TORVA_LOAD_TYPES_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << TORVA_LOAD_TYPES_PAGE;
  // The extra parentheses keep this from being parsed as the declaration of a function.
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(type.number);
    Sketch sketch;
    ASSERT_TRUE(readSketch(page, type.number, sketch));
    // One sample is enough, since the kinds and the order of the supports belong to the load type
    // and not to the numbers drawn.
    const BeamDefinition beam = beamModelOf(ProblemSampler(1).problemOf(type));
    EXPECT_EQ(sketch.left, modelEnd(beam, 0));
    // Load type 28 draws the overhang it does not ask; the model ends at
    // the right support.
    EXPECT_EQ(sketch.right, type.number == 28 ? SketchEnd::Free : modelEnd(beam, beam.length));
    EXPECT_EQ(sketch.supports, static_cast<int>(beam.supports.size()));
  }
}

// What each load type asks, in order, as its section of the load types page
// says it: "Asked: l, P, a, b (...".
TEST(LoadTypeTable, EachLoadTypeAsksWhatItsPageSays) {
  std::ifstream file(TORVA_LOAD_TYPES_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << TORVA_LOAD_TYPES_PAGE;
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(type.number);
    const std::size_t heading = page.find("\n### " + std::to_string(type.number) + ". ");
    ASSERT_NE(heading, std::string::npos);
    // The search text is 8 characters long with its line feed, which is the offset added below to
    // reach the first symbol.
    const std::size_t line = page.find("\nAsked: ", heading);
    ASSERT_NE(line, std::string::npos);
    // The list ends at the parenthesis or the stop after it.
    const std::size_t from = line + 8;
    std::size_t to = page.find('\n', from);
    // The earliest stop wins. A stop that is not found gives npos, the largest value, and so never
    // shortens the list.
    for (const char* stop : {" (", "."}) to = std::min(to, page.find(stop, from));
    const std::string said = page.substr(from, to - from);
    std::string asked;
    for (const AskedQuantity& item : type.asked) {
      // The separator goes before each symbol but the first, which builds the form "l, P, a, b" of
      // the page. As whole strings are compared, the order must agree too.
      asked += (asked.empty() ? "" : ", ") + std::string(quantitySymbol(item.quantity));
    }
    EXPECT_EQ(asked, said);
  }
}

}  // namespace
}  // namespace torva
