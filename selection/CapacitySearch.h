// The bracketed search behind a capacity: the largest factor (a multiple of
// the loads, or of the span) at which every check of a section still
// passes, when no closed form gives it.
//
// The search starts at the factor 1 (the problem as entered). When the
// checks pass there it doubles the factor until they fail; when they fail
// it halves it until they pass (or, for a search down to 0, tries 0
// itself). Then it bisects between the largest passing and the smallest
// failing factor found, to a part in 10^12. The result is exact for checks
// that pass up to one factor and fail beyond it (demands that grow with the
// factor, as they do for loads acting down); where the checks pass on
// several separate stretches, it is the upper end of the stretch the
// doubling or halving lands in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace torva {

// How far a capacity reaches.
enum class CapacityReach {
  Limited,    // up to `factor`, and a check fails just beyond it
  Unlimited,  // every check still passes at kLargestFactor
  None,       // the checks fail at the smallest factor tried
};

// Beyond these the search stops: a factor above kLargestFactor counts as no
// limit, and a search that does not go down to 0 gives up below
// kSmallestFactor.
inline constexpr double kLargestFactor = 1048576.0;         // 2^20
inline constexpr double kSmallestFactor = 1.0 / 1048576.0;  // 2^-20

// The checks of the section at one factor: whether all of them pass, and
// the one that governs (the largest utilisation; the first on a tie), as
// an index into the method's checks.
struct FactorChecks {
  bool passes = true;
  std::size_t governing = 0;
  // The load case the governing check governs under ("D + L"), for checks
  // on the cases of a beam by source; empty otherwise.
  std::string combination{};
};

// Judges the section at `factor` (> 0, or 0 in a search down to 0). Returns
// false with a message when it cannot (a value comes out not finite, the
// beam cannot be solved); the search then stops with that message.
using ChecksAtFactor =
    std::function<bool(double factor, FactorChecks& checks, std::string& message)>;

struct FactorLimit {
  CapacityReach reach = CapacityReach::Limited;
  double factor = 0;          // the largest passing factor found; 0 for None
  std::size_t governing = 0;  // Limited: the check that governs at the smallest failing factor
                              // found; None: at the smallest factor tried; Unlimited: 0
  std::string combination{};  // the case it governs under there, as FactorChecks names it
  int evaluations = 0;        // how many times the checks were judged
};

// The largest factor at which `checksAt` passes, searched from 1 as said
// above; `downToZero` lets a failing search try the factor 0 (the own weight
// alone, for a multiple of the loads) instead of halving towards
// kSmallestFactor. Returns false with the message of the first judgement
// that failed, `limit` then undefined.
bool largestPassingFactor(const ChecksAtFactor& checksAt, bool downToZero, FactorLimit& limit,
                          std::string& message);

}  // namespace torva
