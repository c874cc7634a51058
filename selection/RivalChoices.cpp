#include "selection/RivalChoices.h"

#include "selection/BeamSelection.h"

namespace torva {

namespace {

// Section `tableRow` judged under the criteria.
bool judged(const Problem& problem, const BeamTable& table, const DesignCriteria& criteria,
            const CheckMethod& method, std::int16_t tableRow, CriteriaRow& row,
            std::string& message) {
  const BeamRecord& section = readBeamRecord(table, tableRow);
  row = CriteriaRow{};
  row.tableRow = tableRow;
  row.section = section.section;
  sectionPoundsPerFoot(sectionText(section.section), row.weight);
  return method(problem, criteria, tableRow, section, row.evaluation, message);
}

}  // namespace

bool rivalChoices(const Problem& problem, const BeamTable& table, const DesignCriteria& criteria,
                  const CheckMethod& method, const CriteriaRow& chosen, RivalChoices& rivals,
                  std::string& message) {
  rivals = RivalChoices{};
  // The strength checks alone: no deflection limit, nothing else changed.
  DesignCriteria strength = criteria;
  strength.liveLimit.reset();
  strength.totalLimit.reset();
  strength.rejected = 0;
  CriteriaRows rows;
  const CriteriaOutcome outcome = selectByCriteria(problem, table, strength, rows, message, method);
  if (outcome == CriteriaOutcome::NotAnalysed) return false;
  if (outcome == CriteriaOutcome::Selected && rows.passing.front().tableRow != chosen.tableRow) {
    CriteriaRow row;
    if (!judged(problem, table, criteria, method, rows.passing.front().tableRow, row, message)) {
      rivals = RivalChoices{};
      return false;
    }
    rivals.strength = row;
  }

  // The classic search, as the program makes it without options.
  DesignLoads loads;
  SelectionState selection;
  CandidateList candidates;
  if (designPass(problem, table, kFirstBeamWeight, loads, selection, candidates) ==
          DesignOutcome::Selected &&
      selection.economyRow != chosen.tableRow) {
    CriteriaRow row;
    if (!judged(problem, table, criteria, method, selection.economyRow, row, message)) {
      rivals = RivalChoices{};
      return false;
    }
    rivals.classicAllowed =
        sectionAllowed(criteria, problem, readBeamRecord(table, selection.economyRow));
    rivals.classic = row;
  }
  message.clear();
  return true;
}

}  // namespace torva
