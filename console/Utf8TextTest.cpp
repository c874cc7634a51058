#include <gtest/gtest.h>

#include <string>

#include "console/Utf8Text.h"

namespace torva {
namespace {

TEST(Utf8Text, FirstCharacterOfValidAndInvalidBytes) {
  struct Case {
    std::string bytes;
    char32_t code;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {std::string(1, '\0'), 0, 1},
      {"\xc3\xa4x", U'\u00e4', 2},     // a with diaeresis
      {"\xc3\x9c", U'\u00dc', 2},      // U with diaeresis: 0x9c second byte
      {"\xc3\x9f", U'\u00df', 2},      // sharp s: 0x9f second byte
      {"\xe2\x82\xac", U'\u20ac', 3},  // euro sign
      {"\xf0\x9d\x84\x9e", U'\U0001d11e', 4},
      {"\xf4\x8f\xbf\xbf", U'\U0010ffff', 4},
      // Not UTF-8: the first byte alone, as Latin-1.
      {"\xe4", U'\u00e4', 1},              // a Latin-1 a with diaeresis
      {"\x9c", U'\u009c', 1},              // a lone continuation byte
      {"\xc3(", U'\u00c3', 1},             // a lead without its continuation
      {"\xc3", U'\u00c3', 1},              // cut off
      {"\xc0\x80", U'\u00c0', 1},          // overlong NUL
      {"\xe0\x80\xaf", U'\u00e0', 1},      // overlong slash
      {"\xed\xa0\x80", U'\u00ed', 1},      // a surrogate
      {"\xf4\x90\x80\x80", U'\u00f4', 1},  // beyond U+10FFFF
      {"\xf5\x80\x80\x80", U'\u00f5', 1},  // no such lead
      {"\xff", U'\u00ff', 1},
  };
  for (const Case& c : cases) {
    const Utf8Character got = firstCharacter(c.bytes);
    EXPECT_EQ(got.code, c.code) << testing::PrintToString(c.bytes);
    EXPECT_EQ(got.length, c.length) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Text, ValidTextStaysAndOtherBytesBecomeLatin1) {
  struct Case {
    std::string bytes;
    std::string text;
    int characters;
  };
  const Case cases[] = {
      {"", "", 0},
      {"Tr\xc3\xa4ger \xc3\x9c"
       "1 Stra\xc3\x9f"
       "e",
       "Tr\xc3\xa4ger \xc3\x9c"
       "1 Stra\xc3\x9f"
       "e",
       16},
      {"Tr\xe4ger \xdc"
       "1 Stra\xdf"
       "e",
       "Tr\xc3\xa4ger \xc3\x9c"
       "1 Stra\xc3\x9f"
       "e",
       16},
      {"\xe2\x82\xac 5", "\xe2\x82\xac 5", 3},
      {"\xe2\x82", "\xc3\xa2\xc2\x82", 2},  // a cut-off euro: two Latin-1 characters
      {"a\xff"
       "b",
       "a\xc3\xbf"
       "b",
       3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(validUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(characterCount(c.bytes), c.characters) << testing::PrintToString(c.bytes);
    EXPECT_EQ(characterCount(validUtf8(c.bytes)), c.characters) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8Text, EveryCutOfATextStaysValidAndCountsWhatIsWhole) {
  // Characters of one to four bytes. A cut inside one leaves a cut-off
  // sequence: reported as such, and read as that many Latin-1 characters.
  const std::string text =
      "a\xc3\xa4\xe2\x82\xac\xf0\x9d\x84\x9e"
      "b";
  struct Cut {
    int whole;       // characters complete before the cut
    int wholeBytes;  // their bytes
  };
  const Cut cuts[] = {{0, 0}, {1, 1}, {1, 1}, {2, 3}, {2, 3},  {2, 3},
                      {3, 6}, {3, 6}, {3, 6}, {3, 6}, {4, 10}, {5, 11}};
  for (std::size_t cut = 1; cut <= text.size(); ++cut) {
    const std::string part = text.substr(0, cut);
    const int tail = static_cast<int>(cut) - cuts[cut].wholeBytes;
    const std::string_view rest =
        std::string_view(part).substr(static_cast<std::size_t>(cuts[cut].wholeBytes));
    EXPECT_EQ(!rest.empty() && startsCutOffCharacter(rest), tail > 0) << cut;
    EXPECT_EQ(characterCount(part), cuts[cut].whole + tail) << cut;
    const std::string valid = validUtf8(part);
    EXPECT_EQ(validUtf8(valid), valid) << cut;
    EXPECT_EQ(characterCount(valid), cuts[cut].whole + tail) << cut;
  }
  EXPECT_FALSE(startsCutOffCharacter("\xc3("));  // broken, not cut off
  EXPECT_FALSE(startsCutOffCharacter("\xe0\x80"));
}

TEST(Utf8Text, AppendWritesEachLengthAndReplacesWhatCannotBeWritten) {
  struct Case {
    char32_t code;
    std::string bytes;
  };
  const Case cases[] = {
      {U'a', "a"},
      {0x7f, "\x7f"},
      {0x80, "\xc2\x80"},
      {0x7ff, "\xdf\xbf"},
      {0x800, "\xe0\xa0\x80"},
      {0xffff, "\xef\xbf\xbf"},
      {0x10000, "\xf0\x90\x80\x80"},
      {0x10ffff, "\xf4\x8f\xbf\xbf"},
      {0xd800, "\xef\xbf\xbd"},
      {0x110000, "\xef\xbf\xbd"},
  };
  for (const Case& c : cases) {
    std::string out;
    appendUtf8(out, c.code);
    EXPECT_EQ(out, c.bytes) << static_cast<unsigned>(c.code);
  }
}

}  // namespace
}  // namespace torva
