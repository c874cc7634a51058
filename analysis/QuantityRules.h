// The rules the load quantities of a problem must meet before its diagram
// can be designed: the bound of each quantity and the way the distances
// meet the span, as the load type's entry states them (LoadType.h). Every
// rule compares like with like, so it holds for the answers as typed, in
// English or SI units, as it does in the internal units.
//
// Typed values are rounded: a sum of distances that should equal the span
// may miss it by up to kSpanRounding of the span, and a distance that must
// stay within the span may pass it by as much.
#pragma once

#include <string>

#include "analysis/Problem.h"
#include "analysis/Quantity.h"

namespace torva {

inline constexpr double kSpanRounding = 1e-3;

struct RuleBreach {
  // The quantity to name (and to ask again): the one out of bounds, or the
  // first distance of a sum that does not meet the span.
  Quantity quantity = Quantity::l;
  // One line naming the rule and the values, without a final stop:
  // "a + b must equal the span l = 240 (a + b = 250)".
  std::string message;
};

// Checks the quantities the problem's load type asks: first the bound of
// each, in the order asked, then the rule of its distances. Returns true
// when every rule holds (and for a number outside 1..33, which asks
// nothing); false with the first breach otherwise. A value that is not a
// number breaks every bound but AnySign.
bool checkQuantityRules(const Problem& problem, RuleBreach& breach);

}  // namespace torva
