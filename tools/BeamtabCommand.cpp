/*
 * Runs the beamtab subcommands: runBeamtab picks one by its name and argument count, and each
 * fills the out or err text and returns an exit code instead of printing. Tables are read into
 * memory and closed before their rows are used. Code 0 means success, 1 a failed read, write or
 * check, and 2 a command line that fits no form.
 */
#include "tools/BeamtabCommand.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "table/BeamTable.h"
#include "table/BeamTableWriter.h"
#include "tools/PropertiesCommand.h"
#include "tools/SectionList.h"

namespace torva {

namespace {

constexpr std::string_view kUsage =
    "usage: beamtab write <sections.csv> <BEAMTAB.DAT>\n"
    "       beamtab dump <BEAMTAB.DAT>\n"
    "       beamtab check <BEAMTAB.DAT> [<BEAMPROP.DAT>]\n"
    "       beamtab props <properties.csv> <BEAMTAB.DAT> <BEAMPROP.DAT>\n";

// Bytes outside printable ASCII become dots, so a damaged record still dumps as one line.
char shown(char c) { return c >= ' ' && c <= '~' ? c : '.'; }

// Right-aligned in `width`; a wider text still keeps one blank before it.
void putRight(std::string& line, std::string_view text, std::size_t width) {
  // In a width of 8, "12.5" gets four blanks before it; a text of eight characters gets one and
  // pushes the rest of the line right by one.
  line.append(text.size() < width ? width - text.size() : 1, ' ');
  line += text;
}

void putReal(std::string& line, float value, std::size_t width) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float. It
  // adds no terminator, so result.ptr gives the end.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  putRight(line, std::string_view(buffer.data(), result.ptr), width);
}

// Opens and reads the table, whatever faults its rows have.
bool readTable(BeamTable& table, const std::string& path, std::string& message) {
  return openBeamTableAt(table, path, message) && readBeamTableRecords(table, message);
}

int write(const std::string& csv, const std::string& target, std::string& out, std::string& err) {
  std::vector<BeamRecord> rows;
  std::string message;
  if (!readSectionList(csv, rows, message)) {
    err = message + "\n";
    return 1;
  }
  putInTableOrder(rows);
  if (!writeBeamTable(target, rows, message)) {
    // A failed write may leave part of a file, which is removed so that it cannot be taken for a
    // table.
    std::remove(target.c_str());
    err = message + "\n";
    return 1;
  }
  // The table must load as the program loads it, or it is not left behind.
  const auto table = std::make_unique<BeamTable>();
  const bool loads = openBeamTableAt(*table, target, message) && loadBeamIndex(*table, message);
  // Closed before the result is looked at, so the file is no longer held open on either path,
  // including the one that removes it.
  closeBeamTable(*table);
  if (!loads) {
    std::remove(target.c_str());
    err = message + "\n";
    return 1;
  }
  out = target + ": " + std::to_string(rows.size()) + " beam rows written\n";
  return 0;
}

int dump(const std::string& path, std::string& out, std::string& err) {
  const auto table = std::make_unique<BeamTable>();
  std::string message;
  const bool read = readTable(*table, path, message);
  // The records and the message stay in memory, so both can be used after the close.
  closeBeamTable(*table);
  if (!read) {
    err = message + "\n";
    return 1;
  }
  out = " row f section      ";
  putRight(out, "d", 8);
  putRight(out, "bf", 8);
  putRight(out, "tf", 8);
  putRight(out, "tw", 8);
  putRight(out, "Ix", 10);
  putRight(out, "Sx", 10);
  out += '\n';
  // Rows are numbered from 1, so with 5 rows the loop prints 1 to 5 and the closing line names
  // record 6.
  const int end = table->index.rowCount + 1;
  for (int n = 1; n < end; ++n) {
    out += dumpLine(n, table->records[n]);
  }
  out += "end: record " + std::to_string(end) + " has Sx zero\n";
  return 0;
}

int check(const std::string& path, std::string& out) {
  const auto table = std::make_unique<BeamTable>();
  std::string message;
  const bool read = readTable(*table, path, message);
  closeBeamTable(*table);
  if (!read) {
    out = message + "\n";
    return 1;
  }
  // The first call, given no room for texts, serves to count the faults; the second fills a vector
  // of exactly that size.
  const int count = findBeamTableFaults(*table, {});
  if (count > 0) {
    std::vector<std::string> faults(static_cast<std::size_t>(count));
    findBeamTableFaults(*table, faults);
    // Faults are the findings of a check, so they go to out, although the code returned is 1.
    for (const std::string& fault : faults) out += fault + "\n";
    return 1;
  }
  int economyRows = 0;
  // The comparison adds 1 for each starred row and 0 for the others.
  for (int n = 1; n <= table->index.rowCount; ++n) economyRows += table->index.flag[n] == '*';
  out = path + ": " + std::to_string(table->index.rowCount) + " beam rows, " +
        std::to_string(economyRows) + " economy rows, " +
        (table->checked ? "check value correct - the table can serve\n"
                        : "no check value - the table can serve, but damage to it would go "
                          "unnoticed; beamtab write makes one that carries a check value\n");
  return 0;
}

}  // namespace

std::string dumpLine(int row, const BeamRecord& record) {
  std::string line = std::to_string(row);
  // Row 7 becomes "   7"; a number of four or more digits is kept whole.
  if (line.size() < 4) line.insert(0, 4 - line.size(), ' ');
  line += ' ';
  line += shown(record.flag);
  line += ' ';
  for (char c : record.section) line += shown(c);
  // These widths repeat those of the heading in dump; change both together or the columns no
  // longer line up.
  putReal(line, record.d, 8);
  putReal(line, record.bf, 8);
  putReal(line, record.tf, 8);
  putReal(line, record.tw, 8);
  putReal(line, record.Ix, 10);
  putReal(line, record.Sx, 10);
  line += '\n';
  return line;
}

int runBeamtab(std::span<const std::string_view> args, std::string& out, std::string& err) {
  // Clearing matters to check, which appends its faults to out; text left from an earlier call
  // would stay in front of them.
  out.clear();
  err.clear();
  // The size is tested before args[0] is read, so an empty argument list falls through to the
  // usage text.
  if (args.size() == 3 && args[0] == "write") {
    return write(std::string(args[1]), std::string(args[2]), out, err);
  }
  if (args.size() == 2 && args[0] == "dump") return dump(std::string(args[1]), out, err);
  if (args.size() == 2 && args[0] == "check") return check(std::string(args[1]), out);
  if (args.size() == 3 && args[0] == "check") {
    return checkWithPropertiesTable(std::string(args[1]), std::string(args[2]), out, err);
  }
  if (args.size() == 4 && args[0] == "props") {
    return writePropertiesTable(std::string(args[1]), std::string(args[2]), std::string(args[3]),
                                out, err);
  }
  err = kUsage;
  return 2;
}

}  // namespace torva
