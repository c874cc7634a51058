// The descriptions of the tables a run uses: the one-line description of a
// loaded beam table, for the splash screen's notice line and for `torva
// --version` (which file was read, how many sections it holds, and whether
// it carries a check value); the tables a schedule's outputs name; and the
// notice of a beam table without a check value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// "Beam table /usr/share/torva/BEAMTAB.DAT - 401 sections", with ", no check
// value" after the count when the table carries none. The path is made
// absolute; when the line would be longer than `width`, the front of the
// path gives way to "..." (cut at a directory where it can be), so that the
// file name and the count always show. Never fails.
std::string describeBeamTable(const BeamTable& table, std::size_t width = 79);

// The tables that designed a schedule's beams, each by its absolute path
// and check value: "beam table /usr/share/torva/BEAMTAB.DAT, check value
// 1A2B3C4D", with "; properties table /usr/share/torva/BEAMPROP.DAT, check
// value 5E6F7A8B" when `properties` is given, and "no check value" for a
// beam table without one. Never fails.
std::string tablesUsedText(const BeamTable& table, const SectionTable* properties);

// The same as lines of at most `width` characters, one a table, for the
// end of each printed report of a schedule (the front of a long path gives
// way to "...", as in describeBeamTable):
//   "Beam table /usr/share/torva/BEAMTAB.DAT, check value 1A2B3C4D"
//   "Properties table /usr/share/torva/BEAMPROP.DAT, check value 5E6F7A8B"
std::vector<std::string> tablesUsedLines(const BeamTable& table, const SectionTable* properties,
                                         std::size_t width = 79);

// What a run says on stderr when it uses a beam table without a check value:
// "<path>: carries no check value - damage to it would go unnoticed; beamtab
// write makes a table that carries one (--require-check refuses a table
// without one)". Never fails.
std::string uncheckedTableNotice(const BeamTable& table);

}  // namespace torva
