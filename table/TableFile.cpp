/*
 * Hands the bytes to the whole-file writer and turns a failure's reason into a table message; on
 * success the message stays untouched.
 */
#include "table/TableFile.h"

#include "io/WholeFile.h"
#include "table/BeamTable.h"

namespace torva {

bool writeTableFile(const std::string& path, std::string_view bytes, std::string& message) {
  FileFailure failure;
  if (writeWholeFile(path, bytes, failure)) return true;
  message = tableFault(
      path, "cannot be written (" + failure.reason + ") - check the directory and the free space");
  return false;
}

}  // namespace torva
