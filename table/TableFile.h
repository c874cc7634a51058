// Writing a table file whole: the beam table and the section properties
// table are both built in memory and put into their file in one go.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// Writes `bytes` to `path` through the whole-file writer (io/WholeFile.h):
// the file holds all of them, or what it held before. Returns false and a
// message naming the file and the fault (tableFault: "cannot be written
// (<reason>) - check the directory and the free space") when the file
// cannot be made, written or put in place.
bool writeTableFile(const std::string& path, std::string_view bytes, std::string& message);

}  // namespace torva
