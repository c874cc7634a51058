#include "tools/PropertiesCommand.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"
#include "table/SectionPropertiesWriter.h"
#include "tools/BeamtabCommand.h"
#include "tools/PropertiesList.h"

namespace torva {

namespace {

// The beam table's rows as the tool reads them, whatever faults they have.
bool readBeams(BeamTable& beams, const std::string& path, std::string& message) {
  const bool read = openBeamTableAt(beams, path, message) && readBeamTableRecords(beams, message);
  closeBeamTable(beams);
  return read;
}

// Reads the properties table and matches it against the beam table.
bool matches(const std::string& properties, const BeamTable& beams, SectionTable& table,
             std::string& message) {
  return readSectionTable(properties, table, message) &&
         checkSectionTableMatches(table, beams, message);
}

}  // namespace

int writePropertiesTable(const std::string& csv, const std::string& beamTable,
                         const std::string& target, std::string& out, std::string& err) {
  std::vector<SectionProperties> sections;
  std::string message;
  const auto beams = std::make_unique<BeamTable>();
  if (!readPropertiesList(csv, sections, message) || !openBeamTableAt(*beams, beamTable, message) ||
      !loadBeamIndex(*beams, message)) {
    closeBeamTable(*beams);
    err = message + "\n";
    return 1;
  }
  closeBeamTable(*beams);
  if (!writeSectionTable(target, sections, message)) {
    std::remove(target.c_str());
    err = message + "\n";
    return 1;
  }
  SectionTable table;
  if (!matches(target, *beams, table, message)) {
    std::remove(target.c_str());
    err = message + "\n";
    return 1;
  }
  out = target + ": " + std::to_string(sections.size()) + " sections written, matching " +
        beamTable + "\n";
  return 0;
}

int checkWithPropertiesTable(const std::string& beamTable, const std::string& properties,
                             std::string& out, std::string& err) {
  const std::string_view check[] = {"check", beamTable};
  int status = runBeamtab(check, out, err);
  const auto beams = std::make_unique<BeamTable>();
  std::string message;
  if (!readBeams(*beams, beamTable, message)) return status;  // already told
  SectionTable table;
  if (!matches(properties, *beams, table, message)) {
    out += message + "\n";
    return 1;
  }
  out += properties + ": " + std::to_string(table.sections.size()) +
         " sections, matching the beam table\n";
  return status;
}

}  // namespace torva
