// What stands behind the console: a keyboard and something that mirrors the
// screen model. The terminal, stream and in-memory back ends implement it;
// the Console (Console.h) owns the screen model and calls these after each
// change it makes to the model.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Screen.h"

namespace torva {

// Thrown by a back end whose screen output can no longer be written (its
// stream closed or full); what() is the system's reason.
struct OutputLost : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ConsoleBackEnd {
 public:
  virtual ~ConsoleBackEnd() = default;

  // Rows of the screen: the terminal's height, 25 without a terminal.
  virtual int rows() const = 0;

  // True when answers arrive as whole lines (stream, memory); false when
  // they are typed key by key and edited by the console (terminal).
  virtual bool answersAreLines() const = 0;

  // Blocks until the next key. An ordinary key is one character, as UTF-8
  // (one to four bytes); function and cursor keys are two bytes: a
  // character with code 0, then a scan code (KeyDecoder.h). Enter is "\r".
  // Returns false at end of input.
  virtual bool readKey(std::string& key) = 0;

  // Blocks until a whole answer line (without its line end) when
  // answersAreLines(). At most kLineBytesKept bytes of the line are kept;
  // the rest of it is read and dropped. Returns false at end of input.
  static constexpr std::size_t kLineBytesKept = 4096;
  virtual bool readLine(std::string& line) = 0;

  // Mirror of the model, called after the model changed.
  virtual void shownClear() = 0;
  // Character c was written at (row, column) of the model.
  virtual void shownChar(int row, int column, char32_t c) = 0;
  // The model wrapped or ended a line; `scrolled` when it scrolled up.
  virtual void shownLineEnd(bool scrolled) = 0;
  // The cursor now stands at (row, column) of the model.
  virtual void shownCursor(int row, int column) = 0;
  virtual void shownCursorVisible() = 0;
  // Row `row` of the model was blanked and the cursor put at its column 1.
  // Unless a back end does better, the blanks are shown one by one.
  virtual void shownRowErased(int row) {
    for (int column = 1; column <= Screen::kColumns; ++column) shownChar(row, column, U' ');
    shownCursor(row, 1);
  }
  // Output is complete for now (before waiting for input). Throws
  // OutputLost when what was written could not be delivered.
  virtual void flush() = 0;
};

}  // namespace torva
