/*
 * Finds the largest moment and shear, the section modulus they call for and the deflection, from
 * one of three sources: an envelope of cases if there is one, else a combined beam, else the lead
 * problem alone. Both functions choose in that order, so strength and deflection rest on the same
 * loads. The beam weight in the loads is an input and must be set before either is called.
 */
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
    // The largest of each set's greatest and least curve, and the case of
    // it: the name of the piece that takes it (the first on a tie).
    double M = -1, V = -1;
    const double length = analysis.envelope->length;
    const auto take = [](const EnvelopeCurve& curve, const CurveExtreme& found, double& largest,
                         std::uint16_t& name) {
      // The strict comparison keeps the first curve on a tie. Since the search starts from -1, a
      // beam with zero moment everywhere still gets a case named.
      if (!(std::abs(found.value) > largest)) return;
      largest = std::abs(found.value);
      name = static_cast<std::uint16_t>(curve.tags[found.piece].name);
    };
    for (const CaseSet& set : analysis.envelope->strength) {
      // The largest magnitude may lie on either curve: with a greatest of 300 and a least of -450,
      // M becomes 450 and the case is the one tagged on the least curve.
      for (const EnvelopeCurve* curve : {&set.moment.greatest, &set.moment.least}) {
        take(*curve, curveExtreme(*curve, weight, 0, length), M, loads.momentCase);
      }
      for (const EnvelopeCurve* curve : {&set.shear.greatest, &set.shear.least}) {
        take(*curve, curveExtreme(*curve, weight, 0, length), V, loads.shearCase);
      }
    }
    loads.Mmax = static_cast<float>(M);
    loads.Vmax = static_cast<float>(V);
    // Needs Mmax from just above; the required modulus follows from the moment already rounded to
    // float.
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
  // The stiffness is divided in only here, so one envelope serves every section: at the same
  // weight, twice the Ix gives half the deflection.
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
  // Called for the maximum deflection read from the combined beam below, with the weight of this
  // section; the moment and shear it also returns are not used here.
  if (!combinedMomentShear(combined, includesWeight(analysis), loads.beamWeight, extremes)) {
    // There is no flag or message to return, so a failure comes back as NaN. Any ordered
    // comparison with NaN is false, so a caller has to test for it explicitly before comparing
    // with a limit.
    return std::numeric_limits<float>::quiet_NaN();
  }
  // One thousandth of the deflection in inches, as the classic formulas give it.
  return static_cast<float>(combined.maxDeflection /
                            (static_cast<double>(kClassicEPsi) * static_cast<double>(section.Ix)));
}

}  // namespace torva
