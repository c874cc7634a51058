/*
 * Builds a properties table that follows a beam table row by row, and checks an existing one
 * against its beam table. Building reads both inputs, sorts the sections into beam row order,
 * writes the target, then reads it back and matches it, deleting it if either of the last two
 * steps fails. Checking runs the ordinary beam table check first and adds its own lines to that
 * output. Both compare through the same function, so a table that was built passes the same match
 * when it is checked.
 */
#include "tools/PropertiesCommand.h"

#include <array>
#include <cstdio>
#include <map>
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
  // Closes the file whether or not the reading succeeded; the rows stay in beams and are used
  // after this.
  closeBeamTable(beams);
  return read;
}

// Reads the properties table and matches it against the beam table.
bool matches(const std::string& properties, const BeamTable& beams, SectionTable& table,
             std::string& message) {
  return readSectionTable(properties, table, message) &&
         checkSectionTableMatches(table, beams, message);
}

std::string quoted(const std::array<char, 13>& section) {
  return "\"" + std::string(trimmedDesignation(section)) + "\"";
}

// The sections of the list in the order of the beam table's rows, as the
// properties table holds them. Fails, naming `target`, on a beam row the
// list lacks or a section of the list the beam table does not hold.
bool inBeamRowOrder(const std::vector<SectionProperties>& sections, const BeamTable& beams,
                    const std::string& target, std::vector<SectionProperties>& ordered,
                    std::string& message) {
  const std::string rebuild =
      " - build both tables from the same section data (beamtab write and beamtab props)";
  std::map<std::array<char, 13>, std::size_t> byName;
  // The key is the full 13-character field, trailing blanks included. For a section listed twice
  // emplace keeps the first index, so the second copy stays unused and the last loop refuses the
  // list.
  for (std::size_t i = 0; i < sections.size(); ++i) byName.emplace(sections[i].section, i);
  std::vector<bool> used(sections.size(), false);
  ordered.clear();
  // Beam rows count from 1 and records has the same numbering, so n also serves as the row number
  // in the message.
  for (int n = 1; n <= beams.index.rowCount; ++n) {
    const auto found = byName.find(beams.records[n].section);
    if (found == byName.end()) {
      message = tableFault(target, quoted(beams.records[n].section) + " of " + beams.path +
                                       " (row " + std::to_string(n) + ") is missing" + rebuild);
      return false;
    }
    used[found->second] = true;
    ordered.push_back(sections[found->second]);
  }
  // The loop above finds beam rows without a section; this one finds sections without a beam row.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (used[i]) continue;
    message =
        tableFault(target, quoted(sections[i].section) + " is not in " + beams.path + rebuild);
    return false;
  }
  return true;
}

}  // namespace

int writePropertiesTable(const std::string& csv, const std::string& beamTable,
                         const std::string& target, std::string& out, std::string& err) {
  std::vector<SectionProperties> sections;
  std::string message;
  const auto beams = std::make_unique<BeamTable>();
  // loadBeamIndex must succeed before the rows are put in order, as that step relies on
  // index.rowCount. The target has not been touched yet, so a file already there stays as it was.
  if (!readPropertiesList(csv, sections, message) || !openBeamTableAt(*beams, beamTable, message) ||
      !loadBeamIndex(*beams, message)) {
    closeBeamTable(*beams);
    err = message + "\n";
    return 1;
  }
  closeBeamTable(*beams);
  std::vector<SectionProperties> ordered;
  if (!inBeamRowOrder(sections, *beams, target, ordered, message)) {
    err = message + "\n";
    return 1;
  }
  if (!writeSectionTable(target, ordered, message)) {
    // A failed write may leave part of a file, which must not be taken for a table.
    std::remove(target.c_str());
    err = message + "\n";
    return 1;
  }
  SectionTable table;
  // Designations already agree here, but values may not: a section with d 18.1 against 18 in the
  // beam table is found only by this match.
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
  // With a single path this is the plain check of the beam table, which puts its summary or faults
  // in out.
  const std::string_view check[] = {"check", beamTable};
  int status = runBeamtab(check, out, err);
  const auto beams = std::make_unique<BeamTable>();
  std::string message;
  // Reads the rows without the checks of loadBeamIndex, so a beam table with faulty rows can still
  // be compared. If even that fails, the check above has reported it.
  if (!readBeams(*beams, beamTable, message)) return status;  // already told
  SectionTable table;
  if (!matches(properties, *beams, table, message)) {
    // Appended, since out already holds the lines on the beam table.
    out += message + "\n";
    return 1;
  }
  out += properties + ": " + std::to_string(table.sections.size()) +
         " sections, check value correct, matching the beam table\n";
  // Not simply 0: the properties table may match a beam table that has faults of its own.
  return status;
}

}  // namespace torva
