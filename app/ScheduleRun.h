// The schedule run, `torva [options] SCHEDULE.csv`: every beam of the file
// designed without a question and without the full-screen terminal. The
// schedule is indexed (schedule/Schedule.h), its beams designed on a pool
// of threads (oneTBB's pipeline), each read and designed on its own
// (schedule/ScheduleDesign.h), and the run writes what each design gives
// in the file order of the beams' first rows, as soon as it and every beam
// before it are done: the fault lines on stderr, the CSV file of --csv,
// the reports of --report on the printer, the table on stdout.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/RunOptions.h"
#include "console/Printer.h"
#include "io/RunFiles.h"
#include "io/WholeFile.h"
#include "report/CalculationPackage.h"
#include "report/PrintedReport.h"
#include "report/SvgFile.h"
#include "schedule/BeamResult.h"
#include "schedule/ProgressLine.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleDesign.h"
#include "schedule/ScheduleFile.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// Exit statuses of a schedule run.
inline constexpr int kScheduleDesigned = 0;     // every beam designed
inline constexpr int kScheduleNotDesigned = 1;  // some beams not
inline constexpr int kScheduleUnreadable = 2;   // the schedule, the table or an output file failed
inline constexpr int kScheduleOutputLost = 4;   // the table could not be written to stdout
inline constexpr int kOutOfMemory = 5;          // the run ran out of memory (any run)

// What a run that ran out of memory says on stderr, as it is.
inline constexpr const char* kOutOfMemoryLine =
    "torva: out of memory - the run stops here, and no output of it is left half written\n";

// Says kOutOfMemoryLine on `err` once in a run, whichever thread comes to
// it first (the design's own handler, or a pool thread that could not start
// and ends the run from std::terminate while the design unwinds); the
// others say nothing, but return only once the line is out. Needs no
// memory; returns kOutOfMemory.
int sayOutOfMemory(std::FILE* err);

// Said on stderr once by a run without the properties table: its classic
// designs leave the web unchecked.
inline constexpr std::string_view kScheduleWebNotChecked =
    "the web at the reactions and point loads is not checked - there is no properties table "
    "(BEAMPROP.DAT) beside the beam table";

