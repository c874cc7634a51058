#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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

// What a VT100 shows after the bytes that TerminalOutput writes (8-bit, no
// UTF-8): clear, cursor placement, scroll region, CR, LF scrolling at the
// region's bottom, characters (a character after column 80 stays pending
// until CR or a placement, as the TerminalOutput never relies on the
// terminal's own wrap).
struct Vt100 {
  explicit Vt100(int height) : rows(height), bottom(height), cells(height, std::string(80, ' ')) {}
  int rows;
  int top = 1;
  int bottom;
  int row = 1;
  int column = 1;
  std::vector<std::string> cells;

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '') {
        std::size_t end = i + 1;
        if (bytes[end] == '7' || bytes[end] == '8') {
          i = end;  // save / restore: the cursor is not moved here
          continue;
        }
        while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
        const std::string args = bytes.substr(i + 2, end - i - 2);
        command(bytes[end], args);
        i = end;
      } else if (c == '\r') {
        column = 1;
      } else if (c == '\n') {
        if (row == bottom) {
          cells.erase(cells.begin() + top - 1);
          cells.insert(cells.begin() + bottom - 1, std::string(80, ' '));
        } else if (row < rows) {
          ++row;
        }
      } else {
        if (column <= 80)
          cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = c;
        if (column <= 80) ++column;
      }
    }
  }
  void command(char final, const std::string& args) {
    int first = 0;
    int second = 0;
    std::sscanf(args.c_str(), "%d;%d", &first, &second);
    if (final == 'H') {
      row = first == 0 ? 1 : first;
      column = second == 0 ? 1 : second;
    } else if (final == 'J') {
      for (auto& line : cells) line.assign(80, ' ');
    } else if (final == 'r') {
      top = first == 0 ? 1 : first;
      bottom = second == 0 ? rows : second;
      row = 1;
      column = 1;
    }
  }
  std::string text(int r) const {
    const std::string& line = cells[static_cast<std::size_t>(r - 1)];
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
};

// Writes a screenful through a console whose back end mirrors into `out`:
// a wrap, rows that scroll off the top, an erase across a wrapped row,
// a placement, and a Latin-1 letter.
void busyScreen(Console& console) {
  for (int i = 1; i <= 6; ++i) {
    putText(console, "row " + std::to_string(i));
    console.endLine();
  }
  putText(console, std::string(81, 'w'));
  // Two characters erased back across the wrap, as Backspace does.
  const int row = console.cursorRow();
  console.placeCursor(row, 1);
  putText(console, " ");
  console.placeCursor(row - 1, 80);
  putText(console, " ");
  console.placeCursor(row - 1, 80);
  console.placeCursor(2, 30);
  putText(console, "placed \xe9");
  console.placeCursor(5, 1);
  putText(console, std::string(80, 'f'));  // the cursor waits past column 80
}

TEST(TerminalOutput, PaintShowsWhatTheChangesShowed) {
  // A 4-row model on a terminal of its own height and on a taller one.
  for (const int height : {4, 7}) {
    Mirrored terminal({}, 4);
    terminal.out = TerminalOutput(true);
    Console console(terminal);
    Vt100 changed(height);
    terminal.out.fitScrolling(4, height);
    busyScreen(console);
    changed.feed(terminal.out.take());

    // The same screen drawn whole from the model on a fresh terminal.
    Vt100 redrawn(height);
    terminal.out.fitScrolling(4, height);
    terminal.out.paint(console.screen());
    redrawn.feed(terminal.out.take());
    for (int row = 1; row <= height; ++row) {
      const std::string expected = row <= 4 ? rowText(console.screen(), row) : "";
      EXPECT_EQ(changed.text(row), expected) << "height " << height << ", row " << row;
      EXPECT_EQ(redrawn.text(row), expected) << "height " << height << ", row " << row;
    }
    EXPECT_EQ(rowText(console.screen(), 1), "row 5");
    EXPECT_EQ(rowText(console.screen(), 2), "row 6" + std::string(24, ' ') + "placed \xc3\xa9");
    EXPECT_EQ(rowText(console.screen(), 3), std::string(79, 'w'));
    EXPECT_EQ(rowText(console.screen(), 4), std::string(80, 'f'));
    EXPECT_EQ(redrawn.row, 4);
    EXPECT_EQ(redrawn.column, 81);  // past column 80: the wrap is pending

    // Both go on alike after the redraw: the pending wrap scrolls at the
    // model's bottom row, not the terminal's.
    putText(console, "next");
    console.endLine();
    putText(console, "last");
    const std::string more = terminal.out.take();
    changed.feed(more);
    redrawn.feed(more);
    for (int row = 1; row <= height; ++row) {
      const std::string expected = row <= 4 ? rowText(console.screen(), row) : "";
      EXPECT_EQ(changed.text(row), expected) << "height " << height << ", row " << row;
      EXPECT_EQ(redrawn.text(row), expected) << "height " << height << ", row " << row;
    }
    EXPECT_EQ(rowText(console.screen(), 4), "last");
  }
}

