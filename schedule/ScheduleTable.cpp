/*
 * Turns beam results into a fixed-width text schedule, collecting footnotes as it goes. Each
 * result becomes one entry, which is appended to a running ScheduleTableText together with a
 * header when the units change, a combination number and any web warnings. That table also gathers
 * what can only be printed at the end: combination names, deflection cases, reasons the web was
 * not checked, and counts. Finishing the table appends these in a fixed order, so it must come
 * after the last entry. Lines can be added one at a time, or scheduleTable does the whole run.
 */
#include "schedule/ScheduleTable.h"

#include <algorithm>
#include <array>

#include "checks/DeflectionLimit.h"
#include "console/NumberText.h"
#include "console/Utf8Text.h"
#include "console/VisibleText.h"
#include "report/CriteriaText.h"
#include "report/ShownRow.h"
#include "report/WebBearingText.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

constexpr int kLineWidth = 79;
constexpr int kMarkWidth = 7;
constexpr int kDeflectionWidth = 8;

// Appends `text` (any bytes, read as UTF-8, a control character escaped by
// console/VisibleText.h) in exactly `width` characters: cut to width - 1
// and "~" when longer (`mark`), or just cut; blanks after it.
void appendFitted(std::string& out, std::string_view text, int width, bool mark) {
  // Escaping comes before counting, because an escape takes more characters than the byte it
  // replaces and the column must fit what is printed.
  const std::string valid = visibleText(text);
  int count = 0;
  const int total = characterCount(valid);
  // One place is held back for the "~". At width 7, a nine-character mark gives six characters and
  // "~", while "B1" gives itself and five blanks.
  const int room = mark && total > width ? width - 1 : width;
  for (std::size_t at = 0; at < valid.size() && count < room; ++count) {
    const std::size_t length = firstCharacter(std::string_view(valid).substr(at)).length;
    out.append(valid, at, length);
    at += length;
  }
  if (mark && total > width) {
    out += '~';
    ++count;
  }
  out.append(static_cast<std::size_t>(width - count), ' ');
}

// Widths count characters, not bytes, so a UTF-8 text still lines up. A text longer than the width
// is returned whole, never cut.
std::string padded(std::string_view text, int width) {
  std::string out(text);
  const int count = characterCount(text);
  if (count < width) out.append(static_cast<std::size_t>(width - count), ' ');
  return out;
}

std::string rightAligned(std::string_view text, int width) {
  const int count = characterCount(text);
  std::string out(count < width ? static_cast<std::size_t>(width - count) : 0, ' ');
  out += text;
  return out;
}

}  // namespace

// The widths here must match the patterns in appendScheduleLine: a heading of 8 plus a blank
// stands over "#####.## ", which is nine characters. Change the two together. Any metric other
// than 1 gets the inch and kip headings.
std::string scheduleHeaderLine(int metric, bool factored) {
  const bool si = metric == 1;
  std::string line = padded("MARK", kMarkWidth + 1) + padded(" BEAM", 15);
  line += rightAligned(si ? "M kN-m" : "M K-in", 8) + " ";
  line += rightAligned(si ? "V kN" : "V Kips", 7) + " ";
  line += rightAligned(factored ? "Zx req" : "Sx req", 7) + " ";
  line += rightAligned("UTIL", 5) + " ";
  line += padded("DEFL.", kDeflectionWidth) + " GOVERNS";
  return line;
}

