#include "console/Screen.h"

#include <algorithm>

namespace torva {

namespace {

void blankRow(Screen& screen, int row) { screen.cells[row - 1].fill(' '); }

// Moves the cursor to column 1 of the next row; at the bottom row the rows
// move up by one instead and the bottom row comes in blank.
bool nextRow(Screen& screen) {
  screen.cursorColumn = 1;
  if (screen.cursorRow < screen.rows) {
    ++screen.cursorRow;
    return false;
  }
  std::copy(screen.cells.begin() + 1, screen.cells.begin() + screen.rows, screen.cells.begin());
  blankRow(screen, screen.rows);
  return true;
}

}  // namespace

void resetScreen(Screen& screen, int rows) {
  screen.rows = std::clamp(rows, 1, Screen::kMaxRows);
  screen.cursorVisible = true;
  for (auto& row : screen.cells) row.fill(' ');
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
}

void clearScreen(Screen& screen) {
  for (int row = 1; row <= screen.rows; ++row) blankRow(screen, row);
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
}

bool putChar(Screen& screen, char c) {
  bool wrapped = false;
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
  std::string text(cells.begin(), cells.end());
  const std::size_t last = text.find_last_not_of(std::string_view(" \0", 2));
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

bool isShownChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return !(code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0));
}

}  // namespace torva
