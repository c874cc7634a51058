/*
 * Joins the parts of a fault into one text, adding neither a line end nor a final stop; a fault of
 * the whole file is left to fileFault to word.
 */
#include "schedule/ScheduleFault.h"

#include "io/FileFault.h"

namespace torva {

std::string scheduleFileFault(std::string_view file, std::string_view fault) {
  return fileFault(file, fault);
}

std::string rowFaultLine(std::string_view file, const RowFault& fault) {
  std::string line(file);
  line += ':';
  line += std::to_string(fault.line);
  line += ": ";
  line += fault.subject;
  line += ": ";
  line += fault.reason;
  return line;
}

std::string rowFaultText(const RowFault& fault) {
  return "line " + std::to_string(fault.line) + ", " + fault.subject + ": " + fault.reason;
}

}  // namespace torva
