// The design of one beam of a schedule, and what each output takes of it:
// the beam's result, its line of the table, its CSV record, the faults to
// say on stderr and, when a report is asked, the content of its report.
//
// The rows of the beam are converted from SI as the dialogue converts its
// answers and designed by the one design function (selection/BeamDesign.h)
// under the beam's criteria, so that a beam of one row gives the
// dialogue's section and numbers: without criteria the economy section of
// the classic list, with them the lightest section that passes every check
// (and the report lists the page of passing sections a screen of 25 rows
// shows). Under --capacity the chosen section's capacity goes into the
// result (and the report's capacity block lists every section listed).
// Under --html the beam's page of the calculation package is made from
// the same design.
// A designed beam carries the support reactions of its rows on the exact
// beam with the chosen section's own weight when it is included.
//
// A function of the schedule, the tables and the work record it is given:
// beams may be designed in any order, or at once, each with its own work
// record and result; the loop that calls it keeps the order of the outputs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "report/CalculationPackage.h"
#include "report/PrintedReport.h"
#include "schedule/BeamCapacity.h"
#include "schedule/BeamResult.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleFault.h"
#include "selection/BeamDesign.h"
#include "selection/CandidateList.h"

namespace torva {

// The header texts of each report page, as the dialogue's first four
// answers give them: --company, --engineer, --title and --date. An empty
// title is the schedule's file name.
struct ScheduleHeading {
  std::string_view company{};
  std::string_view engineer{};
  std::string_view title{};
  std::string_view date{};
};

// What a run asks of each beam beyond its design.
struct ScheduleOutputs {
  bool capacity = false;  // --capacity
  bool report = false;    // --report: the content of each designed beam's report
  // The tables that design the beams, as each CSV record names them
  // (table/TableDescription.h, tablesUsedText, shown as given), and as the
  // last lines of each report do (tablesUsedLines); either may be empty.
  std::string_view tables{};
  std::span<const std::string> tableLines{};
  ScheduleHeading heading{};  // of the report pages
  bool diagrams = false;      // --diagrams: each report ends with its reactions and diagrams
  bool drawing = false;       // --svg DIR: the drawing of each designed beam
  bool package = false;       // --html: each beam's page of the calculation package
  bool combinations = false;  // the CSV has the column combination (designedBySource)
  std::size_t supports = 3;   // the CSV's reaction columns are of this many supports (mostSupports)
  // --web-warnings: the web warnings of a classic design's chosen section,
  // and why a web was not checked, in the table and the CSV's web_warning.
  bool webWarnings = false;
};

// What the design of a beam works in, kept from beam to beam so that
// little is allocated per beam; one per thread that designs.
struct ScheduleBeamWork {
  std::vector<Problem> problems;  // the rows of the beam in hand, in internal units
  std::vector<std::optional<LoadSource>> sources;  // the source of each of those rows
  // A beam of type beam in internal units, its loads those of every row;
  // `problems` then holds its lead row alone.
  bool userBeam = false;
  LoadedBeam beam;
  CombinedBeam combined;  // their loads on the exact beam, for the reactions
  DesignWork design;
  CapacityWork capacity;
};

// The printed report of a designed beam, for printBeamReport
// (report/PrintedReport.h), which numbers its pages in the order printed.
struct ScheduleReport {
  std::vector<Problem> loadCases;  // the rows, with the header texts and case lines
  CandidateList candidates;        // the sections listed
  std::vector<std::string> after;  // the capacity block
  ReportExtras extras;             // under criteria
};

// One beam designed, as the outputs take it.
struct ScheduledBeam {
  BeamResult result;
  // The beam's own faults, in the order found (its rows' faults are the
  // rows'): why it was not designed, or what was left out of a designed
  // beam (an own weight that did not settle, the capacity, the reactions).
  std::vector<RowFault> faults;
  std::string tableLine;  // its line of the table (schedule/ScheduleTable.h), no line end
  std::string csvRecord;  // its CSV record (schedule/ScheduleCsv.h), with its CRLF
  bool reported = false;  // a report was asked and the beam was designed: `report` holds it
  ScheduleReport report;
  // A drawing was asked and the beam was designed: `drawing` holds its SVG
  // document (report/SvgDrawing.h), for the run to write.
  bool drawn = false;
  std::string drawing;
  // With outputs.package, its page of the calculation package
  // (report/PackageBeam.h), the schedule's file its title; a beam not
  // designed says why in the words of its fault.
  PackageBeam package;
};

// Designs `beam` of `schedule` (read from the file named `file`, whose
// name the report takes as its title) on `tables` into `designed`, reusing
// its storage and that of `work`.
void designScheduleBeam(const Schedule& schedule, const ScheduleBeam& beam, std::string_view file,
                        const DesignTables& tables, const ScheduleOutputs& outputs,
                        ScheduleBeamWork& work, ScheduledBeam& designed);

}  // namespace torva
