/*
 * Turns screen changes into VT100 sequences collected in bytes_ until take() hands them over for
 * writing. row_ and column_ hold the position expected after those bytes, so a cursor sequence is
 * added only when the wanted position differs. paint redraws a whole model; notice shows one line
 * in its place.
 */
#include "console/TerminalOutput.h"

#include <cstdio>
#include <utility>

#include "console/Screen.h"
#include "console/Utf8Text.h"

namespace torva {

void TerminalOutput::clear() {
  bytes_ += "\x1b[H\x1b[2J";
  row_ = 1;
  column_ = 1;
}

void TerminalOutput::put(int row, int column, char32_t c) {
  if (row != row_ || column != column_) moveTo(row, column);
  // The blank still fills the cell, so column_ stays in step with the terminal.
  if (!isShownChar(c)) c = U' ';
  if (utf8_) {
    appendUtf8(bytes_, c);
  } else {
    // Without UTF-8, U+00E9 goes out as the byte 0xe9 and the euro sign as '?'.
    bytes_ += c <= 0xff ? static_cast<char>(c) : '?';
  }
  ++column_;
}

void TerminalOutput::lineEnd(bool scrolled) {
  bytes_ += "\r\n";
  if (!scrolled) ++row_;
  column_ = 1;
}

void TerminalOutput::moveTo(int row, int column) {
  // Compared before the limit to 80: after a full row column_ is 81, and a move to 81 there writes
  // nothing.
  if (row == row_ && column == column_) return;
  char cup[32];
  std::snprintf(cup, sizeof cup, "\x1b[%d;%dH", row,
                column > Screen::kColumns ? Screen::kColumns : column);
  bytes_ += cup;
  row_ = row;
  column_ = column > Screen::kColumns ? Screen::kColumns : column;
}

void TerminalOutput::showCursor() { bytes_ += "\x1b[?25h"; }

void TerminalOutput::leave() {
  if (region_) {
    bytes_ += kEndScrollRegion;
    region_ = false;
  }
  showCursor();
  if (column_ != 1) lineEnd(false);
}

void TerminalOutput::fitScrolling(int modelRows, int terminalRows) {
  // With 25 model rows on a 40-row terminal, only rows 1 to 25 scroll.
  if (terminalRows > modelRows) {
    char region[32];
    std::snprintf(region, sizeof region, "\x1b[1;%dr", modelRows);
    bytes_ += region;
    region_ = true;
  } else if (region_) {
    bytes_ += "\x1b[r";
    region_ = false;
  } else {
    return;
  }
  // Setting or resetting the region homes the terminal's cursor.
  row_ = 1;
  column_ = 1;
}

void TerminalOutput::paint(const Screen& screen) {
  clear();
  for (int row = 1; row <= screen.rows; ++row) {
    const auto& cells = screen.cells[static_cast<std::size_t>(row - 1)];
    // clear() has blanked the row, so its trailing blanks need not be sent.
    int last = Screen::kColumns;
    while (last > 0 && cells[static_cast<std::size_t>(last - 1)] == U' ') --last;
    for (int column = 1; column <= last; ++column) {
      put(row, column, cells[static_cast<std::size_t>(column - 1)]);
    }
  }
  moveTo(screen.cursorRow, screen.cursorColumn);
  if (screen.cursorVisible) showCursor();
}

void TerminalOutput::notice(const std::string& text) {
  clear();
  // The notice is Latin-1 text: one byte, one character.
  for (std::size_t i = 0; i < text.size(); ++i) {
    put(1, static_cast<int>(i) + 1, static_cast<unsigned char>(text[i]));
  }
}

std::string TerminalOutput::take() { return std::exchange(bytes_, std::string()); }

std::string windowNotice(int columns, int rows, int neededRows) {
  if (columns <= 0) return {};
  char text[128];
  std::snprintf(text, sizeof text, "Please enlarge the window to at least %d x %d (now %d x %d).",
                Screen::kColumns, neededRows, columns, rows);
  // Cut to the width so that it does not wrap: 20 columns leave "Please enlarge the w".
  return std::string(text).substr(0, static_cast<std::size_t>(columns));
}

}  // namespace torva
