#include "schedule/Schedule.h"

#include "schedule/ScheduleFault.h"

namespace torva {

bool readSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                  Schedule& schedule, std::string& fault) {
  schedule.rows.clear();
  schedule.beams.rows.clear();
  schedule.beams.beams.clear();
  CsvReader reader = csvReaderOf(text);
  CsvRecord& record = schedule.record;
  // Blank rows before the header are passed over, as after it.
  bool read = readCsvRecord(reader, record);
  while (read && isBlankRecord(record)) read = readCsvRecord(reader, record);
  if (!read) {
    fault = scheduleFileFault(
        file,
        "has no header row - a schedule begins with a row naming its columns, such as "
        "mark,type,l,w");
    return false;
  }
  // A spreadsheet that writes "," as the decimal mark saves ";" between
  // fields: a header of one field with a ";" in it is read again so.
  if (record.fault == CsvFault::None && record.fields.size() == 1 &&
      record.fields.front().find(';') != std::string_view::npos) {
    reader = csvReaderOf(text, ';');
    read = readCsvRecord(reader, record);
    while (read && isBlankRecord(record)) read = readCsvRecord(reader, record);
  }
  ScheduleHeader header;
  header.decimalComma = reader.separator == ';';
  std::string headerFault;
  if (!readScheduleHeader(record, header, headerFault)) {
    fault = scheduleFileFault(file, "line " + std::to_string(record.line) + ": " + headerFault);
    return false;
  }
  while (readCsvRecord(reader, record)) {
    if (isBlankRecord(record)) continue;
    ScheduleRow& row = schedule.rows.emplace_back();
    readScheduleRow(record, header, defaults, row);
  }
  groupScheduleBeams(schedule.rows, schedule.beams);
  return true;
}

bool designedBySource(const Schedule& schedule) {
  for (const ScheduleRow& row : schedule.rows) {
    if (row.source || row.criteria.basis == DesignBasis::Lrfd) return true;
  }
  return false;
}

}  // namespace torva
