/*
 * Converts a row for display and tests whether the converted values are still finite.
 * resultsCanBeShown goes through shownRow itself, so it sees the same overflows as the display.
 */
#include "report/ShownRow.h"

#include <cmath>

#include "analysis/Units.h"
#include "report/RoundDecimals.h"

namespace torva {

ShownRow shownRow(const CandidateRow& row, bool metric) {
  ShownRow shown{row.Lc, row.deflection, row.fv, row.FvAllow, row.M, row.V};
  if (metric) {
    shown.Lc = shown.Lc * kMetresPerFoot<float>;
    // Still in thousandths here; the scaling by 1000 below serves both unit systems: 0.0005
    // becomes 0.0127, then 12.7 mm.
    shown.deflection = shown.deflection * kMillimetresPerInch<float>;
    shown.fv = shown.fv * kMpaPerKsi<float>;
    shown.Fv = shown.Fv * kMpaPerKsi<float>;
    shown.M = shown.M * kKnMetresPerKipInch<float>;
    shown.V = shown.V * kKnPerKip<float>;
  }
  // Held as one thousandth of the deflection.
  shown.deflection = shown.deflection * 1000.0f;
  return shown;
}

bool resultsCanBeShown(const Problem& problem, const CandidateList& candidates) {
  const bool metric = problem.metric == 1;
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    const CandidateRow& row = candidates.rows[static_cast<std::size_t>(i)];
    const ShownRow shown = shownRow(row, metric);
    // Sx, Sxreq and FyReq are tested unconverted. FyReq is tested for every shown row, though the
    // table prints it only under flag C.
    const float values[] = {row.Sx,   row.Sxreq,        roundDecimals(row.FyReq, 2),
                            shown.Lc, shown.deflection, shown.fv,
                            shown.Fv, shown.M,          shown.V};
    for (const float value : values) {
      if (!std::isfinite(value)) return false;
    }
  }
  return true;
}

}  // namespace torva
