// The design pass and the search of the beam table.
#pragma once

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace torva {

enum class DesignOutcome {
  Selected,        // the candidate list is complete
  LoadTooLarge,    // no row of the table is adequate
  NotFinite,       // the loads or a candidate's checks came out not finite
  NoFurtherBeams,  // S after a group that ended at the last row
};

inline constexpr float kFirstBeamWeight = 0.025f;  // kip/in, 300 lb/ft
inline constexpr int kMaxWeightPasses = 100;

// The design of a fresh problem: from the first guess of the beam weight,
// analysis then search, repeated with the economy row's weight while the
// weight is included and differs (at most kMaxWeightPasses passes, keeping
// the last selection), then the candidate list.
DesignOutcome designPass(const Problem& problem, const BeamTable& table, float beamWeight,
                         DesignLoads& loads, SelectionState& selection,
                         CandidateList& candidates);

// The next group of heavier sections after the last one listed, with the
// same problem and no new weight iteration.
DesignOutcome selectMoreBeams(const Problem& problem, const BeamTable& table,
                              DesignLoads& loads, SelectionState& selection,
                              CandidateList& candidates);

}  // namespace torva
