#include "report/ReportPages.h"

#include <algorithm>

namespace torva {

namespace {

bool blankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::vector<std::size_t> pageBreaks(std::span<const std::string> lines, int used, int headerLines) {
  std::vector<std::size_t> breaks;
  const std::ptrdiff_t total = std::ssize(lines);
  std::ptrdiff_t start = 0;
  std::ptrdiff_t room = kPageLines - used;
  // A later page holds at least one body line, however long its header.
  const std::ptrdiff_t laterRoom = std::max(kPageLines - headerLines, 1);
  while (total - start > std::max<std::ptrdiff_t>(room, 0)) {
    std::ptrdiff_t end = start + std::max<std::ptrdiff_t>(room, 0);
    // A first page already full takes no line; any other page at least one.
    if (room > 0) {
      for (std::ptrdiff_t last = end - 1; last >= start + room / 2; --last) {
        if (blankLine(lines[static_cast<std::size_t>(last)])) {
          end = last + 1;
          break;
        }
      }
    }
    breaks.push_back(static_cast<std::size_t>(end));
    start = end;
    room = laterRoom;
  }
  return breaks;
}

}  // namespace torva
