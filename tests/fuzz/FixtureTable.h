// A small beam table for the fuzz targets: 29 rolled W, C and MC sections
// in order of rising Sx, flagged as the table tool flags them (a row lighter
// than every row after it is an economy row) except the heaviest one, left
// unflagged. Groups of one to four rows, channels among the economy rows
// and among the others, so that the search, the weight iteration, the
// channel rule of Lc and the S key all have work to do.
#pragma once

#include <span>
#include <string>

#include "table/BeamTable.h"

namespace torva {

// The rows of the fixture, without the terminating record.
std::span<const BeamRecord> fixtureRows();

// Writes the fixture with the table writer. Returns false with a message
// naming the file when it cannot be written.
bool writeFixtureTable(const std::string& path, std::string& message);

}  // namespace torva
