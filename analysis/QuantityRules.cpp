/*
 * Holds a problem's values against its load type's entry and words the first breach for the user.
 * checkQuantityRules takes the asked values one by one through withinBound, then hands one sum of
 * distances, chosen by the type's geometry, to checkSpan. Both paths end in breaks, which fills
 * the caller's RuleBreach; when every rule holds it is left untouched. The bounds go first, so a
 * sum is formed only from asked values that are each in range.
 */
#include "analysis/QuantityRules.h"

#include <array>
#include <charconv>
#include <cmath>

#include "analysis/LoadType.h"

namespace torva {

namespace {

using enum Quantity;

// The shortest text that reads back as the same single: "240", "0.1", "-25".
std::string valueText(float value) {
  // The shortest form of a single, such as -1.1754944e-38, needs well under 32 characters, so the
  // conversion cannot run out of room.
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

std::string symbol(Quantity q) { return std::string(quantitySymbol(q)); }

bool isLoad(Quantity q) {
  return q == w || q == w1 || q == w2 || q == W || q == P || q == P1 || q == P2;
}

bool isDistance(Quantity q) { return q == a || q == b || q == c; }

// What the quantity is, for the message: "the span l", "the load w".
std::string named(const LoadType& type, Quantity q) {
  if (q == l) return "the span l";
  if (isLoad(q)) return "the load " + symbol(q);
  if (isDistance(q)) {
    // With no geometry rule, a is not measured within the span, so it is named as the overhang.
    const bool overhang =
        q == a && type.support == Support::Overhanging && type.geometry == Geometry::None;
    return (overhang ? "the overhang " : "the distance ") + symbol(q);
  }
  return "the moment " + symbol(q);
}

// Returns false so that a failing check can record its breach and return in one statement.
bool breaks(RuleBreach& breach, Quantity q, std::string message) {
  breach.quantity = q;
  breach.message = std::move(message);
  return false;
}

// The comparisons state what passes, so a NaN fails them; testing for value <= 0 instead would let
// it through.
bool withinBound(Bound bound, float value) {
  switch (bound) {
    case Bound::Positive:
      return value > 0.0f;
    case Bound::NotNegative:
      return value >= 0.0f;
    case Bound::AnySign:
      return true;
  }
  return true;
}

// The message of a value out of its bound; made only on a breach.
std::string boundMessage(const LoadType& type, const AskedQuantity& asked, float value) {
  const Quantity q = asked.quantity;
  // AnySign cannot fail, so a bound that is not Positive is NotNegative here.
  const bool positive = asked.bound == Bound::Positive;
  std::string rule;
  if (isLoad(q)) {
    rule = positive ? " is entered as its magnitude, greater than zero"
                    : " is entered as its magnitude, zero or more";
  } else if (!positive) {
    rule = " must not be negative";
  } else if (named(type, q).starts_with("the overhang")) {
    rule = " must be longer than zero";
  } else {
    rule = " must be greater than zero";
  }
  return named(type, q) + rule + " (" + symbol(q) + " = " + valueText(value) + ")";
}

// How the distances meet the span: `sum` of the distances named by
// `terms` against the span.
struct SpanRule {
  const char* terms;  // "a + b"
  double sum;
  bool equal;  // must equal the span; otherwise must not exceed it
};

bool checkSpan(const Problem& p, const SpanRule& rule, RuleBreach& breach) {
  const double span = p.l;
  // In proportion to the span, so the unit does not matter: 0.24 for a span of 240, 0.006 for one
  // of 6.
  const double slack = kSpanRounding * span;
  const bool holds = rule.equal ? std::abs(rule.sum - span) <= slack : rule.sum <= span + slack;
  if (holds) return true;
  const std::string terms = rule.terms;
  // Every rule's sum begins with a, hence the quantity named. The sum is printed as a single,
  // which gives 239.7 and not the longer digits of the double.
  return breaks(breach, a,
                terms + (rule.equal ? " must equal" : " must not exceed") +
                    " the span l = " + valueText(p.l) + " (" + terms + " = " +
                    valueText(static_cast<float>(rule.sum)) + ")");
}

}  // namespace

bool checkQuantityRules(const Problem& problem, RuleBreach& breach) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) return true;
  for (const AskedQuantity& asked : type->asked) {
    const float value = quantityValue(problem, asked.quantity);
    if (!withinBound(asked.bound, value)) {
      return breaks(breach, asked.quantity, boundMessage(*type, asked, value));
    }
  }
  // Widened before adding, so the sums carry no single-precision rounding of their own.
  const double da = problem.a;
  const double db = problem.b;
  const double dc = problem.c;
  switch (type->geometry) {
    case Geometry::None:
      return true;
    case Geometry::InsideSpan:
      return checkSpan(problem, {"a", da, false}, breach);
    case Geometry::WithinHalfSpan:
      // At a span of 240, a = 120 brings the two loads together at mid-span; a = 130 gives 260,
      // and they have crossed.
      return checkSpan(problem, {"2a", 2 * da, false}, breach);
    case Geometry::LoadsInOrder:
      return checkSpan(problem, {"a + b", da + db, false}, breach);
    case Geometry::TwoMakeSpan:
      return checkSpan(problem, {"a + b", da + db, true}, breach);
    case Geometry::ThreeMakeSpan:
      return checkSpan(problem, {"a + b + c", da + db + dc, true}, breach);
  }
  return true;
}

}  // namespace torva
