#include "console/StreamBackEnd.h"

#include <poll.h>

namespace torva {

StreamBackEnd::StreamBackEnd(std::FILE* in, std::FILE* out) : in_(in), out_(out) {
  // Unbuffered, so that what poll() reports waiting on the descriptor is
  // all there is: no line can sit unseen in a stdio buffer.
  if (fileno(in_) >= 0) std::setvbuf(in_, nullptr, _IONBF, 0);
}

bool StreamBackEnd::readLine(std::string& line) {
  line.clear();
  bool any = false;
  for (int c = std::getc(in_); c != EOF; c = std::getc(in_)) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool StreamBackEnd::readKey(std::string& key) {
  std::string line;
  if (!readLine(line)) return false;
  key = line.empty() ? std::string("\r") : line.substr(0, 1);
  return true;
}

bool StreamBackEnd::keyWaiting() {
  const int fd = fileno(in_);
  if (fd < 0) return true;  // a stream in memory: its next line is there
  pollfd waiting{fd, POLLIN, 0};
  // Readable, or closed (the read then reports the end).
  return ::poll(&waiting, 1, 0) > 0;
}

void StreamBackEnd::moveTo(int row, int column) {
  if (row != row_ || column < column_) {
    if (column_ > 1) std::fputc('\n', out_);
    row_ = row;
    column_ = 1;
  }
  for (; column_ < column; ++column_) std::fputc(' ', out_);
}

void StreamBackEnd::shownClear() {
  if (column_ > 1) std::fputc('\n', out_);
  row_ = 1;
  column_ = 1;
}

void StreamBackEnd::shownChar(int row, int column, char c) {
  moveTo(row, column);
  std::fputc(static_cast<unsigned char>(c), out_);
  ++column_;
}

void StreamBackEnd::shownLineEnd(bool scrolled) {
  std::fputc('\n', out_);
  column_ = 1;
  if (!scrolled) ++row_;
}

void StreamBackEnd::shownCursor(int row, int column) { moveTo(row, column); }

void StreamBackEnd::flush() { std::fflush(out_); }

}  // namespace torva
