#include "checks/MomentGradient.h"

#include <algorithm>
#include <cmath>

namespace torva {

double classicCb(double Mleft, double Mright, bool interiorExceeds) {
  const double M2 = std::max(std::abs(Mleft), std::abs(Mright));
  if (interiorExceeds || M2 == 0) return 1.0;
  const double M1 = std::min(std::abs(Mleft), std::abs(Mright));
  const bool reverse = (Mleft < 0) != (Mright < 0) && M1 != 0;
  const double ratio = reverse ? M1 / M2 : -M1 / M2;
  return std::min(2.3, 1.75 + 1.05 * ratio + 0.3 * ratio * ratio);
}

double aiscCb(double Mmax, double MA, double MB, double MC) {
  const double m = std::abs(Mmax);
  const double denominator = 2.5 * m + 3 * std::abs(MA) + 4 * std::abs(MB) + 3 * std::abs(MC);
  if (denominator == 0) return 1.0;
  return 12.5 * m / denominator;
}

}  // namespace torva
