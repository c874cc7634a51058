#include "app/ScheduleRun.h"

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>

#include "console/VisibleText.h"
#include "io/RunFiles.h"
#include "io/SpoolFile.h"
#include "io/WholeFile.h"
#include "report/PackageHtml.h"
#include "report/PrinterFile.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleFault.h"
#include "schedule/ScheduleTable.h"
#include "selection/WebCriteria.h"
#include "table/TableDescription.h"

namespace torva {

namespace {

// Beams between two looks at the clock for the progress line.
constexpr std::size_t kBeamsPerLook = 16;

// Beams in hand for each thread: designed or being designed, and waiting
// for the beams before them to be written.
constexpr int kBeamsPerJob = 4;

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

// One beam in hand: its rows, what its design works in, and its outputs.
struct BeamSlot {
  std::size_t beam = 0;  // its place in the index
  Schedule rows;         // its rows alone, one beam
  ScheduleBeamWork work;
  ScheduledBeam designed;
  std::string packageRow;   // with --html: its row of the package's summary
  std::string packagePage;  // and its page
};

// A fault waiting for every beam that could say one before it: faults go
// out in the order of their lines, a row's before its beam's on the same
// line, and those of one beam in the order found.
struct PendingFault {
  int line = 0;
  int kind = 0;  // 0 a row's, 1 a beam's
  std::size_t seq = 0;
  std::string text;
};

bool faultBefore(const PendingFault& x, const PendingFault& y) {
  if (x.line != y.line) return x.line < y.line;
  if (x.kind != y.kind) return x.kind < y.kind;
  return x.seq < y.seq;
}

// The outputs of the beams in file order, written as each comes.
class OrderedOutputs {
 public:
  OrderedOutputs(std::string_view file, const ScheduleIndex& index, Printer* report,
                 ScheduleProgress* progress, const ScheduleChecks& checks, ScheduleSink& sink)
      : file_(file),
        index_(index),
        report_(report),
        progress_(progress),
        svgDirectory_(checks.svgDirectory),
        kept_(checks.keptFromDrawings),
        sink_(sink) {}

  void add(const BeamSlot& slot) {
    const ScheduledBeam& designed = slot.designed;
    for (const ScheduleRow& row : slot.rows.rows) {
      if (row.faulty) hold(row.fault, 0);
    }
    for (const RowFault& beamFault : designed.faults) hold(beamFault, 1);
    if (designed.drawn) writeDrawing(designed);
    // No later beam has a row before the first row of the next.
    const std::size_t next = slot.beam + 1;
    sayFaults(next < index_.beams.size() ? firstLineOf(index_, next) : INT_MAX);

    addScheduleTableLine(table_, designed.result, designed.tableLine);
    sink_.table(table_.text);
    table_.text.clear();
    sink_.csv(designed.csvRecord);
    if (designed.reported) {
      const ScheduleReport& content = designed.report;
      printBeamReport(*report_, content.loadCases, content.candidates, pages_, content.after,
                      content.extras);
    }
    if (!slot.packagePage.empty()) {
      sink_.html(slot.packageRow);
      sink_.htmlPage(slot.packagePage);
    }
    if (next % kBeamsPerLook == 0) drawProgress(progress_, next, index_.beams.size());
  }

  ScheduleTally finish(std::string_view tablesUsed) {
    drawProgress(progress_, index_.beams.size(), index_.beams.size());
    sayFaults(INT_MAX);
    const ScheduleTally tally{table_.beams, table_.designed, drawingLost_};
    sink_.table(finishedScheduleTable(std::move(table_), tablesUsed));
    return tally;
  }

 private:
  // The drawing of a designed beam into the folder of --svg, under the
  // next name of the run; a fault when it cannot be written, or when it
  // takes the place of a file the run did not write.
  void writeDrawing(const ScheduledBeam& designed) {
    const BeamResult& result = designed.result;
    const Problem& lead = result.lead->problem;
    const std::string name = nextSvgFileName(drawings_, lead.designation, result.loadTypes);
    std::string path, message;
    bool replaced = false;
    const RowFault at{result.lead->line, "beam " + lead.designation, ""};
    if (!writeSvgFile(svgDirectory_, name, designed.drawing, path, replaced, message, kept_)) {
      hold({at.line, at.subject, "the drawing cannot be written: " + message}, 1);
      drawingLost_ = true;
    } else if (replaced) {
      hold({at.line, at.subject, "the drawing replaces a file this run did not write: " + path}, 1);
    }
  }

  void hold(const RowFault& fault, int kind) {
    pending_.push_back({fault.line, kind, seq_++, rowFaultLine(file_, fault) + "\n"});
  }

  // Says every fault held on a line before `line`.
  void sayFaults(int line) {
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end(), faultBefore);
    std::size_t said = 0;
    while (said < pending_.size() && pending_[said].line < line) ++said;
    if (said == 0) return;
    if (progress_ != nullptr && progress_->out != nullptr) {
      const std::string clear = progressClear(progress_->line);
      std::fputs(clear.c_str(), progress_->out);
    }
    for (std::size_t i = 0; i < said; ++i) sink_.fault(pending_[i].text);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(said));
  }

