/*
 * Fills one candidate row in a fixed order: the loads for the section's own weight first, then the
 * columns copied from them and from the table, then the checks that work on the row.
 */
#include "selection/ClassicRow.h"

#include <cmath>

#include "analysis/LoadAnalysis.h"
#include "selection/SectionChecks.h"

namespace torva {

bool fillClassicRow(const ClassicAnalysis& analysis, const BeamTable& table, std::int16_t tableRow,
                    DesignLoads& loads, CandidateRow& row) {
  const BeamRecord& record = readBeamRecord(table, tableRow);
  float weight = 0;
  if (sectionWeight(sectionText(record.section), weight)) {
    loads.beamWeight = weight;
    if (!analyseClassic(analysis, loads)) return false;
  } else if (!loadsAreFinite(loads)) {
    return false;
  }

  const float Fy = analysis.lead->Fy;
  const auto r = static_cast<std::size_t>(tableRow);
  row.flag = table.index.flag[r];
  row.section = record.section;
  row.Sx = table.index.Sx[r];
  row.Sxreq = loads.Sxreq;
  row.M = loads.Mmax;
  row.V = loads.Vmax;
  row.momentCase = loads.momentCase;
  row.shearCase = loads.shearCase;
  // Both checks and the deflection run before any result is tested, so a row that fails is still
  // filled.
  const bool checked = checkSection(row, record, loads, Fy);
  row.deflection = classicDeflection(analysis, record, loads);
  const bool compact = checkCompactness(row, record, Fy);
  return checked && compact && std::isfinite(row.deflection);
}

}  // namespace torva
