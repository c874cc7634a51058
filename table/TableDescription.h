// The one-line description of a loaded beam table, for the splash screen's
// notice line and for `torva --version`: which file was read, how many
// sections it holds, and whether it carries a check value.
#pragma once

#include <cstddef>
#include <string>

#include "table/BeamTable.h"

namespace torva {

// "Beam table /usr/share/torva/BEAMTAB.DAT - 401 sections", with ", no check
// value" after the count when the table carries none. The path is made
// absolute; when the line would be longer than `width`, the front of the
// path gives way to "..." (cut at a directory where it can be), so that the
// file name and the count always show. Never fails.
std::string describeBeamTable(const BeamTable& table, std::size_t width = 79);

}  // namespace torva
