// The beamtab tool: builds, lists and checks beam tables.
//   beamtab write <sections.csv> <BEAMTAB.DAT>
//   beamtab dump <BEAMTAB.DAT>
//   beamtab check <BEAMTAB.DAT> [<BEAMPROP.DAT>]
//   beamtab props <properties.csv> <BEAMTAB.DAT> <BEAMPROP.DAT>
// (the properties commands: PropertiesCommand.h)
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "table/BeamTable.h"

namespace torva {

// Runs one command; `args` are the words after the program name. Returns
// the exit status and leaves what is to be shown in `out` (listings) and
// `err` (faults of write and of usage; check lists its faults in `out`):
//   write: 0 when the table is written and loads as the program would load
//          it; 1 (no table left behind) otherwise.
//   dump:  0 with one line per beam row and a last line for the
//          terminating record; 1 when the file cannot be read as a table.
//   check: 0 with a one-line summary (which says whether the table carries
//          a check value), or 1 with every fault, one a line; a table
//          whose check value does not match is refused as damaged.
//   anything else: 2 with the usage.
int runBeamtab(std::span<const std::string_view> args, std::string& out, std::string& err);

// One line of the dump: row, flag, designation (bytes that do not print
// shown as "."), d, bf, tf, tw, Ix, Sx, each
// value in the shortest text that reads back as the stored single,
// right-aligned in its column (a wider value pushes the line on, one
// blank before it).
std::string dumpLine(int row, const BeamRecord& record);

}  // namespace torva
