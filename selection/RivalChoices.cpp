/*
 * Finds what two other searches would pick for the same beam, one without deflection limits and
 * one without any criteria, and judges each pick under the caller's full criteria. designBeam
 * makes the searches, and judged evaluates the picked table row again. A pick that is the chosen
 * section itself is left out. On failure the function returns false with the rivals empty.
 */
#include "selection/RivalChoices.h"

#include "analysis/CombinedBeam.h"

namespace torva {

namespace {

// Section `tableRow` judged under the criteria on the beam of its rows.
bool judged(const BeamToDesign& beam, const DesignTables& tables, const DesignCriteria& criteria,
            std::int16_t tableRow, CriteriaRow& row, std::string& message) {
  CheckedBeam checked;
  if (!checkedBeamFor(beam, criteria, checked, message)) return false;
  const BeamRecord& section = readBeamRecord(*tables.sections, tableRow);
  // The caller uses one row for both rivals, so it is cleared to keep anything of the first out of
  // the second.
  row = CriteriaRow{};
  row.tableRow = tableRow;
  row.section = section.section;
  sectionPoundsPerFoot(sectionText(section.section), row.weight);
  return checkMethodOf(criteria, tables)(checked, criteria, tableRow, section, row.evaluation,
                                         message);
}

}  // namespace

bool rivalChoices(const BeamToDesign& beam, const DesignTables& tables,
                  const DesignCriteria& criteria, const CriteriaRow& chosen, RivalChoices& rivals,
                  std::string& message) {
  rivals = RivalChoices{};
  // The strength checks alone: no deflection limit, nothing else changed
  // (and no section explained, which keeps the search under criteria).
  DesignCriteria strength = criteria;
  strength.liveLimit.reset();
  strength.totalLimit.reset();
  strength.rejected = 0;
  const BeamDesign byStrength = designBeam(beam, tables, strength, 1);
  if (byStrength.outcome == DesignOutcome::NotFinite ||
      byStrength.outcome == DesignOutcome::NotChecked) {
    message = byStrength.fault;
    return false;
  }
  CriteriaRow row;
  // A strength search that selects nothing is no failure; that rival just stays empty.
  if (byStrength.outcome == DesignOutcome::Selected &&
      byStrength.criteriaRows.passing.front().tableRow != chosen.tableRow) {
    if (!judged(beam, tables, criteria, byStrength.criteriaRows.passing.front().tableRow, row,
                message)) {
      rivals = RivalChoices{};
      return false;
    }
    rivals.strength = row;
  }

  // The classic search, as the program makes it without options.
  const BeamDesign classic = designBeam(beam, tables, DesignCriteria{});
  // Row 0 stands for no classic choice and is skipped below.
  const std::int16_t economy =
      classic.outcome == DesignOutcome::Selected ? listedTableRow(classic, 1) : 0;
  if (economy != 0 && economy != chosen.tableRow) {
    if (!judged(beam, tables, criteria, economy, row, message)) {
      // Also drops a strength rival already found, so a failure never leaves half a result.
      rivals = RivalChoices{};
      return false;
    }
    // The classic search ran without the criteria, so it may pick a section they do not admit.
    rivals.classicAllowed =
        sectionAllowed(criteria, beam.rows.front(), readBeamRecord(*tables.sections, economy));
    rivals.classic = row;
  }
  message.clear();
  return true;
}

}  // namespace torva
