#include "table/RunTables.h"

namespace torva {

bool loadRunTables(BeamTable& table, SectionTable& properties, std::string_view executablePath,
                   const TableNeeds& needs, std::string& message) {
  if (!openBeamTable(table, executablePath, message) || !loadBeamIndex(table, message)) {
    return false;
  }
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
  if (needs.properties && !loadSectionTableFor(table, properties, message)) return refuse();
  if (!needs.properties && needs.propertiesWanted) {
    std::string why;
    if (!loadSectionTableFor(table, properties, why)) properties = SectionTable{};
  }
  return true;
}

}  // namespace torva
