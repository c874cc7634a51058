/*
 * Runs the search on made-up checks whose limits are known, so the factor, reach and governing
 * check can be compared with exact expectations. A table drives one test through both directions
 * of the search and both of its bounds; a second test stops the search from inside a judgement and
 * looks at the message and the number of calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "selection/CapacitySearch.h"

namespace torva {
namespace {

// Two made-up checks of a factor f: check 0 passes up to `first`, check 1 up
// to `second` (and, for a span-like check, from `from` on).
struct TwoChecks {
  double first, second, from = 0;
};

// Each check is a utilisation that passes up to 1. Below `from` the second is fixed at 2, so it
// fails at small factors however large its limit is. A tie goes to check 0, as the strict
// comparison decides.
ChecksAtFactor checksOf(const TwoChecks& limits) {
  return [limits](double f, FactorChecks& checks, std::string&) {
    const double u0 = f / limits.first;
    const double u1 = f < limits.from ? 2.0 : f / limits.second;
    checks.passes = u0 <= 1 && u1 <= 1;
    checks.governing = u1 > u0 ? 1 : 0;
    return true;
  };
}

struct SearchCase {
  const char* what;
  TwoChecks limits;
  bool downToZero;
  CapacityReach reach;
  double factor;
  std::size_t governing;
};

// The last row passes at 1 because 1 is above 0.3, so the search only doubles: 32 passes, 64
// fails, and bisection ends at 40 without ever meeting the failing stretch below 0.3. In the row
// before it, check 1 fails at 1 and again at 0, which gives None.
const SearchCase kSearchCases[] = {
    {"passes at 1, the first check ends it", {3.7, 9}, false, CapacityReach::Limited, 3.7, 0},
    {"passes at 1, the second check ends it", {9, 3.7}, false, CapacityReach::Limited, 3.7, 1},
    {"exactly at 1", {1, 5}, false, CapacityReach::Limited, 1, 0},
    {"fails at 1, halving finds it", {0.3, 0.25}, false, CapacityReach::Limited, 0.25, 1},
    {"fails at 1, bisected from 0", {0.3, 0.0004}, true, CapacityReach::Limited, 0.0004, 1},
    {"a limit on a power of two", {0.5, 4}, false, CapacityReach::Limited, 0.5, 0},
    {"just below the largest factor",
     {kLargestFactor * 0.75, 1e30},
     false,
     CapacityReach::Limited,
     kLargestFactor * 0.75,
     0},
    {"on the largest factor",
     {kLargestFactor, 1e30},
     false,
     CapacityReach::Unlimited,
     kLargestFactor,
     0},
    {"beyond the largest factor",
     {kLargestFactor * 1.5, 1e30},
     false,
     CapacityReach::Unlimited,
     kLargestFactor,
     0},
    {"on the smallest factor",
     {kSmallestFactor, 1},
     false,
     CapacityReach::Limited,
     kSmallestFactor,
     0},
    {"below the smallest factor", {kSmallestFactor / 2, 1}, false, CapacityReach::None, 0, 0},
    {"fails even at 0", {1e30, 1e30, 2}, true, CapacityReach::None, 0, 1},
    {"fails at short spans: the upper end", {1e30, 40, 0.3}, false, CapacityReach::Limited, 40, 1},
};

TEST(LargestPassingFactor, FindsTheEndOfThePassingStretch) {
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE(c.what);
    FactorLimit limit;
    std::string message;
    ASSERT_TRUE(largestPassingFactor(checksOf(c.limits), c.downToZero, limit, message));
    EXPECT_EQ(limit.reach, c.reach);
    // The margin scales with the expected factor, so for None it is zero and the factor must be
    // exactly 0.
    EXPECT_NEAR(limit.factor, c.factor, 1e-11 * c.factor);
    EXPECT_LE(limit.factor, c.factor);  // the factor found passes
    // Unlimited means no check failed, so there is none to compare.
    if (c.reach != CapacityReach::Unlimited) {
      EXPECT_EQ(limit.governing, c.governing);
    }
    // The longest rows need some 20 steps to find the bracket and about 40 to bisect it; reaching
    // 100 would mean the bisection no longer stops on its tolerance.
    EXPECT_LT(limit.evaluations, 100);
  }
}

TEST(LargestPassingFactor, AJudgementThatFailsEndsTheSearchWithItsMessage) {
  int calls = 0;
  // The checks are marked as passing even at 8, so it is the returned false that ends the search,
  // not a failed check.
  const ChecksAtFactor failing = [&calls](double f, FactorChecks& checks, std::string& message) {
    ++calls;
    checks.passes = true;
    if (f < 8) return true;
    message = "not finite at " + std::to_string(static_cast<int>(f));
    return false;
  };
  FactorLimit limit;
  std::string message;
  EXPECT_FALSE(largestPassingFactor(failing, false, limit, message));
  EXPECT_EQ(message, "not finite at 8");
  EXPECT_EQ(calls, 4);  // 1, 2, 4, 8
}

}  // namespace
}  // namespace torva
