#include "console/TerminalOutput.h"

#include <cstdio>
#include <utility>

#include "console/Screen.h"

namespace torva {

void TerminalOutput::clear() {
  bytes_ += "\x1b[H\x1b[2J";
  row_ = 1;
  column_ = 1;
}

void TerminalOutput::put(int row, int column, char c) {
  if (row != row_ || column != column_) moveTo(row, column);
  if (!isShownChar(c)) c = ' ';
  const auto code = static_cast<unsigned char>(c);
  if (utf8_ && code >= 0x80) {
    bytes_ += static_cast<char>(0xc0 | (code >> 6));
    bytes_ += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    bytes_ += c;
  }
  ++column_;
}

void TerminalOutput::lineEnd(bool scrolled) {
  bytes_ += "\r\n";
  if (!scrolled) ++row_;
  column_ = 1;
}

void TerminalOutput::moveTo(int row, int column) {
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
  row_ = 1;
  column_ = 1;
}

void TerminalOutput::paint(const Screen& screen) {
  clear();
  for (int row = 1; row <= screen.rows; ++row) {
    const std::string text = rowText(screen, row);
    for (std::size_t i = 0; i < text.size(); ++i) put(row, static_cast<int>(i) + 1, text[i]);
  }
  moveTo(screen.cursorRow, screen.cursorColumn);
  if (screen.cursorVisible) showCursor();
}

void TerminalOutput::notice(const std::string& text) {
  clear();
  for (std::size_t i = 0; i < text.size(); ++i) put(1, static_cast<int>(i) + 1, text[i]);
}

std::string TerminalOutput::take() { return std::exchange(bytes_, std::string()); }

std::string windowNotice(int columns, int rows, int neededRows) {
  if (columns <= 0) return {};
  char text[128];
  std::snprintf(text, sizeof text, "Please enlarge the window to at least %d x %d (now %d x %d).",
                Screen::kColumns, neededRows, columns, rows);
  return std::string(text).substr(0, static_cast<std::size_t>(columns));
}

}  // namespace torva
