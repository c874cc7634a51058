/*
 * Runs checkQuantityRules on tables of problems and compares its answer, turned into one string by
 * verdict, with the exact text expected. The first two tests cover the bounds and their order, the
 * third the distances against the span. The last draws random problems for every load type and
 * expects no breach, before and after their lengths are turned into metres. The expected strings
 * hold the full wording, so a change to a message in QuantityRules.cpp has to be made here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/LoadType.h"
#include "analysis/QuantityRules.h"
#include "testsupport/ProblemSamples.h"

namespace torva {
namespace {

using enum Quantity;

// One row of a table. The problem names just the fields that matter to its case; the others keep
// the defaults of Problem.
struct RuleCase {
  const char* name;
  Problem problem;
  const char* breach;  // "" when every rule holds, else "symbol: message"
};

// Puts the quantity's symbol before the message, so one comparison checks both the quantity to ask
// again and the wording. In "a: a + b must equal ..." the first a is that quantity. The breach is
// made anew for each problem, so nothing carries over from the case before.
std::string verdict(const Problem& problem) {
  RuleBreach breach;
  if (checkQuantityRules(problem, breach)) return "";
  return std::string(quantitySymbol(breach.quantity)) + ": " + breach.message;
}

TEST(QuantityRules, BoundsOfEachKindOfQuantity) {
  // The same value can pass for one load type and fail for another: a = 0 is accepted in load type
  // 8 but not as the overhang of load type 26. Where a distance is the one at fault, the others
  // still make up the span, as with a = -10 and b = 250 for 240, so the bound alone is broken. M,
  // M1 and M2 take either sign.
  const RuleCase cases[] = {
      {"a simple span", {.loadType = 1, .l = 240, .w = 0.1f}, ""},
      {"no span",
       {.loadType = 1, .l = 0, .w = 0.1f},
       "l: the span l must be greater than zero (l = 0)"},
      {"a negative load, -25 kN/m on 6 m",
       {.loadType = 1, .l = 6, .w = -25},
       "w: the load w is entered as its magnitude, greater than zero (w = -25)"},
      {"a load of zero",
       {.loadType = 7, .l = 240, .P = 0},
       "P: the load P is entered as its magnitude, greater than zero (P = 0)"},
      {"the second of two loads",
       {.loadType = 11, .l = 240, .P1 = 5, .P2 = -5, .a = 60, .b = 60},
       "P2: the load P2 is entered as its magnitude, greater than zero (P2 = -5)"},
      {"a total load",
       {.loadType = 2, .l = 240, .W = -1},
       "W: the load W is entered as its magnitude, greater than zero (W = -1)"},
      {"a distance to a load over the support",
       {.loadType = 8, .l = 240, .P = 10, .a = 0, .b = 240},
       ""},
      {"a negative distance",
       {.loadType = 8, .l = 240, .P = 10, .a = -10, .b = 250},
       "a: the distance a must not be negative (a = -10)"},
      {"a loaded length of zero",
       {.loadType = 4, .l = 240, .w = 0.1f, .a = 100, .b = 0, .c = 140},
       "b: the distance b must be greater than zero (b = 0)"},
      {"an overhang of zero",
       {.loadType = 26, .l = 240, .P = 10, .a = 0},
       "a: the overhang a must be longer than zero (a = 0)"},
      {"end moments of either sign",
       {.loadType = 32, .l = 240, .w = 0.1f, .M1 = -300, .M2 = 200},
       ""},
      {"the moment of load type 20", {.loadType = 20, .l = 240, .w = 0.1f, .M = -50}, ""},
      {"not a number",
       {.loadType = 1, .l = 240, .w = std::numeric_limits<float>::quiet_NaN()},
       "w: the load w is entered as its magnitude, greater than zero (w = nan)"},
      // Quantities the load type does not ask are not looked at.
      {"an unasked quantity", {.loadType = 1, .l = 240, .w = 0.1f, .P = -5, .a = -1}, ""},
      {"a number outside 1 to 33", {.loadType = 34, .l = -1}, ""},
  };
  // The name is printed with a failure, and the loop goes on, so one run shows all the failing
  // rows.
  for (const RuleCase& c : cases) EXPECT_EQ(verdict(c.problem), c.breach) << c.name;
}

// With a + b + c = 15 against a span of 240, three rules are broken at once, and the one reported
// shows which was checked first. Moving the span check ahead of the bounds, or a ahead of w in the
// order asked, would change the text.
TEST(QuantityRules, BoundsComeBeforeTheSpanAndInTheOrderAsked) {
  // w and a both break a bound, and a + b misses the span: w is named.
  EXPECT_EQ(verdict({.loadType = 4, .l = 240, .w = -1, .a = -5, .b = 10, .c = 10}),
            "w: the load w is entered as its magnitude, greater than zero (w = -1)");
}

// Each way the distances meet the span, with the edge of the rounding
// allowed (1/1000 of the span, here 0.24 in) and a case past it.
TEST(QuantityRules, DistancesMeetTheSpanWithinTheRoundingOfTypedValues) {
  // The number that opens each name is the load type. The edge rows stay just inside the 0.24
  // allowed: c = 59.77 leaves the sum 0.23 short and passes, while 59.7 leaves it 0.3 short and
  // fails. The allowance works both ways for a sum that must equal the span, so b = 160.23 beside
  // a = 80 passes as well. Load types 8 and 10 show the two kinds of rule: a + b = 200 would fail
  // the first, yet 120 is right for the second.
  const RuleCase cases[] = {
      {"4: a + b + c = l", {.loadType = 4, .l = 240, .w = 0.1f, .a = 60, .b = 120, .c = 60}, ""},
      {"4: short by the rounding",
       {.loadType = 4, .l = 240, .w = 0.1f, .a = 60, .b = 120, .c = 59.77f},
       ""},
      {"4: short by more",
       {.loadType = 4, .l = 240, .w = 0.1f, .a = 60, .b = 120, .c = 59.7f},
       "a: a + b + c must equal the span l = 240 (a + b + c = 239.7)"},
      {"6: long by more",
       {.loadType = 6, .l = 240, .w1 = 0.1f, .w2 = 0.1f, .a = 60, .b = 130, .c = 60},
       "a: a + b + c must equal the span l = 240 (a + b + c = 250)"},
      {"8: a + b = l", {.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 160}, ""},
      {"8: thirds typed to two places",
       {.loadType = 8, .l = 10, .P = 10, .a = 3.33f, .b = 6.67f},
       ""},
      {"8: long by the rounding", {.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 160.23f}, ""},
      {"8: long by more",
       {.loadType = 8, .l = 240, .P = 10, .a = 80, .b = 170},
       "a: a + b must equal the span l = 240 (a + b = 250)"},
      {"21: short",
       {.loadType = 21, .l = 240, .P = 10, .a = 100, .b = 100},
       "a: a + b must equal the span l = 240 (a + b = 200)"},
      {"31: a + b = l", {.loadType = 31, .l = 240, .P = 10, .a = 240, .b = 0}, ""},
      {"5: the load over the whole span", {.loadType = 5, .l = 240, .w = 0.1f, .a = 240}, ""},
      {"5: past the span",
       {.loadType = 5, .l = 240, .w = 0.1f, .a = 250},
       "a: a must not exceed the span l = 240 (a = 250)"},
      {"9: both loads at mid-span", {.loadType = 9, .l = 240, .P = 10, .a = 120}, ""},
      {"9: the loads crossed over",
       {.loadType = 9, .l = 240, .P = 10, .a = 130},
       "a: 2a must not exceed the span l = 240 (2a = 260)"},
      {"10: the loads together", {.loadType = 10, .l = 240, .P = 10, .a = 100, .b = 140}, ""},
      {"10: a + b short of the span is right",
       {.loadType = 10, .l = 240, .P = 10, .a = 60, .b = 60},
       ""},
      {"11: the loads crossed over",
       {.loadType = 11, .l = 240, .P1 = 10, .P2 = 10, .a = 150, .b = 100},
       "a: a + b must not exceed the span l = 240 (a + b = 250)"},
      // The overhang may be as long as it likes.
      {"26: an overhang longer than the span", {.loadType = 26, .l = 96, .P = 10, .a = 144}, ""},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(verdict(c.problem), c.breach) << c.name;
}

// The rules hold for every problem drawn within them, over all 33 types,
// and in SI metres as in inches.
TEST(QuantityRules, ProblemsWithinTheRulesPass) {
  ProblemSampler sampler(16);
  for (const LoadType& type : allLoadTypes()) {
    // Fifty draws for each type, each judged twice: as drawn, and with its lengths scaled.
    for (int i = 0; i < 50; ++i) {
      Problem p = sampler.problemOf(type);
      EXPECT_EQ(verdict(p), "") << "load type " << type.number;
      for (int q = 0; q < kQuantityCount; ++q) {
        const Quantity quantity = static_cast<Quantity>(q);
        // Only the lengths are scaled. Loads and moments can stay as they are, since their bounds
        // look at the sign alone and the span rule does not use them.
        if (quantity == l || quantity == a || quantity == b || quantity == c) {
          // Each length is rounded to a single by itself, so a sum that met the span exactly may
          // now miss it by a few units in the last place, far less than the 1/1000 allowed. A span
          // of 240 becomes 6.096.
          quantityField(p, quantity) = quantityValue(p, quantity) * 0.0254f;
        }
      }
      // The problem was changed in place, so this has to follow the check of the values as drawn.
      EXPECT_EQ(verdict(p), "") << "load type " << type.number << " in metres";
    }
  }
}

}  // namespace
}  // namespace torva
