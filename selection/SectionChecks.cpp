/*
 * Puts the shear, yield and Lc results of one section into a candidate row that already holds Sx,
 * and flags the row when flange or web is not compact.
 */
#include "selection/SectionChecks.h"

#include <cmath>

#include "analysis/Steel.h"
#include "analysis/Units.h"
#include "checks/ClassicLimits.h"
#include "checks/ClassicShear.h"

namespace torva {

bool checkSection(CandidateRow& row, const BeamRecord& record, const DesignLoads& loads, float Fy) {
  row.fv = loads.Vmax / (record.tw * record.d);
  row.FvAllow = classicShearAllowable(Fy, webSlenderness(record));
  row.note = "";
  if (row.fv > row.FvAllow) {
    row.note = kShearCritical;
  }
  row.FyReq = classicRequiredFy(loads.Mmax, row.Sx);
  const ClassicLc lc = classicLc(record, Fy);
  row.Lc = lc.Lc / kInchesPerFoot<float>;

  // A channel's Lc leaves out the length by flange width, so that length is tested on its own:
  // row.Lc can be finite when it is not.
  return std::isfinite(row.fv) && std::isfinite(row.FvAllow) && std::isfinite(row.FyReq) &&
         std::isfinite(lc.byFlangeWidth) && std::isfinite(row.Lc);
}

bool checkCompactness(CandidateRow& row, const BeamRecord& record, float Fy) {
  const float cf = compactFlangeFy(record);
  const float cw = compactWebFy(record);
  if (cf < Fy || cw < Fy) {
    row.flag = 'C';
  }
  return std::isfinite(cf) && std::isfinite(cw);
}

}  // namespace torva
