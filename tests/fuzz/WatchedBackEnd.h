// The in-memory back end of the dialogue fuzz target, with a record of what
// the program itself showed: every character written to the screen except
// the echoes of the answers read, so that what a user typed is never taken
// for the program's own output.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/MemoryBackEnd.h"

namespace torva {

class WatchedBackEnd : public MemoryBackEnd {
 public:
  explicit WatchedBackEnd(std::vector<std::string> script) : MemoryBackEnd(std::move(script)) {}

  // Called before every answer and every key is read: the moment at which
  // the program waits on the user, with what it did last complete.
  std::function<void()> beforeInput;

  // As MemoryBackEnd; the characters the console then echoes are kept out
  // of the record.
  bool readLine(std::string& line) override;
  bool readKey(std::string& key) override;
  void shownClear() override { shown_ += '\n'; }
  void shownChar(int row, int column, char32_t c) override;
  void shownLineEnd(bool scrolled) override;
  void shownCursor(int row, int column) override;

  // The program's own output: rows end in '\n', a cursor placement starts
  // a new row, and each echoed answer stands as one '\x01', so that no word
  // is joined across an answer.
  const std::string& shownText() const { return shown_; }

 private:
  std::string shown_;
  std::size_t echoLeft_ = 0;  // characters of the last answer still to be echoed
};

// Where number formatting's text for infinity or not-a-number ("INF",
// "NAN", or the C library's "inf", "nan") first stands in `text`; npos
// when it does not.
std::size_t findNonFiniteText(std::string_view text);

}  // namespace torva
