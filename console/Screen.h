// The screen model: the single truth of what the screen shows and where the
// cursor stands. 80 columns; as many rows as the terminal has (25 without a
// terminal). Rows and columns are counted from 1. A cell holds one
// character (a Unicode code), so that "ä" takes one column like "a".
#pragma once

#include <array>
#include <string>

namespace torva {

struct Screen {
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 200;

  int rows = 25;
  // The cursor. cursorColumn may be kColumns + 1: the row is full and the
  // next character written wraps to column 1 of the next row first.
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = true;
  using Cells = std::array<std::array<char32_t, kColumns>, kMaxRows>;
  Cells cells = blankCells();

  static constexpr Cells blankCells() {
    Cells blank{};
    for (auto& row : blank) row.fill(U' ');
    return blank;
  }
};

// A blank screen of `rows` rows (clamped to 1..kMaxRows), cursor at 1,1.
void resetScreen(Screen& screen, int rows);

// Blanks every cell and puts the cursor at row 1, column 1.
void clearScreen(Screen& screen);

// Writes one character at the cursor and advances it. After the 80th
// character of a row the cursor column is 81 (a pending wrap): the next
// character goes to column 1 of the next row first, scrolling at the bottom
// row. Returns true when writing wrapped the line.
bool putChar(Screen& screen, char32_t c);

// A line end: column 1 of the next row, scrolling at the bottom row (all
// rows move up one, the bottom row comes in blank). From a pending wrap it
// moves down one row only. Returns true when the screen scrolled.
bool lineEnd(Screen& screen);

// Moves the cursor, clamped to rows 1..rows and columns 1..80.
void placeCursor(Screen& screen, int row, int column);

// The text of one row as UTF-8, its trailing blanks removed ("" for a row
// outside the screen).
std::string rowText(const Screen& screen, int row);

// True for the characters a cell can show: every character except the
// control characters (codes 0 to 31, 127, and 128 to 159).
bool isShownChar(char32_t c);
// A byte is not a character: decode it first (Utf8Text.h).
bool isShownChar(char c) = delete;

}  // namespace torva
