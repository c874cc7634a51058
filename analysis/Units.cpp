/*
 * Scales a problem from SI to internal units in place, so a second call would scale it again.
 */
#include "analysis/Units.h"

namespace torva {

float internalPerSi(Quantity quantity) {
  using enum Quantity;
  switch (quantity) {
    case l:
    case a:
    case b:
    case c:
      return kInchesPerMetre;
    case W:
    case P:
    case P1:
    case P2:
      return kKipsPerKilonewton;
    case M:
    case M1:
    case M2:
      return kKipInchesPerKilonewtonMetre;
    case w:
    case w1:
    case w2:
      return kKipsPerInchPerKilonewtonPerMetre;
  }
  // A quantity without a case above passes through the conversion unchanged.
  return 1.0f;
}

void convertToInternalUnits(Problem& problem) {
  for (int i = 0; i < kQuantityCount; ++i) {
    const Quantity q = static_cast<Quantity>(i);
    float& field = quantityField(problem, q);
    field = field * internalPerSi(q);
  }
  // internalPerSi has no case for Fy, so it is scaled here: 345 MPa becomes about 50.04 ksi.
  problem.Fy = problem.Fy * kKsiPerMegapascal;
}

}  // namespace torva
