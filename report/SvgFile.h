// The SVG file of a design: its name, made from the designation and the
// load types, and the one place through which it is written.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/RunFiles.h"

namespace torva {

// The file name of the drawing of a design, "B-1_load_type_24.svg", or for
// a beam of several rows "B-3_load_types_1+7.svg": the designation with
// every run of characters other than letters, digits, "-" and "_" made one
// "_" (so no "/", no "." and no blank), without "_" or "-" at its ends, cut
// to 60 characters, "beam" when nothing is left; then "_load_type_" and
// the load type, or "_load_types_" and those of the rows. `loadTypes` is
// the load type of each row in order, joined by "+" ("24", "1+7"), as the
// drawing's title names them; a character other than a digit or "+" is
// dropped, and a list longer than 100 characters is cut at a "+" within
// them. A beam of the user's choice (`loadTypes` "beam", or the load type
// 0) is "C-1_beam.svg". The name never leaves the folder it is put in and
// never starts with a dot.
std::string svgFileName(std::string_view designation, std::string_view loadTypes);

// The names of the drawings a run has given, so that no drawing of the run
// takes the name of another (a run-wide record; one per run).
struct SvgNames {
  std::vector<std::string> given;
};

// The name of the next drawing of the run: svgFileName, and for the second
// and later drawing of that name in the run "_2", "_3", ... before ".svg"
// ("B_1_load_type_1_2.svg"; "B 1", "B.1", "B/1" and "B_1" all make
// "B_1"). Keeps the name in `names`. Never fails.
std::string nextSvgFileName(SvgNames& names, std::string_view designation,
                            std::string_view loadTypes);

// "<path>: <fault>; <what to do>": every failure to write a drawing is said
// through here.
std::string svgFileFault(std::string_view path, std::string_view fault);

// Writes `document` to `name` (from nextSvgFileName) in `directory` through
// the whole-file writer (io/WholeFile.h): the file holds a whole document
// or what it held before, and a link of that name is replaced, not
// followed. Sets `path` to the file's path, and `replaced` when something
// of that name was there before (a name of the run is new to it, so that
// is a file the run did not write). Returns false with a message from
// svgFileFault (the system's reason, and what to do) when the folder cannot
// take the file, or, writing nothing, with the message of checkOutputsApart
// (io/RunFiles.h) when the file is one of `kept` (the record, the printer
// file: the run's other outputs).
bool writeSvgFile(std::string_view directory, std::string_view name, std::string_view document,
                  std::string& path, bool& replaced, std::string& message,
                  std::span<const RunFile> kept = {});

}  // namespace torva
