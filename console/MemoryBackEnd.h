// The in-memory back end for tests: scripted inputs in, nothing out (the
// screen model is the output). Each scripted input serves either as one
// answer line (its first ConsoleBackEnd::kLineBytesKept bytes) or as one
// key (its first character, as UTF-8; an empty input is Enter; an input
// starting with '\0' is taken whole as a two-character key). When the
// script runs out, reads report end of input.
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
  bool readLine(std::string& line) override;
  void shownClear() override {}
  void shownChar(int, int, char32_t) override {}
  void shownLineEnd(bool) override {}
  void shownCursor(int, int) override {}
  void shownCursorVisible() override {}
  void flush() override {}

 private:
  std::deque<std::string> script_;
  int rows_;
};

}  // namespace torva
