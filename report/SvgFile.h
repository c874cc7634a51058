// The SVG file of a design: its name, made from the designation and the
// load type, and the one place through which it is written.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// The file name of the drawing of a design, "B-1_load_type_24.svg": the
// designation with every run of characters other than letters, digits, "-"
// and "_" made one "_" (so no "/", no "." and no blank), without "_" or "-"
// at its ends, cut to 60 characters, "beam" when nothing is left; then
// "_load_type_" and the load type. The name never leaves the folder it is
// put in and never starts with a dot.
std::string svgFileName(std::string_view designation, int loadType);

// "<path>: <fault>; <what to do>": every failure to write a drawing is said
// through here.
std::string svgFileFault(std::string_view path, std::string_view fault);

// Writes `document` to `name` (from svgFileName) in `directory` through the
// whole-file writer (io/WholeFile.h): the file holds a whole document or
// what it held before, and a link of that name is replaced, not followed. Sets `path` to the file's
// path. Returns false with a message from svgFileFault (the system's reason, and what to do) when
// the folder cannot take the file.
bool writeSvgFile(std::string_view directory, std::string_view name, std::string_view document,
                  std::string& path, std::string& message);

}  // namespace torva
