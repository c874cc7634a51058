// The back end for a real terminal (stdin and stdout are a terminal): raw
// mode with termios (no line editing, no echo; Ctrl-C still raises SIGINT)
// and VT100 output that mirrors the screen model (TerminalOutput.h),
// buffered and written at flush(). Keys are decoded by decodeKey
// (KeyDecoder.h); a lone ESC is the key "\x1b" once no byte follows it
// within 30 ms. Waiting for a key blocks in read(). read() returning 0 or
// failing (other than EINTR) is end of input.
//
// The terminal's settings are restored by restore(), by the destructor,
// and on SIGINT, SIGTERM and SIGHUP (the program then ends by the signal,
// with its default action). One instance at a time.
#pragma once

#include <string>

#include "console/ConsoleBackEnd.h"
#include "console/TerminalOutput.h"

namespace torva {

class TerminalBackEnd : public ConsoleBackEnd {
 public:
  // Takes the terminal into raw mode and clears the screen. Check ok()
  // afterwards: false when stdin or stdout is not a terminal or the
  // settings could not be changed (nothing is changed then).
  TerminalBackEnd();
  ~TerminalBackEnd() override;
  TerminalBackEnd(const TerminalBackEnd&) = delete;
  TerminalBackEnd& operator=(const TerminalBackEnd&) = delete;

  bool ok() const { return ok_; }
  // Writes what is buffered, shows the cursor, ends an unfinished line and
  // gives the terminal its settings back. Safe to call more than once.
  void restore();

  // The terminal's height (TIOCGWINSZ), within 1..Screen::kMaxRows; 25 when
  // the terminal does not say.
  int rows() const override { return rows_; }
  bool answersAreLines() const override { return false; }
  bool readKey(std::string& key) override;
  // Not used by the Console here (answers are typed key by key): the
  // printable keys up to Enter, without echo.
  bool readLine(std::string& line) override;
  void shownClear() override { output_.clear(); }
  void shownChar(int row, int column, char32_t c) override { output_.put(row, column, c); }
  void shownLineEnd(bool scrolled) override { output_.lineEnd(scrolled); }
  void shownCursor(int row, int column) override { output_.moveTo(row, column); }
  void shownCursorVisible() override { output_.showCursor(); }
  void flush() override;

 private:
  // Appends what the terminal sent; false at end of input.
  bool readMore();

  bool ok_ = false;
  bool active_ = false;  // raw mode on, handlers installed
  bool ended_ = false;   // end of input seen
  bool utf8_ = true;
  int rows_ = 25;
  TerminalOutput output_{true};
  std::string input_;  // bytes read but not yet taken as keys
};

}  // namespace torva
