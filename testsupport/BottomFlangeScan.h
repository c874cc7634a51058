// The bottom flange over an interior support as a scan of the table checks
// it by hand, for the tests that hold the search to such a scan: a beam
// braced throughout with a support inside it has its bottom flange braced
// at the supports alone, so that each length between them carries its
// hogging moment (the least moment, where below zero) on its own unbraced
// length, Cb from the hogging moments alone by the method's rule (1.0 on
// a length that ends at a free end), against the classic Fb or the AISC
// 360 available strength by ASD.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/BeamModel.h"
#include "checks/Aisc360.h"
#include "checks/ClassicAllowable.h"
#include "checks/MomentGradient.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// True when the bottom flange of `beam` (the section's beam, solved)
// carries its hogging moments; a beam without an interior support always
// does. `aisc` null: the classic rules on `record`.
inline bool bottomFlangePasses(const BeamSolution& beam, const BeamRecord& record,
                               const SectionProperties* aisc, double Fy) {
  std::vector<double> ends{0};
  for (const SupportReaction& r : beam.reactions) {
    if (r.support.x > 0 && r.support.x < beam.length) ends.push_back(r.support.x);
  }
  ends.push_back(beam.length);
  if (ends.size() <= 2) return true;
  const auto supported = [&](double x) {
    return std::any_of(beam.reactions.begin(), beam.reactions.end(),
                       [x](const SupportReaction& r) { return r.support.x == x; });
  };
  const auto hogging = [&](double x) { return std::min(0.0, momentAt(beam, x)); };
  for (std::size_t i = 1; i < ends.size(); ++i) {
    const double x0 = ends[i - 1], x1 = ends[i], Lb = x1 - x0;
    const double M = std::max(0.0, -beamExtremes(beam, x0, x1).moment.min.value);
    if (M == 0) continue;
    const bool cantilever = !supported(x0) || !supported(x1);
    if (aisc != nullptr) {
      const double Cb = cantilever ? 1.0
                                   : aiscCb(M, hogging(x0 + Lb / 4), hogging(x0 + Lb / 2),
                                            hogging(x0 + 3 * Lb / 4));
      AiscFlexure flexure;
      if (!aiscFlexure(*aisc, Fy, Lb, Cb, flexure)) return false;
      if (M > availableFlexure(flexure, DesignBasis::Asd)) return false;
    } else {
      // The ends as seen from inside the length: the moment just right of
      // x0 and just left of x1.
      const double left = hogging(x0);
      double right = 0;
      for (const BeamSegment& piece : beam.segments) {
        if (piece.x0 < x1 && x1 <= piece.x1) {
          const double t = x1 - piece.x0;
          const double* m = piece.moment;
          right = std::min(0.0, m[0] + t * (m[1] + t * (m[2] + t * m[3])));
        }
      }
      const bool interior = M > std::max(-left, -right) * (1 + 1e-9);
      const double Cb = cantilever ? 1.0 : classicCb(left, right, interior);
      ClassicAllowableStress allowable;
      if (!classicAllowableStress(record, Fy, Lb, Cb, allowable)) return false;
      if (M / record.Sx > allowable.Fb) return false;
    }
  }
  return true;
}

}  // namespace torva
