#include "tests/fuzz/WatchedBackEnd.h"

#include <array>

#include "console/Screen.h"

namespace torva {

bool WatchedBackEnd::readKey(std::string& key) {
  if (beforeInput) beforeInput();
  return MemoryBackEnd::readKey(key);
}

bool WatchedBackEnd::readLine(std::string& line) {
  if (beforeInput) beforeInput();
  if (!MemoryBackEnd::readLine(line)) return false;
  // The console echoes the shown characters of the answer, nothing else.
  echoLeft_ = 0;
  for (const char c : line) {
    if (isShownChar(c)) ++echoLeft_;
  }
  if (echoLeft_ > 0) shown_ += '\x01';
  return true;
}

void WatchedBackEnd::shownChar(int, int, char c) {
  if (echoLeft_ > 0) {
    --echoLeft_;
    return;
  }
  shown_ += c;
}

void WatchedBackEnd::shownLineEnd(bool) { shown_ += '\n'; }

void WatchedBackEnd::shownCursor(int, int) { shown_ += '\n'; }

std::size_t findNonFiniteText(std::string_view text) {
  constexpr std::array<std::string_view, 4> kWords = {"INF", "NAN", "inf", "nan"};
  std::size_t first = std::string_view::npos;
  for (const std::string_view word : kWords) {
    const std::size_t at = text.find(word);
    if (at < first) first = at;
  }
  return first;
}

}  // namespace torva
