/*
 * Loads the beam table, applies the demands of the run, then loads the properties table and copies
 * its web slenderness into the beam records.
 */
#include "table/RunTables.h"

#include <filesystem>

namespace torva {

bool loadRunTables(BeamTable& table, SectionTable& properties, std::string_view executablePath,
                   const TableNeeds& needs, std::string& message) {
  if (!openBeamTable(table, executablePath, message) || !loadBeamIndex(table, message)) {
    return false;
  }
  // From here on the beam table is open and loaded, so a refusal has to undo both.
  const auto refuse = [&table] {
    closeBeamTable(table);
    table.loaded = false;
    return false;
  };
  if (needs.checkValue && !table.checked) {
    message = tableFault(table.path,
                         "carries no check value, and --require-check asks for one - beamtab "
                         "write makes a table that carries one (beamtab write sections.csv "
                         "BEAMTAB.DAT)");
    return refuse();
  }
  std::error_code error;
  // With the error code, exists does not throw on a failing path but answers false. When the run
  // needs the table, loading is tried all the same, so that the message gives the reason.
  const bool there = std::filesystem::exists(sectionTablePathFor(table), error);
  if (!needs.properties && !there) return true;
  if (!loadSectionTableFor(table, properties, message)) return refuse();
  attachWebSlenderness(table, properties);
  return true;
}

}  // namespace torva
