// The in-memory back end for tests: scripted inputs in, nothing out (the
// screen model is the output). Each scripted input serves either as one
// answer line or as one key (its first character; an empty input is Enter;
// an input starting with '\0' is taken whole as a two-character key).
// When the script runs out, reads report end of input; a key counts as
// waiting even then, so that the read reports the end.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "console/ConsoleBackEnd.h"

namespace torva {

class MemoryBackEnd : public ConsoleBackEnd {
 public:
  explicit MemoryBackEnd(std::vector<std::string> script = {}, int rows = 25);
  void add(std::string input) { script_.push_back(std::move(input)); }
  std::size_t remaining() const { return script_.size(); }

  int rows() const override { return rows_; }
  bool answersAreLines() const override { return true; }
  bool readKey(std::string& key) override;
  bool keyWaiting() override { return true; }
  bool readLine(std::string& line) override;
  void shownClear() override {}
  void shownChar(int, int, char) override {}
  void shownLineEnd(bool) override {}
  void shownCursor(int, int) override {}
  void shownCursorVisible() override {}
  void flush() override {}

 private:
  std::deque<std::string> script_;
  int rows_;
};

}  // namespace torva
