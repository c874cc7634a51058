// The design pass and the search of the beam table: the first adequate row,
// the economy row at or after it, the weight iteration and the candidate
// list. Nothing here writes to the screen; the outcome tells the program's
// flow what to show.
#pragma once

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/CandidateList.h"
#include "selection/ClassicAnalysis.h"
#include "table/BeamTable.h"

namespace torva {

enum class DesignOutcome {
  Selected,        // the candidate list is complete
  LoadTooLarge,    // no row of the table is adequate
  NotFinite,       // the loads or a candidate's checks came out not finite
  NoFurtherBeams,  // S after a group that ended at the last row
  NonePasses,      // under criteria: no section of the table passes every check
  NotChecked,      // the method of the criteria cannot check this beam
};

inline constexpr float kFirstBeamWeight = 0.025f;  // kip/in, 300 lb/ft
inline constexpr int kMaxWeightPasses = 100;

// The classic design of a beam from a first guess of the beam weight
// (kip/in): analysis (ClassicAnalysis.h), then the search for the first row
// with Sx >= Sxreq and the first row flagged '*' at or after it (or the
// last row); a row of any other flag is no economy row. With the weight
// included, the pass repeats with the economy row's weight (0 when its
// designation has none) until that weight equals, exactly, the weight
// used. Once it has settled, the economy row steps down to the lightest
// economy row below it that meets its own Sxreq with its own weight, if
// any (the iteration can settle on a heavier one), and the group is the
// one of that row's analysis. After kMaxWeightPasses passes without
// settling the last selection stands and selection.weightSettled is false.
// Then the candidate list of that group is built, a row each from the
// economy row down to the first row of the group (ClassicRow.h); rows 1 to
// shownCount are listed, the last of them the last that meets its own
// Sxreq (Sx equal to it meets it).
// Returns Selected with `selection` and `candidates` filled; LoadTooLarge
// when no row is adequate (the candidate list untouched); NotFinite when an
// analysis or a candidate's checks come out not finite, or the beam cannot
// be solved (shownCount 0). `loads` is left as the last analysis made it.
DesignOutcome designClassic(const ClassicAnalysis& analysis, const BeamTable& table,
                            float beamWeight, DesignLoads& loads, SelectionState& selection,
                            CandidateList& candidates);

// designClassic of a problem of one row: the formulas of its load type.
DesignOutcome designPass(const Problem& problem, const BeamTable& table, float beamWeight,
                         DesignLoads& loads, SelectionState& selection, CandidateList& candidates);

// The search and weight iteration of designClassic, with the step down to
// the lightest adequate economy row, without the candidate list. With the
// weight not included one pass is made. Returns Selected with `selection`
// set and `loads` as the analysis of the selected row left them;
// LoadTooLarge when no row is adequate; NotFinite when an analysis fails.
DesignOutcome settleSelection(const ClassicAnalysis& analysis, const BeamTable& table,
                              float beamWeight, DesignLoads& loads, SelectionState& selection);

// The next group of heavier sections: from the row after the last economy
// row up to the next row flagged '*' (or the last row), with the same
// analysis, the loads as the previous pass left them, and no weight check.
// Returns Selected with the new group; NoFurtherBeams, changing nothing,
// when the last group ended at the last row of the table; NotFinite as
// designClassic does.
DesignOutcome selectMoreBeams(const ClassicAnalysis& analysis, const BeamTable& table,
                              DesignLoads& loads, SelectionState& selection,
                              CandidateList& candidates);
DesignOutcome selectMoreBeams(const Problem& problem, const BeamTable& table, DesignLoads& loads,
                              SelectionState& selection, CandidateList& candidates);

}  // namespace torva
