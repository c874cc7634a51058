// A small beam table for the fuzz targets: nine rolled W sections in order
// of rising Sx, five of them economy rows, the heaviest one unflagged, so
// that the search, the weight iteration and the S key all have work to do.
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
