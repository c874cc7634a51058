// The beam that the reactions block and the drawing show: the problem's
// load type as the exact beam model takes it, carried by the chosen section
// (the first row of the list) with that section's own weight over the whole
// beam when the problem includes the weight, and solved with E = 30,000 ksi
// and the section's Ix. Double precision throughout.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "selection/BeamDesign.h"
#include "table/BeamTable.h"

namespace torva {

// Of a beam with pattern live load, one plotted quantity: its greatest and
// its least value at each point over L on every subset of the parts, all
// loads at their full value with the own weight (analysis/LoadEnvelope.h,
// serviceEnvelope and totalDeflection), solved with the section's EI
// (only the quantity's own field of each is that quantity's envelope),
// and the pattern of each extreme: "L on span 1".
struct PatternedCurve {
  BeamSolution greatest, least;
  Extreme max, min;
  std::string maxPattern, minPattern;
};
struct PatternedDiagrams {
  PatternedCurve shear, moment, deflection;
};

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
  // With pattern live load, what the diagrams draw in place of `solution`.
  std::optional<PatternedDiagrams> patterned{};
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

// The same for the beam of the user's choice of `beam` (beam.beam) under
// `criteria`, with the diagrams under pattern live load (chosen.patterned)
// when its design patterns the live load. Fails as above.
bool solveChosenBeam(const BeamToDesign& beam, const DesignCriteria& criteria,
                     const BeamRecord& section, ChosenBeam& chosen, std::string& message);

// The support reactions of the same beam, as values in order of x: the
// force (kips, up positive) and the moment (kip-in, clockwise on the beam
// positive) at each support. For a schedule's columns, one per support.
// Fails as solveChosenBeam does, leaving `reactions` empty.
bool problemReactions(const Problem& problem, const BeamRecord& section,
                      std::vector<SupportReaction>& reactions, std::string& message);

}  // namespace torva
