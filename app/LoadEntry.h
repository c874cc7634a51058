// The load quantities of a problem: the prompts in English and SI units,
// the dialogue that asks those of the load type (analysis/LoadType.h says
// which), and the conversion of SI answers into the internal units (in,
// kip, kip-in, kip/in, ksi).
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
// the quantities of the load type, and converts SI answers and Fy. A span
// that is not greater than zero, and an SI answer that would not be finite
// in the internal units (1e38 m), are refused at their prompt with a line
// that says why and asked again.
void askLoadQuantities(Console& console, Problem& problem);

// Multiplies lengths, forces, moments and distributed loads of an SI
// problem, and Fy, by their factors into the internal units.
void convertToInternalUnits(Problem& problem);

}  // namespace torva
