// The load quantities of a problem, named by the symbols of their prompts,
// in the fixed order in which the dialogue asks them.
#pragma once

#include <string_view>

#include "analysis/Problem.h"

namespace torva {

enum class Quantity { l, w, w1, w2, W, P, P1, P2, M, M1, M2, a, b, c };
inline constexpr int kQuantityCount = 14;

// The field of `problem` that holds a quantity.
float& quantityField(Problem& problem, Quantity quantity);
float quantityValue(const Problem& problem, Quantity quantity);

// The symbol of a quantity as its prompt shows it: "l", "w1", "P2", "M".
std::string_view quantitySymbol(Quantity quantity);

}  // namespace torva
