#include "selection/ClassicAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/Deflection.h"

namespace torva {

bool includesWeight(const ClassicAnalysis& analysis) { return analysis.lead->includeWeight == 1; }

bool analyseClassic(const ClassicAnalysis& analysis, DesignLoads& loads) {
  const Problem& lead = *analysis.lead;
  if (analysis.envelope != nullptr) {
    const double weight = includesWeight(analysis) ? static_cast<double>(loads.beamWeight) : 0.0;
    double M = 0, V = 0;
    BeamSolution curve;
    for (const CaseSet& set : analysis.envelope->strength) {
      curveAt(set.moment.greatest, weight, curve);
      M = std::max(M, std::abs(beamExtremes(curve).moment.max.value));
      curveAt(set.moment.least, weight, curve);
      M = std::max(M, std::abs(beamExtremes(curve).moment.min.value));
      curveAt(set.shear.greatest, weight, curve);
      V = std::max(V, std::abs(beamExtremes(curve).shear.max.value));
      curveAt(set.shear.least, weight, curve);
      V = std::max(V, std::abs(beamExtremes(curve).shear.min.value));
    }
    loads.Mmax = static_cast<float>(M);
    loads.Vmax = static_cast<float>(V);
    loads.Sxreq = classicRequiredSx(loads.Mmax, lead.Fy);
    return loadsAreFinite(loads);
  }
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
  if (analysis.envelope != nullptr) {
    const double weight = includesWeight(analysis) ? static_cast<double>(loads.beamWeight) : 0.0;
    BeamSolution curve;
    curveAt(analysis.envelope->totalDeflection.greatest, weight, curve);
    double largest = std::abs(beamExtremes(curve).deflection.max.value);
    curveAt(analysis.envelope->totalDeflection.least, weight, curve);
    largest = std::max(largest, std::abs(beamExtremes(curve).deflection.min.value));
    return static_cast<float>(
        largest / (static_cast<double>(kClassicEPsi) * static_cast<double>(section.Ix)));
  }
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
