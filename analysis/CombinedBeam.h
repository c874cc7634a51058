// The exact beam of several load rows at once (the loads of one mark of a
// schedule): each row's load as its beam diagram places it
// (analysis/LoadType.h), superposed on the beam of the first row, and the
// beam's own weight as a uniform load over the whole beam when it is
// included. The beam of one row is the load type's own (beamModelOf).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"

namespace torva {

// The beams and solution of a design of several rows, kept from one weight
// to the next (and from beam to beam, when the caller keeps the record) so
// that their storage is reused. Not to be shared between threads.
struct CombinedBeam {
  BeamDefinition applied;  // the superposed loads of the rows, without the own weight
  BeamDefinition loaded;   // the same with the own weight of the weight in hand
  BeamSolution solution;   // of `loaded`, with EI = 1
  bool solved = false;     // `solution` holds the loads with `solvedWeight`
  float solvedWeight = 0;
  MomentShear extremes;      // M and V of `solution`
  double maxDeflection = 0;  // its largest |deflection| (times EI)
  std::string message;       // why the model refused the beam
};

// Superposes the rows' loads into combined.applied: the beam of the first
// row, with the loads of the others added, as long as the longest of their
// beams (a row of load type 28 asks no overhang, the other overhanging
// types do). The rows must share span, supports and overhang
// (schedule/ScheduleBeams.h). A row of no load type adds nothing.
void superposeRows(std::span<const Problem> rows, CombinedBeam& combined);

// M (the largest |M|, kip-in) and V (the largest |V|, kip) of the
// superposed loads with the own weight `beamWeight` (kip/in) over the
// whole beam when `includeWeight`, and the largest |deflection| times EI
// in combined.maxDeflection; from the solution in hand when it holds that
// weight. False when the beam model cannot solve it, combined.message
// saying why.
bool combinedMomentShear(CombinedBeam& combined, bool includeWeight, float beamWeight,
                         MomentShear& result);

// The support reactions of the superposed loads with the own weight
// `beamWeight` (kip/in) over the whole beam when `includeWeight`, in order
// of x (analysis/BeamModel.h); from the solution in hand when it holds that
// weight. False when the beam model cannot solve it, combined.message
// saying why.
bool combinedReactions(CombinedBeam& combined, bool includeWeight, float beamWeight,
                       std::vector<SupportReaction>& reactions);

}  // namespace torva
