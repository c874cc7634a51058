#include <gtest/gtest.h>

#include <string>

#include "console/KeyDecoder.h"

namespace torva {
namespace {

std::string scan(char code) { return std::string{'\0', code}; }

TEST(KeyDecoder, BytesToKeys) {
  struct Case {
    std::string bytes;
    bool final;
    std::size_t used;
    std::string key;
  };
  const Case cases[] = {
      {"a", false, 1, "a"},
      {"ab", false, 1, "a"},
      {"\r", false, 1, "\r"},
      {"\x7f", false, 1, "\x7f"},
      // A lone Escape waits for what may follow, then stands alone.
      {"\x1b", false, 0, ""},
      {"\x1b", true, 1, "\x1b"},
      {"\x1b\x1b[A", false, 1, "\x1b"},
      // CSI and SS3 cursor keys, with or without modifiers.
      {"\x1b[A", false, 3, scan(72)},
      {"\x1b[B", false, 3, scan(80)},
      {"\x1b[C", false, 3, scan(77)},
      {"\x1b[D", false, 3, scan(75)},
      {"\x1b[H", false, 3, scan(71)},
      {"\x1b[F", false, 3, scan(79)},
      {"\x1bOA", false, 3, scan(72)},
      {"\x1bOF", false, 3, scan(79)},
      {"\x1b[1;5A", false, 6, scan(72)},
      {"\x1b[Ax", false, 3, scan(72)},
      // Editing keys.
      {"\x1b[1~", false, 4, scan(71)},
      {"\x1b[2~", false, 4, scan(82)},
      {"\x1b[3~", false, 4, scan(83)},
      {"\x1b[3;2~", false, 6, scan(83)},
      {"\x1b[4~", false, 4, scan(79)},
      {"\x1b[5~", false, 4, scan(73)},
      {"\x1b[6~", false, 4, scan(81)},
      // Function keys in their several forms.
      {"\x1bOP", false, 3, scan(59)},
      {"\x1bOS", false, 3, scan(62)},
      {"\x1b[11~", false, 5, scan(59)},
      {"\x1b[15~", false, 5, scan(63)},
      {"\x1b[17~", false, 5, scan(64)},
      {"\x1b[21~", false, 5, scan(68)},
      {"\x1b[1;2P", false, 6, scan(59)},
      {"\x1b[[A", false, 4, scan(59)},
      {"\x1b[[E", false, 4, scan(63)},
      // Unknown sequences are still one key.
      {"\x1b[99~", false, 5, scan(kScanUnknown)},
      {"\x1b[Z", false, 3, scan(kScanUnknown)},
      {"\x1bx", false, 2, scan(kScanUnknown)},
      {"\x1b[<0;12;4M", false, 10, scan(kScanUnknown)},
      // Cut off: not yet complete, or taken whole at the end of the wait.
      {"\x1b[", false, 0, ""},
      {"\x1b[1;5", false, 0, ""},
      {"\x1bO", false, 0, ""},
      {"\x1b[", true, 2, scan(kScanUnknown)},
      {"\x1b[1;5", true, 5, scan(kScanUnknown)},
      {"\x1b[1\r", false, 3, scan(kScanUnknown)},
  };
  for (const Case& c : cases) {
    const DecodedKey decoded = decodeKey(c.bytes, c.final, true);
    EXPECT_EQ(decoded.used, c.used) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.key, c.key) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, EightBitCharacters) {
  struct Case {
    std::string bytes;
    bool final;
    bool utf8;
    std::size_t used;
    std::string key;
  };
  // Keys of characters are UTF-8 whatever the terminal sends; a byte that
  // is not valid UTF-8 is a Latin-1 character.
  const Case cases[] = {
      {"\xc3\xa9", false, true, 2, "\xc3\xa9"},
      {"\xc2\xb0x", false, true, 2, "\xc2\xb0"},
      {"\xe2\x82\xac", false, true, 3, "\xe2\x82\xac"},
      {"\xf0\x9d\x84\x9e", false, true, 4, "\xf0\x9d\x84\x9e"},
      {"\xc3", false, true, 0, ""},  // the rest may follow
      {"\xe2\x82", false, true, 0, ""},
      {"\xc3", true, true, 1, "\xc3\x83"},  // it did not
      {"\xe2\x82", true, true, 1, "\xc3\xa2"},
      {"\xc3(", false, true, 1, "\xc3\x83"},
      {"\xff", false, true, 1, "\xc3\xbf"},
      {"\x9c", false, true, 1, "\xc2\x9c"},          // a C1 control: the console ignores it
      {"\xed\xa0\x80", false, true, 1, "\xc3\xad"},  // a surrogate is not UTF-8
      {"\xe9", false, false, 1, "\xc3\xa9"},
      {"\xc3\xa9", false, false, 1, "\xc3\x83"},  // each byte Latin-1
  };
  for (const Case& c : cases) {
    const DecodedKey decoded = decodeKey(c.bytes, c.final, c.utf8);
    EXPECT_EQ(decoded.used, c.used) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.key, c.key) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace torva
