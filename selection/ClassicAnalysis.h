// How the classic search analyses the beam it designs, for any weight of
// the beam: the design moment M, the design shear V and Sx req =
// M / (0.66 Fy) in single precision, and the deflection of a section.
//
//   a beam of one row   the formulas of its load type (analysis/LoadAnalysis.h,
//                       selection/Deflection.h), in their order of
//                       operations: the classic design
//   several rows        the true extremes of their sum on the exact beam
//                       (analysis/CombinedBeam.h): M the largest |M|, V the
//                       largest |V|, the deflection the largest |deflection|
//                       with E = 30,000 ksi and the section's Ix, as the
//                       classic dX takes it
//   loads by source     the envelope of the load combinations with pattern
//                       live load on the exact beam (analysis/LoadEnvelope.h):
//                       M the largest |M| of any case, V the largest |V|,
//                       each with the case it is of (the first on a tie);
//                       the deflection the largest of every load
//                       unfactored (the total case, its patterns too)
#pragma once

#include "analysis/CombinedBeam.h"
#include "analysis/DesignLoads.h"
#include "analysis/LoadEnvelope.h"
#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

struct ClassicAnalysis {
  // Fy, the units and the own-weight answer; the load type and loads of a
  // beam of one row. Internal units.
  const Problem* lead = nullptr;
  // The superposed rows of a beam of several (superposeRows done); null
  // for a beam of one row. Its solution is reused from one analysis to the
  // next, so one analysis is not to be shared between threads.
  CombinedBeam* combined = nullptr;
  // The envelope of the cases of a beam whose loads have sources; null
  // otherwise. When given it takes the place of `combined` and of the load
  // type's formulas.
  const LoadEnvelope* envelope = nullptr;
};

// Whether the own weight counts (lead->includeWeight is 1).
bool includesWeight(const ClassicAnalysis& analysis);

// Fills Mmax, Vmax and Sxreq for loads.beamWeight, which the caller has
// set, and for loads by source momentCase and shearCase. Returns false when they come out not
// finite or the beam model cannot solve the superposed loads.
bool analyseClassic(const ClassicAnalysis& analysis, DesignLoads& loads);

// The deflection of `section` under the loads with loads.beamWeight, as
// the candidate list holds it: one thousandth of the deflection in inches
// (0 for a load type without a formula). Not validated: a value that is
// not finite is for the caller to find.
float classicDeflection(const ClassicAnalysis& analysis, const BeamRecord& section,
                        const DesignLoads& loads);

}  // namespace torva
