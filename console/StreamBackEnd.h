// The back end for piped input (stdin not a terminal): each answer is one
// input line, each key one whole line whose first character is the key (an
// empty line is Enter). The screen goes to stdout as plain text lines.
#pragma once

#include <cstdio>

#include "console/ConsoleBackEnd.h"

namespace torva {

class StreamBackEnd : public ConsoleBackEnd {
 public:
  StreamBackEnd(std::FILE* in, std::FILE* out);
  int rows() const override { return 25; }
  bool answersAreLines() const override { return true; }
  bool readKey(std::string& key) override;
  bool keyWaiting() override;
  bool readLine(std::string& line) override;
  void shownClear() override;
  void shownChar(int row, int column, char c) override;
  void shownLineEnd(bool scrolled) override;
  void shownCursor(int row, int column) override;
  void shownCursorVisible() override {}
  void flush() override;

 private:
  std::FILE* in_;
  std::FILE* out_;
  int row_ = 1;
  int column_ = 1;  // column of the next character written to out_
};

}  // namespace torva
