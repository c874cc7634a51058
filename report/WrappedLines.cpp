#include "report/WrappedLines.h"

namespace torva {

std::vector<std::string> wrappedLines(std::string_view text, std::string_view indent,
                                      std::size_t width) {
  std::vector<std::string> lines;
  const std::size_t room = width > indent.size() ? width - indent.size() : 1;
  while (!text.empty()) {
    std::size_t cut = text.size();
    if (cut > room) {
      cut = text.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    std::string_view piece = text.substr(0, cut);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    lines.push_back(std::string(indent) + std::string(piece));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

std::vector<std::string> wrappedItems(std::span<const std::string> items, std::string_view lead,
                                      std::string_view indent, std::size_t width) {
  std::vector<std::string> lines;
  std::string line(lead);
  bool first = true;
  for (const std::string& item : items) {
    if (first) {
      line += item;
    } else if (line.size() + 2 + item.size() > width) {
      lines.push_back(line + ",");
      line = std::string(indent) + item;
    } else {
      line += ", " + item;
    }
    first = false;
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace torva
