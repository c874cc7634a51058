/*
 * Joins a file's name and its fault into one message, and puts errno values into words; opens no
 * file.
 */
#include "io/FileFault.h"

#include <system_error>

namespace torva {

std::string fileFault(std::string_view file, std::string_view fault, FileNamed named) {
  std::string message(file);
  message += named == FileNamed::AsSubject ? " " : ": ";
  message += fault;
  return message;
}

std::string systemErrorText(int error) { return std::generic_category().message(error); }

}  // namespace torva
