// The one form in which every failure of a file is said: the file's name,
// then what went wrong and what to do. The whole-file reader and writer
// give the system's reason; each caller says what the file was for and
// what to do, and forms the message here.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// "<file>: <fault>", as "BEAMTAB.DAT: is empty - build it again with beamtab".
std::string fileFault(std::string_view file, std::string_view fault);

// The system's text of an errno value: "No such file or directory".
std::string systemErrorText(int error);

}  // namespace torva