// Appends one entry without a final newline, since addScheduleTableLine may still put a
// combination number at its end. A result without a lead gets a blank mark column.
void appendScheduleLine(std::string& out, const BeamResult& result) {
  const std::string_view mark =
      result.lead != nullptr ? std::string_view(result.lead->problem.designation) : "";
  appendFitted(out, mark, kMarkWidth, true);
  out += ' ';
  if (!result.designed) {
    // Why, at a word into lines of the table's width, under the first.
    const std::string why = visibleText("not designed - " + rowFaultText(result.fault));
    bool first = true;
    // The reason has 79 - 7 - 1 = 71 characters a line, and later lines are indented by 8 blanks
    // to stay clear of the mark column.
    for (const std::string& line : wrappedLines(why, "", kLineWidth - kMarkWidth - 1)) {
      if (!first) out += "\n" + std::string(kMarkWidth + 1, ' ');
      out += line;
      first = false;
    }
    return;
  }
  const CandidateRow& row = result.chosen;
  const ShownRow shown = shownRow(row, result.lead != nullptr && result.lead->problem.metric == 1);
  out += row.flag;
  out.append(row.section.data(), row.section.size());
  out += ' ';
  // Field by field, each text short enough to need no storage of its own.
  out += formatFields("#####.## ", std::array<float, 1>{shown.M});
  out += formatFields("####.## ", std::array<float, 1>{shown.V});
  out += formatFields("####.## ", std::array<float, 1>{row.Sxreq});
  out += formatFields("##.## ", std::array<float, 1>{result.utilisation});
  const std::size_t deflectionAt = out.size();
  if (result.deflectionKnown) {
    out += deflectionRatioText(result.spanRatio *
                               (result.singleDeflection ? 1 + kSingleRounding : 1.0));
  } else {
    out += '-';
  }
  const std::size_t shownWidth = out.size() - deflectionAt;
  // The test also guards the unsigned subtraction, which would wrap for a longer text. A lone "-"
  // gets 7 blanks; a text over 8 pushes GOVERNS to the right instead of being cut.
  if (shownWidth < kDeflectionWidth) out.append(kDeflectionWidth - shownWidth, ' ');
  out += ' ';
  out += result.governs;
}

std::string scheduleLine(const BeamResult& result) {
  std::string line;
  appendScheduleLine(line, result);
  return line;
}

// Needs designed <= beams, as the difference is unsigned. With 2 of 3 it reads "3 beams: 2
// designed, 1 not designed".
std::string scheduleSummaryLine(std::size_t designed, std::size_t beams) {
  const std::size_t notDesigned = beams - designed;
  return std::to_string(beams) + (beams == 1 ? " beam: " : " beams: ") + std::to_string(designed) +
         " designed, " + std::to_string(notDesigned) + " not designed";
}

namespace {

// The number of the combination `name` in the table's key, from 1; a name
// not yet there takes the next.
std::size_t combinationNumber(ScheduleTableText& table, const std::string& name) {
  const auto found = std::find(table.combinations.begin(), table.combinations.end(), name);
  if (found != table.combinations.end()) {
    return static_cast<std::size_t>(found - table.combinations.begin()) + 1;
  }
  table.combinations.push_back(name);
  return table.combinations.size();
}

// The key of the combinations and deflection cases the table names.
void appendKey(std::string& out, const ScheduleTableText& table) {
  // With nothing to explain, not even the separating blank line is written.
  if (table.combinations.empty() && !table.liveDeflection && !table.totalDeflection) return;
  out += '\n';
  if (!table.combinations.empty()) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < table.combinations.size(); ++i) {
      items.push_back(std::to_string(i + 1) + " = " + table.combinations[i]);
    }
    for (const std::string& line : wrappedItems(items, "Combinations: ", "              ",
                                                static_cast<std::size_t>(kLineWidth))) {
      out += line + '\n';
    }
  }
  if (table.liveDeflection || table.totalDeflection) {
    std::string line = "Deflections: ";
    if (table.liveDeflection) line += "live under " + sourceSetText(*table.liveDeflection);
    if (table.liveDeflection && table.totalDeflection) line += ", ";
    if (table.totalDeflection) line += "total under every load";
    out += line + ", unfactored\n";
  }
}

// A line for each reason the web of some beams was not checked.
void appendWebNotChecked(std::string& out, const ScheduleTableText& table) {
  if (table.webNotChecked.empty()) return;
  out += '\n';
  for (const std::string& reason : table.webNotChecked) {
    for (const std::string& line :
         hangingLines("Web yielding and crippling not checked: " + reason, "", "  ", kLineWidth)) {
      out += line + '\n';
    }
  }
}

}  // namespace

