// The one form in which every failure of a file is said: the file's name,
// then what went wrong and what to do. The whole-file reader and writer
// give the system's reason; each caller says what the file was for and
// what to do, and forms the message here.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// Where a message names its file: before a colon, as every message does
// but those below, or as the subject of its sentence, as the printer
// file's do on the classic screen and in a schedule's faults ("TORVA.PRN
// cannot be written - ...").
enum class FileNamed { BeforeColon, AsSubject };

// "<file>: <fault>", as "BEAMTAB.DAT: is empty - build it again with
// beamtab"; named AsSubject, "<file> <fault>", as "TORVA.PRN cannot be
// written - Is a directory; no report printed".
std::string fileFault(std::string_view file, std::string_view fault,
                      FileNamed named = FileNamed::BeforeColon);

// The system's text of an errno value: "No such file or directory".
std::string systemErrorText(int error);

}  // namespace torva
