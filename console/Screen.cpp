/*
 * Changes a grid of characters and its cursor in place. Characters enter through putChar, whose
 * wrap takes the same step to the next row as lineEnd, scrolling at the bottom. The row count set
 * by resetScreen bounds the cursor, the scrolling and what rowText reads back.
 */
#include "console/Screen.h"

#include <algorithm>

#include "console/Utf8Text.h"

namespace torva {

namespace {

void blankRow(Screen& screen, int row) { screen.cells[row - 1].fill(U' '); }

// Moves the cursor to column 1 of the next row; at the bottom row the rows
// move up by one instead and the bottom row comes in blank.
bool nextRow(Screen& screen) {
  screen.cursorColumn = 1;
  if (screen.cursorRow < screen.rows) {
    ++screen.cursorRow;
    return false;
  }
  // The target starts one row before the source, so a forward copy reads each row before
  // overwriting it; with a single row nothing is copied.
  std::copy(screen.cells.begin() + 1, screen.cells.begin() + screen.rows, screen.cells.begin());
  blankRow(screen, screen.rows);
  return true;
}

}  // namespace

void resetScreen(Screen& screen, int rows) {
  screen.rows = std::clamp(rows, 1, Screen::kMaxRows);
  screen.cursorVisible = true;
  for (auto& row : screen.cells) row.fill(U' ');
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
}

void clearScreen(Screen& screen) {
  for (int row = 1; row <= screen.rows; ++row) blankRow(screen, row);
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
}

bool putChar(Screen& screen, char32_t c) {
  bool wrapped = false;
  // The wrap waits for a further character, so filling column 80 of the bottom row does not scroll
  // the top row away yet.
  if (screen.cursorColumn > Screen::kColumns) {
    nextRow(screen);
    wrapped = true;
  }
  screen.cells[screen.cursorRow - 1][screen.cursorColumn - 1] = c;
  ++screen.cursorColumn;
  return wrapped;
}

bool lineEnd(Screen& screen) { return nextRow(screen); }

void placeCursor(Screen& screen, int row, int column) {
  screen.cursorRow = std::clamp(row, 1, screen.rows);
  screen.cursorColumn = std::clamp(column, 1, Screen::kColumns);
}

std::string rowText(const Screen& screen, int row) {
  if (row < 1 || row > screen.rows) return {};
  const auto& cells = screen.cells[row - 1];
  std::size_t end = cells.size();
  while (end > 0 && (cells[end - 1] == U' ' || cells[end - 1] == U'\0')) --end;
  std::string text;
  for (std::size_t i = 0; i < end; ++i) appendUtf8(text, cells[i]);
  return text;
}

bool isShownChar(char32_t c) { return !(c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)); }

}  // namespace torva
