/*
 * Asks for the loads and distances of one load type and leaves them in the Problem in internal
 * units. The load-type table decides what is asked and in which order; the load rules judge each
 * answer alone and then the distances together. Values stay in the problem as typed until the last
 * one is accepted, and only then are SI answers converted, all at once. The caller must have set
 * loadType, metric and Fy in the problem before the dialogue starts.
 */
#include "app/LoadEntry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/LoadRules.h"
#include "analysis/LoadType.h"
#include "analysis/Units.h"
#include "console/LineDevice.h"

namespace torva {

namespace {

using enum Quantity;

struct Prompts {
  std::string_view english;
  std::string_view si;
};

// Indexed by the value of Quantity, so the rows must keep the order of that enumeration. A row
// left out at the end would compile and give an empty prompt.
constexpr std::array<Prompts, kQuantityCount> kPrompts = {{
    {"       Span (l) in. ..........................: ",
     "       Span (l) m ...........................: "},
    {"       Uniformly dist. load (w) Kips/in. .....: ",
     "       Uniformly dist. load (w) kN/m ..........: "},
    {"       Uniformly dist. load (w1) Kips/in. ....: ",
     "       Uniformly dist. load (w1) kN/m .........: "},
    {"                            (w2) Kips/in. ....: ",
     "                            (w2) kN/m .........: "},
    {"       Total load (W) Kips ...................: ",
     "       Total load (W) kN ...................: "},
    {"       Concentrated load (P) Kips ............: ",
     "       Concentrated load (P) kN ............: "},
    {"       Concentrated load (P1) Kips ...........: ",
     "       Concentrated load (P1) kN ...........: "},
    {"                         (P2)      ...........: ",
     "                         (P2) kN .............: "},
    {"       Moment (M) Kip-in. ....................: ",
     "       Moment (M) kN-m .....................: "},
    {"       Moment (M1) Kip-in. ...................: ",
     "       Moment (M1) kN-m ....................: "},
    {"              (M2) Kip-in. ...................: ",
     "              (M2) kN-m ....................: "},
    {"       Distance (a) in. ......................: ",
     "       Distance (a) m .......................: "},
    {"                (b)     ......................: ",
     "                (b)     ......................: "},
    {"                (c)     ......................: ",
     "                (c)     ......................: "},
}};

constexpr std::string_view kTooLargeInInternalUnits =
    "Too large in inches and kips - please answer with a smaller number.";

}  // namespace

QuantityList quantitiesOf(int loadType) {
  QuantityList list;
  const LoadType* type = findLoadType(loadType);
  if (type == nullptr) return list;
  for (const AskedQuantity& asked : type->asked) {
    // There is no check on the index: the array has a place for each quantity, which is enough as
    // long as a load type asks none of them twice.
    list.items[static_cast<std::size_t>(list.count++)] = asked.quantity;
  }
  return list;
}

std::string_view quantityPrompt(Quantity quantity, int metric) {
  const Prompts& p = kPrompts[static_cast<std::size_t>(quantity)];
  // A metric other than 1 means English, the same test that askLoadQuantities uses before it
  // converts.
  return metric == 1 ? p.si : p.english;
}

// The place of the first distance of the load type's rule on the distances,
// from which a sum that misses the span is asked again.
std::size_t firstDistance(const LoadType& type) {
  for (std::size_t i = 0; i < type.asked.count; ++i) {
    const Quantity q = type.asked.items[i].quantity;
    if (q == a || q == b || q == c) return i;
  }
  // Without a distance the result is the count itself, an index past the last quantity.
  return type.asked.count;
}

void askLoadQuantities(Console& console, Problem& problem) {
  // Clears what an earlier problem left, so quantities this load type does not ask for are zero
  // and not stale.
  for (int i = 0; i < kQuantityCount; ++i) quantityField(problem, static_cast<Quantity>(i)) = 0.0f;

  putLine(console, "");
  putLine(console, "ENTER:");
  const LoadType* type = findLoadType(problem.loadType);
  // An unknown load type leaves the quantities at zero and converts nothing, Fy included.
  if (type == nullptr) return;
  // The loop head has no increment: i moves on only after an accepted answer, so a refused one
  // asks the same quantity again.
  for (std::size_t i = 0; i < type->asked.count;) {
    const AskedQuantity& asked = type->asked.items[i];
    const float value =
        askReal(console, quantityPrompt(asked.quantity, problem.metric), PromptForm::Question);
    // The bound is judged on the number as typed and before the overflow test, so a span of -1e38
    // m is told that it must be positive.
    std::string fault = boundFault(*type, asked, value);
    // Metres and kN-m grow in inches and kip-in: 1e38 m is no span at all.
    if (fault.empty() && problem.metric == 1 &&
        !std::isfinite(value * internalPerSi(asked.quantity))) {
      fault = kTooLargeInInternalUnits;
    }
    if (!fault.empty()) {
      putLine(console, fault);
      continue;
    }
    // Stored before the geometry is checked, because geometryFault reads the distances from the
    // problem.
    quantityField(problem, asked.quantity) = value;
    ++i;
    // A rule on a sum can be judged only when all the distances are in. With l = 240, a = 80 and b
    // = 150 the sum is 230: i goes back to a, the loads stay as accepted, and the new distances
    // overwrite the old ones.
    if (i == type->asked.count) {
      fault = geometryFault(*type, problem);
      if (!fault.empty()) {
        putLine(console, fault);
        i = firstDistance(*type);
      }
    }
  }
  // Must stay after the loop and run once. Converted earlier, the span in a refusal would no
  // longer be the number typed, and distances asked again in metres would be compared with a span
  // in inches.
  if (problem.metric == 1) convertToInternalUnits(problem);
}

}  // namespace torva
