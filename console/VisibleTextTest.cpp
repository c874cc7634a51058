#include <gtest/gtest.h>

#include <string>

#include "console/Screen.h"
#include "console/Utf8Text.h"
#include "console/VisibleText.h"

namespace torva {
namespace {

TEST(VisibleText, ControlCharactersAreShownEscapedAndTextStaysAsItIs) {
  const struct {
    std::string bytes;
    std::string text, lines, printer;  // visibleText, visibleLines, visiblePrinterText
  } cases[] = {
      {"B-1", "B-1", "B-1", "B-1"},
      {"Tr\xc3\xa4ger \xc3\x9c"
       "1",
       "Tr\xc3\xa4ger \xc3\x9c"
       "1",
       "Tr\xc3\xa4ger \xc3\x9c"
       "1",
       "Tr\xc3\xa4ger \xc3\x9c"
       "1"},
      {"B\x1b[2J", "B\\x1b[2J", "B\\x1b[2J", "B\\x1b[2J"},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07", "\\x1b]0;owned\\x07", "\\x1b]0;owned\\x07"},
      {std::string("a\0b", 3), "a\\x00b", "a\\x00b", "a\\x00b"},
      {"\x7f", "\\x7f", "\\x7f", "\\x7f"},
      // U+009B, the one-byte CSI, as UTF-8 and as a byte taken for Latin-1.
      {"\xc2\x9b"
       "2J",
       "\\x9b2J", "\\x9b2J", "\\x9b2J"},
      {"\x9b"
       "2J",
       "\\x9b2J", "\\x9b2J", "\\x9b2J"},
      // A Latin-1 letter that is not UTF-8 is that letter, as UTF-8.
      {"caf\xe9", "caf\xc3\xa9", "caf\xc3\xa9", "caf\xc3\xa9"},
      {"a\tb\r\n", "a\\x09b\\x0d\\x0a", "a\\x09b\\x0d\n", "a\\x09b\\x0d\n"},
      {"page\f", "page\\x0c", "page\\x0c", "page\f"},
      // U+00A0 (no-break space) is no control; the backslash is not escaped.
      {"\xc2\xa0\\x1b", "\xc2\xa0\\x1b", "\xc2\xa0\\x1b", "\xc2\xa0\\x1b"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(visibleText(c.bytes), c.text);
    EXPECT_EQ(visibleLines(c.bytes), c.lines);
    EXPECT_EQ(visiblePrinterText(c.bytes), c.printer);
    EXPECT_EQ(isVisibleText(c.bytes), c.text == c.bytes);
    for (const char byte : visibleText(c.bytes)) {
      EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f);
    }
  }
}

TEST(VisibleText, EveryByteAloneComesOutWithoutAControl) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const std::string shown = visibleText(std::string(1, static_cast<char>(code)));
    const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
    EXPECT_EQ(shown.size(), control ? 4u : code < 0x80 ? 1u : 2u);
    // Valid UTF-8, every character of it one a screen shows.
    EXPECT_EQ(validUtf8(shown), shown);
    for (std::string_view rest(shown); !rest.empty();) {
      const Utf8Character c = firstCharacter(rest);
      EXPECT_TRUE(isShownChar(c.code)) << shown;
      rest.remove_prefix(c.length);
    }
  }
}

}  // namespace
}  // namespace torva