// The progress line of a run and where it goes; `out` null for none.
struct ScheduleProgress {
  std::FILE* out = nullptr;
  ProgressLine line;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// What a run adds to the design of its beams: --capacity, the properties
// table of the beam table when the run has one, and with --html the header
// of the calculation package whose pages the run makes.
struct ScheduleChecks {
  bool capacity = false;
  const SectionTable* properties = nullptr;
  ScheduleHeading heading{};      // the header texts of the report pages
  bool diagrams = false;          // --diagrams: each report ends with its reactions and diagrams
  std::string_view svgDirectory;  // --svg DIR: the folder of the drawings; empty for none
  // The files of the run no drawing may take the place of (io/RunFiles.h).
  std::span<const RunFile> keptFromDrawings{};
  std::optional<PackageHeader> package{};
  // Say before the first fault line that the web is not checked (a run
  // without the properties table, kScheduleWebNotChecked).
  bool sayWebNotChecked = false;
  bool webWarnings = false;  // --web-warnings (ScheduleOutputs::webWarnings)
};

// Where a run's outputs go as its beams are designed, each written as soon
// as that beam and every beam before it are done, in file order.
class ScheduleSink {
 public:
  virtual ~ScheduleSink() = default;
  // A fault line, with its line end, in the order of the lines of the file.
  virtual void fault(std::string_view line) = 0;
  // The next piece of the table for stdout (schedule/ScheduleTable.h).
  virtual void table(std::string_view text) = 0;
  // The next piece of the CSV output (schedule/ScheduleCsv.h), its header first.
  virtual void csv(std::string_view text) = 0;
  // With --html, the calculation package (report/PackageHtml.h): its head
  // and summary page in pieces, the summary's row of each beam among them,
  // then each beam's page and the document's end in pieces of their own.
  // The package is every piece of html() in order, then every piece of
  // htmlPage() in order.
  virtual void html(std::string_view) {}
  virtual void htmlPage(std::string_view) {}
};

// A sink that keeps every output in memory, for tests and benchmarks.
struct MemoryScheduleSink : ScheduleSink {
  std::vector<std::string> faults;  // each line without its line end
  std::string tableText;
  std::string csvText;
  void fault(std::string_view line) override;
  void table(std::string_view text) override { tableText += text; }
  void csv(std::string_view text) override { csvText += text; }
  void html(std::string_view text) override { htmlText += text; }
  void htmlPage(std::string_view text) override { htmlPages += text; }
  std::string htmlText;
  std::string htmlPages;
};

// How many beams a run designed, and whether a drawing was lost.
struct ScheduleTally {
  std::size_t beams = 0;
  std::size_t designed = 0;
  bool drawingLost = false;  // a drawing of --svg could not be written
};

// The number of beams designed at once for --jobs `jobs`: all the cores
// this process may run on for 0, else `jobs`.
int scheduleJobsOf(int jobs);

// Reads the schedule `text` of the file named `file` and designs every
// beam with `table` on `jobs` threads at once (scheduleJobsOf), each beam
// read from the text when it is designed. Gives `sink` the outputs of each
// beam in the order of their first rows: its table line, its CSV record,
// its fault lines (one per faulty row, per beam that could not be designed
// and per beam whose own weight did not settle, in the order of the lines
// of the file, each once every beam that could come before it is done);
// then the table's summary. The outputs are the same, byte for byte,
// whatever the number of jobs. With `report`, prints the report of every
// designed beam on it, each on a new page, without flushing. With
// `progress`, draws the progress line (blanked before each fault line).
// With checks.capacity, works out the capacity of each chosen section into
// its result (a fault line for one that cannot be worked out; the beam
// stands designed) and adds the capacity block of the sections listed to
// each report. With checks.diagrams each report ends with the beam's
// reactions and diagrams; with checks.svgDirectory the drawing of every
// designed beam goes into that folder as its turn comes, named by its mark
// and first load type (report/SvgFile.h), and one that cannot be written
// gets a fault line and sets tally.drawingLost. With checks.package, lays
// out each beam's page of the calculation package as the beam is
// designed: the summary of every beam, then their pages in the order of
// the table. Under --check aisc360 (the rows' criteria) the beams are
// judged by that method on checks.properties. Returns false with `fault`
// ("FILE: ...") when the text is no schedule: empty, or a header that
// cannot serve; nothing is then given to `sink`. Out of memory throws
// std::bad_alloc, whatever thread it struck.
bool designSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                    const BeamTable& table, Printer* report, ScheduleProgress* progress,
                    ScheduleSink& sink, ScheduleTally& tally, std::string& fault,
                    const ScheduleChecks& checks = {}, int jobs = 1);

// The values the command line gives for columns left out or empty.
ScheduleDefaults scheduleDefaultsOf(const RunOptions& options);

// The outputs of a run, opened and checked before the first beam is
// designed, so that none of them can destroy a file of the user's and one
// that cannot be written is found before any work: the CSV output of --csv
// and the calculation package of --html stand apart from the schedule, the
// tables, TORVA.PRN and each other (io/RunFiles.h), their scratch files are
// made (io/WholeFile.h), and with --report the printer file can take a
// report. The run streams its outputs into them after this step.
struct ScheduleOutputFiles {
  WholeFileOutput csv;   // open when --csv is given
  WholeFileOutput html;  // open when --html is given
  // The files the run reads or keeps, and its outputs, which no drawing of
  // --svg may take the place of.
  std::vector<RunFile> files;
};
bool openScheduleOutputs(const RunOptions& options, const BeamTable& table,
                         const SectionTable* properties, Printer& printer,
                         ScheduleOutputFiles& files, std::string& message);

// The whole run with the beam table loaded: reads options.schedule, opens
// and checks its outputs (openScheduleOutputs, and the spool of the
// package's pages beside it: a refusal ends the run, with nothing designed
// and nothing written, status 2), designs it on options.jobs threads and
// writes each beam's outputs as it comes: the fault lines to `err`, the
// table to `out`, the CSV file of --csv and the calculation package of
// --html (its title the schedule's file), each into its scratch file and
// put in place whole at the end, or not at all, and with --report the
// reports to `printer` (flushed once, at the end, whole or not at all). The
// progress line goes to `err` when `errIsTerminal`. Under --check aisc360,
// `properties` is the properties table loaded for `table`
// (table/SectionProperties.h). Returns the exit status; out of memory,
// kOutOfMemory with one line on `err` and no output put in place (the
// reports printed so far dropped; the table on stdout stops where it was).
int runSchedule(const RunOptions& options, const BeamTable& table, Printer& printer, std::FILE* out,
                std::FILE* err, bool errIsTerminal, const SectionTable* properties = nullptr);

}  // namespace torva
