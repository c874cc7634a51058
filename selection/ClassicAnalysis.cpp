#include "selection/ClassicAnalysis.h"

#include <limits>

#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/Deflection.h"

namespace torva {

bool includesWeight(const ClassicAnalysis& analysis) { return analysis.lead->includeWeight == 1; }

bool analyseClassic(const ClassicAnalysis& analysis, DesignLoads& loads) {
  const Problem& lead = *analysis.lead;
  if (analysis.combined == nullptr) {
    analyseLoads(lead, loads);
    return loadsAreFinite(loads);
  }
  MomentShear extremes;
  if (!combinedMomentShear(*analysis.combined, includesWeight(analysis), loads.beamWeight,
                           extremes)) {
    return false;
  }
  loads.Mmax = extremes.moment;
  loads.Vmax = extremes.shear;
  loads.Sxreq = classicRequiredSx(loads.Mmax, lead.Fy);
  return loadsAreFinite(loads);
}

float classicDeflection(const ClassicAnalysis& analysis, const BeamRecord& section,
                        const DesignLoads& loads) {
  if (analysis.combined == nullptr) {
    return maximumDeflection(*analysis.lead, section, loads.beamWeight);
  }
  CombinedBeam& combined = *analysis.combined;
  MomentShear extremes;
  if (!combinedMomentShear(combined, includesWeight(analysis), loads.beamWeight, extremes)) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  // One thousandth of the deflection in inches, as the classic formulas give it.
  return static_cast<float>(combined.maxDeflection /
                            (static_cast<double>(kClassicEPsi) * static_cast<double>(section.Ix)));
}

}  // namespace torva
