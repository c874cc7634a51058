/*
 * Checks the column arithmetic of the centring routines and the title box, and how the key wait
 * uses up its input. Screen tests run a Console on a MemoryBackEnd with scripted keys and read
 * rows and cursor back; printer tests compare the whole text a MemoryPrinter gathered. Expected
 * columns are literals, so a changed width, offset or rounding shows here.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "console/TextRoutines.h"

namespace torva {
namespace {

const std::string kMenu =
    "SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ? ";

TEST(Centring, ScreenColumns) {
  struct Case {
    std::string text;
    int column;
  };
  // Halves round down: 18 characters give (79 - 18) * 0.5 = 30.5, so column 30. For 78 the result
  // is 0, raised to 1.
  const Case cases[] = {
      {kMenu, 2},
      {std::string(kBanner1), 13},
      {std::string(kBanner2), 21},
      {"(enter when ready)", 30},
      {"LOAD TOO LARGE FOR BEAM SELECTION", 23},
      {std::string(78, 'x'), 1},
      {std::string(79, 'x'), 1},
  };
  for (const Case& c : cases) {
    MemoryBackEnd backEnd;
    Console console(backEnd);
    centreOnScreen(console, c.text);
    std::string expected = std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.text;
    expected.erase(expected.find_last_not_of(' ') + 1);  // rows are read without trailing blanks
    EXPECT_EQ(rowText(console.screen(), 1), expected) << c.text;
    EXPECT_EQ(console.cursorRow(), 2) << c.text;
    EXPECT_EQ(console.column(), 1) << c.text;
  }
}

TEST(Centring, EmptyTextInlineAndTooLongTexts) {
  MemoryBackEnd backEnd;
  Console console(backEnd);
  centreOnScreenInline(console, "");
  EXPECT_EQ(console.column(), 39);
  console.endLine();
  centreOnScreen(console, "");
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(rowText(console.screen(), 2), "");

  centreOnScreenInline(console, kMenu);
  EXPECT_EQ(console.cursorRow(), 3);
  // Start column 2 plus the 74 characters of kMenu.
  EXPECT_EQ(console.column(), 76);

  // Longer than the width: printed whole from column 1 of a new line.
  const std::string longText = std::string(60, 'a') + std::string(40, 'b');
  // The cursor is at column 76, past the target column 1, so the tab goes to row 4 first; the 100
  // characters then fill it and leave 20 for row 5.
  centreOnScreen(console, longText);
  EXPECT_EQ(rowText(console.screen(), 4), longText.substr(0, 80));
  EXPECT_EQ(rowText(console.screen(), 5), longText.substr(80));
  EXPECT_EQ(console.cursorRow(), 6);
}

TEST(Centring, PrinterColumns) {
  struct Case {
    std::string text;
    int column;
  };
  // 31 characters give INT(21.5) + 6 = 27; 90 give -8 + 6 = -2, raised to 1.
  const Case cases[] = {
      {std::string(30, 'p'), 28}, {std::string(74, 'p'), 6}, {std::string(31, 'p'), 27}, {"", 43},
      {std::string(90, 'p'), 1},
  };
  for (const Case& c : cases) {
    MemoryPrinter printer;
    centreOnPrinter(printer, c.text);
    EXPECT_EQ(printer.output,
              std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.text + "\n")
        << c.text.size();
  }
}

TEST(TitleBox, SixLinesOfSeventyNineColumns) {
  MemoryPrinter printer;
  printTitleBox(printer);
  const std::string stars(79, '*');
  const std::string empty = "*" + std::string(77, ' ') + "*";
  // 52 characters start at (80 - 52) * 0.5 = 14, which leaves 12 blanks before the banner and 13
  // after it.
  const std::string line3 =
      "*" + std::string(12, ' ') + std::string(kBanner1) + std::string(13, ' ') + "*";
  const std::string line4 =
      "*" + std::string(20, ' ') + std::string(kBanner2) + std::string(21, ' ') + "*";
  ASSERT_EQ(line3.find(kBanner1), 13u);  // column 14
  ASSERT_EQ(line4.find(kBanner2), 21u);  // column 22
  EXPECT_EQ(printer.output, stars + "\n" + empty + "\n" + line3 + "\n" + line4 + "\n" + empty +
                                "\n" + stars + "\n");
  EXPECT_EQ(printer.column(), 1);
}

TEST(RuleLine, SeventyNinePlusSigns) { EXPECT_EQ(ruleLine(), std::string(79, '+')); }

TEST(WaitForAnyKey, TakesOneKeyOfAnyKindAndNothingOfItLater) {
  // The explicit length keeps the leading NUL of the two-byte key; a plain literal would end there
  // and give an empty string.
  MemoryBackEnd backEnd({std::string("\0;", 2), "xyz", "next answer"});
  Console console(backEnd);
  waitForAnyKey(console);
  EXPECT_EQ(rowText(console.screen(), 1), std::string(29, ' ') + "(enter when ready)");
  waitForAnyKey(console);
  EXPECT_EQ(askText(console, "", PromptForm::Plain), "next answer");
  // Both notices end their lines, so the answer stands on row 3.
  EXPECT_EQ(console.cursorRow(), 4);
}

}  // namespace
}  // namespace torva
