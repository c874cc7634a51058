#include "selection/ClassicRow.h"

#include <cmath>

#include "analysis/LoadAnalysis.h"
#include "selection/Deflection.h"
#include "selection/SectionChecks.h"

namespace torva {

bool classicRowOf(const Problem& problem, const BeamTable& table, std::int16_t tableRow,
                  CandidateRow& row) {
  const BeamRecord& record = readBeamRecord(table, tableRow);
  DesignLoads loads;
  sectionWeight(sectionText(record.section), loads.beamWeight);
  analyseLoads(problem, loads);

  row = CandidateRow{};
  row.flag = table.index.flag[static_cast<std::size_t>(tableRow)];
  row.section = record.section;
  row.Sx = table.index.Sx[static_cast<std::size_t>(tableRow)];
  row.Sxreq = loads.Sxreq;
  row.M = loads.Mmax;
  row.V = loads.Vmax;
  const bool checked = checkSection(row, record, loads, problem.Fy);
  row.deflection = maximumDeflection(problem, record, loads.beamWeight);
  const bool compact = checkCompactness(row, record, problem.Fy);
  return loadsAreFinite(loads) && checked && compact && std::isfinite(row.deflection);
}

}  // namespace torva
