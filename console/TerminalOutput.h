// The VT100 text that mirrors the screen model on a terminal, gathered for
// one write. It follows the terminal's cursor, so that a character goes
// out with a cursor placement (CUP) first only when the terminal's cursor
// stands elsewhere, and it writes every line end and wrap of the model as
// "\r\n" itself, whatever the terminal's width.
#pragma once

#include <string>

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
  // On leaving: the cursor shown and, unless it is at column 1, a line end,
  // so that what comes after the program starts on a line of its own.
  void leave();

  // The bytes gathered since the last take().
  std::string take();

 private:
  bool utf8_;
  std::string bytes_;
  int row_ = 1;
  int column_ = 1;  // 81 after a character in column 80
};

}  // namespace torva
