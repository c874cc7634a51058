// The load quantities of a problem: the prompts in English and SI units,
// and the dialogue that asks those of the load type (analysis/LoadType.h
// says which) and converts SI answers into the internal units (in, kip,
// kip-in, kip/in, ksi).
#pragma once

#include <array>
#include <string_view>

#include "analysis/Problem.h"
#include "analysis/Quantity.h"
#include "console/Console.h"

namespace torva {

struct QuantityList {
  std::array<Quantity, kQuantityCount> items{};
  int count = 0;
};

// The quantities that load type 1..33 asks for, in the order asked; none
// for any other number.
QuantityList quantitiesOf(int loadType);

// The prompt of a quantity (metric 1: SI), without the question mark.
std::string_view quantityPrompt(Quantity quantity, int metric);

// Sets every load quantity to zero, prints an empty line and "ENTER:", asks
// the quantities of the load type, and converts SI answers and Fy. An answer
// that breaks its bound (analysis/LoadRules.h: a span not greater than zero,
// a negative load, ...) or that as an SI answer would not be finite in the
// internal units (1e38 m) is refused with a line that says why and asked
// again. Distances that do not meet the span as the load type's rule says
// are refused with a line that names the rule and the span once the last
// of them is typed, and asked again from the first of them. SI answers
// are converted by convertToInternalUnits (analysis/Units.h).
void askLoadQuantities(Console& console, Problem& problem);

}  // namespace torva
