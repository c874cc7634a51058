// The tables of a run, found and loaded as the run needs them: the beam
// table (table/BeamTable.h), and the properties table beside it for the
// AISC 360 check (table/SectionProperties.h).
#pragma once

#include <string>
#include <string_view>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

struct TableNeeds {
  bool properties = false;  // --check aisc360: the properties table too
  bool checkValue = false;  // --require-check: no beam table without a check value
  // The properties table when it is there and sound, the run going on
  // without it (empty) when it is not: the k of the web checks.
  bool propertiesWanted = false;
};

// Finds and loads the beam table (openBeamTable from `executablePath`,
// loadBeamIndex), refuses one without a check value when `needs.checkValue`
// ("<path>: carries no check value, and --require-check asks for one -
// beamtab write makes a table that carries one (beamtab write sections.csv
// BEAMTAB.DAT)"), then with `needs.properties` loads the properties table
// beside it (loadSectionTableFor), or with `needs.propertiesWanted` alone
// tries to and leaves `properties` empty when it cannot. On failure returns false with the
// message of the first fault; the beam table is then closed and not
// `loaded`.
bool loadRunTables(BeamTable& table, SectionTable& properties, std::string_view executablePath,
                   const TableNeeds& needs, std::string& message);

}  // namespace torva
