// The classic design of a beam that carries the loads of several schedule
// rows at once. The loads are superposed exactly on the beam model: each
// row's load as its beam diagram places it (analysis/LoadType.h), and the
// beam's own weight as a uniform load over the whole beam when it is
// included. For a beam weight the design takes the true extremes of the
// sum: M the largest |M| over the beam, V the largest |V|, and
// Sx req = M / (0.66 Fy) as the classic analysis forms it in single
// precision; the deflection of each candidate is the largest |deflection|
// of the sum with E = 30,000 ksi and its Ix, as the classic dX takes it.
//
// The search is the classic one, settleSelection of selection/BeamSelection.h, on these
// loads: the first row with Sx >= Sx req, the economy row at or after it,
// the weight iteration with the economy row's weight, the step down to the
// lightest economy row that meets its own Sx req once it settles, then the
// candidate list from the economy row down to the first adequate row, each
// row analysed with its own weight and given the classic section checks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/BeamSelection.h"
#include "selection/CandidateList.h"
#include "selection/CriteriaSelection.h"
#include "table/BeamTable.h"

namespace torva {

// The search under design criteria (selection/CriteriaSelection.h) for a
// beam of several rows: every section judged by the classic method on the
// superposed loads with its own weight over the whole beam, and the
// classic columns of the passing ones from the same loads. Returns as
// selectByCriteria does.
CriteriaOutcome selectCombinedByCriteria(std::span<const Problem> rows, const BeamTable& table,
                                         const DesignCriteria& criteria, CombinedBeam& combined,
                                         CriteriaRows& found, std::string& message);

// The design of a beam of several rows (internal units; every row with the
// same metric, includeWeight and Fy as rows[0], which gives them). Returns
// as designPass does: Selected with `selection` and `candidates` filled;
// LoadTooLarge when no row of the table is adequate; NotFinite when the
// model cannot solve the beam or a check of a candidate is not finite.
// `loads` holds the last analysis made.
DesignOutcome designCombined(std::span<const Problem> rows, const BeamTable& table,
                             CombinedBeam& combined, DesignLoads& loads, SelectionState& selection,
                             CandidateList& candidates);

}  // namespace torva
