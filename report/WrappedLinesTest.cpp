#include <gtest/gtest.h>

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
  };
  for (const Case& c : cases) EXPECT_EQ(wrappedLines(c.text, c.indent, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace torva
