// The back end for a real terminal (stdin and stdout are a terminal): raw
// mode with termios, VT100 output that mirrors the screen model. The
// terminal's settings are restored by restore(), by the destructor, and on
// SIGINT, SIGTERM and SIGHUP (the program then ends with status 128 + the
// signal number).
#pragma once

#include "console/ConsoleBackEnd.h"

namespace torva {

class TerminalBackEnd : public ConsoleBackEnd {
 public:
  // Takes the terminal into raw mode. Check ok() afterwards.
  TerminalBackEnd();
  ~TerminalBackEnd() override;
  TerminalBackEnd(const TerminalBackEnd&) = delete;
  TerminalBackEnd& operator=(const TerminalBackEnd&) = delete;

  bool ok() const { return ok_; }
  void restore();

  int rows() const override { return rows_; }
  bool answersAreLines() const override { return false; }
  bool readKey(std::string& key) override;
  bool keyWaiting() override;
  bool readLine(std::string& line) override;
  void shownClear() override;
  void shownChar(int row, int column, char c) override;
  void shownLineEnd(bool scrolled) override;
  void shownCursor(int row, int column) override;
  void shownCursorVisible() override;
  void flush() override;

 private:
  bool ok_ = false;
  int rows_ = 25;
};

}  // namespace torva
