// A problem with its loads, or its span, multiplied by a factor: the
// problems at which a capacity is judged.
#pragma once

#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"

namespace torva {

// Every load quantity (w, w1, w2, W, P, P1, P2, M, M1, M2) times `factor`,
// each rounded to single precision; the span, the distances and everything
// else as they were. The own weight is no load quantity: it stays as the
// section gives it.
Problem loadsTimes(const Problem& problem, double factor);

// The span l and the distances a, b and c times `factor`, each rounded to
// single precision, so that the diagram keeps its proportions (a/l, b/l and
// c/l as entered); the loads as they were, a uniform load still per inch.
Problem spanTimes(const Problem& problem, double factor);

// The same for a beam of the user's choice: every load (P, M, w, w2) times
// `factor`; or every position (the length, the supports, the loads' x and
// x2, the braces) times `factor`, the loads as they were.
LoadedBeam loadsTimes(const LoadedBeam& beam, double factor);
LoadedBeam spanTimes(const LoadedBeam& beam, double factor);

}  // namespace torva
