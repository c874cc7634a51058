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
  if (!isShownChar(c)) c = U' ';
  if (utf8_) {
    appendUtf8(bytes_, c);
  } else {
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
  showCursor();
  if (column_ != 1) lineEnd(false);
}

std::string TerminalOutput::take() { return std::exchange(bytes_, std::string()); }

}  // namespace torva
