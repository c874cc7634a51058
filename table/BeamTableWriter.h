// Writes beam tables in the record layout of BeamTable.h: the table tool
// builds BEAMTAB.DAT with it, and tests write their small fixture tables.
#pragma once

#include <span>
#include <string>

#include "table/BeamTable.h"

namespace torva {

// Checked: the terminating record carries the table's check value
// (CheckValue.h). Classic: it does not; bytes 46 to 79 stay blank, as a
// table written elsewhere in the classic layout has them.
enum class TableLayout { Checked, Classic };

// One 80-byte record: flag, section, `weight` (lb/ft) at offset 14, the six
// properties, zero at offset 42, blanks from byte 46. Never fails.
std::string encodeBeamRecord(const BeamRecord& record, float weight);

// The bytes of a whole table: `rows` in the order given, then a terminating
// record (flag and section blank, every value zero) with the check value
// in its tail when `layout` is Checked. The rows are encoded as they are,
// with no check of order or flags; the weight field of each row is read
// from its designation (sectionPoundsPerFoot). Never fails.
std::string encodeBeamTable(std::span<const BeamRecord> rows,
                            TableLayout layout = TableLayout::Checked);

// Writes encodeBeamTable(rows, layout) to `path`. Returns false and a
// message naming the file and the fault when it cannot be written.
bool writeBeamTable(const std::string& path, std::span<const BeamRecord> rows, std::string& message,
                    TableLayout layout = TableLayout::Checked);

}  // namespace torva
