// Fuzz target: any bytes as a schedule file (the rows' own Fy where they
// give one, 36 ksi where they leave it out), read as the schedule run reads
// it, then the first beams designed on the fixture table with every output
// asked (--capacity and --report), as the run designs them.
//
// Findings: a crash or sanitizer report; a refusal of the file that does
// not name it; a row dropped or read twice (every row that is not blank is
// one row, in file order, and in exactly one beam); a beam whose rows have
// other marks, or that is faulty without a faulty row (or the other way
// round); a fault without its line or reason; and of each beam designed: a
// table line wider than 79 columns or holding a control character, a CSV
// record that is not one record of the header's fields ended by CRLF, a
// control character in the report (but its line and page ends), a value
// that is not finite.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/Printer.h"
#include "console/Screen.h"
#include "console/Utf8Text.h"
#include "io/CsvReader.h"
#include "report/PrintedReport.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleDesign.h"
#include "table/BeamTable.h"
#include "tests/fuzz/FixtureTable.h"

namespace {

constexpr std::size_t kBeamsDesigned = 6;  // of each input: the time goes into designing

torva::BeamTable fixture;   // loaded once
std::size_t csvFields = 0;  // of the header record

[[noreturn]] void fail(const char* what, std::string_view detail = "") {
  std::fprintf(stderr, "schedule fuzz: %s \"%.*s\"\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

std::size_t fieldsOf(std::string_view record) {
  torva::CsvReader reader = torva::csvReaderOf(record);
  torva::CsvRecord fields;
  if (!torva::readCsvRecord(reader, fields)) return 0;
  torva::CsvRecord more;
  if (torva::readCsvRecord(reader, more)) return 0;  // more than one record
  return fields.fields.size();
}

// A control character in `text` (read as the program reads text: a byte
// that is not UTF-8 is a Latin-1 character) other than those of `kept`.
bool hasControl(std::string_view text, std::u32string_view kept) {
  while (!text.empty()) {
    const torva::Utf8Character c = torva::firstCharacter(text);
    text.remove_prefix(c.length);
    if (!torva::isShownChar(c.code) && kept.find(c.code) == std::u32string_view::npos) return true;
  }
  return false;
}

void checkRead(const torva::Schedule& schedule) {
  const std::vector<torva::ScheduleRow>& rows = schedule.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].line < 2 || (i > 0 && rows[i].line <= rows[i - 1].line)) {
      fail("rows out of file order", rows[i].problem.designation);
    }
    if (rows[i].faulty && (rows[i].fault.line != rows[i].line || rows[i].fault.reason.empty())) {
      fail("a faulty row without its line or reason", rows[i].fault.reason);
    }
  }
  std::vector<int> seen(rows.size(), 0);
  std::size_t lastFirst = 0;
  for (std::size_t b = 0; b < schedule.beams.beams.size(); ++b) {
    const torva::ScheduleBeam& beam = schedule.beams.beams[b];
    const std::span<const std::size_t> members = torva::rowsOf(schedule.beams, beam);
    if (members.empty()) fail("a beam of no rows");
    if (b > 0 && members.front() <= lastFirst) fail("beams out of the order of their first rows");
    lastFirst = members.front();
    bool faultyRow = false;
    for (const std::size_t r : members) {
      if (r >= rows.size()) fail("a beam row outside the rows");
      ++seen[r];
      faultyRow = faultyRow || rows[r].faulty;
      if (rows[r].problem.designation != rows[members.front()].problem.designation) {
        fail("a beam of rows of other marks", rows[r].problem.designation);
      }
      if (r < members.front()) fail("a beam's rows out of file order");
    }
    if (faultyRow != beam.faulty) fail("a beam faulty without a faulty row, or the other way");
  }
  for (const int count : seen) {
    if (count != 1) fail("a row in no beam or in two");
  }
}

void checkDesigned(const torva::ScheduledBeam& designed) {
  // A beam not designed may take more than one line: its reason is broken
  // at words, each line within the 79 columns.
  std::string_view lines = designed.tableLine;
  for (;;) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    if (torva::characterCount(line) > 79) fail("a table line wider than 79 columns", line);
    if (hasControl(line, U"")) fail("a control character in a table line", line);
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
  const std::string& csv = designed.csvRecord;
  if (csv.size() < 2 || csv.compare(csv.size() - 2, 2, "\r\n") != 0) {
    fail("a CSV record not ended by CRLF", csv);
  }
  if (fieldsOf(csv) != csvFields) fail("a CSV record of another number of fields", csv);
  if (hasControl(std::string_view(csv).substr(0, csv.size() - 2), U"")) {
    fail("a control character in a CSV record", csv);
  }
  for (const torva::RowFault& fault : designed.faults) {
    if (fault.line < 2 || fault.reason.empty()) fail("a fault without its line or reason");
  }
  const torva::BeamResult& result = designed.result;
  if (result.designed && !(std::isfinite(result.utilisation) && result.utilisation >= 0)) {
    fail("a designed beam's utilisation", std::to_string(result.utilisation));
  }
  if (designed.reported) {
    torva::MemoryPrinter printer;
    torva::PageState pages;
    const torva::ScheduleReport& report = designed.report;
    torva::printBeamReport(printer, report.loadCases, report.candidates, pages, report.after,
                           report.extras);
    if (hasControl(printer.output, U"\n\f")) fail("a control character in a report");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("torva-fuzz-" + std::to_string(getpid()) + ".dat");
  std::string message;
  const bool loaded = torva::writeFixtureTable(path.string(), message) &&
                      torva::openBeamTableAt(fixture, path.string(), message) &&
                      torva::loadBeamIndex(fixture, message);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  if (!loaded) fail("the fixture table does not load:", message);
  csvFields = fieldsOf(torva::scheduleCsvHeader());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static torva::Schedule schedule;
  static torva::ScheduleBeamWork work;
  static torva::ScheduledBeam designed;
  torva::ScheduleDefaults defaults;
  defaults.Fy = 36;
  std::string fault;
  if (!torva::readSchedule(text, "schedule.csv", defaults, schedule, fault)) {
    if (fault.rfind("schedule.csv: ", 0) != 0) fail("a refusal that does not name the file", fault);
    return 0;
  }
  checkRead(schedule);
  const std::vector<std::string> tableLines = {"  Beam table BEAMTAB.DAT, check value 0BADF00D"};
  const torva::ScheduleOutputs outputs{true, true, "beam table BEAMTAB.DAT, check value 0BADF00D",
                                       tableLines};
  const torva::DesignTables tables{&fixture, nullptr};
  const std::size_t count = std::min(kBeamsDesigned, schedule.beams.beams.size());
  for (std::size_t i = 0; i < count; ++i) {
    torva::designScheduleBeam(schedule, schedule.beams.beams[i], "schedule.csv", tables, outputs,
                              work, designed);
    checkDesigned(designed);
  }
  return 0;
}
