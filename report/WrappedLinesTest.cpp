#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/WrappedLines.h"

namespace torva {
namespace {

TEST(WrappedLines, CutsAtTheLastBlankThatFitsOrAtTheEdge) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text, indent;
    std::size_t width;
    Lines lines;
  } cases[] = {
      {"", "", 10, {}},
      {"short", "  ", 10, {"  short"}},
      {"exactly 10", "", 10, {"exactly 10"}},
      {"one two three", "", 7, {"one two", "three"}},
      {"one   two", "", 5, {"one", "two"}},  // the blanks at the cut go
      {"abcdefghij", "", 4, {"abcd", "efgh", "ij"}},
      {"ab cdefghij", "> ", 6, {"> ab", "> cdef", "> ghij"}},
      // Widths count characters, and no cut falls inside one.
      {"\u00d9\u00e9 \u00d9\u00d9\u00d9", "", 3, {"\u00d9\u00e9", "\u00d9\u00d9\u00d9"}},
      {"\u00d9\u00d9\u00d9\u00d9\u00d9", "", 2, {"\u00d9\u00d9", "\u00d9\u00d9", "\u00d9"}},
      {"\u2014\u2014 ab", "\u00bb ", 4, {"\u00bb \u2014\u2014", "\u00bb ab"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrappedLines(c.text, c.indent, c.width), c.lines) << c.text;
}

// Broken only between items, after the comma; the width counts the lead
// and the indent.
TEST(WrappedLines, ItemsBrokenOnlyBetweenThem) {
  using Lines = std::vector<std::string>;
  const Lines abc = {"D", "D + L", "D + 0.75L"};
  struct Case {
    Lines items;
    std::string lead, indent;
    std::size_t width;
    Lines lines;
  } cases[] = {
      {{}, "Key: ", "     ", 20, {"Key: "}},
      {abc, "Key: ", "     ", 30, {"Key: D, D + L, D + 0.75L"}},
      {abc, "Key: ", "     ", 24, {"Key: D, D + L, D + 0.75L"}},  // exactly 24
      {abc, "Key: ", "     ", 23, {"Key: D, D + L,", "     D + 0.75L"}},
      {abc, "", "  ", 8, {"D, D + L,", "  D + 0.75L"}},  // an item wider than the line stands whole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrappedItems(c.items, c.lead, c.indent, c.width), c.lines) << c.width;
  }
}

}  // namespace
}  // namespace torva
