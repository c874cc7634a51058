/*
 * Copies a problem or a beam and multiplies either its loads or its lengths in the copy, so the
 * argument stays as it was. The capacity checks scale the entered problem afresh for each factor
 * they try, so rounding does not build up from one trial to the next.
 */
#include "selection/ScaledProblem.h"

namespace torva {

namespace {

// The product is formed in double and rounded once, so a factor of 1 gives the quantity back
// unchanged.
void scale(float& quantity, double factor) {
  quantity = static_cast<float>(static_cast<double>(quantity) * factor);
}

}  // namespace

Problem loadsTimes(const Problem& problem, double factor) {
  Problem scaled = problem;
  for (float* load : {&scaled.w, &scaled.w1, &scaled.w2, &scaled.W, &scaled.P, &scaled.P1,
                      &scaled.P2, &scaled.M, &scaled.M1, &scaled.M2}) {
    scale(*load, factor);
  }
  return scaled;
}

Problem spanTimes(const Problem& problem, double factor) {
  Problem scaled = problem;
  for (float* length : {&scaled.l, &scaled.a, &scaled.b, &scaled.c}) scale(*length, factor);
  return scaled;
}

LoadedBeam loadsTimes(const LoadedBeam& beam, double factor) {
  LoadedBeam scaled = beam;
  for (BeamLoad& load : scaled.loads) {
    load.value *= factor;
    load.value2 *= factor;
  }
  return scaled;
}

LoadedBeam spanTimes(const LoadedBeam& beam, double factor) {
  LoadedBeam scaled = beam;
  scaled.length *= factor;
  for (BeamSupport& support : scaled.supports) support.x *= factor;
  for (BeamLoad& load : scaled.loads) {
    load.x *= factor;
    load.x2 *= factor;
  }
  // The braces are optional: a beam without them keeps none.
  if (scaled.braces) {
    for (double& x : *scaled.braces) x *= factor;
  }
  return scaled;
}

}  // namespace torva
