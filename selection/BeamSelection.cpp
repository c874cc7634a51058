#include "selection/BeamSelection.h"

#include <cmath>

#include "selection/ClassicRow.h"

namespace torva {

namespace {

// The first row whose Sx meets Sxreq, or 0 when none does.
std::int16_t firstAdequateRow(const BeamIndex& index, float Sxreq) {
  for (std::int16_t r = 1; r <= index.rowCount; ++r) {
    if (index.Sx[r] >= Sxreq) {
      return r;
    }
  }
  return 0;
}

// The first economy row at or after `firstRow`; the last row stops the walk
// whatever its own flag.
std::int16_t economyRowFrom(const BeamIndex& index, std::int16_t firstRow) {
  std::int16_t r = firstRow;
  while (r < index.rowCount && index.flag[r] != '*') {
    ++r;
  }
  return r;
}

DesignOutcome notFinite(CandidateList& candidates) {
  candidates.shownCount = 0;
  return DesignOutcome::NotFinite;
}

// Rows from the economy row down to the first row of the group, each
// analysed with its own weight (a designation without one keeps the loads
// of the analysis before it) and checked. A group longer than the list
// (the loader refuses such tables) is cut at the list's last row.
DesignOutcome fillCandidateList(const ClassicAnalysis& analysis, const BeamTable& table,
                                DesignLoads& loads, const SelectionState& selection,
                                CandidateList& candidates) {
  candidates.shownCount = 0;
  std::int16_t j = 0;
  for (std::int16_t r = selection.economyRow; r >= selection.firstRow && j < kMaxCandidates; --r) {
    ++j;
    CandidateRow& row = candidates.rows[static_cast<std::size_t>(j)];
    if (!fillClassicRow(analysis, table, r, loads, row)) return notFinite(candidates);
    if (row.Sx >= row.Sxreq) {
      candidates.shownCount = j;
    }
  }
  return DesignOutcome::Selected;
}

// The weight a designation gives, or none.
bool weightOf(const BeamTable& table, std::int16_t row, float& weight) {
  weight = 0;
  return sectionWeight(sectionText(readBeamRecord(table, row).section), weight);
}

// The lightest economy row below the one the weight iteration settled on
// that meets its own Sxreq, analysed with its own weight, each in turn
// from the lightest up; then the group of that analysis. A row without a
// weight letter, or not lighter, is passed over; when none meets its own
// Sxreq nothing changes. No row short of the Sxreq of the applied loads
// alone can meet its own (a weight only adds to the moment): the walk
// starts at the first row that meets that.
void stepDownToTheLightestAdequate(const ClassicAnalysis& analysis, const BeamTable& table,
                                   DesignLoads& loads, SelectionState& selection) {
  const float settledWeight = loads.beamWeight;
  DesignLoads weightless = loads;
  weightless.beamWeight = 0;
  if (!analyseClassic(analysis, weightless)) return;
  const std::int16_t from = firstAdequateRow(table.index, weightless.Sxreq);
  if (from == 0) return;
  for (std::int16_t r = from; r < selection.economyRow; ++r) {
    float weight = 0;
    if (table.index.flag[r] != '*' || !weightOf(table, r, weight) || !(weight < settledWeight)) {
      continue;
    }
    DesignLoads trial = loads;
    trial.beamWeight = weight;
    if (!analyseClassic(analysis, trial) || !(table.index.Sx[r] >= trial.Sxreq)) continue;
    loads = trial;
    selection.firstRow = firstAdequateRow(table.index, loads.Sxreq);
    selection.economyRow = r;
    return;
  }
}

}  // namespace

DesignOutcome settleSelection(const ClassicAnalysis& analysis, const BeamTable& table,
                              float beamWeight, DesignLoads& loads, SelectionState& selection) {
  float weight = beamWeight;
  selection.weightSettled = true;
  for (int pass = 1;; ++pass) {
    loads.beamWeight = weight;
    if (!analyseClassic(analysis, loads)) return DesignOutcome::NotFinite;
    const std::int16_t first = firstAdequateRow(table.index, loads.Sxreq);
    if (first == 0) return DesignOutcome::LoadTooLarge;
    selection.firstRow = first;
    selection.economyRow = economyRowFrom(table.index, first);

    // The selected beam's own weight; it matters only when included.
    if (!includesWeight(analysis)) break;
    float economyWeight = 0;
    weightOf(table, selection.economyRow, economyWeight);
    if (economyWeight == loads.beamWeight) {
      stepDownToTheLightestAdequate(analysis, table, loads, selection);
      break;
    }
    if (pass >= kMaxWeightPasses) {
      selection.weightSettled = false;
      break;
    }
    weight = economyWeight;
  }
  return DesignOutcome::Selected;
}

DesignOutcome designClassic(const ClassicAnalysis& analysis, const BeamTable& table,
                            float beamWeight, DesignLoads& loads, SelectionState& selection,
                            CandidateList& candidates) {
  const DesignOutcome settled = settleSelection(analysis, table, beamWeight, loads, selection);
  if (settled == DesignOutcome::NotFinite) return notFinite(candidates);
  if (settled != DesignOutcome::Selected) return settled;
  return fillCandidateList(analysis, table, loads, selection, candidates);
}

DesignOutcome designPass(const Problem& problem, const BeamTable& table, float beamWeight,
                         DesignLoads& loads, SelectionState& selection, CandidateList& candidates) {
  return designClassic(ClassicAnalysis{&problem}, table, beamWeight, loads, selection, candidates);
}

DesignOutcome selectMoreBeams(const ClassicAnalysis& analysis, const BeamTable& table,
                              DesignLoads& loads, SelectionState& selection,
                              CandidateList& candidates) {
  if (selection.economyRow >= table.index.rowCount) {
    return DesignOutcome::NoFurtherBeams;
  }
  selection.firstRow = static_cast<std::int16_t>(selection.economyRow + 1);
  selection.economyRow = economyRowFrom(table.index, selection.firstRow);
  return fillCandidateList(analysis, table, loads, selection, candidates);
}

DesignOutcome selectMoreBeams(const Problem& problem, const BeamTable& table, DesignLoads& loads,
                              SelectionState& selection, CandidateList& candidates) {
  return selectMoreBeams(ClassicAnalysis{&problem}, table, loads, selection, candidates);
}

}  // namespace torva
