// What stands behind the console: a keyboard and something that mirrors the
// screen model. The terminal, stream and in-memory back ends implement it;
// the Console (Console.h) owns the screen model and calls these after each
// change it makes to the model.
#pragma once

#include <string>
#include <string_view>

#include "console/Screen.h"

namespace torva {

class ConsoleBackEnd {
 public:
  virtual ~ConsoleBackEnd() = default;

  // Rows of the screen: the terminal's height, 25 without a terminal.
  virtual int rows() const = 0;

  // True when answers arrive as whole lines (stream, memory); false when
  // they are typed key by key and edited by the console (terminal).
  virtual bool answersAreLines() const = 0;

  // Blocks until the next key. An ordinary key is one character; function
  // and cursor keys are two: a character with code 0, then a code of the
  // back end's own. Enter is "\r". Returns false at end of input.
  virtual bool readKey(std::string& key) = 0;

  // True when a key is waiting, or when input has ended so that the next
  // readKey reports the end (never blocks).
  virtual bool keyWaiting() = 0;

  // Blocks until a whole answer line (without its line end) when
  // answersAreLines(). Returns false at end of input.
  virtual bool readLine(std::string& line) = 0;

  // Mirror of the model, called after the model changed.
  virtual void shownClear() = 0;
  // Character c was written at (row, column) of the model.
  virtual void shownChar(int row, int column, char c) = 0;
  // The model wrapped or ended a line; `scrolled` when it scrolled up.
  virtual void shownLineEnd(bool scrolled) = 0;
  // The cursor now stands at (row, column) of the model.
  virtual void shownCursor(int row, int column) = 0;
  virtual void shownCursorVisible() = 0;
  // Output is complete for now (before waiting for input).
  virtual void flush() = 0;
};

}  // namespace torva
