#include "app/ScheduleRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "console/VisibleText.h"
#include "io/WholeFile.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleFault.h"
#include "schedule/ScheduleTable.h"
#include "table/TableDescription.h"

namespace torva {

namespace {

// Beams between two looks at the clock for the progress line.
constexpr std::size_t kBeamsPerLook = 16;

void addFault(ScheduleWork& work, std::string_view file, const RowFault& fault) {
  work.faults.emplace_back(fault.line, rowFaultLine(file, fault));
}

void drawProgress(ScheduleProgress* progress, std::size_t done, std::size_t total) {
  if (progress == nullptr || progress->out == nullptr) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - progress->start).count();
  const std::string text = progressUpdate(progress->line, done, total, seconds);
  if (!text.empty()) {
    std::fputs(text.c_str(), progress->out);
    std::fflush(progress->out);
  }
}

}  // namespace

bool designSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                    const BeamTable& table, Printer* report, ScheduleProgress* progress,
                    ScheduleWork& work, std::string& fault, const ScheduleChecks& checks) {
  work.results.clear();
  work.faults.clear();
  if (!readSchedule(text, file, defaults, work.schedule, fault)) return false;
  for (const ScheduleRow& row : work.schedule.rows) {
    if (row.faulty) addFault(work, file, row.fault);
  }

  const std::vector<ScheduleBeam>& beams = work.schedule.beams.beams;
  const DesignTables tables{&table, checks.properties};
  // The tables named by every output, worked out once.
  const std::string tablesUsed = visibleText(tablesUsedText(table, checks.properties));
  std::vector<std::string> tableLines;
  for (const std::string& line : tablesUsedLines(table, checks.properties, 77)) {
    tableLines.push_back("  " + visibleText(line));
  }
  const ScheduleOutputs outputs{checks.capacity, report != nullptr, tablesUsed, tableLines};
  ScheduleTableText tableText;
  tableText.text.reserve(beams.size() * 72 + 80);
  work.csv = scheduleCsvHeader();
  work.csv.reserve(beams.size() * 180 + work.csv.size());
  work.results.reserve(beams.size());
  work.pages = PageState{};
  ScheduledBeam& designed = work.designed;
  for (std::size_t i = 0; i < beams.size(); ++i) {
    if (i % kBeamsPerLook == 0) drawProgress(progress, i, beams.size());
    designScheduleBeam(work.schedule, beams[i], file, tables, outputs, work.beam, designed);
    for (const RowFault& beamFault : designed.faults) addFault(work, file, beamFault);
    addScheduleTableLine(tableText, designed.result, designed.tableLine);
    work.csv += designed.csvRecord;
    if (designed.reported) {
      const ScheduleReport& content = designed.report;
      printBeamReport(*report, content.loadCases, content.candidates, work.pages, content.after,
                      content.extras);
    }
    work.results.push_back(std::move(designed.result));
  }
  drawProgress(progress, beams.size(), beams.size());
  work.table = finishedScheduleTable(std::move(tableText), tablesUsed);
  std::stable_sort(work.faults.begin(), work.faults.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  return true;
}

ScheduleDefaults scheduleDefaultsOf(const RunOptions& options) {
  ScheduleDefaults defaults;
  defaults.metric = options.units == "M" || options.units == "m" ? 1 : 0;
  defaults.includeWeight = options.weight == "Y" || options.weight == "y" ? 1 : 0;
  defaults.Fy = options.fy;
  defaults.criteria = options.criteria;
  defaults.source = options.source;
  return defaults;
}

int runSchedule(const RunOptions& options, const BeamTable& table, Printer& printer, std::FILE* out,
                std::FILE* err, bool errIsTerminal, const SectionTable* properties) {
  const std::string& file = options.schedule;
  std::string text;
  FileFailure failure;
  if (!readWholeFile(file, text, failure)) {
    writeVisible(err, "torva: " +
                          scheduleFileFault(file, "cannot be read - " + failure.reason +
                                                      "; give the path of a schedule file") +
                          "\n");
    return kScheduleUnreadable;
  }

  ScheduleWork work;
  ScheduleProgress progress;
  progress.out = errIsTerminal ? err : nullptr;
  progress.line.terminal = errIsTerminal;
  ScheduleChecks checks;
  checks.capacity = options.capacity;
  checks.properties = properties;
  std::string fault;
  if (!designSchedule(text, file, scheduleDefaultsOf(options), table,
                      options.report ? &printer : nullptr, &progress, work, fault, checks)) {
    writeVisible(err, "torva: " + fault + "\n");
    return kScheduleUnreadable;
  }
  const std::string clear = progressClear(progress.line);
  std::fputs(clear.c_str(), err);
  for (const auto& line : work.faults) writeVisible(err, line.second + "\n");

  int status = kScheduleDesigned;
  for (const BeamResult& result : work.results) {
    if (!result.designed) status = kScheduleNotDesigned;
  }
  if (!options.csvFile.empty() && !writeWholeFile(options.csvFile, work.csv, failure)) {
    writeVisible(err,
                 "torva: " +
                     scheduleFileFault(options.csvFile, "cannot be written - " + failure.reason +
                                                            "; the CSV output is lost") +
                     "\n");
    status = kScheduleUnreadable;
  }
  std::string reason;
  if (options.report && !printer.flush(reason)) {
    std::fprintf(err, "torva: TORVA.PRN cannot be written - %s; no report printed\n",
                 reason.c_str());
    status = kScheduleUnreadable;
  }
  const std::string& tableText = work.table;
  if (std::fwrite(tableText.data(), 1, tableText.size(), out) != tableText.size() ||
      std::fflush(out) != 0) {
    std::fprintf(err, "torva: cannot write the schedule to stdout - %s\n", std::strerror(errno));
    return kScheduleOutputLost;
  }
  return status;
}

}  // namespace torva
