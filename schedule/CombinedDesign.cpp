#include "schedule/CombinedDesign.h"

#include <cmath>

#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/ClassicCriteria.h"
#include "selection/SectionChecks.h"

namespace torva {

namespace {

DesignOutcome notFinite(CandidateList& candidates) {
  candidates.shownCount = 0;
  return DesignOutcome::NotFinite;
}

// M, V and Sx req of the rows for loads.beamWeight.
bool analyseCombined(const Problem& lead, CombinedBeam& combined, DesignLoads& loads) {
  MomentShear extremes;
  if (!combinedMomentShear(combined, lead.includeWeight == 1, loads.beamWeight, extremes)) {
    return false;
  }
  loads.Mmax = extremes.moment;
  loads.Vmax = extremes.shear;
  loads.Sxreq = classicRequiredSx(loads.Mmax, lead.Fy);
  return loadsAreFinite(loads);
}

}  // namespace

void superposeRows(std::span<const Problem> rows, CombinedBeam& combined) {
  BeamDefinition& beam = combined.applied;
  beam.supports.clear();
  beam.pointLoads.clear();
  beam.pointMoments.clear();
  beam.distributedLoads.clear();
  beam.length = 0;
  combined.solved = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LoadType* type = findLoadType(rows[i].loadType);
    if (type == nullptr) continue;
    const BeamDefinition row = type->beam(rows[i]);
    if (i == 0) beam.supports = row.supports;
    if (row.length > beam.length) beam.length = row.length;
    beam.pointLoads.insert(beam.pointLoads.end(), row.pointLoads.begin(), row.pointLoads.end());
    beam.pointMoments.insert(beam.pointMoments.end(), row.pointMoments.begin(),
                             row.pointMoments.end());
    beam.distributedLoads.insert(beam.distributedLoads.end(), row.distributedLoads.begin(),
                                 row.distributedLoads.end());
  }
}

namespace {

// Solves combined.loaded, the applied loads with `weight` over the whole
// beam, into combined.solution; its extremes are not yet worked out.
bool solveLoaded(CombinedBeam& combined, float weight) {
  combined.loaded.length = combined.applied.length;
  combined.loaded.supports = combined.applied.supports;
  combined.loaded.pointLoads = combined.applied.pointLoads;
  combined.loaded.pointMoments = combined.applied.pointMoments;
  combined.loaded.distributedLoads = combined.applied.distributedLoads;
  if (weight != 0.0f) {
    const double g = static_cast<double>(weight);
    combined.loaded.distributedLoads.push_back({0, combined.loaded.length, g, g});
  }
  combined.solved = false;
  return solveBeam(combined.loaded, 1.0, combined.solution, combined.message);
}

}  // namespace

bool combinedReactions(CombinedBeam& combined, bool includeWeight, float beamWeight,
                       std::vector<SupportReaction>& reactions) {
  const float weight = includeWeight ? beamWeight : 0.0f;
  if ((!combined.solved || combined.solvedWeight != weight) && !solveLoaded(combined, weight)) {
    return false;
  }
  reactions = combined.solution.reactions;
  return true;
}

bool combinedMomentShear(CombinedBeam& combined, bool includeWeight, float beamWeight,
                         MomentShear& result) {
  const float weight = includeWeight ? beamWeight : 0.0f;
  if (!combined.solved || combined.solvedWeight != weight) {
    if (!solveLoaded(combined, weight)) return false;
    const BeamExtremes extremes = beamExtremes(combined.solution);
    combined.extremes.moment = static_cast<float>(std::abs(extremes.moment.largest().value));
    combined.extremes.shear = static_cast<float>(std::abs(extremes.shear.largest().value));
    combined.maxDeflection = std::abs(extremes.deflection.largest().value);
    combined.solved = true;
    combined.solvedWeight = weight;
  }
  result = combined.extremes;
  return true;
}

bool combinedClassicRow(const Problem& lead, const BeamTable& table, std::int16_t tableRow,
                        CombinedBeam& combined, DesignLoads& loads, CandidateRow& row) {
  const BeamRecord& record = readBeamRecord(table, tableRow);
  float sectionOwnWeight = 0;
  if (sectionWeight(sectionText(record.section), sectionOwnWeight)) {
    loads.beamWeight = sectionOwnWeight;
    if (!analyseCombined(lead, combined, loads)) return false;
  }
  row.flag = table.index.flag[tableRow];
  row.section = record.section;
  row.Sx = table.index.Sx[tableRow];
  row.Sxreq = loads.Sxreq;
  row.M = loads.Mmax;
  row.V = loads.Vmax;
  const bool checked = checkSection(row, record, loads, lead.Fy);
  // One thousandth of the deflection in inches, as the classic formulas give it.
  row.deflection = static_cast<float>(combined.maxDeflection / (static_cast<double>(kClassicEPsi) *
                                                                static_cast<double>(record.Ix)));
  const bool compact = checkCompactness(row, record, lead.Fy);
  return checked && compact && std::isfinite(row.deflection);
}

CriteriaOutcome selectCombinedByCriteria(std::span<const Problem> rows, const BeamTable& table,
                                         const DesignCriteria& criteria, CombinedBeam& combined,
                                         CriteriaRows& found, std::string& message) {
  const Problem& lead = rows.front();
  superposeRows(rows, combined);
  const BeamDefinition& applied = combined.applied;
  const CheckMethod onTheSum = [&applied](const Problem& problem, const DesignCriteria& given,
                                          std::int16_t, const BeamRecord& section,
                                          SectionEvaluation& evaluation, std::string& why) {
    return evaluateClassicCriteriaOfBeam(problem, applied, given, section, evaluation, why);
  };
  const CriteriaOutcome outcome = selectByCriteria(lead, table, criteria, found, message, onTheSum);
  if (outcome != CriteriaOutcome::Selected) return outcome;
  // The classic columns of the passing sections, from the sum as well.
  DesignLoads loads;
  loads.beamWeight = kFirstBeamWeight;
  for (CriteriaRow& row : found.passing) {
    if (!combinedClassicRow(lead, table, row.tableRow, combined, loads, row.classic)) {
      message = "the classic checks come out not finite for " +
                std::string(trimmedDesignation(row.section));
      found = CriteriaRows{};
      return CriteriaOutcome::NotAnalysed;
    }
  }
  return outcome;
}

DesignOutcome designCombined(std::span<const Problem> rows, const BeamTable& table,
                             CombinedBeam& combined, DesignLoads& loads, SelectionState& selection,
                             CandidateList& candidates) {
  const Problem& lead = rows.front();
  superposeRows(rows, combined);

  const PassAnalysis analyse = [&lead, &combined](DesignLoads& trial) {
    return analyseCombined(lead, combined, trial);
  };
  const DesignOutcome settled =
      settleSelection(lead.includeWeight == 1, table, kFirstBeamWeight, analyse, loads, selection);
  if (settled == DesignOutcome::NotFinite) return notFinite(candidates);
  if (settled != DesignOutcome::Selected) return settled;

  // The candidate list, as the classic selection fills it.
  candidates.shownCount = 0;
  std::int16_t j = 0;
  for (std::int16_t r = selection.economyRow; r >= selection.firstRow && j < kMaxCandidates; --r) {
    ++j;
    CandidateRow& row = candidates.rows[static_cast<std::size_t>(j)];
    if (!combinedClassicRow(lead, table, r, combined, loads, row)) return notFinite(candidates);
    if (row.Sx >= row.Sxreq) candidates.shownCount = j;
  }
  return DesignOutcome::Selected;
}

}  // namespace torva
