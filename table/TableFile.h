// Writing a table file whole: the beam table and the section properties
// table are both built in memory and put into their file in one go.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// Writes `bytes` to `path`, replacing what the file held. Returns false and
// a message naming the file and the fault (tableFault: "cannot be written
// (<reason>) - check the directory and the free space") when the file
// cannot be opened, written or closed; what was written by then stays.
bool writeTableFile(const std::string& path, std::string_view bytes, std::string& message);

}  // namespace torva
