// The dialogue of a beam of the user's choice (--beam): its length and
// supports in place of the load type, and once the case title screen is
// shown its loads one by one, then its bracing layout, in the dialogue's
// units (English: in, kips, kip-in, kips/in; SI: m, kN, kN-m, kN/m),
// converted into the internal units once typed, as the load quantities
// of a load type are (analysis/Units.h).
//
//   Length of the beam (l) in. ............: ? 480
//   Supports, KIND@X: pin@0 fixed@240 .....: ? pin@0 pin@240 pin@480
//   ...
//   LOADS, ONE A QUESTION (Enter ends them):
//   Load 1: P, M, W uniform or V varying ..: ? W
//   w Kips/in. ............................: ? 0.1
//   from x in. ............................: ? 0
//   to x2 in. .............................: ? 480
//   Source: D, L, Lr, S, R (Enter: none) ..: ? L
//   Load 2: P, M, W uniform or V varying ..: ?
//   Braces at x in. (S supports, Enter none): ?
//
// Every answer that breaks a rule of the beam (analysis/LoadedBeam.h:
// supports that do not hold it, a load off the beam or below zero, a
// distributed load that does not run forward, a brace off the beam or on a
// free end) is refused with a line saying why and asked again; what was
// typed before it stays. A load gets the source of --source when none is
// typed.
#pragma once

#include <optional>

#include "analysis/LoadSource.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "console/Console.h"

namespace torva {

// Asks the length and the supports into `beam` (in the dialogue's units:
// problem.metric), and sets problem.l to the length.
void askBeamSupports(Console& console, Problem& problem, LoadedBeam& beam);

// Prints an empty line and the loads' heading, asks the loads and the
// braces, then converts the beam into internal units (problem.metric
// says from which); problem.l is converted as the length.
void askBeamLoads(Console& console, Problem& problem, LoadedBeam& beam,
                  const std::optional<LoadSource>& source);

}  // namespace torva
