#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "console/TerminalOutput.h"

namespace torva {
namespace {

// A console whose model changes go to a TerminalOutput, as on a terminal.
struct Mirrored : MemoryBackEnd {
  Mirrored(std::vector<std::string> keys, int rows) : MemoryBackEnd(std::move(keys), rows) {}
  bool answersAreLines() const override { return false; }
  void shownClear() override { out.clear(); }
  void shownChar(int row, int column, char32_t c) override { out.put(row, column, c); }
  void shownLineEnd(bool scrolled) override { out.lineEnd(scrolled); }
  void shownCursor(int row, int column) override { out.moveTo(row, column); }
  void shownCursorVisible() override { out.showCursor(); }
  TerminalOutput out{true};
};

TEST(TerminalOutput, SequencesOfEachChange) {
  TerminalOutput out(true);
  out.clear();
  out.put(1, 1, 'a');
  out.put(1, 2, 'b');
  out.put(3, 5, 'c');
  out.moveTo(3, 6);  // already there
  out.lineEnd(false);
  out.put(4, 1, U'\x07');
  out.put(4, 2, U'\u00e9');
  out.put(4, 3, U'\u20ac');
  out.put(4, 4, U'\u0085');  // a C1 control
  out.showCursor();
  out.moveTo(10, 12);
  out.leave();
  EXPECT_EQ(out.take(),
            "\x1b[H\x1b[2Jab\x1b[3;5Hc\r\n \xc3\xa9\xe2\x82\xac \x1b[?25h\x1b[10;12H\x1b[?25h\r\n");
  EXPECT_EQ(out.take(), "");

  // Without UTF-8: Latin-1 bytes, "?" for what Latin-1 lacks.
  TerminalOutput latin1(false);
  latin1.put(1, 1, U'\u00e9');
  latin1.put(1, 2, U'\u20ac');
  latin1.leave();
  EXPECT_EQ(latin1.take(), "\xe9?\x1b[?25h\r\n");
}

TEST(TerminalOutput, MirrorsWrapScrollAndBackspaceOfTheModel) {
  Mirrored terminal({"x", "\x7f", "\r"}, 2);
  Console console(terminal);
  putText(console, std::string(80, 'a'));
  putText(console, "b");  // the wrap: "\r\n" from us, not the terminal's own
  console.endLine();      // scrolls at the bottom row
  putText(console, std::string(79, 'c'));
  askText(console, "", PromptForm::Plain);  // "x" in column 80, erased
  EXPECT_EQ(terminal.out.take(), std::string(80, 'a') + "\r\nb\r\n" + std::string(79, 'c') +
                                     "x\x1b[2;80H \x1b[2;80H\r\n");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(rowText(console.screen(), 1), std::string(79, 'c'));
}

}  // namespace
}  // namespace torva
