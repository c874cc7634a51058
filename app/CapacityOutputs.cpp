#include "app/CapacityOutputs.h"

#include "report/CapacityBlock.h"

namespace torva {

std::vector<std::string> reportCapacity(const Session& session) {
  if (!session.options.capacity) return {};
  std::vector<CapacityLine> lines;
  for (int j = 1; j <= session.candidates.shownCount && j <= kMaxCandidates; ++j) {
    const CandidateRow& row = session.candidates.rows[static_cast<std::size_t>(j)];
    // The list runs from the economy row down the table, a row a line.
    const auto tableRow = static_cast<std::int16_t>(session.selection.economyRow - (j - 1));
    CapacityLine line;
    line.flag = row.flag;
    line.section = row.section;
    line.worked = sectionCapacity(session.problem, readBeamRecord(session.table, tableRow),
                                  line.capacity, line.fault);
    lines.push_back(std::move(line));
  }
  return capacityBlock(session.problem, kClassicCapacityChecks, lines);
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
