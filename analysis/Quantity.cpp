/*
 * Ties each Quantity to its field in a Problem and to its prompt symbol. One switch, written as a
 * template, serves both the writable reference and the read-only value, so a new quantity needs
 * its case there only once, besides its symbol in the table.
 */
#include "analysis/Quantity.h"

#include <array>
#include <cstddef>

namespace torva {

namespace {

// Indexed by the enumerator's value, so the order must match the enum exactly.
constexpr std::array<std::string_view, kQuantityCount> kSymbols = {
    "l", "w", "w1", "w2", "W", "P", "P1", "P2", "M", "M1", "M2", "a", "b", "c"};

// The field of a quantity in a problem, const or not.
template <typename AnyProblem>
auto& fieldOf(AnyProblem& problem, Quantity quantity) {
  using enum Quantity;
  switch (quantity) {
    case l:
      return problem.l;
    case w:
      return problem.w;
    case w1:
      return problem.w1;
    case w2:
      return problem.w2;
    case W:
      return problem.W;
    case P:
      return problem.P;
    case P1:
      return problem.P1;
    case P2:
      return problem.P2;
    case M:
      return problem.M;
    case M1:
      return problem.M1;
    case M2:
      return problem.M2;
    case a:
      return problem.a;
    case b:
      return problem.b;
    case c:
      return problem.c;
  }
  // Reached only by a value outside the enumerators; the function must still return some
  // reference.
  return problem.l;
}

}  // namespace

float& quantityField(Problem& problem, Quantity quantity) { return fieldOf(problem, quantity); }

float quantityValue(const Problem& problem, Quantity quantity) {
  return fieldOf(problem, quantity);
}

std::string_view quantitySymbol(Quantity quantity) {
  return kSymbols[static_cast<std::size_t>(quantity)];
}

}  // namespace torva
