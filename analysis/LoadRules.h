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

// The yield strengths of the rolled steels the table's shapes come in, as
// typed: 25 to 100 ksi in English units, 170 to 690 MPa in SI, both ends
// taken. An Fy outside them is a figure in the wrong units (345 typed as
// ksi) or no rolled steel at all.
inline constexpr float kLeastFyKsi = 25.0f;
inline constexpr float kMostFyKsi = 100.0f;
inline constexpr float kLeastFyMpa = 170.0f;
inline constexpr float kMostFyMpa = 690.0f;

// The rule of a yield strength typed in the units of `metric` (1: SI), as
// the middle of a line: "the yield strength must be from 25 to 100 ksi in
// English units".
std::string yieldStrengthRule(int metric);

// The rule a yield strength `Fy` typed in the units of `metric` breaks, as
// a sentence: "The yield strength must be from 25 to 100 ksi in English
// units." Empty when it is within the range.
std::string yieldStrengthFault(float Fy, int metric);

}  // namespace torva