void addScheduleTableLine(ScheduleTableText& table, const BeamResult& result,
                          std::string_view line) {
  const bool known = result.lead != nullptr && !result.lead->faulty;
  // A result with no lead, or a faulty one, has no units to rely on, so it stays under the current
  // header; as the first entry it takes 0. Units of 0, 1, faulty, 0 therefore give headers before
  // the first, second and fourth entries.
  const int metric = known ? result.lead->problem.metric : table.units < 0 ? 0 : table.units;
  if (metric != table.units) {
    table.text += scheduleHeaderLine(
        metric, result.lead != nullptr && result.lead->criteria.basis == DesignBasis::Lrfd);
    table.text += '\n';
    table.units = metric;
  }
  table.text += line;
  // A deflection check is not tied to a numbered combination, so it only marks its case for the
  // key. A beam governed by live deflection must have its lead, which is read here.
  if (result.designed && !result.combination.empty()) {
    if (result.governs == checkName(CheckKind::LiveDeflection)) {
      table.liveDeflection = result.lead->criteria.liveSources;
    } else if (result.governs == checkName(CheckKind::TotalDeflection)) {
      table.totalDeflection = true;
    } else {
      table.text += ' ';
      table.text += std::to_string(combinationNumber(table, result.combination));
    }
  }
  table.text += '\n';
  // Warnings follow directly under their own beam, indented past the mark column.
  for (const std::string& warning : result.webWarnings) {
    for (const std::string& cut : webWarningCut(warning, std::string(kMarkWidth + 1, ' '),
                                                std::string(kMarkWidth + 3, ' '), kLineWidth)) {
      table.text += cut + '\n';
    }
  }
  // A reason shared by several beams is kept once, in order of first appearance.
  if (!result.webNotChecked.empty() &&
      std::find(table.webNotChecked.begin(), table.webNotChecked.end(), result.webNotChecked) ==
          table.webNotChecked.end()) {
    table.webNotChecked.push_back(result.webNotChecked);
  }
  ++table.beams;
  if (result.designed) ++table.designed;
}

// Takes the table by value because it appends the closing sections to the text and then gives that
// text away.
std::string finishedScheduleTable(ScheduleTableText table, std::string_view tables) {
  appendKey(table.text, table);
  appendWebNotChecked(table.text, table);
  table.text += '\n';
  table.text += scheduleSummaryLine(table.designed, table.beams);
  table.text += '\n';
  // One table a line, ";" after each but the last; one too long for its
  // line breaks before its check value (after its last comma), then at
  // blanks.
  constexpr std::string_view kTablesLead = "Tables: ";
  const std::string indent(kTablesLead.size(), ' ');
  bool first = true;
  // The flag outlives a single call, so the lead appears once for the whole list. It overwrites
  // the indent of the very first line, which has the same length, so the wrapping still holds.
  const auto add = [&](std::string_view text) {
    for (std::string& line : wrappedLines(text, indent, kLineWidth)) {
      if (first) line.replace(0, kTablesLead.size(), kTablesLead);
      first = false;
      table.text += line;
      table.text += '\n';
    }
  };
  // Splits at "; " and puts the ";" back: "A, 1; B, 2" gives "A, 1;" and then "B, 2". The end is
  // tested before adding 2, because npos + 2 would wrap round to 1.
  while (!tables.empty()) {
    const std::size_t end = tables.find("; ");
    std::string one(tables.substr(0, end));
    if (end != std::string_view::npos) one += ';';
    tables = end == std::string_view::npos ? std::string_view{} : tables.substr(end + 2);
    const std::size_t comma = one.rfind(", ");
    // With the 8-character lead, up to 71 characters fit on one line. Beyond that the first part
    // keeps its comma, and the second starts after the blank, on a line of its own.
    if (static_cast<std::size_t>(characterCount(one)) + indent.size() <= kLineWidth ||
        comma == std::string::npos) {
      add(one);
    } else {
      add(std::string_view(one).substr(0, comma + 1));
      add(std::string_view(one).substr(comma + 2));
    }
  }
  // A member of a parameter is not moved implicitly on return, so the explicit move avoids copying
  // the whole text.
  return std::move(table.text);
}

std::string scheduleTable(std::span<const BeamResult> results) {
  ScheduleTableText table;
  // Only an estimate to limit reallocation; wrapped reasons and warnings may exceed it.
  table.text.reserve(results.size() * 72 + 80);
  std::string line;
  for (const BeamResult& result : results) {
    // appendScheduleLine only appends, so the shared buffer must be emptied first or earlier beams
    // would be repeated.
    line.clear();
    appendScheduleLine(line, result);
    addScheduleTableLine(table, result, line);
  }
  return finishedScheduleTable(std::move(table));
}

}  // namespace torva
