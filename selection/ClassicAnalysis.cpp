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
    const double length = analysis.envelope->length;
    for (const CaseSet& set : analysis.envelope->strength) {
      M = std::max({M, std::abs(curveExtreme(set.moment.greatest, weight, 0, length).value),
                    std::abs(curveExtreme(set.moment.least, weight, 0, length).value)});
      V = std::max({V, std::abs(curveExtreme(set.shear.greatest, weight, 0, length).value),
                    std::abs(curveExtreme(set.shear.least, weight, 0, length).value)});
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
    const QuantityEnvelope& total = analysis.envelope->totalDeflection;
    const double length = analysis.envelope->length;
    const double largest = std::max(std::abs(curveExtreme(total.greatest, weight, 0, length).value),
                                    std::abs(curveExtreme(total.least, weight, 0, length).value));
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
