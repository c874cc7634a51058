// Every fault of a schedule goes through here, so that each names the file
// and, for a row, its line and the column or beam at fault, and says what
// was wrong and what to do.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// A fault of one row or beam of the schedule.
struct RowFault {
  int line = 0;         // the line of the row in the file, from 1
  std::string subject;  // "column w", or "beam B-3" for a fault of the beam as a whole
  std::string reason;   // what is wrong and what to do, without a final stop
};

// "FILE: fault", for a schedule that cannot be read at all.
std::string scheduleFileFault(std::string_view file, std::string_view fault);

// "FILE:LINE: column w: reason", the line on stderr.
std::string rowFaultLine(std::string_view file, const RowFault& fault);

// "line 7, column w: reason", the fault as the schedule's own line gives it.
std::string rowFaultText(const RowFault& fault);

}  // namespace torva
