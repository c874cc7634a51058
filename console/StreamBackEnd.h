// The back end for piped input (stdin not a terminal): each answer is one
// input line (a trailing "\r" dropped), each key one whole line whose first
// character is the key (an empty line is Enter). At end of input the reads
// return false. The screen goes out as plain text lines, no escape
// sequences: a character as written, a line end or wrap of the model as
// "\n"; a cursor placement to another row (or back on the same row) ends
// the current output line if it holds anything and pads with blanks to the
// column; a clear screen only ends the current output line if it holds
// anything. A descriptor-backed input stream is made unbuffered, so that
// keyWaiting() can ask the descriptor.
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
  // Brings the output to (row, column) of the model, as described above.
  void moveTo(int row, int column);

  std::FILE* in_;
  std::FILE* out_;
  int row_ = 1;     // the model row the current output line stands for
  int column_ = 1;  // column of the next character written to out_
};

}  // namespace torva
