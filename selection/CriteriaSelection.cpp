#include "selection/CriteriaSelection.h"

#include <algorithm>
#include <utility>

#include "selection/ClassicRow.h"

namespace torva {

namespace {

// Lighter first; of equal weights the larger Sx, then the earlier row.
bool lighter(const CriteriaRow& a, const CriteriaRow& b, const BeamTable& table) {
  if (a.weight != b.weight) return a.weight < b.weight;
  const float Sxa = table.index.Sx[static_cast<std::size_t>(a.tableRow)];
  const float Sxb = table.index.Sx[static_cast<std::size_t>(b.tableRow)];
  if (Sxa != Sxb) return Sxa > Sxb;
  return a.tableRow < b.tableRow;
}

CriteriaOutcome notAnalysed(CriteriaRows& rows) {
  rows = CriteriaRows{};
  return CriteriaOutcome::NotAnalysed;
}

}  // namespace

CriteriaOutcome selectByCriteria(const Problem& problem, const BeamTable& table,
                                 const DesignCriteria& criteria, CriteriaRows& rows,
                                 std::string& message, const CheckMethod& method) {
  return selectByCriteria(checkedBeamOf(problem), ClassicAnalysis{&problem}, table, criteria, rows,
                          message, method);
}

CriteriaOutcome selectByCriteria(const CheckedBeam& beam, const ClassicAnalysis& classic,
                                 const BeamTable& table, const DesignCriteria& criteria,
                                 CriteriaRows& rows, std::string& message,
                                 const CheckMethod& method) {
  const Problem& problem = *beam.lead;
  rows = CriteriaRows{};
  // The entered loads solved once for every section, where they stand as
  // entered; a beam that cannot be solved is left to the method to say so.
  SuperposedBeam superposed;
  CheckedBeam judged = beam;
  if (beam.envelope == nullptr && beam.superposed == nullptr &&
      superposeBeam(beam.applied, superposed, message)) {
    judged.superposed = &superposed;
  }
  std::vector<CriteriaRow> failing;
  for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
    const BeamRecord& section = readBeamRecord(table, r);
    if (!sectionAllowed(criteria, problem, section)) continue;
    ++rows.allowed;
    CriteriaRow row;
    row.tableRow = r;
    row.section = section.section;
    sectionPoundsPerFoot(sectionText(section.section), row.weight);
    if (!method(judged, criteria, r, section, row.evaluation, message)) return notAnalysed(rows);
    (row.evaluation.passes ? rows.passing : failing).push_back(std::move(row));
  }

  const auto order = [&table](const CriteriaRow& a, const CriteriaRow& b) {
    return lighter(a, b, table);
  };
  std::sort(rows.passing.begin(), rows.passing.end(), order);
  if (rows.passing.empty()) return CriteriaOutcome::NonePasses;

  // The classic columns, each section with its own weight (none without one).
  DesignLoads weightless;
  weightless.beamWeight = 0;
  analyseClassic(classic, weightless);
  for (CriteriaRow& row : rows.passing) {
    DesignLoads loads = weightless;
    if (!fillClassicRow(classic, table, row.tableRow, loads, row.classic)) {
      message = "the classic checks come out not finite for " +
                std::string(trimmedDesignation(row.section));
      return notAnalysed(rows);
    }
  }

  // The lighter sections, heaviest first; of equal weights the larger Sx first.
  const double lightest = rows.passing.front().weight;
  std::erase_if(failing, [lightest](const CriteriaRow& row) { return !(row.weight < lightest); });
  std::sort(failing.begin(), failing.end(), [&table](const CriteriaRow& a, const CriteriaRow& b) {
    return a.weight != b.weight ? a.weight > b.weight : lighter(a, b, table);
  });
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, rejectedCount(criteria)));
  if (failing.size() > wanted) failing.resize(wanted);
  rows.passedOver = std::move(failing);
  message.clear();
  return CriteriaOutcome::Selected;
}

}  // namespace torva
