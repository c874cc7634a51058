// The VT100 text that mirrors the screen model on a terminal, gathered for
// one write. It follows the terminal's cursor, so that a character goes
// out with a cursor placement (CUP) first only when the terminal's cursor
// stands elsewhere, and it writes every line end and wrap of the model as
// "\r\n" itself, whatever the terminal's width.
#pragma once

#include <string>

#include "console/Screen.h"

namespace torva {

class TerminalOutput {
 public:
  // `utf8`: the terminal shows UTF-8, so characters go out as UTF-8;
  // otherwise as Latin-1 bytes, a character beyond Latin-1 as "?".
  explicit TerminalOutput(bool utf8) : utf8_(utf8) {}

  // "\x1b[H\x1b[2J": blank screen, cursor at 1,1.
  void clear();
  // Character c at (row, column). A control character goes out as a blank.
  void put(int row, int column, char32_t c);
  // "\r\n": a line end or wrap of the model (the terminal scrolls by itself
  // at its bottom row).
  void lineEnd(bool scrolled);
  // "\x1b[row;columnH" unless the cursor is there already.
  void moveTo(int row, int column);
  // "\x1b[?25h".
  void showCursor();
  // On leaving: the scroll region given back (if one was set), the cursor
  // shown and, unless it is at column 1, a line end, so that what comes
  // after the program starts on a line of its own.
  void leave();

  // Makes the terminal scroll at the model's bottom row: on a terminal
  // taller than the model a scroll region of rows 1..modelRows
  // ("\x1b[1;modelRowsr"), otherwise the whole terminal again ("\x1b[r", or
  // nothing when no region is set). Either puts the cursor at 1,1.
  void fitScrolling(int modelRows, int terminalRows);
  // True while a scroll region is set.
  bool scrollRegionSet() const { return region_; }
  // The whole screen drawn again from the model: clear, every row's text,
  // the cursor where the model has it, shown when the model shows it.
  void paint(const Screen& screen);
  // The screen blanked and `text` alone on row 1 (control characters as
  // blanks), the cursor after it.
  void notice(const std::string& text);

  // The bytes gathered since the last take().
  std::string take();

 private:
  bool utf8_;
  std::string bytes_;
  int row_ = 1;
  int column_ = 1;  // 81 after a character in column 80
  bool region_ = false;
};

// The one-line notice shown while the terminal is smaller than the screen
// needs: "Please enlarge the window to at least 80 x 25 (now 60 x 20).",
// cut to `columns` characters so that it never wraps (empty for 0 or
// fewer). neededRows is the model's row count.
std::string windowNotice(int columns, int rows, int neededRows);

// The escape sequence that leaves a scroll region without moving the
// cursor ("\x1b7\x1b[r\x1b8"), also for the signal handlers.
inline constexpr char kEndScrollRegion[] =
    "\x1b"
    "7\x1b[r\x1b"
    "8";

}  // namespace torva
