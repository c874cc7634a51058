// The progress line on stderr while a long schedule is designed: nothing
// for the first second, then "designed 2000 of 10000 beams" redrawn in
// place (a carriage return before it) at most ten times a second, and
// blanked out when the run ends or a message is to be written. Only for a
// stderr that is a terminal: a file or a pipe gets none of it. Times are
// the caller's, in seconds from the start of the run.
#pragma once

#include <cstddef>
#include <string>

namespace torva {

inline constexpr double kProgressAfter = 1.0;     // s before the line first shows
inline constexpr double kProgressInterval = 0.1;  // s between two redraws

struct ProgressLine {
  bool terminal = false;    // stderr is a terminal
  bool shown = false;       // the line stands on the terminal now
  double lastDrawn = -1.0;  // when it was last drawn
  std::size_t width = 0;    // its length when last drawn
};

// What to write on stderr now that `done` of `total` beams are designed at
// `seconds`: the redrawn line, or nothing.
std::string progressUpdate(ProgressLine& progress, std::size_t done, std::size_t total,
                           double seconds);

// What blanks the line out and puts the cursor back at its start; nothing
// when the line is not shown. The line is drawn anew at the next update
// that is due.
std::string progressClear(ProgressLine& progress);

}  // namespace torva