  std::string_view file_;
  const ScheduleIndex& index_;
  Printer* report_;
  ScheduleProgress* progress_;
  std::string_view svgDirectory_;
  std::span<const RunFile> kept_;
  ScheduleSink& sink_;
  SvgNames drawings_;
  bool drawingLost_ = false;
  ScheduleTableText table_;
  PageState pages_;
  std::vector<PendingFault> pending_;
  std::size_t seq_ = 0;
};

// A sink onto the run's files: the fault lines on `err`, the table on
// `out` (the first fault kept, the rest of the table dropped), the CSV and
// the package into the scratch files of their outputs, the package's pages
// into a spool until the summary is whole. The first fault of each file
// output is kept and the rest of it dropped.
class FileScheduleSink : public ScheduleSink {
 public:
  FileScheduleSink(std::FILE* out, std::FILE* err, ScheduleOutputFiles& files, SpoolFile& pages)
      : out_(out), err_(err), files_(files), pages_(pages) {}

  void fault(std::string_view line) override { writeVisible(err_, std::string(line)); }
  void table(std::string_view text) override {
    if (outFault_ != 0 || text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) outFault_ = errnoOr();
  }
  void csv(std::string_view text) override {
    if (files_.csv.isOpen() && csvFault_.reason.empty()) files_.csv.write(text, csvFault_);
  }
  void html(std::string_view text) override {
    if (files_.html.isOpen() && htmlFault_.reason.empty()) files_.html.write(text, htmlFault_);
  }
  void htmlPage(std::string_view text) override {
    if (pages_.isOpen() && htmlFault_.reason.empty()) pages_.write(text, htmlFault_);
  }

  // Flushes the table; 0, or the errno of its first fault.
  int finishTable() {
    if (outFault_ == 0 && std::fflush(out_) != 0) outFault_ = errnoOr();
    return outFault_;
  }
  // Puts the CSV in place; false with the fault of the first step that failed.
  bool finishCsv(FileFailure& failure) {
    failure = csvFault_;
    return failure.reason.empty() && files_.csv.finish(failure);
  }
  // Puts the package in place, its pages after its summary.
  bool finishHtml(FileFailure& failure) {
    failure = htmlFault_;
    if (!failure.reason.empty()) return false;
    const bool copied = pages_.readBack(
        [&](std::string_view piece) { return files_.html.write(piece, failure); }, failure);
    pages_.close();
    return copied && files_.html.finish(failure);
  }

 private:
  static int errnoOr() { return errno != 0 ? errno : EIO; }

  std::FILE* out_;
  std::FILE* err_;
  ScheduleOutputFiles& files_;
  SpoolFile& pages_;
  int outFault_ = 0;
  FileFailure csvFault_;
  FileFailure htmlFault_;
};

}  // namespace

void MemoryScheduleSink::fault(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  faults.emplace_back(line);
}

int scheduleJobsOf(int jobs) {
  return jobs > 0 ? jobs : std::max(1, tbb::info::default_concurrency());
}

