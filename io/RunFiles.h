// The files a run reads and writes, checked before anything is written, so
// that no output of the run can destroy a file of the user's: the schedule
// it reads, the tables, the printer file TORVA.PRN with its earlier
// reports, or another output of the same run.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace torva {

struct RunFile {
  std::string path;
  std::string_view role;  // "the schedule", "the beam table", "the CSV output", ...
};

// Refuses an output that is the same file as one of `kept` (the files the
// run reads, and those it must leave as they are or only append to) or as
// another output: the same file through any link or by another name of it,
// or, for files not there yet, the same path once made absolute. Returns
// true when the outputs stand apart; false with one message, in the form of
// the tables' refusals, for the first output that does not:
//   "out.csv: is the schedule floor.csv - give the CSV output a file of its own"
// Never writes anything.
bool checkOutputsApart(std::span<const RunFile> kept, std::span<const RunFile> outputs,
                       std::string& message);

}  // namespace torva
