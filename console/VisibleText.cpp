/*
 * Turns text into a form without raw control characters through a single routine, which the public
 * functions call with the line and page ends each may keep. Plain ASCII is copied straight
 * through; other text is decoded and rebuilt one character at a time.
 */
#include "console/VisibleText.h"

#include "console/Screen.h"
#include "console/Utf8Text.h"

namespace torva {

namespace {

bool isPlainAscii(std::string_view bytes, bool lineFeeds = false) {
  for (const char c : bytes) {
    // A byte from 0x80 up fails here whether char is signed (it is then below the blank) or
    // unsigned (above '~').
    if ((c < ' ' || c > '~') && !(lineFeeds && c == '\n')) return false;
  }
  return true;
}

enum class Kept { None, LineFeeds, LineAndPageEnds };

std::string shown(std::string_view bytes, Kept kept) {
  if (isPlainAscii(bytes, kept != Kept::None)) return std::string(bytes);
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Character c = firstCharacter(bytes);
    bytes.remove_prefix(c.length);
    const bool keptHere = (kept != Kept::None && c.code == U'\n') ||
                          (kept == Kept::LineAndPageEnds && c.code == U'\f');
    if (isShownChar(c.code) || keptHere) {
      appendUtf8(text, c.code);
      continue;
    }
    text += "\\x";
    // High half first: code 0x1b gives '1', then 'b'. Two digits hold codes up to 0xff.
    text += kDigits[(c.code >> 4) & 0xFu];
    text += kDigits[c.code & 0xFu];
  }
  return text;
}

}  // namespace

std::string visibleText(std::string_view bytes) { return shown(bytes, Kept::None); }

std::string visibleLines(std::string_view bytes) { return shown(bytes, Kept::LineFeeds); }

std::string visiblePrinterText(std::string_view bytes) {
  return shown(bytes, Kept::LineAndPageEnds);
}

bool writeVisible(std::FILE* out, std::string_view text) {
  const std::string shownText = visibleLines(text);
  // Empty text asks for 0 bytes and gets 0, so it counts as written.
  return std::fwrite(shownText.data(), 1, shownText.size(), out) == shownText.size();
}

bool isVisibleText(std::string_view bytes) {
  return isPlainAscii(bytes) || visibleText(bytes) == bytes;
}

}  // namespace torva
