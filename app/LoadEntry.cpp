#include "app/LoadEntry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "analysis/LoadType.h"
#include "console/LineDevice.h"

namespace torva {

namespace {

using enum Quantity;

struct Prompts {
  std::string_view english;
  std::string_view si;
};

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

// SI unit to internal unit.
constexpr float kMetresToInches = 39.3701f;
constexpr float kKilonewtonsToKips = 0.224809f;
constexpr float kKilonewtonMetresToKipInches = 8.85f;
constexpr float kKilonewtonsPerMetreToKipsPerInch = 0.00571014f;
constexpr float kMegapascalsToKsi = 0.145037f;

float factorOf(Quantity q) {
  switch (q) {
    case l:
    case a:
    case b:
    case c:
      return kMetresToInches;
    case W:
    case P:
    case P1:
    case P2:
      return kKilonewtonsToKips;
    case M:
    case M1:
    case M2:
      return kKilonewtonMetresToKipInches;
    case w:
    case w1:
    case w2:
      return kKilonewtonsPerMetreToKipsPerInch;
  }
  return 1.0f;
}

}  // namespace

QuantityList quantitiesOf(int loadType) {
  QuantityList list;
  const LoadType* type = findLoadType(loadType);
  if (type == nullptr) return list;
  for (const AskedQuantity& asked : type->asked) {
    list.items[static_cast<std::size_t>(list.count++)] = asked.quantity;
  }
  return list;
}

std::string_view quantityPrompt(Quantity quantity, int metric) {
  const Prompts& p = kPrompts[static_cast<std::size_t>(quantity)];
  return metric == 1 ? p.si : p.english;
}

void askLoadQuantities(Console& console, Problem& problem) {
  for (int i = 0; i < kQuantityCount; ++i) quantityField(problem, static_cast<Quantity>(i)) = 0.0f;

  putLine(console, "");
  putLine(console, "ENTER:");
  const QuantityList asked = quantitiesOf(problem.loadType);
  for (int i = 0; i < asked.count; ++i) {
    const Quantity q = asked.items[static_cast<std::size_t>(i)];
    float value = 0.0f;
    for (;;) {
      value = askReal(console, quantityPrompt(q, problem.metric), PromptForm::Question);
      // Every formula divides by the span: a beam without one cannot be designed.
      if (q == l && !(value > 0.0f)) {
        putLine(console, "The span must be greater than zero.");
      } else if (problem.metric == 1 && !std::isfinite(value * factorOf(q))) {
        // Metres and kN-m grow in inches and kip-in: 1e38 m is no span at all.
        putLine(console, kTooLargeInInternalUnits);
      } else {
        break;
      }
    }
    quantityField(problem, q) = value;
  }
  if (problem.metric == 1) convertToInternalUnits(problem);
}

void convertToInternalUnits(Problem& problem) {
  for (int i = 0; i < kQuantityCount; ++i) {
    const Quantity q = static_cast<Quantity>(i);
    float& field = quantityField(problem, q);
    field = field * factorOf(q);
  }
  problem.Fy = problem.Fy * kMegapascalsToKsi;
}

}  // namespace torva
