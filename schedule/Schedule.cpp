/*
 * Turns the text of a schedule into beams, in two passes. indexSchedule finds the header, the
 * separator and where each row that is not blank begins, then groups the rows by mark. The later
 * pass goes back to those places and reads the rows in full, for one beam in readIndexedBeam or
 * for the whole file in readSchedule. Both need the very text the index was made from, since the
 * index holds only positions in it.
 */
#include "schedule/Schedule.h"

#include <algorithm>
#include <limits>

#include "schedule/ScheduleFault.h"

namespace torva {

namespace {

// Reads the record of `row` of `text`, its fields between `separator`s.
void readRecordAt(std::string_view text, const IndexedRow& row, char separator, CsvRecord& record) {
  CsvReader reader{text, static_cast<std::size_t>(row.at), static_cast<int>(row.line), separator};
  readCsvRecord(reader, record);
}

// The rows of `index` grouped by mark into index.order and index.beams,
// `marks` holding the mark of row i from markEnds[i - 1] (0 for the first)
// to markEnds[i].
void groupByMark(const std::string& marks, const std::vector<std::uint32_t>& markEnds,
                 ScheduleIndex& index) {
  // For the marks B1, none, B1 the text is "B1B1" and the ends are 2, 2, 4, so row 1 is the empty
  // stretch from 2 to 2.
  const auto markOf = [&](std::uint32_t r) {
    const std::size_t from = r == 0 ? 0 : markEnds[r - 1];
    return std::string_view(marks).substr(from, markEnds[r] - from);
  };
  std::vector<std::uint32_t>& order = index.order;
  order.resize(index.rows.size());
  for (std::uint32_t r = 0; r < order.size(); ++r) order[r] = r;
  // The sort must be stable: equal marks then keep their file order, and the first row of each
  // group is the earliest one.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t x, std::uint32_t y) { return markOf(x) < markOf(y); });
  for (std::uint32_t at = 0; at < order.size();) {
    const std::string_view mark = markOf(order[at]);
    std::uint32_t end = at + 1;
    // Rows without a mark sort next to each other, but each stays a beam of its own.
    if (!mark.empty()) {
      while (end < order.size() && markOf(order[end]) == mark) ++end;
    }
    index.beams.push_back({at, end - at});
    at = end;
  }
  // Sorting by mark lost the file order of the beams. For B1, none, B1 the order is 1, 0, 2 and
  // the beams are {0, 1} and {1, 2}; their first rows are 1 and 0, so the second beam moves to the
  // front.
  std::sort(index.beams.begin(), index.beams.end(),
            [&order](const IndexedBeam& x, const IndexedBeam& y) {
              return order[x.first] < order[y.first];
            });
}

}  // namespace

bool indexSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                   ScheduleIndex& index, std::string& fault) {
  // The index may hold an earlier schedule, so it is reset here. After a false return it can be
  // partly filled and is not to be used.
  index.bySource = false;
  index.supports = 3;
  index.rows.clear();
  index.order.clear();
  index.beams.clear();
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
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
    // The new reader starts at the top of the text again, so blank rows are skipped a second time.
    reader = csvReaderOf(text, ';');
    read = readCsvRecord(reader, record);
    while (read && isBlankRecord(record)) read = readCsvRecord(reader, record);
  }
  // Kept because the rows are read again later and must be split the same way.
  index.separator = reader.separator;
  index.header.decimalComma = reader.separator == ';';
  std::string headerFault;
  if (!readScheduleHeader(record, index.header, headerFault)) {
    fault = scheduleFileFault(file, "line " + std::to_string(record.line) + ": " + headerFault);
    return false;
  }
  const bool mayGiveSource =
      index.header.field[static_cast<std::size_t>(ScheduleColumn::source)] >= 0;
  const bool mayGiveSupports =
      index.header.field[static_cast<std::size_t>(ScheduleColumn::supports)] >= 0;
  ScheduleRow scratch;
  // The marks, end to end, only while the rows are grouped.
  std::string marks;
  std::vector<std::uint32_t> markEnds;
  for (;;) {
    // The place is taken before the read, which moves the reader on to the next row.
    const IndexedRow row{reader.at, static_cast<std::uint32_t>(reader.line)};
    if (!readCsvRecord(reader, record)) break;
    if (isBlankRecord(record)) continue;
    const std::string_view mark = scheduleRowMark(record, index.header);
    // Keeps the 32-bit row numbers and mark ends from wrapping round.
    if (index.rows.size() == std::numeric_limits<std::uint32_t>::max() ||
        marks.size() + mark.size() > std::numeric_limits<std::uint32_t>::max()) {
      fault = scheduleFileFault(file,
                                "holds more rows than a run can take - split it into "
                                "schedules of fewer rows");
      return false;
    }
    index.rows.push_back(row);
    marks += mark;
    markEnds.push_back(static_cast<std::uint32_t>(marks.size()));
    // Whether the schedule is designed by source, as designedBySource
    // finds it: a row can give a source only in its column.
    const bool sourceUnknown = !index.bySource && (mayGiveSource || defaults.source ||
                                                   defaults.criteria.basis == DesignBasis::Lrfd);
    // A row is read in full only while it can still change an answer. Once bySource is true and
    // there is no supports column, its mark and place are enough.
    if (sourceUnknown || mayGiveSupports) {
      readScheduleRow(record, index.header, defaults, scratch);
      if (sourceUnknown) {
        index.bySource = scratch.source || scratch.criteria.basis == DesignBasis::Lrfd;
      }
      // The count starts at 3, so a beam on two supports leaves it there.
      if (scratch.beam) index.supports = std::max(index.supports, scratch.beam->supports.size());
    }
  }
  groupByMark(marks, markEnds, index);
  return true;
}

