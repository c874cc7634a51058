// The back end for piped input (stdin not a terminal): each answer is one
// input line (a trailing "\r" dropped), each key one whole line whose first
// character is the key (an empty line is Enter). At end of input the reads
// return false. The screen goes out as plain UTF-8 text lines, no escape
// sequences: a character as written, a line end or wrap of the model as
// "\n"; a cursor placement to another row (or back on the same row) ends
// the current output line if it holds anything and pads with blanks to the
// column; a clear screen, or the erasing of a row, only ends the current
// output line if it holds anything.
//
// flush() throws OutputLost with the system's reason when the output
// stream was closed before the run (its descriptor not open) or could not
// take what was written (a full disk, /dev/full, a closed descriptor).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "console/ConsoleBackEnd.h"

namespace torva {

class StreamBackEnd : public ConsoleBackEnd {
 public:
  StreamBackEnd(std::FILE* in, std::FILE* out);
  int rows() const override { return 25; }
  bool answersAreLines() const override { return true; }
  bool readKey(std::string& key) override;
  bool readLine(std::string& line) override;
  // The next read (of a line or a key) takes `line` as the input's next
  // line, before what follows in the stream: a line read ahead and found
  // to be an answer after all.
  void giveBack(std::string line) { givenBack_ = std::move(line); }
  void shownClear() override;
  void shownChar(int row, int column, char32_t c) override;
  void shownLineEnd(bool scrolled) override;
  void shownCursor(int row, int column) override;
  void shownCursorVisible() override {}
  void shownRowErased(int row) override { moveTo(row, 1); }
  void flush() override;

 private:
  // Brings the output to (row, column) of the model, as described above.
  void moveTo(int row, int column);

  std::FILE* in_;
  std::FILE* out_;
  int closedError_ = 0;  // errno when out_'s descriptor was not open
  int row_ = 1;          // the model row the current output line stands for
  int column_ = 1;       // column of the next character written to out_
  std::optional<std::string> givenBack_;
};

}  // namespace torva
