/*
 * Reads answers and keys line by line from one stdio stream and writes the screen to another as
 * running text. Output cannot go back, so row_ and column_ track where the output line stands, and
 * moveTo bridges a change of position with a newline or blanks. Failed writes surface only in
 * flush.
 */
#include "console/StreamBackEnd.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "console/Utf8Text.h"

namespace torva {

StreamBackEnd::StreamBackEnd(std::FILE* in, std::FILE* out) : in_(in), out_(out) {
  // A closed stdout would be taken by the next file opened; it is noted
  // now and reported at the first flush, before anything is read.
  const int fd = fileno(out_);
  if (fd >= 0 && fcntl(fd, F_GETFD) == -1) closedError_ = errno;
}

bool StreamBackEnd::readLine(std::string& line) {
  if (givenBack_) {
    line = std::move(*givenBack_);
    givenBack_.reset();
    return true;
  }
  line.clear();
  // Tells an empty line from end of input; a last line without a newline still counts.
  bool any = false;
  for (int c = getc_unlocked(in_); c != EOF; c = getc_unlocked(in_)) {
    any = true;
    if (c == '\n') break;
    // Bytes past the limit are read and dropped, so they cannot turn up as the next answer.
    if (line.size() < kLineBytesKept) line += static_cast<char>(c);
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool StreamBackEnd::readKey(std::string& key) {
  std::string line;
  if (!readLine(line)) return false;
  key = line.empty() ? std::string("\r") : validUtf8(line.substr(0, firstCharacter(line).length));
  return true;
}

void StreamBackEnd::moveTo(int row, int column) {
  // From row 2, column 2 to (5, 4): one newline, however many rows are crossed, then three blanks.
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

void StreamBackEnd::shownChar(int row, int column, char32_t c) {
  moveTo(row, column);
  std::string bytes;
  appendUtf8(bytes, c);
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
  ++column_;
}

void StreamBackEnd::shownLineEnd(bool scrolled) {
  std::fputc('\n', out_);
  column_ = 1;
  if (!scrolled) ++row_;
}

void StreamBackEnd::shownCursor(int row, int column) { moveTo(row, column); }

void StreamBackEnd::flush() {
  errno = 0;
  // ferror also catches a write that failed before this flush; errno may then still be 0, and EIO
  // stands in.
  const bool failed = std::fflush(out_) != 0 || std::ferror(out_) != 0;
  if (!failed && closedError_ == 0) return;
  const int error = closedError_ != 0 ? closedError_ : (errno != 0 ? errno : EIO);
  throw OutputLost(std::strerror(error));
}

}  // namespace torva
