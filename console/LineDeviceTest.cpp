#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "console/Printer.h"

namespace torva {
namespace {

// A printer standing at `column` with nothing printed yet.
struct PrinterAt {
  explicit PrinterAt(int column) {
    putText(printer, std::string(static_cast<std::size_t>(column - 1), 'x'));
    printer.output.clear();
  }
  MemoryPrinter printer;
};

TEST(TabStop, BlanksUpToTheColumnOrANewLineFirst) {
  struct Case {
    int from;
    int to;
    std::string output;
    int column;
  };
  const Case cases[] = {
      {1, 8, std::string(7, ' '), 8},
      {7, 8, " ", 8},
      {8, 8, "", 8},
      {9, 8, "\n" + std::string(7, ' '), 8},
      {20, 8, "\n" + std::string(7, ' '), 8},
      {20, 1, "\n", 1},
      {3, 0, "\n", 1},                    // a column below 1 is column 1
      {1, 95, std::string(94, ' '), 95},  // the printer has no right edge
  };
  for (const Case& c : cases) {
    PrinterAt at(c.from);
    tabTo(at.printer, c.to);
    EXPECT_EQ(at.printer.output, c.output) << c.from << " to " << c.to;
    EXPECT_EQ(at.printer.column(), c.column) << c.from << " to " << c.to;
  }
}

TEST(PrintZones, NextZoneStartStrictlyAfterTheColumnOrALineEnd) {
  struct Case {
    int from;
    int column;
    bool lineEnded;
  };
  const Case cases[] = {{1, 15, false},  {14, 15, false}, {15, 29, false}, {16, 29, false},
                        {43, 57, false}, {52, 57, false}, {57, 71, false}, {70, 71, false},
                        {71, 1, true},   {79, 1, true},   {120, 1, true}};
  for (const Case& c : cases) {
    PrinterAt at(c.from);
    nextZone(at.printer);
    EXPECT_EQ(at.printer.column(), c.column) << c.from;
    const std::string expected =
        c.lineEnded ? "\n" : std::string(static_cast<std::size_t>(c.column - c.from), ' ');
    EXPECT_EQ(at.printer.output, expected) << c.from;
  }
}

TEST(OutputItems, TextsNumbersAndFieldsAdvanceTheColumn) {
  MemoryPrinter printer;
  putText(printer, "Load Case");
  putInteger(printer, 6);
  putNumber(printer, -2.5f);
  putFields(printer, "###.##  ", {1.0f, 2.0f});
  EXPECT_EQ(printer.output, "Load Case 6 -2.5   1.00    2.00  ");
  EXPECT_EQ(printer.column(), 34);
  putLine(printer, "");
  EXPECT_EQ(printer.column(), 1);
  putLine(printer, "");  // at column 1: an empty line
  EXPECT_EQ(printer.output, "Load Case 6 -2.5   1.00    2.00  \n\n");
}

TEST(OutputItems, FormFeedStartsAPageAtColumnOneWithoutALineEnd) {
  MemoryPrinter printer;
  putText(printer, "end of page");
  printer.formFeed();
  EXPECT_EQ(printer.column(), 1);
  putText(printer, "abc");
  putText(printer, "\f");  // the same, printed as a text
  EXPECT_EQ(printer.column(), 1);
  tabTo(printer, 3);
  EXPECT_EQ(printer.output, "end of page\fabc\f  ");
}

TEST(OutputItems, ScreenTabAndZoneFromAFullRowEndOneLineOnly) {
  // After the 80th character the screen's column is 81: a tab stop or zone
  // separator there ends the row once, not twice.
  MemoryBackEnd backEnd;
  Console console(backEnd);
  putText(console, std::string(80, 'x'));
  tabTo(console, 8);
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.column(), 8);
  putText(console, std::string(73, 'y'));
  nextZone(console);
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(console.column(), 1);
  EXPECT_EQ(rowText(console.screen(), 2), std::string(7, ' ') + std::string(73, 'y'));
}

}  // namespace
}  // namespace torva

namespace torva {
namespace {

TEST(ScreenItems, AnItemThatDoesNotFitGoesWholeToTheNextLine) {
  struct Case {
    int from;    // column of the cursor before the item
    int length;  // of the item
    int row;     // where the item starts
    int column;
  };
  const Case cases[] = {
      {31, 50, 1, 31},                   // ends in column 80: it fits
      {32, 50, 2, 1},                    // one too long for the rest of the line
      {76, 50, 2, 1},                    // the results header after the menu text
      {1, 80, 1, 1},                     // a whole line
      {2, 80, 2, 1},   {76, 81, 1, 76},  // longer than any line: written on, and wrapped
  };
  for (const Case& c : cases) {
    MemoryBackEnd keys;
    Console console(keys);
    putText(console, std::string(static_cast<std::size_t>(c.from - 1), '-'));
    putText(console, std::string(static_cast<std::size_t>(c.length), 'x'));
    const Screen& s = console.screen();
    const std::string row = rowText(s, c.row);
    EXPECT_EQ(row.find('x'), static_cast<std::size_t>(c.column - 1)) << c.from << "+" << c.length;
  }
  // Numbers and fields follow the same rule; the printer has no width.
  MemoryBackEnd keys;
  Console console(keys);
  putText(console, std::string(75, '-'));
  putNumber(console, 123456.0f);
  EXPECT_EQ(rowText(console.screen(), 2), " 123456");
  MemoryPrinter printer;
  putText(printer, std::string(75, '-'));
  putNumber(printer, 123456.0f);
  EXPECT_EQ(printer.output, std::string(75, '-') + " 123456 ");
}

}  // namespace
}  // namespace torva
