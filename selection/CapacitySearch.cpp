/*
 * Brackets the limit between a passing and a failing factor by doubling or halving from 1, then
 * bisects that bracket. Each judgement goes through one lambda that counts it and overwrites the
 * shared checks, so those of the smallest failing factor are copied out as the bracket moves, to
 * name what governs.
 */
#include "selection/CapacitySearch.h"

namespace torva {

namespace {

constexpr double kTolerance = 1e-12;  // of the failing factor
constexpr int kMaxBisections = 200;   // far more than the tolerance needs

}  // namespace

bool largestPassingFactor(const ChecksAtFactor& checksAt, bool downToZero, FactorLimit& limit,
                          std::string& message) {
  limit = {};
  FactorChecks checks;
  const auto judge = [&](double factor) {
    ++limit.evaluations;
    checks = {};
    return checksAt(factor, checks, message);
  };

  double passing = 0;
  double failing = 0;
  FactorChecks failingChecks;
  if (!judge(1)) return false;
  if (checks.passes) {
    passing = 1;
    for (;;) {
      // Doubling from 1 lands exactly on 2^20 after 20 steps, so a pass there ends the search with
      // nothing judged beyond it.
      if (passing >= kLargestFactor) {
        limit.reach = CapacityReach::Unlimited;
        limit.factor = passing;
        return true;
      }
      const double next = passing * 2;
      if (!judge(next)) return false;
      if (!checks.passes) {
        failing = next;
        failingChecks = checks;
        break;
      }
      passing = next;
    }
  } else {
    failing = 1;
    failingChecks = checks;
    for (;;) {
      const double next = downToZero ? 0 : failing / 2;
      if (!downToZero && next < kSmallestFactor) {
        limit.reach = CapacityReach::None;
        limit.governing = failingChecks.governing;
        limit.combination = failingChecks.combination;
        return true;
      }
      if (!judge(next)) return false;
      if (checks.passes) {
        passing = next;
        break;
      }
      if (downToZero) {
        limit.reach = CapacityReach::None;
        limit.governing = checks.governing;
        limit.combination = checks.combination;
        return true;
      }
      failing = next;
      failingChecks = checks;
    }
  }

  // The tolerance is relative to the failing end: a limit of 3.7 starts from the bracket 2 to 4
  // and takes about 40 halvings. If only 0 passes, the gap stays equal to the failing end and the
  // pass count ends the loop.
  for (int i = 0; i < kMaxBisections && failing - passing > kTolerance * failing; ++i) {
    const double middle = passing + (failing - passing) / 2;
    if (!judge(middle)) return false;
    if (checks.passes) {
      passing = middle;
    } else {
      failing = middle;
      failingChecks = checks;
    }
  }
  limit.reach = CapacityReach::Limited;
  limit.factor = passing;
  limit.governing = failingChecks.governing;
  limit.combination = failingChecks.combination;
  return true;
}

}  // namespace torva
