// The schedule run, `torva [options] SCHEDULE.csv`: every beam of the file
// designed without a question and without the full-screen terminal. The
// schedule is read whole (schedule/Schedule.h), each beam designed in file
// order of its first row (schedule/ScheduleDesign.h), and the run writes
// what the designs give: the fault lines on stderr, the CSV file of
// --csv, the reports of --report on the printer, the table on stdout.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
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
};

// What a run works in and what it gives, kept from run to run so that
// little is allocated per beam.
struct ScheduleWork {
  Schedule schedule;
  ScheduleBeamWork beam;
  ScheduledBeam designed;  // the beam in hand
  std::vector<BeamResult> results;
  // The faults to write on stderr, each with its line in the file.
  std::vector<std::pair<int, std::string>> faults;
  std::string table;  // the table for stdout (schedule/ScheduleTable.h)
  std::string csv;    // the CSV output (schedule/ScheduleCsv.h)
  std::string html;   // with checks.package, the calculation package (report/PackageHtml.h)
  PageState pages;
  SvgNames drawings;         // the names of the drawings written
  bool drawingLost = false;  // a drawing could not be written
};

// Reads the schedule `text` of the file named `file` and designs every
// beam with `table`, filling work.results (one per beam, in the order of
// their first rows), work.table, work.csv and work.faults (one per faulty
// row, per beam that could not be designed and per beam whose own weight
// did not settle, in the order of the file). With `report`, prints the
// report of every designed beam on it, each on a new page, without
// flushing. With `progress`, draws the progress line. With
// checks.capacity, works out the capacity of each chosen section into its
// result (a fault line for one that cannot be worked out; the beam stands
// designed) and adds the capacity block of the sections listed to each
// report. With checks.diagrams each report ends with the beam's reactions
// and diagrams; with checks.svgDirectory the drawing of every designed beam
// goes into that folder, named by its mark and first load type
// (report/SvgFile.h), and one that cannot be written gets a fault line and
// sets work.drawingLost. With checks.package, lays out each beam's page of the
// calculation package as the beam is designed, and the package into
// work.html: the summary of every beam, then their pages in the order of
// the table. Under --check aisc360 (the rows' criteria) the beams are judged
// by that method on checks.properties; a beam of several rows is not
// designed. Returns false with `fault` ("FILE: ...") when the text is no
// schedule: empty, or a header that cannot serve.
bool designSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                    const BeamTable& table, Printer* report, ScheduleProgress* progress,
                    ScheduleWork& work, std::string& fault, const ScheduleChecks& checks = {});

// The values the command line gives for columns left out or empty.
ScheduleDefaults scheduleDefaultsOf(const RunOptions& options);

// The outputs of a run, opened and checked before the first beam is
// designed, so that none of them can destroy a file of the user's and one
// that cannot be written is found before any work: the CSV output of --csv
// and the calculation package of --html stand apart from the schedule, the
// tables, TORVA.PRN and each other (io/RunFiles.h), their scratch files are
// made (io/WholeFile.h), and with --report the printer file can take a
// report. A run that streams its outputs keeps this step before its first
// beam.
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
// and checks its outputs (openScheduleOutputs: a refusal ends the run, with
// nothing designed and nothing written, status 2), designs it, writes the
// fault lines to `err`, the table to `out`, the CSV file of --csv and the
// calculation package of --html (its title the schedule's file; each whole
// or not at all) and, with --report, the reports to `printer` (flushed
// once, at the end, whole or not at all). The progress line goes to `err` when
// `errIsTerminal`. Under --check aisc360, `properties` is the properties
// table loaded for `table` (table/SectionProperties.h). Returns the exit
// status; out of memory, kOutOfMemory with one line on `err` and no output
// written (the reports printed so far dropped).
int runSchedule(const RunOptions& options, const BeamTable& table, Printer& printer, std::FILE* out,
                std::FILE* err, bool errIsTerminal, const SectionTable* properties = nullptr);

}  // namespace torva
