/*
 * Works out how much the sections listed by a finished design could carry, and sets those rows
 * ahead of whatever follows the printed report. reportCapacity gathers one CapacityLine per row
 * and hands them to capacityBlock; withCapacity calls it and takes an empty result to mean that
 * there is nothing to put before the other lines.
 */
#include "app/CapacityOutputs.h"

#include "app/DesignRun.h"
#include "report/CapacityBlock.h"
#include "report/DesignView.h"
#include "selection/CombinationCapacity.h"

namespace torva {

std::vector<std::string> reportCapacity(const Session& session) {
  if (!session.options.capacity) return {};
  const BeamDesign& design = session.design;
  const CheckMethod method = checkMethodOf(session.options.criteria, sessionTables(session));
  std::vector<CapacityLine> lines;
  // Rows count from 1, and the second bound keeps j within kMaxCandidates whatever shownCount
  // says.
  for (int j = 1; j <= design.candidates.shownCount && j <= kMaxCandidates; ++j) {
    const CandidateRow& row = design.candidates.rows[static_cast<std::size_t>(j)];
    const std::int16_t tableRow = listedTableRow(design, j);
    CapacityLine& line = lines.emplace_back();
    line.flag = row.flag;
    line.section = row.section;
    const BeamRecord& section = readBeamRecord(session.table, tableRow);
    const BeamToDesign beam = sessionBeam(session);
    // The combinations are used when designedBySource holds or a beam is attached; otherwise the
    // section is judged from the problem itself.
    line.worked = designedBySource(beam, session.options.criteria) || beam.beam != nullptr
                      ? combinationCapacity(beam, session.options.criteria, tableRow, section,
                                            line.capacity, line.fault, method)
                      : sectionCapacity(session.problem, session.options.criteria, tableRow,
                                        section, line.capacity, line.fault, method);
  }
  return capacityBlock(session.problem,
                       designCapacityChecks(session.problem, session.options.criteria, design),
                       lines);
}

std::vector<std::string> withCapacity(const Session& session, std::vector<std::string> after) {
  std::vector<std::string> lines = reportCapacity(session);
  if (lines.empty()) return after;
  if (!after.empty()) {
    lines.emplace_back();
    lines.emplace_back(79, '-');
    lines.emplace_back();
    lines.insert(lines.end(), after.begin(), after.end());
  }
  return lines;
}

}  // namespace torva