bool designSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                    const BeamTable& table, Printer* report, ScheduleProgress* progress,
                    ScheduleSink& sink, ScheduleTally& tally, std::string& fault,
                    const ScheduleChecks& checks, int jobs) {
  tally = {};
  ScheduleIndex index;
  if (!indexSchedule(text, file, defaults, index, fault)) return false;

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
                                .combinations = index.bySource,
                                .supports = index.supports,
                                .webWarnings = checks.webWarnings};
  const std::size_t beams = index.beams.size();
  const std::size_t pages = beams + 1;  // the package's summary, then a page per beam
  if (checks.sayWebNotChecked) sink.fault("torva: " + std::string(kScheduleWebNotChecked) + "\n");
  sink.csv(scheduleCsvHeader(outputs.combinations, outputs.supports,
                             defaults.criteria.basis == DesignBasis::Lrfd, outputs.webWarnings));
  if (checks.package) {
    sink.html(packageHtmlHead(*checks.package) +
              packageSummaryStart(*checks.package, file, beams, pages));
  }
  OrderedOutputs ordered(file, index, report, progress, checks, sink);
  drawProgress(progress, 0, index.beams.size());

  // Each beam is read and designed on any thread, then written in order.
  // A beam's slot is free again once it is written: at most `tokens` beams
  // are in hand, and they are the `tokens` after the last one written.
  const int threads = scheduleJobsOf(jobs);
  const std::size_t tokens = static_cast<std::size_t>(threads) * kBeamsPerJob;
  std::vector<BeamSlot> slots(tokens);
  std::size_t next = 0;
  const auto take = [&](tbb::flow_control& control) -> BeamSlot* {
    if (next == index.beams.size()) {
      control.stop();
      return nullptr;
    }
    BeamSlot* slot = &slots[next % tokens];
    slot->beam = next++;
    return slot;
  };
  const auto design = [&](BeamSlot* slot) {
    readIndexedBeam(text, index, slot->beam, defaults, slot->rows);
    designScheduleBeam(slot->rows, slot->rows.beams.beams.front(), file, tables, outputs,
                       slot->work, slot->designed);
    if (checks.package) {
      const PackageBeam& page = slot->designed.package;
      slot->packageRow = packageSummaryRow(page);
      slot->packagePage =
          packageBeamPage(*checks.package, page, {slot->beam + 1, slot->beam + 2, pages});
    }
    return slot;
  };
  const auto write = [&](BeamSlot* slot) { ordered.add(*slot); };
  // The pool's threads end with the design (finalize waits for them), so
  // that a signal the run holds off later, in the printer's append, finds
  // no thread of the pool to end the run from.
  tbb::task_scheduler_handle pool{tbb::attach{}};
  {
    tbb::task_arena arena(threads);
    arena.execute([&] {
      tbb::parallel_pipeline(
          tokens, tbb::make_filter<void, BeamSlot*>(tbb::filter_mode::serial_in_order, take) &
                      tbb::make_filter<BeamSlot*, BeamSlot*>(tbb::filter_mode::parallel, design) &
                      tbb::make_filter<BeamSlot*, void>(tbb::filter_mode::serial_in_order, write));
    });
  }
  tbb::finalize(pool, std::nothrow);
  tally = ordered.finish(tablesUsed);
  if (checks.package) {
    sink.html(packageSummaryEnd(*checks.package));
    sink.htmlPage(packageHtmlEnd());
  }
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
    message = printerFileFault(reason, "no beam is designed");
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
    // The package's pages wait beside it until its summary is whole.
    SpoolFile pages;
    if (!options.htmlFile.empty()) {
      const std::string folder = std::filesystem::path(options.htmlFile).parent_path().string();
      if (!pages.open(folder, failure)) {
        writeVisible(err, "torva: " +
                              scheduleFileFault(options.htmlFile,
                                                "cannot be written - " + failure.reason +
                                                    "; name a file in a folder you can write to") +
                              "\n");
        return kScheduleUnreadable;
      }
    }

    ScheduleProgress progress;
    progress.out = errIsTerminal ? err : nullptr;
    progress.line.terminal = errIsTerminal;
    ScheduleChecks checks;
    checks.capacity = options.capacity;
    checks.webWarnings = options.webWarnings;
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
    checks.sayWebNotChecked = properties == nullptr && webChecksAsked(options.criteria);
    FileScheduleSink sink(out, err, files, pages);
    ScheduleTally tally;
    if (!designSchedule(text, file, scheduleDefaultsOf(options), table,
                        options.report ? &printer : nullptr, &progress, sink, tally, fault, checks,
                        options.jobs)) {
      writeVisible(err, "torva: " + fault + "\n");
      return kScheduleUnreadable;
    }
    const std::string clear = progressClear(progress.line);
    std::fputs(clear.c_str(), err);

    int status = tally.designed == tally.beams ? kScheduleDesigned : kScheduleNotDesigned;
    if (tally.drawingLost) status = kScheduleUnreadable;
    // Each output whole or not at all: its scratch file put in place, or
    // the file left as it was.
    FileFailure csvFailure, htmlFailure;
    const struct {
      bool lost;
      const std::string& path;
      const FileFailure& failure;
      const char* what;
    } wholeOutputs[] = {
        {!options.csvFile.empty() && !sink.finishCsv(csvFailure), options.csvFile, csvFailure,
         "the CSV output is lost"},
        {!options.htmlFile.empty() && !sink.finishHtml(htmlFailure), options.htmlFile, htmlFailure,
         "the calculation package is lost"},
    };
    for (const auto& whole : wholeOutputs) {
      if (!whole.lost) continue;
      writeVisible(
          err, "torva: " +
                   scheduleFileFault(whole.path, "cannot be written - " + whole.failure.reason +
                                                     "; " + whole.what + ", the file as it was") +
                   "\n");
      status = kScheduleUnreadable;
    }
    std::string reason;
    if (options.report && !printer.flush(reason)) {
      std::fprintf(err, "torva: %s\n", printerFileFault(reason, "no report printed").c_str());
      status = kScheduleUnreadable;
    }
    if (const int lost = sink.finishTable(); lost != 0) {
      std::fprintf(err, "torva: cannot write the schedule to stdout - %s\n", std::strerror(lost));
      return kScheduleOutputLost;
    }
    return status;
  } catch (const std::bad_alloc&) {
    // The outputs opened are abandoned on the way here; the reports
    // printed so far go nowhere. The line needs no memory of its own.
    printer.discard();
    return sayOutOfMemory(err);
  }
}

int sayOutOfMemory(std::FILE* err) {
  // 0 not said, 1 being said, 2 said: a thread that comes second waits
  // until the line is out, since it may end the run as soon as it returns.
  static std::atomic<int> said{0};
  if (int expected = 0; said.compare_exchange_strong(expected, 1)) {
    std::fputs(kOutOfMemoryLine, err);
    std::fflush(err);
    said.store(2);
    said.notify_all();
  } else {
    for (int now = said.load(); now != 2; now = said.load()) said.wait(now);
  }
  return kOutOfMemory;
}

}  // namespace torva
