#include "selection/ClassicAnalysis.h"

#include <cmath>
#include <limits>
#include <string>

#include "analysis/CaseEnvelope.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/Deflection.h"

namespace torva {

bool includesWeight(const ClassicAnalysis& analysis) { return analysis.lead->includeWeight == 1; }

bool analyseClassic(const ClassicAnalysis& analysis, DesignLoads& loads) {
  const Problem& lead = *analysis.lead;
  if (analysis.cases != nullptr) {
    CaseEnvelope envelope;
    std::string message;
    const double weight = includesWeight(analysis) ? static_cast<double>(loads.beamWeight) : 0.0;
    if (!solveCases(analysis.cases->strength, weight, envelope, message)) return false;
    loads.Mmax = static_cast<float>(envelope.M);
    loads.Vmax = static_cast<float>(envelope.V);
    loads.momentCase = static_cast<std::uint16_t>(envelope.moment);
    loads.shearCase = static_cast<std::uint16_t>(envelope.shear);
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
  if (analysis.cases != nullptr) {
    const double weight = includesWeight(analysis) ? static_cast<double>(loads.beamWeight) : 0.0;
    BeamSolution solution;
    std::string message;
    if (!solveBeam(caseBeam(analysis.cases->total, weight), 1.0, solution, message)) {
      return std::numeric_limits<float>::quiet_NaN();
    }
    const double largest = std::abs(beamExtremes(solution).deflection.largest().value);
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
