/*
 * Separates program output from typed answers by counting: readLine works out how many echoed
 * characters to expect, and shownChar drops that many before it records again. The count therefore
 * has to be set before the echo arrives.
 */
#include "tests/fuzz/WatchedBackEnd.h"

#include <array>

#include "console/Console.h"
#include "console/Screen.h"
#include "console/Utf8Text.h"

namespace torva {

bool WatchedBackEnd::readKey(std::string& key) {
  if (beforeInput) beforeInput();
  return MemoryBackEnd::readKey(key);
}

bool WatchedBackEnd::readLine(std::string& line) {
  if (beforeInput) beforeInput();
  if (!MemoryBackEnd::readLine(line)) return false;
  // The console echoes the shown characters of the answer, at most
  // kAnswerLength of them, nothing else.
  echoLeft_ = 0;
  // Counts characters, not bytes: a two-byte UTF-8 letter is echoed once.
  for (std::string_view rest(line);
       !rest.empty() && echoLeft_ < static_cast<std::size_t>(kAnswerLength);) {
    const Utf8Character c = firstCharacter(rest);
    rest.remove_prefix(c.length);
    if (isShownChar(c.code)) ++echoLeft_;
  }
  // An answer with no shown characters leaves no mark.
  if (echoLeft_ > 0) shown_ += '\x01';
  return true;
}

void WatchedBackEnd::shownChar(int, int, char32_t c) {
  if (echoLeft_ > 0) {
    --echoLeft_;
    return;
  }
  appendUtf8(shown_, c);
}

void WatchedBackEnd::shownLineEnd(bool) { shown_ += '\n'; }

void WatchedBackEnd::shownCursor(int, int) { shown_ += '\n'; }

std::size_t findNonFiniteText(std::string_view text) {
  constexpr std::array<std::string_view, 4> kWords = {"INF", "NAN", "inf", "nan"};
  std::size_t first = std::string_view::npos;
  for (const std::string_view word : kWords) {
    const std::size_t at = text.find(word);
    // npos is the largest value, so a word that is absent never replaces a found position.
    if (at < first) first = at;
  }
  return first;
}

}  // namespace torva
