/*
 * Checks a typed problem against the rules of its load type and answers with one line of text,
 * where an empty string means that nothing is broken. loadRuleFault looks up the load type, tests
 * each asked quantity with boundFault, and turns to geometryFault only when the bounds hold. The
 * yield strength check stands apart: it needs just the value and the unit system. No state is kept
 * between calls.
 */
#include "analysis/LoadRules.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace torva {

namespace {

using enum Quantity;

bool isLoad(Quantity q) {
  return q == w || q == w1 || q == w2 || q == W || q == P || q == P1 || q == P2;
}
bool isMoment(Quantity q) { return q == M || q == M1 || q == M2; }

// The shortest text that reads back as the same value: 240, 6.1, 236.2206.
std::string valueText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the end of the text comes from result.ptr. The
  // shortest form of a float fits in 32 characters, so the error code is not consulted.
  return std::string(text, result.ptr);
}

std::string named(std::string_view before, Quantity q, std::string_view after) {
  std::string text(before);
  text += quantitySymbol(q);
  text += after;
  return text;
}

// A sum of distances that should be `length` meets it within the rounding.
bool meets(double sum, double length) {
  return std::abs(sum - length) <= kSpanRounding * std::abs(length);
}
// One-sided: a negative sum passes, so negative distances must be caught by the bounds first. On a
// span of 240, 240.02 passes and 240.03 does not.
bool within(double sum, double length) { return sum <= length + kSpanRounding * std::abs(length); }

}  // namespace

std::string boundFault(const LoadType& type, const AskedQuantity& asked, float value) {
  const Quantity q = asked.quantity;
  switch (asked.bound) {
    case Bound::AnySign:
      return "";
    case Bound::NotNegative:
      // Written as what is accepted, so NaN, which fails every such comparison, is refused here
      // and under Positive.
      if (value >= 0.0f) return "";
      if (isLoad(q))
        return named("The load ", q, " is entered as its magnitude - it must not be negative.");
      if (isMoment(q)) {
        return named("End moment ", q,
                     " must not be negative: this load case takes tension at the top.");
      }
      return named("The distance ", q, " must not be negative.");
    case Bound::Positive:
      if (value > 0.0f) return "";
      if (q == l) return "The span must be greater than zero.";
      if (isLoad(q)) return named("The load ", q, " must be greater than zero.");
      // An overhang has no rule tying it to the span, which tells it from a loaded length such as
      // a of load type 5, held inside the span.
      if (type.support == Support::Overhanging && type.geometry == Geometry::None) {
        return named("The overhang ", q, " must be longer than zero.");
      }
      return named("The loaded length ", q, " must be longer than zero.");
  }
  return "";
}

std::string geometryFault(const LoadType& type, const Problem& problem) {
  // Floats widen to double exactly, so adding them brings in no float rounding and 2 * a cannot
  // overflow.
  const double l = static_cast<double>(problem.l), a = static_cast<double>(problem.a),
               b = static_cast<double>(problem.b), c = static_cast<double>(problem.c);
  const std::string span = valueText(problem.l);
  switch (type.geometry) {
    case Geometry::None:
      return "";
    case Geometry::InsideSpan:
      return within(a, l) ? "" : "a must not be longer than the span, l = " + span + ".";
    case Geometry::WithinHalfSpan:
      return within(2 * a, l)
                 ? ""
                 : "a must not be longer than half the span, l/2 = " + valueText(problem.l / 2.0f) +
                       ".";
    case Geometry::LoadsInOrder:
      return within(a + b, l) ? "" : "a + b must not be longer than the span, l = " + span + ".";
    case Geometry::TwoMakeSpan:
      return meets(a + b, l) ? "" : "a + b must equal the span, l = " + span + ".";
    case Geometry::ThreeMakeSpan:
      return meets(a + b + c, l) ? "" : "a + b + c must equal the span, l = " + span + ".";
  }
  return "";
}

std::string loadRuleFault(const Problem& problem) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) return "The load type must be one of 1 to 33.";
  for (const AskedQuantity& asked : type->asked) {
    std::string fault = boundFault(*type, asked, quantityValue(problem, asked.quantity));
    if (!fault.empty()) return fault;
  }
  return geometryFault(*type, problem);
}

std::string yieldStrengthRule(int metric) {
  if (metric == 1) {
    return "the yield strength must be from " + valueText(kLeastFyMpa) + " to " +
           valueText(kMostFyMpa) + " MPa in SI units";
  }
  return "the yield strength must be from " + valueText(kLeastFyKsi) + " to " +
         valueText(kMostFyKsi) + " ksi in English units";
}

std::string yieldStrengthFault(float Fy, int metric) {
  const bool within =
      metric == 1 ? Fy >= kLeastFyMpa && Fy <= kMostFyMpa : Fy >= kLeastFyKsi && Fy <= kMostFyKsi;
  if (within) return "";
  std::string fault = yieldStrengthRule(metric);
  // Both forms of the rule begin with "the", so replacing one letter makes the sentence.
  fault[0] = 'T';
  return fault + ".";
}

}  // namespace torva
