/*
 * Turns the rows of a beam into one beam per load source. splitBySource needs two passes: the
 * first finds the greatest length, which all the beams share, and the second hands each row's
 * loads to addScaledLoads once per source that takes a share.
 */
#include "analysis/SourceBeams.h"

namespace torva {

void addScaledLoads(const BeamDefinition& from, double share, BeamDefinition& to) {
  // Each load is a copy, so scaling it leaves the row whole for its next source.
  for (PointLoad load : from.pointLoads) {
    if (share != 1.0) load.P *= share;
    to.pointLoads.push_back(load);
  }
  for (PointMoment moment : from.pointMoments) {
    if (share != 1.0) moment.C *= share;
    to.pointMoments.push_back(moment);
  }
  for (DistributedLoad load : from.distributedLoads) {
    if (share != 1.0) {
      load.q1 *= share;
      load.q2 *= share;
    }
    to.distributedLoads.push_back(load);
  }
}

SourceBeams splitBySource(std::span<const SourcedLoads> rows) {
  SourceBeams split;
  double length = 0;
  for (const SourcedLoads& row : rows) {
    if (row.beam.length > length) length = row.beam.length;
  }
  for (BeamDefinition& beam : split.beams) {
    beam.length = length;
    if (!rows.empty()) beam.supports = rows.front().beam.supports;
  }
  for (const SourcedLoads& row : rows) {
    const SourceFactors shares = sourceShares(row.sourcing);
    for (const LoadSource source : kAllLoadSources) {
      const double share = shares[sourceIndex(source)];
      // Worded so that a NaN share is skipped too.
      if (!(share > 0)) continue;
      split.present[sourceIndex(source)] = true;
      addScaledLoads(row.beam, share, split.beams[sourceIndex(source)]);
    }
  }
  return split;
}

}  // namespace torva
