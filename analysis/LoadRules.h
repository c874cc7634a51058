// The rules the load quantities of a load type must meet before its
// formulas mean anything, as its entry records them (analysis/LoadType.h):
// each quantity's bound, and how the distances meet the span. Each check
// gives the one-line text that names the rule broken, or nothing. Values
// are taken as typed, in either unit system: a sum of distances meets the
// span up to a rounding of kSpanRounding times the span.
#pragma once

#include <string>

#include "analysis/LoadType.h"
#include "analysis/Problem.h"

namespace torva {

// The rule `value`, typed for the quantity `asked` of `type`, breaks:
// "The span must be greater than zero.", "A load is entered as its
// magnitude - it must not be negative.", and so on. Empty when the value
// meets its bound.
std::string boundFault(const LoadType& type, const AskedQuantity& asked, float value);

// The rule the distances of `problem` (l, a, b, c as the load type asks
// them) break, naming the span's value: "a + b must equal the span, l =
// 240.". Empty when they meet the span, and for a load type without such a
// rule.
std::string geometryFault(const LoadType& type, const Problem& problem);

// Every rule of the problem's load type at once, for a problem filled
// elsewhere than in the dialogue: the first broken, bounds in the order
// asked and then the distances; "" when all are met. A load type outside
// 1 to 33 breaks the rule that names the load types.
std::string loadRuleFault(const Problem& problem);

}  // namespace torva
