/*
 * Superposes load rows into one beam, then solves it with a given own weight for moment and shear
 * or for reactions. superposeRows comes first; the two query functions then share the solution
 * kept in the record, which is reused while `solved` is set and the weight is unchanged.
 */
#include "analysis/CombinedBeam.h"

#include <cmath>

#include "analysis/LoadType.h"

namespace torva {

namespace {

// Solves combined.loaded, the applied loads with `weight` over the whole
// beam, into combined.solution; its extremes are not yet worked out.
bool solveLoaded(CombinedBeam& combined, float weight) {
  // Starting again from `applied` keeps weights from adding up: 0.004 followed by 0.005 loads
  // 0.005, not 0.009.
  combined.loaded.length = combined.applied.length;
  combined.loaded.supports = combined.applied.supports;
  combined.loaded.pointLoads = combined.applied.pointLoads;
  combined.loaded.pointMoments = combined.applied.pointMoments;
  combined.loaded.distributedLoads = combined.applied.distributedLoads;
  addOwnWeight(combined.loaded, weight);
  // Cleared before solving, since `solution` is about to change while the extremes still belong to
  // the previous weight.
  combined.solved = false;
  return solveBeam(combined.loaded, 1.0, combined.solution, combined.message);
}

}  // namespace

void superposeRows(std::span<const Problem> rows, CombinedBeam& combined) {
  BeamDefinition& beam = combined.applied;
  beam.supports.clear();
  beam.pointLoads.clear();
  beam.pointMoments.clear();
  beam.distributedLoads.clear();
  beam.length = 0;
  // Without this, new rows at an unchanged weight would get the old rows' results.
  combined.solved = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LoadType* type = findLoadType(rows[i].loadType);
    if (type == nullptr) continue;
    const BeamDefinition row = type->beam(rows[i]);
    // The rows share their supports, so taking them from each row would repeat them.
    if (i == 0) beam.supports = row.supports;
    if (row.length > beam.length) beam.length = row.length;
    beam.pointLoads.insert(beam.pointLoads.end(), row.pointLoads.begin(), row.pointLoads.end());
    beam.pointMoments.insert(beam.pointMoments.end(), row.pointMoments.begin(),
                             row.pointMoments.end());
    beam.distributedLoads.insert(beam.distributedLoads.end(), row.distributedLoads.begin(),
                                 row.distributedLoads.end());
  }
}

bool combinedReactions(CombinedBeam& combined, bool includeWeight, float beamWeight,
                       std::vector<SupportReaction>& reactions) {
  const float weight = includeWeight ? beamWeight : 0.0f;
  // A solution made here leaves `solved` false because the extremes are not worked out, so a later
  // combinedMomentShear solves again. On failure `reactions` is left as it was.
  if ((!combined.solved || combined.solvedWeight != weight) && !solveLoaded(combined, weight)) {
    return false;
  }
  reactions = combined.solution.reactions;
  return true;
}

bool combinedMomentShear(CombinedBeam& combined, bool includeWeight, float beamWeight,
                         MomentShear& result) {
  // Leaving the weight out counts as weight 0, so both requests can use the same solution.
  const float weight = includeWeight ? beamWeight : 0.0f;
  if (!combined.solved || combined.solvedWeight != weight) {
    if (!solveLoaded(combined, weight)) return false;
    const BeamExtremes extremes = beamExtremes(combined.solution);
    combined.extremes.moment = static_cast<float>(std::abs(extremes.moment.largest().value));
    combined.extremes.shear = static_cast<float>(std::abs(extremes.shear.largest().value));
    combined.maxDeflection = std::abs(extremes.deflection.largest().value);
    // Set only once the extremes and deflection match the solution, as `solved` vouches for all of
    // them.
    combined.solved = true;
    combined.solvedWeight = weight;
  }
  result = combined.extremes;
  return true;
}

}  // namespace torva
