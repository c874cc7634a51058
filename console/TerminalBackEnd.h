// The back end for a real terminal (stdin and stdout are a terminal): raw
// mode with termios (no line editing, no echo; Ctrl-C still raises SIGINT,
// Ctrl-Z is an ignored key) and VT100 output that mirrors the screen model
// (TerminalOutput.h), buffered and written at flush(). Keys are decoded by
// decodeKey (KeyDecoder.h); a lone ESC is the key "\x1b" once no byte
// follows it within 30 ms. Waiting for a key blocks in poll(). read()
// returning 0 or failing (other than EINTR) is end of input.
//
// The screen needs 80 columns and the model's rows (at least 25). On a
// resize (SIGWINCH) the whole screen is drawn again from the model; while
// the terminal is smaller than that, a one-line notice asks for a larger
// window instead, the model still takes every change and typed key, and
// the screen comes back whole once the terminal is large enough.
//
// Signals: for every signal whose default action ends the program (and
// that has no handler of its own already, such as a sanitizer's), the
// terminal's settings are restored and the program then ends by that
// signal with its default action. SIGTSTP restores them and stops; SIGCONT
// takes the terminal back into raw mode and draws the screen again. The
// handlers only reset the settings, write, and re-raise; the redraws
// happen in the read loop. One instance at a time.
#pragma once

#include <string>

#include "console/ConsoleBackEnd.h"
#include "console/Screen.h"
#include "console/TerminalOutput.h"

namespace torva {

class TerminalBackEnd : public ConsoleBackEnd {
 public:
  // Takes the terminal into raw mode and clears the screen (or shows the
  // notice when the terminal is too small). Check ok() afterwards: false
  // when stdin or stdout is not a terminal or the settings could not be
  // changed (nothing is changed then).
  TerminalBackEnd();
  ~TerminalBackEnd() override;
  TerminalBackEnd(const TerminalBackEnd&) = delete;
  TerminalBackEnd& operator=(const TerminalBackEnd&) = delete;

  bool ok() const { return ok_; }
  // The model that every redraw paints (the Console's screen). It must
  // outlive this back end's use; until it is given, a redraw is a blank
  // screen.
  void drawFrom(const Screen& screen) { model_ = &screen; }
  // Writes what is buffered, shows the cursor, ends an unfinished line and
  // gives the terminal its settings and the signals their actions back.
  // Safe to call more than once.
  void restore();

  // The model's rows: the terminal's height at start (TIOCGWINSZ), within
  // 25..Screen::kMaxRows; 25 when the terminal does not say.
  int rows() const override { return rows_; }
  bool answersAreLines() const override { return false; }
  bool readKey(std::string& key) override;
  // Never called: answers are typed key by key (answersAreLines() is
  // false). Returns false.
  bool readLine(std::string& line) override;
  // The model's changes go out as they come, except while the notice is
  // shown: the next redraw brings them.
  void shownClear() override {
    if (!tooSmall_) output_.clear();
  }
  void shownChar(int row, int column, char32_t c) override {
    if (!tooSmall_) output_.put(row, column, c);
  }
  void shownLineEnd(bool scrolled) override {
    if (!tooSmall_) output_.lineEnd(scrolled);
  }
  void shownCursor(int row, int column) override {
    if (!tooSmall_) output_.moveTo(row, column);
  }
  void shownCursorVisible() override {
    if (!tooSmall_) output_.showCursor();
  }
  void flush() override;

 private:
  // Appends what the terminal sent; false at end of input.
  bool readMore();
  // True when input is waiting within `milliseconds` (-1: no limit);
  // resizes and resumes noted meanwhile are handled on the way.
  bool inputWithin(int milliseconds);
  // After a resize or a resume: the whole screen again, or the notice.
  void fitToTerminal();

  bool ok_ = false;
  bool active_ = false;    // raw mode on, handlers installed
  bool ended_ = false;     // end of input seen
  bool tooSmall_ = false;  // the notice is shown; model changes wait
  bool utf8_ = true;
  int rows_ = 25;
  const Screen* model_ = nullptr;
  TerminalOutput output_{true};
  std::string input_;  // bytes read but not yet taken as keys
};

}  // namespace torva
