/*
 * Builds the version line, then opens the beam table to add either its description or the reason
 * it cannot be used.
 */
#include "app/VersionText.h"

#include <memory>

#include "table/BeamTable.h"
#include "table/TableDescription.h"

#ifndef TORVA_VERSION
#error "TORVA_VERSION is set by the build from the project version"
#endif

namespace torva {

std::string versionText(std::string_view executablePath) {
  std::string text = std::string("torva ") + TORVA_VERSION + "\n";
  auto table = std::make_unique<BeamTable>();  // a whole table: too big for the stack
  std::string failure;
  // The index is loaded only after the table has opened, so `failure` tells of the step that
  // stopped the sequence.
  if (openBeamTable(*table, executablePath, failure) && loadBeamIndex(*table, failure)) {
    text += describeBeamTable(*table) + "\n";
    closeBeamTable(*table);
  } else {
    text += "Beam table: " + failure + "\n";
  }
  return text;
}

}  // namespace torva
