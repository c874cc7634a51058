// Writes beam tables in the record layout of BeamTable.h: the table tool
// builds BEAMTAB.DAT with it, and tests write their small fixture tables.
#pragma once

#include <span>
#include <string>

#include "table/BeamTable.h"

namespace torva {

// One 80-byte record: flag, section, `weight` (lb/ft) at offset 14, the six
// properties, zero at offset 42, blanks from byte 46. Never fails.
std::string encodeBeamRecord(const BeamRecord& record, float weight);

// Writes `rows` in the order given, then a terminating record (flag and
// section blank, every value zero). The rows are written as they are, with
// no check of order or flags; the weight field of each row is read from its
// designation (sectionPoundsPerFoot). Returns false and a message naming the
// file and the fault when it cannot be written.
bool writeBeamTable(const std::string& path, std::span<const BeamRecord> rows,
                    std::string& message);

}  // namespace torva
