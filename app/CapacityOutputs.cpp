#include "app/CapacityOutputs.h"

#include <algorithm>

#include "app/CriteriaRun.h"
#include "report/CapacityBlock.h"
#include "report/CriteriaText.h"

namespace torva {

namespace {

CapacityLine capacityLine(const Session& session, char flag, const std::array<char, 13>& section,
                          std::int16_t tableRow) {
  CapacityLine line;
  line.flag = flag;
  line.section = section;
  line.worked = sectionCapacity(session.problem, session.options.criteria, tableRow,
                                readBeamRecord(session.table, tableRow), line.capacity, line.fault,
                                sessionCheckMethod(session));
  return line;
}

}  // namespace

std::string criteriaCapacityChecks(const DesignCriteria& criteria, const Problem& problem) {
  std::string text = "Checks: the criteria in force above (bending, shear";
  if (criteria.liveLimit) text += ", live deflection span/" + optionNumberText(*criteria.liveLimit);
  if (criteria.totalLimit) {
    text += ", total deflection span/" + optionNumberText(*criteria.totalLimit);
  }
  text += ")";
  if (criteria.unbraced) {
    text += "; for the span the flange stays braced every " + optionNumberText(*criteria.unbraced) +
            (problem.metric == 1 ? " m" : " ft");
  }
  return text + ".";
}

std::vector<std::string> reportCapacity(const Session& session) {
  if (!session.options.capacity) return {};
  std::vector<CapacityLine> lines;
  if (criteriaGiven(session.options.criteria)) {
    // The passing sections of the page on the screen, as the report lists them.
    const CriteriaState& state = session.criteria;
    const std::size_t end = std::min({state.shownFrom + state.shownCount,
                                      state.shownFrom + static_cast<std::size_t>(kMaxCandidates),
                                      state.rows.passing.size()});
    for (std::size_t i = state.shownFrom; i < end; ++i) {
      const CriteriaRow& row = state.rows.passing[i];
      lines.push_back(capacityLine(session, row.classic.flag, row.section, row.tableRow));
    }
    return capacityBlock(session.problem,
                         criteriaCapacityChecks(session.options.criteria, session.problem), lines);
  }
  for (int j = 1; j <= session.candidates.shownCount && j <= kMaxCandidates; ++j) {
    const CandidateRow& row = session.candidates.rows[static_cast<std::size_t>(j)];
    // The list runs from the economy row down the table, a row a line.
    const auto tableRow = static_cast<std::int16_t>(session.selection.economyRow - (j - 1));
    lines.push_back(capacityLine(session, row.flag, row.section, tableRow));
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
