#include "app/ScheduleRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>

#include "console/VisibleText.h"
#include "io/RunFiles.h"
#include "io/WholeFile.h"
#include "report/PackageHtml.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleFault.h"
#include "schedule/ScheduleTable.h"
#include "selection/WebCriteria.h"
#include "table/TableDescription.h"

namespace torva {

namespace {

// Beams between two looks at the clock for the progress line.
constexpr std::size_t kBeamsPerLook = 16;

void addFault(ScheduleWork& work, std::string_view file, const RowFault& fault) {
  work.faults.emplace_back(fault.line, rowFaultLine(file, fault));
}

// The drawing of a designed beam into `directory`, under the next name of
// the run; a fault line when it cannot be written, or when it takes the
// place of a file the run did not write.
void writeDrawing(ScheduleWork& work, std::string_view file, std::string_view directory,
                  std::span<const RunFile> kept, const ScheduledBeam& designed) {
  const BeamResult& result = designed.result;
  const Problem& lead = result.lead->problem;
  const std::string name = nextSvgFileName(work.drawings, lead.designation, lead.loadType);
  std::string path, message;
  bool replaced = false;
  const RowFault at{result.lead->line, "beam " + lead.designation, ""};
  if (!writeSvgFile(directory, name, designed.drawing, path, replaced, message, kept)) {
    addFault(work, file, {at.line, at.subject, "the drawing cannot be written: " + message});
    work.drawingLost = true;
  } else if (replaced) {
    addFault(work, file,
             {at.line, at.subject, "the drawing replaces a file this run did not write: " + path});
  }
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
  const ScheduleOutputs outputs{.capacity = checks.capacity,
                                .report = report != nullptr,
                                .tables = tablesUsed,
                                .tableLines = tableLines,
                                .heading = checks.heading,
                                .diagrams = checks.diagrams,
                                .drawing = !checks.svgDirectory.empty(),
                                .package = checks.package.has_value(),
                                .combinations = designedBySource(work.schedule)};
  work.drawings = SvgNames{};
  work.drawingLost = false;
  // The package's pages, each laid out as its beam is designed.
  std::vector<std::string> packageRows;
  std::string packagePages;
  const std::size_t pages = beams.size() + 1;  // the summary, then a page per beam
  ScheduleTableText tableText;
  tableText.text.reserve(beams.size() * 72 + 80);
  work.csv = scheduleCsvHeader(outputs.combinations);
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
    if (designed.drawn) {
      writeDrawing(work, file, checks.svgDirectory, checks.keptFromDrawings, designed);
    }
    if (outputs.package) {
      packageRows.push_back(packageSummaryRow(designed.package));
      packagePages += packageBeamPage(*checks.package, designed.package, {i + 1, i + 2, pages});
    }
    work.results.push_back(std::move(designed.result));
  }
  work.html.clear();
  if (outputs.package) {
    work.html = packageHtmlHead(*checks.package) +
                packageSummaryPage(*checks.package, file, packageRows, pages) + packagePages +
                packageHtmlEnd();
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

bool openScheduleOutputs(const RunOptions& options, const BeamTable& table,
                         const SectionTable* properties, Printer& printer,
                         ScheduleOutputFiles& files, std::string& message) {
  std::vector<RunFile> kept = {{options.schedule, "the schedule"},
                               {table.path, "the beam table"},
                               {"TORVA.PRN", "the printer file"}};
  if (properties != nullptr) kept.push_back({properties->path, "the properties table"});
  std::vector<RunFile> outputs;
  if (!options.csvFile.empty()) outputs.push_back({options.csvFile, "the CSV output"});
  if (!options.htmlFile.empty()) {
    outputs.push_back({options.htmlFile, "the calculation package"});
  }
  if (!checkOutputsApart(kept, outputs, message)) return false;
  files.files = kept;
  files.files.insert(files.files.end(), outputs.begin(), outputs.end());
  FileFailure failure;
  for (const auto& [path, output] :
       {std::pair{&options.csvFile, &files.csv}, std::pair{&options.htmlFile, &files.html}}) {
    if (path->empty() || output->open(*path, failure)) continue;
    message = scheduleFileFault(*path, "cannot be written - " + failure.reason +
                                           "; name a file in a folder you can write to");
    files.csv.abandon();
    return false;
  }
  std::string reason;
  if (options.report && !printer.canPrint(reason)) {
    message = "TORVA.PRN cannot be written - " + reason + "; no beam is designed";
    files.csv.abandon();
    files.html.abandon();
    return false;
  }
  return true;
}

int runSchedule(const RunOptions& options, const BeamTable& table, Printer& printer, std::FILE* out,
                std::FILE* err, bool errIsTerminal, const SectionTable* properties) {
  try {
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
    ScheduleOutputFiles files;
    std::string fault;
    if (!openScheduleOutputs(options, table, properties, printer, files, fault)) {
      writeVisible(err, "torva: " + fault + "\n");
      return kScheduleUnreadable;
    }

    ScheduleWork work;
    ScheduleProgress progress;
    progress.out = errIsTerminal ? err : nullptr;
    progress.line.terminal = errIsTerminal;
    ScheduleChecks checks;
    checks.capacity = options.capacity;
    checks.properties = properties;
    // The header texts as every output shows text of the command line.
    const std::string company = visibleText(options.company);
    const std::string engineer = visibleText(options.engineer);
    const std::string title = visibleText(options.title);
    const std::string date = visibleText(options.date);
    checks.heading = {company, engineer, title, date};
    checks.diagrams = options.diagrams;
    checks.svgDirectory = options.svgDirectory;
    checks.keptFromDrawings = files.files;
    if (!options.htmlFile.empty()) {
      checks.package = PackageHeader{company, engineer, title.empty() ? file : title, date,
                                     tablesUsedText(table, properties)};
    }
    if (!designSchedule(text, file, scheduleDefaultsOf(options), table,
                        options.report ? &printer : nullptr, &progress, work, fault, checks)) {
      writeVisible(err, "torva: " + fault + "\n");
      return kScheduleUnreadable;
    }
    const std::string clear = progressClear(progress.line);
    std::fputs(clear.c_str(), err);
    if (properties == nullptr && webChecksAsked(options.criteria)) {
      writeVisible(err, "torva: " + std::string(kScheduleWebNotChecked) + "\n");
    }
    for (const auto& line : work.faults) writeVisible(err, line.second + "\n");

    int status = kScheduleDesigned;
    for (const BeamResult& result : work.results) {
      if (!result.designed) status = kScheduleNotDesigned;
    }
    if (work.drawingLost) status = kScheduleUnreadable;
    // Each output whole or not at all: written into its scratch file and
    // put in place, or left as it was.
    const struct {
      WholeFileOutput& output;
      const std::string& path;
      const std::string& bytes;
      const char* lost;
    } wholeOutputs[] = {
        {files.csv, options.csvFile, work.csv, "the CSV output is lost"},
        {files.html, options.htmlFile, work.html, "the calculation package is lost"},
    };
    for (const auto& whole : wholeOutputs) {
      if (!whole.output.isOpen() ||
          (whole.output.write(whole.bytes, failure) && whole.output.finish(failure))) {
        continue;
      }
      writeVisible(
          err, "torva: " +
                   scheduleFileFault(whole.path, "cannot be written - " + failure.reason + "; " +
                                                     whole.lost + ", the file as it was") +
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
  } catch (const std::bad_alloc&) {
    // The outputs opened are abandoned on the way here; the reports
    // printed so far go nowhere. The line needs no memory of its own.
    printer.discard();
    std::fputs(kOutOfMemoryLine, err);
    return kOutOfMemory;
  }
}

}  // namespace torva
