/*
 * Evaluates closed formulas in single precision and keeps only the governing moment and shear.
 */
#include "analysis/UniformOverhang.h"

#include "analysis/LargerOf.h"

namespace torva {

MomentShear uniformOverhangMomentShear(float w, float l, float a) {
  const float V1 = w * ((l * l) - (a * a)) / (2.0f * l);
  const float V2 = w * a;
  const float V3 = w * ((l * l) + (a * a)) / (2.0f * l);
  const float Mspan = w * ((l + a) * (l + a)) * ((l - a) * (l - a)) / (8.0f * (l * l));
  const float Msupport = w * (a * a) / 2.0f;
  // For w = 1, l = 10, a = 5, Msupport = 12.5 exceeds Mspan = 7.03, and V3 = 6.25 governs.
  return {largerOf(Mspan, Msupport), largestOf(V1, V2, V3)};
}

}  // namespace torva