int firstLineOf(const ScheduleIndex& index, std::size_t b) {
  return static_cast<int>(index.rows[index.order[index.beams[b].first]].line);
}

void readIndexedBeam(std::string_view text, const ScheduleIndex& index, std::size_t b,
                     const ScheduleDefaults& defaults, Schedule& schedule) {
  const IndexedBeam& beam = index.beams[b];
  schedule.rows.resize(beam.count);
  for (std::uint32_t i = 0; i < beam.count; ++i) {
    readRecordAt(text, index.rows[index.order[beam.first + i]], index.separator, schedule.record);
    readScheduleRow(schedule.record, index.header, defaults, schedule.rows[i]);
  }
  // The rows already share a mark; grouping them again is what checks that they agree as one beam.
  groupScheduleBeams(schedule.rows, schedule.beams);
}

bool readSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                  Schedule& schedule, std::string& fault) {
  // Emptied before the index is made, so that a failed read leaves no rows of an earlier schedule
  // behind.
  schedule.rows.clear();
  schedule.beams.rows.clear();
  schedule.beams.beams.clear();
  ScheduleIndex index;
  if (!indexSchedule(text, file, defaults, index, fault)) return false;
  schedule.rows.resize(index.rows.size());
  // Goes through the rows in file order, not in index.order, as groupScheduleBeams does its own
  // grouping.
  for (std::size_t r = 0; r < index.rows.size(); ++r) {
    readRecordAt(text, index.rows[r], index.separator, schedule.record);
    readScheduleRow(schedule.record, index.header, defaults, schedule.rows[r]);
  }
  groupScheduleBeams(schedule.rows, schedule.beams);
  return true;
}

bool designedBySource(const Schedule& schedule) {
  // indexSchedule applies this same test row by row to set bySource, so a change to one must be
  // made in the other.
  for (const ScheduleRow& row : schedule.rows) {
    if (row.source || row.criteria.basis == DesignBasis::Lrfd) return true;
  }
  return false;
}

}  // namespace torva
