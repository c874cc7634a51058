/*
 * Builds the beam for a given own weight and stiffness out of two solutions made once.
 * superposeBeam has to succeed first: beamWithWeight pairs the segments and reactions of the two
 * solutions by index and does not check that they match.
 */
#include "analysis/SuperposedBeam.h"

namespace torva {

bool superposeBeam(const BeamDefinition& beam, SuperposedBeam& superposed, std::string& message) {
  if (!solveBeam(beam, 1.0, superposed.applied, message)) return false;
  // The unit load on the same supports, cut where the applied beam is cut:
  // a point load of nothing at each breakpoint adds a segment end and no load.
  BeamDefinition unit;
  unit.length = beam.length;
  unit.supports = beam.supports;
  unit.distributedLoads.push_back({0, beam.length, 1.0, 1.0});
  // These cuts come from the applied solution, so the first solve has to be done before the unit
  // beam is complete.
  for (const BeamSegment& segment : superposed.applied.segments) {
    unit.pointLoads.push_back({segment.x0, 0.0});
  }
  return solveBeam(unit, 1.0, superposed.unit, message);
}

void beamWithWeight(const SuperposedBeam& superposed, double weight, double EI,
                    BeamSolution& solution) {
  const BeamSolution& a = superposed.applied;
  const BeamSolution& u = superposed.unit;
  solution.length = a.length;
  solution.EI = EI;
  solution.segments.resize(a.segments.size());
  for (std::size_t i = 0; i < a.segments.size(); ++i) {
    const BeamSegment& sa = a.segments[i];
    const BeamSegment& su = u.segments[i];
    BeamSegment& s = solution.segments[i];
    s.x0 = sa.x0;
    s.x1 = sa.x1;
    for (int k = 0; k < 2; ++k) s.load[k] = sa.load[k] + weight * su.load[k];
    for (int k = 0; k < 3; ++k) s.shear[k] = sa.shear[k] + weight * su.shear[k];
    for (int k = 0; k < 4; ++k) s.moment[k] = sa.moment[k] + weight * su.moment[k];
    // With EI = 1 the stored slopes and deflections are EI times the real ones, so the division
    // comes after the sum: 600 applied, 200 unit, weight 0.5 and EI 1000 give (600 + 100) / 1000 =
    // 0.7.
    for (int k = 0; k < 5; ++k) s.slope[k] = (sa.slope[k] + weight * su.slope[k]) / EI;
    for (int k = 0; k < 6; ++k)
      s.deflection[k] = (sa.deflection[k] + weight * su.deflection[k]) / EI;
  }
  solution.reactions.resize(a.reactions.size());
  for (std::size_t i = 0; i < a.reactions.size(); ++i) {
    SupportReaction& r = solution.reactions[i];
    r.support = a.reactions[i].support;
    r.force = a.reactions[i].force + weight * u.reactions[i].force;
    r.moment = a.reactions[i].moment + weight * u.reactions[i].moment;
  }
}

}  // namespace torva
