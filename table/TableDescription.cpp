/*
 * Puts the path, section count and check value of loaded tables into words for screens, reports
 * and messages. Every path is made absolute first. Texts meant for a line of limited width then go
 * through fittedLine, which shortens only the path; the others keep it whole.
 */
#include "table/TableDescription.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "table/CheckValue.h"

namespace torva {

namespace {

constexpr std::string_view kPrefix = "Beam table ";
constexpr std::string_view kEllipsis = "...";

// The error code form reports failure without a filesystem exception, and the path is then used as
// given. Normalizing works on the text alone: "/usr/share/../lib" becomes "/usr/lib" without
// following links.
std::string absolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// "<prefix><path><suffix>" in at most `width` characters: the front of the
// path gives way to "..." (cut at a directory where it can be).
std::string fittedLine(std::string_view prefix, std::string path, std::string_view suffix,
                       std::size_t width) {
  const std::size_t fixed = prefix.size() + suffix.size();
  if (fixed + path.size() > width) {
    // The sizes are unsigned, so the comparison keeps the subtraction from wrapping around; with
    // no room, "..." alone stands for the path. For "Beam table " and " - 401 sections" in 79
    // characters, 79 - 26 - 3 leaves 50 for the end of the path.
    const std::size_t room =
        width > fixed + kEllipsis.size() ? width - fixed - kEllipsis.size() : 0;
    std::string tail = path.substr(path.size() - std::min(room, path.size()));
    // Cut where a directory begins; a name longer than the room is cut too.
    const std::size_t slash = tail.find('/');
    // The slash itself stays: "are/torva/BEAMTAB.DAT" becomes "/torva/BEAMTAB.DAT", shown after
    // the dots.
    if (slash != std::string::npos) tail.erase(0, slash);
    path = std::string(kEllipsis) + tail;
  }
  std::string line(prefix);
  line += path;
  line += suffix;
  return line;
}

// The value is used only when checked is true, so an unchecked table's number is never shown.
std::string checkValueWords(bool checked, std::uint32_t value) {
  return checked ? "check value " + checkValueText(value) : std::string("no check value");
}

}  // namespace

std::string describeBeamTable(const BeamTable& table, std::size_t width) {
  const int rows = table.index.rowCount;
  std::string suffix = " - " + std::to_string(rows) + (rows == 1 ? " section" : " sections");
  if (!table.checked) suffix += ", no check value";
  return fittedLine(kPrefix, absolutePath(table.path), suffix, width);
}

std::vector<std::string> tablesUsedLines(const BeamTable& table, const SectionTable* properties,
                                         std::size_t width) {
  std::vector<std::string> lines;
  lines.push_back(fittedLine(kPrefix, absolutePath(table.path),
                             ", " + checkValueWords(table.checked, table.checkValue), width));
  if (properties != nullptr) {
    // A properties table is described as having a check value in every case, hence the constant
    // true.
    lines.push_back(fittedLine("Properties table ", absolutePath(properties->path),
                               ", " + checkValueWords(true, properties->checkValue), width));
  }
  return lines;
}

// Takes no width, so long paths appear in full here.
std::string tablesUsedText(const BeamTable& table, const SectionTable* properties) {
  std::string text = "beam table " + absolutePath(table.path) + ", " +
                     checkValueWords(table.checked, table.checkValue);
  if (properties != nullptr) {
    text += "; properties table " + absolutePath(properties->path) + ", check value " +
            checkValueText(properties->checkValue);
  }
  return text;
}

std::string uncheckedTableNotice(const BeamTable& table) {
  return tableFault(absolutePath(table.path),
                    "carries no check value - damage to it would go unnoticed; beamtab write "
                    "makes a table that carries one (--require-check refuses a table without "
                    "one)");
}

}  // namespace torva
