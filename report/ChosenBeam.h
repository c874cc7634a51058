// The beam that the reactions block and the drawing show: the problem's
// load type as the exact beam model takes it, carried by the chosen section
// (the first row of the list) with that section's own weight over the whole
// beam when the problem includes the weight, and solved with E = 30,000 ksi
// and the section's Ix. Double precision throughout.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

struct ChosenBeam {
  std::string section{};           // the section's designation, trailing blanks cut
  double Ix = 0;                   // in^4
  double ownWeight = 0;            // kip/in over the whole beam; 0 when not included
  bool classicDeflection = false;  // the load type has a classic deflection formula
  std::string loadTypes{};         // of several rows, "1+7"; empty: the problem's one
  // The beam as solved; with the own weight, that is its last distributed load.
  BeamDefinition beam{};
  BeamSolution solution{};
  BeamExtremes extremes{};
};

// Builds and solves the beam of `problem` carried by `section`. The own
// weight is the weight read from the section's designation (none when it
// names no weight), and counts only when problem.includeWeight is 1.
// Returns false with a message saying what is wrong when the model cannot
// solve the beam (an unknown load type, a load off the beam, a beam that
// its supports do not hold); `chosen` is then left empty.
bool solveChosenBeam(const Problem& problem, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message);

// The same for a beam of several load rows (the rows of one mark of a
// schedule, sharing span and supports): their loads superposed on the beam
// of the first (analysis/CombinedBeam.h), the own weight counting as the
// first row says, the load types named in `loadTypes`, and no classic
// deflection (the classic table has none for a sum). One row is the beam
// above.
bool solveChosenBeam(std::span<const Problem> rows, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message);

// The same for a beam of the user's choice (analysis/LoadedBeam.h, internal
// units): all its loads at their full value, whatever their source, the
// own weight counting as `lead` says, named "beam", and no classic
// deflection.
bool solveChosenBeam(const LoadedBeam& beam, const Problem& lead, const BeamRecord& section,
                     ChosenBeam& chosen, std::string& message);

// The support reactions of the same beam, as values in order of x: the
// force (kips, up positive) and the moment (kip-in, clockwise on the beam
// positive) at each support. For a schedule's columns, one per support.
// Fails as solveChosenBeam does, leaving `reactions` empty.
bool problemReactions(const Problem& problem, const BeamRecord& section,
                      std::vector<SupportReaction>& reactions, std::string& message);

}  // namespace torva
