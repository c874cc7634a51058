/*
 * Drives a Console over an in-memory back end of a chosen height and checks the screen model it
 * leaves behind. Text goes in through putText and putLine; the result is read back as row text
 * plus the cursor's row and column, both counted from 1. The last test resets a Screen directly,
 * without a console.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "console/Screen.h"

namespace torva {
namespace {

struct SmallScreen {
  explicit SmallScreen(int rows) : backEnd({}, rows), console(backEnd) {}
  std::string row(int r) const { return rowText(console.screen(), r); }
  // Declared before console, which is built on it: members are constructed in this order.
  MemoryBackEnd backEnd;
  Console console;
};

TEST(Screen, WrapIsPendingAfterTheEightiethCharacter) {
  SmallScreen s(25);
  putText(s.console, std::string(80, 'a'));
  EXPECT_EQ(s.console.cursorRow(), 1);
  // Column 81 marks a full row whose wrap is still pending; the next character goes to row 2.
  EXPECT_EQ(s.console.column(), 81);
  EXPECT_EQ(s.row(2), "");
  putText(s.console, "b");
  EXPECT_EQ(s.row(1), std::string(80, 'a'));
  EXPECT_EQ(s.row(2), "b");
  EXPECT_EQ(s.console.cursorRow(), 2);
  EXPECT_EQ(s.console.column(), 2);
}

TEST(Screen, LineEndFromAPendingWrapMovesDownOneRow) {
  SmallScreen s(25);
  putLine(s.console, std::string(80, 'a'));
  EXPECT_EQ(s.console.cursorRow(), 2);
  EXPECT_EQ(s.console.column(), 1);
  putLine(s.console, "next");
  EXPECT_EQ(s.row(2), "next");
  EXPECT_EQ(s.console.cursorRow(), 3);
}

TEST(Screen, BottomRowScrollsOnLineEndAndOnWrap) {
  SmallScreen s(3);
  putLine(s.console, "one");
  putLine(s.console, "two");
  putText(s.console, "three");
  EXPECT_EQ(s.console.cursorRow(), 3);
  s.console.endLine();
  EXPECT_EQ(s.row(1), "two");
  EXPECT_EQ(s.row(2), "three");
  EXPECT_EQ(s.row(3), "");
  EXPECT_EQ(s.console.cursorRow(), 3);
  EXPECT_EQ(s.console.column(), 1);
  // Starts on the empty bottom row: 80 characters fill it, and the 81st wraps, which scrolls "two"
  // off the top.
  putText(s.console, std::string(81, 'w'));
  EXPECT_EQ(s.row(1), "three");
  EXPECT_EQ(s.row(2), std::string(80, 'w'));
  EXPECT_EQ(s.row(3), "w");
  EXPECT_EQ(s.console.cursorRow(), 3);
}

TEST(Screen, ClearPlaceCursorAndShownCharacters) {
  SmallScreen s(25);
  // Control characters (a C1 control too) show escaped, four cells each; a
  // Latin-1 byte is its character; a character of several bytes takes one
  // column.
  putText(s.console,
          "a\tb\x01"
          "c\x7f\xe9\xc2\x85\xe2\x82\xac|");
  EXPECT_EQ(s.row(1), "a\\x09b\\x01c\\x7f\xc3\xa9\\x85\xe2\x82\xac|");
  // Six single cells and four escapes of four cells make 22, so the cursor stands at 23.
  EXPECT_EQ(s.console.column(), 23);
  s.console.placeCursor(30, 0);
  EXPECT_EQ(s.console.cursorRow(), 25);
  EXPECT_EQ(s.console.column(), 1);
  s.console.placeCursor(0, 99);
  EXPECT_EQ(s.console.cursorRow(), 1);
  // Column 99 is held to 80, not 81, so this placement leaves no wrap pending.
  EXPECT_EQ(s.console.column(), 80);
  s.console.placeCursor(4, 10);
  putText(s.console, "x");
  EXPECT_EQ(s.row(4), std::string(9, ' ') + "x");
  s.console.clear();
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.row(4), "");
  EXPECT_EQ(s.console.cursorRow(), 1);
  EXPECT_EQ(s.console.column(), 1);
  EXPECT_EQ(s.row(26), "");
}

TEST(Screen, RowsAreClampedToTheModel) {
  Screen screen;
  resetScreen(screen, 0);
  EXPECT_EQ(screen.rows, 1);
  resetScreen(screen, 500);
  EXPECT_EQ(screen.rows, Screen::kMaxRows);
}

}  // namespace
}  // namespace torva
