// A schedule read whole: the header, then every row that is not blank,
// each read into the problem it answers (schedule/ScheduleFile.h), and the
// rows grouped into beams by mark (schedule/ScheduleBeams.h). Reading
// writes nothing; the faults of the rows are in the rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/CsvReader.h"
#include "schedule/ScheduleBeams.h"
#include "schedule/ScheduleFile.h"

namespace torva {

struct Schedule {
  std::vector<ScheduleRow> rows;  // in file order
  ScheduleBeams beams;            // in the order of their first rows
  CsvRecord record;               // the reader's record, kept for its storage
};

// Reads the schedule `text` of the file named `file` into `schedule`, with
// `defaults` for the columns a row leaves out or empty. Blank rows are
// passed over, before the header as after it. Returns false with `fault`
// ("FILE: ...", what is wrong and what to do) when the text is no
// schedule: empty or blank, or a header that cannot serve. A faulty row is
// no such fault: it is read as far as it goes and makes its beam faulty.
// Reuses the storage of `schedule`.
bool readSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                  Schedule& schedule, std::string& fault);

// True when the schedule is designed by source: a row read has a source
// (its own or --source's), or is designed by LRFD. Its outputs then name
// the load combinations (schedule/ScheduleTable.h, schedule/ScheduleCsv.h).
bool designedBySource(const Schedule& schedule);

}  // namespace torva
