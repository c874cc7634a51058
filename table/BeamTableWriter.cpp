/*
 * Builds the whole image of a beam table in memory and passes it to writeTableFile in one call.
 * Each row is encoded once, and the same bytes go to the running check and then to the table, so
 * the check value covers exactly what is written. The terminating record joins the check before
 * the value is taken.
 */
#include "table/BeamTableWriter.h"

#include "table/CheckValue.h"
#include "table/Mbf.h"
#include "table/TableFile.h"

namespace torva {

namespace {

void putMbf(std::string& record, int offset, float value) {
  const MbfBytes bytes = encodeMbf(value);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>(bytes[i]);
}

const std::uint8_t* bytesOf(const std::string& record) {
  return reinterpret_cast<const std::uint8_t*>(record.data());
}

}  // namespace

std::string encodeBeamRecord(const BeamRecord& record, float weight) {
  std::string bytes(kRecordLength, ' ');
  bytes[0] = record.flag;
  // Replaces as many bytes as it inserts, so the record keeps its length and the fixed offsets
  // below stay right.
  bytes.replace(1, record.section.size(), record.section.data(), record.section.size());
  putMbf(bytes, 14, weight);
  putMbf(bytes, 18, record.d);
  putMbf(bytes, 22, record.bf);
  putMbf(bytes, 26, record.tf);
  putMbf(bytes, 30, record.tw);
  putMbf(bytes, 34, record.Ix);
  putMbf(bytes, 38, record.Sx);
  putMbf(bytes, 42, 0.0f);
  return bytes;
}

std::string encodeBeamTable(std::span<const BeamRecord> rows, TableLayout layout) {
  std::string table;
  table.reserve((rows.size() + 1) * kRecordLength);
  TableCheck check;
  for (const BeamRecord& row : rows) {
    double poundsPerFoot = 0.0;
    sectionPoundsPerFoot(sectionText(row.section), poundsPerFoot);
    const std::string bytes = encodeBeamRecord(row, static_cast<float>(poundsPerFoot));
    check.addRecord(bytesOf(bytes));
    table += bytes;
  }
  BeamRecord terminating;
  terminating.section = sectionField("");
  std::string end = encodeBeamRecord(terminating, 0.0f);
  check.addRecord(bytesOf(end));
  // Writing the tail after addRecord is harmless to the sum: addRecord stops at byte 41 and the
  // tail starts at 46.
  if (layout == TableLayout::Checked) writeCheckTail(end, check.value());
  table += end;
  return table;
}

bool writeBeamTable(const std::string& path, std::span<const BeamRecord> rows, std::string& message,
                    TableLayout layout) {
  return writeTableFile(path, encodeBeamTable(rows, layout), message);
}

}  // namespace torva
