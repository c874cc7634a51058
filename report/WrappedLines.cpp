/*
 * Cuts text to a width counted in characters while slicing it in bytes. Running text goes through
 * one loop that takes a piece off the front, writes it behind its indent and repeats until nothing
 * is left. Lists are instead built up item by item, each measured before it is joined.
 */
#include "report/WrappedLines.h"

#include "console/Utf8Text.h"

namespace torva {

namespace {

// The size in characters, as the screen counts them.
std::size_t width(std::string_view text) { return static_cast<std::size_t>(characterCount(text)); }

// The bytes of the first `count` characters of `text` (all of it when it
// has fewer), so that a cut never falls inside a character.
std::size_t bytesOf(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; count > 0 && at < text.size(); --count) {
    at += firstCharacter(text.substr(at)).length;
  }
  return at;
}

}  // namespace

std::vector<std::string> hangingLines(std::string_view text, std::string_view first,
                                      std::string_view later, std::size_t width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::string_view indent = lines.empty() ? first : later;
    const std::size_t indentWidth = torva::width(indent);
    // At least one character per line, even when the indent fills the width, so that each pass
    // shortens the text and the loop ends.
    const std::size_t room = width > indentWidth ? width - indentWidth : 1;
    std::size_t cut = text.size();
    if (torva::width(text) > room) {
      const std::size_t edge = bytesOf(text, room);
      // The search includes the byte at the edge, so a blank just after the last fitting character
      // counts: "one two three" at 7 gives "one two".
      cut = text.rfind(' ', edge);
      // A cut at 0, from a leading blank before a long word, would take nothing off and never end.
      if (cut == std::string_view::npos || cut == 0) cut = edge;
    }
    std::string_view piece = text.substr(0, cut);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    lines.push_back(std::string(indent) + std::string(piece));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

std::vector<std::string> wrappedLines(std::string_view text, std::string_view indent,
                                      std::size_t width) {
  return hangingLines(text, indent, indent, width);
}

std::vector<std::string> wrappedItems(std::span<const std::string> items, std::string_view lead,
                                      std::string_view indent, std::size_t width) {
  std::vector<std::string> lines;
  std::string line(lead);
  bool first = true;
  for (const std::string& item : items) {
    // The first item joins the lead unmeasured, so no break falls between them.
    if (first) {
      line += item;
    } else if (torva::width(line) + 2 + torva::width(item) > width) {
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
