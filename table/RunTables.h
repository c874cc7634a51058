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
  bool properties = false;  // --check aisc360: the properties table must be there
  bool checkValue = false;  // --require-check: no beam table without a check value
};

// Finds and loads the beam table (openBeamTable from `executablePath`,
// loadBeamIndex), refuses one without a check value when `needs.checkValue`
// ("<path>: carries no check value, and --require-check asks for one -
// beamtab write makes a table that carries one (beamtab write sections.csv
// BEAMTAB.DAT)"), then loads the properties table beside it
// (loadSectionTableFor) and gives each record its web slenderness
// (attachWebSlenderness). Without `needs.properties` a run may have no
// properties table (its classic shear then takes h = d - 2 tf, and its web
// at reactions and loads goes unchecked and says so); one that
// is there must be sound and match. On failure returns false with the
// message of the first fault; the beam table is then closed and not
// `loaded`, and `properties` empty.
bool loadRunTables(BeamTable& table, SectionTable& properties, std::string_view executablePath,
                   const TableNeeds& needs, std::string& message);

}  // namespace torva
