// The choices of the command line for one run, filled by parseCommandLine
// and read by the flow through the Session.
//
// An option is one field here (with its default, the program's behaviour
// without the option) and one line in parseCommandLine that binds it.
#pragma once

#include <optional>
#include <string>

#include "analysis/LoadSource.h"
#include "selection/DesignCriteria.h"
#include "selection/WebCriteria.h"
#include "table/RunTables.h"

namespace torva {

struct RunOptions {
  // Without options the program runs exactly as the classic one.

  // --record FILE: every answer and key of the dialogue goes into FILE, one
  // per line, for a replay with `torva < FILE` (console/AnswerRecorder.h).
  std::optional<std::string> recordFile;
  // --capacity: each printed report adds the load multiple and the longest
  // span of every section it lists (app/CapacityOutputs.h); a schedule's
  // CSV adds those of each chosen section.
  bool capacity = false;
  // --web-warnings: a schedule's table says under each beam where the web
  // of a classic design's chosen section fails (the lines stderr has), and
  // below it why a web was not checked; its CSV has the column
  // web_warning. Without it both are as they always were.
  bool webWarnings = false;
  // --beam: the dialogue asks for a beam of the user's choice (its length,
  // supports and loads one by one, app/BeamEntry.h) in place of a load type.
  bool beam = false;
  // --diagrams: each printed report ends with the reactions and diagrams
  // of its chosen beam.
  bool diagrams = false;
  // --svg DIR: the folder into which the drawing of every design goes;
  // empty for none.
  std::string svgDirectory{};
  // --html FILE: the calculation package of the run, one HTML file (the
  // dialogue's beams, or the schedule's); empty for none.
  std::string htmlFile{};
  // --require-check: a beam table without a check value (the classic
  // layout, or one whose check value was blanked) is refused, not used.
  bool requireCheck = false;
  // --check, --live-limit, --total-limit, --live-share, --unbraced, --cb,
  // --shapes, --max-depth, --min-depth, --rejected: the design criteria.
  // None given (or --check classic alone): the classic design. With
  // --check aisc360 the properties table is loaded beside the beam table.
  DesignCriteria criteria{};
  // --source X: the source of every load entered (analysis/LoadSource.h);
  // none: the live share splits them.
  std::optional<LoadSource> source{};

  // The schedule run (app/ScheduleRun.h): SCHEDULE.csv, designed without a
  // question; --csv FILE, the CSV output; --report, every beam's report
  // into TORVA.PRN; --units, --weight and --fy, the values of the
  // schedule's columns left out or empty.
  std::string schedule;
  std::string csvFile;
  bool report = false;
  std::string units;   // "E" or "M" (either case); empty: English
  std::string weight;  // "Y" or "N" (either case); empty: no own weight
  float fy = 0;        // 0: none, every row gives its own
  // --company, --engineer, --title, --date: the header texts of the
  // report pages of --report (the title the schedule's name when empty).
  std::string company;
  std::string engineer;
  std::string title;
  std::string date;
  // --jobs N: the beams of a schedule designed N at once; 0, all the cores
  // the run may use. The outputs are the same whatever N.
  int jobs = 0;
};

// The tables a run with `options` loads: the properties table beside the
// beam table when it is there (table/RunTables.h), which --check aisc360
// and the web checks under criteria cannot go without; and a check value
// with --require-check.
inline TableNeeds tableNeedsOf(const RunOptions& options) {
  const DesignCriteria& criteria = options.criteria;
  return {.properties = criteria.method == DesignMethod::Aisc360 ||
                        (criteriaGiven(criteria) && webChecksInForce(criteria)),
          .checkValue = options.requireCheck};
}

}  // namespace torva
