/*
 * Solves each load case in order and keeps its solution and extremes at the case's own index. The
 * same pass tracks the running maxima, so moment, shear and deflection may each be governed by a
 * different case. The first case that fails ends the pass.
 */
#include "analysis/CaseEnvelope.h"

#include <cmath>

namespace torva {

bool solveCases(std::span<const LoadCase> cases, double weight, CaseEnvelope& envelope,
                std::string& message) {
  envelope.solutions.resize(cases.size());
  envelope.extremes.resize(cases.size());
  envelope.moment = envelope.shear = envelope.deflection = 0;
  envelope.M = envelope.V = envelope.deflectionEI = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (!solveBeam(caseBeam(cases[i], weight), 1.0, envelope.solutions[i], message)) {
      // The maxima then cover only the cases before this one, so the envelope is usable only after
      // true.
      message = cases[i].name + ": " + message;
      return false;
    }
    const BeamExtremes& e = envelope.extremes[i] = beamExtremes(envelope.solutions[i]);
    const double M = std::abs(e.moment.largest().value);
    const double V = std::abs(e.shear.largest().value);
    const double d = std::abs(e.deflection.largest().value);
    // Strict comparison: sizes 90, 120, 120 leave index 1 governing.
    if (i == 0 || M > envelope.M) {
      envelope.M = M;
      envelope.moment = i;
    }
    if (i == 0 || V > envelope.V) {
      envelope.V = V;
      envelope.shear = i;
    }
    if (i == 0 || d > envelope.deflectionEI) {
      envelope.deflectionEI = d;
      envelope.deflection = i;
    }
  }
  return true;
}

}  // namespace torva