TEST(TerminalOutput, PaintBytes) {
  Screen screen;
  resetScreen(screen, 3);
  putChar(screen, 'a');
  placeCursor(screen, 3, 2);
  putChar(screen, U'\u00e9');
  placeCursor(screen, 2, 5);
  TerminalOutput out(true);
  out.paint(screen);
  EXPECT_EQ(out.take(), "\x1b[H\x1b[2Ja\x1b[3;1H \xc3\xa9\x1b[2;5H\x1b[?25h");

  screen.cursorVisible = false;
  placeCursor(screen, 3, 3);  // where the last character left the cursor
  out.paint(screen);
  EXPECT_EQ(out.take(), "\x1b[H\x1b[2Ja\x1b[3;1H \xc3\xa9");
}

TEST(TerminalOutput, ScrollRegionFollowsTheTerminalsHeight) {
  struct Case {
    int modelRows;
    int terminalRows;
    std::string bytes;
    bool regionAfter;
  };
  // One output through all the cases in turn: a region is set and ended.
  const Case cases[] = {
      {25, 25, "", false},           {25, 20, "", false},       {25, 26, "\x1b[1;25r", true},
      {40, 200, "\x1b[1;40r", true}, {25, 25, "\x1b[r", false}, {25, 25, "", false},
      {25, 30, "\x1b[1;25r", true},  {20, 20, "\x1b[r", false},
  };
  TerminalOutput out(true);
  for (const Case& c : cases) {
    out.moveTo(7, 7);
    out.take();
    out.fitScrolling(c.modelRows, c.terminalRows);
    EXPECT_EQ(out.take(), c.bytes) << c.modelRows << " rows on " << c.terminalRows;
    EXPECT_EQ(out.scrollRegionSet(), c.regionAfter) << c.modelRows << " rows on " << c.terminalRows;
    // A region puts the cursor at 1,1; the output knows it.
    out.moveTo(1, 1);
    EXPECT_EQ(out.take(), c.bytes.empty() ? "\x1b[1;1H" : "");
  }

  out.fitScrolling(25, 30);
  out.put(1, 1, 'x');
  out.leave();
  EXPECT_EQ(out.take(), "\x1b[1;25rx" + std::string(kEndScrollRegion) + "\x1b[?25h\r\n");
  EXPECT_FALSE(out.scrollRegionSet());
  EXPECT_EQ(std::string(kEndScrollRegion),
            "\x1b"
            "7\x1b[r\x1b"
            "8");
}

TEST(TerminalOutput, NoticeAloneOnTheFirstRow) {
  TerminalOutput out(true);
  out.moveTo(9, 9);
  out.notice("Bigger\x07 \xe9");
  out.leave();
  EXPECT_EQ(out.take(), "\x1b[9;9H\x1b[H\x1b[2JBigger  \xc3\xa9\x1b[?25h\r\n");
}

TEST(TerminalOutput, WindowNoticeTexts) {
  struct Case {
    int columns, rows, needed;
    std::string text;
  };
  const Case cases[] = {
      {60, 20, 25, "Please enlarge the window to at least 80 x 25 (now 60 x 20)."},
      {79, 200, 40, "Please enlarge the window to at least 80 x 40 (now 79 x 200)."},
      {80, 24, 25, "Please enlarge the window to at least 80 x 25 (now 80 x 24)."},
      {120, 1, 25, "Please enlarge the window to at least 80 x 25 (now 120 x 1)."},
      {59, 20, 25, "Please enlarge the window to at least 80 x 25 (now 59 x 20)"},
      {10, 5, 25, "Please enl"},
      {1, 1, 25, "P"},
      {0, 5, 25, ""},
      {-4, 5, 25, ""},
      {65535, 65535, 200, "Please enlarge the window to at least 80 x 200 (now 65535 x 65535)."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowNotice(c.columns, c.rows, c.needed), c.text)
        << c.columns << " x " << c.rows << " for " << c.needed;
  }
}

}  // namespace
}  // namespace torva
