#include "report/RoundDecimals.h"

#include <cmath>

namespace torva {

float roundDecimals(float value, int decimals) {
  float scale = 1.0f;
  for (int i = 0; i < decimals; ++i) scale *= 10.0f;
  const float shifted = value * scale + 0.5f;
  if (!std::isfinite(shifted)) return value;  // too large to hold decimals: scaling overflowed
  return std::floor(shifted) / scale;
}

}  // namespace torva
