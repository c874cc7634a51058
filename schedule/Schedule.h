// The schedule file as the run reads it: indexed first, then read beam by
// beam, or read whole.
//
// The index reads the header, finds every row that is not blank (where its
// record begins in the text, and its line) and groups the rows into beams
// by mark (schedule/ScheduleBeams.h), without reading the rows themselves;
// each beam's rows are read when that beam is designed, so that a run
// holds a few bytes per row beside the text, whatever the length of the
// schedule. Read whole, every row is read into the problem it answers
// (schedule/ScheduleFile.h) and the rows grouped into beams. Reading
// writes nothing; the faults of the rows are in the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/CsvReader.h"
#include "schedule/ScheduleBeams.h"
#include "schedule/ScheduleFile.h"

namespace torva {

// Where a row's record begins.
struct IndexedRow {
  std::uint64_t at = 0;    // its first character in the text
  std::uint32_t line = 0;  // its line, from 1
};

// The rows of one beam: ScheduleIndex::order[first .. first + count - 1].
struct IndexedBeam {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct ScheduleIndex {
  ScheduleHeader header;
  bool bySource = false;             // designedBySource of the schedule read whole
  std::size_t supports = 3;          // mostSupports of the schedule read whole
  char separator = ',';              // between the fields of each record
  std::vector<IndexedRow> rows;      // in file order
  std::vector<std::uint32_t> order;  // indices into `rows`, each beam's together in file order
  std::vector<IndexedBeam> beams;    // in the order of their first rows
};

// Indexes the schedule `text` of the file named `file` into `index`, with
// `defaults` for the columns a row leaves out or empty (they decide
// whether it is designed by source; the rows themselves are read for it
// only when the header has a source column), and the most supports of a
// beam of type beam (read only when the header has a supports column).
// Returns false with `fault` ("FILE: ...", what is wrong and what to do)
// when the text is no schedule: empty or blank, a header that cannot
// serve, or more rows than the index counts (2^32 - 1). Blank rows are
// passed over, before the header as after it. A header of one field with
// a ";" in it is read again with ";" between the fields, as a spreadsheet
// that writes "," as the decimal mark saves them. Rows with the same mark (as
// readScheduleRow takes it) make one beam; a row without a mark is a beam
// of its own.
bool indexSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                   ScheduleIndex& index, std::string& fault);

// The line of the first row of beam `b` of `index`.
int firstLineOf(const ScheduleIndex& index, std::size_t b);

struct Schedule {
  std::vector<ScheduleRow> rows;  // in file order
  ScheduleBeams beams;            // in the order of their first rows
  CsvRecord record;               // the reader's record, kept for its storage
};

// Reads the rows of beam `b` of `index` (made from `text`) into
// `schedule`, with `defaults` for the columns a row leaves out or empty:
// the beam's rows in file order, grouped into the one beam they make,
// schedule.beams.beams[0] (a row that cannot join the first made faulty,
// as readSchedule makes it). Reuses the storage of `schedule`.
void readIndexedBeam(std::string_view text, const ScheduleIndex& index, std::size_t b,
                     const ScheduleDefaults& defaults, Schedule& schedule);

// Reads the schedule `text` whole into `schedule`: every row of the index
// in file order, grouped into beams. Fails as indexSchedule fails. A
// faulty row is no such fault: it is read as far as it goes and makes its
// beam faulty. Reuses the storage of `schedule`.
bool readSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                  Schedule& schedule, std::string& fault);

// True when the schedule is designed by source: a row read has a source
// (its own or --source's), or is designed by LRFD. Its outputs then name
// the load combinations (schedule/ScheduleTable.h, schedule/ScheduleCsv.h).
bool designedBySource(const Schedule& schedule);

}  // namespace torva
