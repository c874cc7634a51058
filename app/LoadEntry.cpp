#include "app/LoadEntry.h"

#include <cmath>
#include <cstdint>

#include "console/LineDevice.h"

namespace torva {

namespace {

using enum Quantity;

// One bit per quantity, in the order of the Quantity enumeration.
constexpr std::uint16_t bit(Quantity q) {
  return static_cast<std::uint16_t>(1u << static_cast<int>(q));
}
constexpr std::uint16_t of(std::initializer_list<Quantity> qs) {
  std::uint16_t mask = 0;
  for (Quantity q : qs) mask = static_cast<std::uint16_t>(mask | bit(q));
  return mask;
}

// What each load type asks for; index 0 is unused.
constexpr std::array<std::uint16_t, 34> kAsked = {
    0,
    of({l, w}),                // 1
    of({l, W}),                // 2
    of({l, W}),                // 3
    of({l, w, a, b, c}),       // 4
    of({l, w, a}),             // 5
    of({l, w1, w2, a, b, c}),  // 6
    of({l, P}),                // 7
    of({l, P, a, b}),          // 8
    of({l, P, a}),             // 9
    of({l, P, a, b}),          // 10
    of({l, P1, P2, a, b}),     // 11
    of({l, w}),                // 12
    of({l, P}),                // 13
    of({l, P, a, b}),          // 14
    of({l, w}),                // 15
    of({l, P}),                // 16
    of({l, P, a, b}),          // 17
    of({l, W}),                // 18
    of({l, w}),                // 19
    of({l, w, M}),             // 20
    of({l, P, a, b}),          // 21
    of({l, P}),                // 22
    of({l, P, M}),             // 23
    of({l, w, a}),             // 24
    of({l, w, a}),             // 25
    of({l, P, a}),             // 26
    of({l, w, a}),             // 27
    of({l, P, a, b}),          // 28
    of({l, w}),                // 29
    of({l, P}),                // 30
    of({l, P, a, b}),          // 31
    of({l, w, M1, M2}),        // 32
    of({l, P, M1, M2}),        // 33
};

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
  if (loadType < 1 || loadType > 33) return list;
  for (int i = 0; i < kQuantityCount; ++i) {
    if (kAsked[static_cast<std::size_t>(loadType)] & (1u << i)) {
      list.items[static_cast<std::size_t>(list.count++)] = static_cast<Quantity>(i);
    }
  }
  return list;
}

std::string_view quantityPrompt(Quantity quantity, int metric) {
  const Prompts& p = kPrompts[static_cast<std::size_t>(quantity)];
  return metric == 1 ? p.si : p.english;
}

float& quantityField(Problem& problem, Quantity quantity) {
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
  return problem.l;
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
