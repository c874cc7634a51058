// The schedule file: CSV with a header row naming its columns, then one row
// per load of a beam. Each row holds the answers the dialogue would ask for
// one problem, as typed there: `mark` (the designation), `type` (1 to 33),
// `units` (E or M), `weight` (Y or N), `Fy` (ksi, or MPa in SI) and the
// load quantities its load type asks, in the dialogue's units (English: in,
// kip/in, kips, kip-in; SI: m, kN/m, kN, kN-m). The design criteria of a
// beam stand in columns of their own, as the options of the command line
// give them (selection/DesignCriteria.h): `live_limit` and `total_limit`
// (N of span/N), `live_share` (0 to 1), `unbraced` (ft, or m in SI),
// `tip_braced` (Y or N: free ends braced as well), `shapes` (W, M, S, C,
// MC, separated by commas or blanks), `max_depth` and `min_depth` (in, or
// mm in SI). The column `source` gives the source of the row's loads (D, L,
// Lr, S or R, analysis/LoadSource.h; rows of one mark may have different
// sources); a row without one splits by the live share, and a row with one
// gives no live share. The bearing lengths of the web checks, `bearing` at
// the supports and `load_bearing` under the point loads (in, or mm in SI),
// are for a run that checks the web. A `note` column is free text and read
// by no one.
//
// A row of `type` beam is a load of a beam of the user's choice
// (analysis/LoadedBeam.h), its mark's rows all of type beam: `supports`
// lists the supports as KIND@X separated by blanks (pin, fixed or guided;
// an end without one is free) and `length` the beam, from x = 0 at its
// left end, the same on every row of the mark; the row's one load is `P`
// at `x`, `M` at `x` (clockwise positive), `w` from `x` to `x2` (uniform),
// or `w` at `x` to `w2` at `x2` (linear); a row with none of them carries
// no load. Positions are in the span's unit (in, or m in SI) or name
// theirs, the loads in those of the load types' columns. Its bracing
// layout, the same on every row: `braces`, points that brace the flange
// besides the supports (blanks between; `supports` for the supports
// alone), and `brace_spacing`, one spacing for every span or one a span in
// order, each from the span's left support (an overhang takes that of the
// span beside it, from its support outward); neither: no layout.
//
// Columns come in any order; their names are matched without regard to
// case, but for `w` and `W`, which name the uniform load and the total
// load. Options of the command line give the values of `units`, `weight`,
// `Fy` and the criteria for a row that leaves them out or empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/LoadSource.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "analysis/Quantity.h"
#include "io/CsvReader.h"
#include "schedule/ScheduleFault.h"
#include "selection/DesignCriteria.h"

namespace torva {

enum class ScheduleColumn {
  mark,
  type,
  units,
  weight,
  Fy,
  l,
  w,
  w1,
  w2,
  W,
  P,
  P1,
  P2,
  M,
  M1,
  M2,
  a,
  b,
  c,
  live_limit,
  total_limit,
  live_share,
  unbraced,
  tip_braced,
  shapes,
  max_depth,
  min_depth,
  source,
  bearing,
  load_bearing,
  supports,
  length,
  x,
  x2,
  braces,
  brace_spacing,
  note,
};
inline constexpr int kScheduleColumnCount = 37;

// The name of a column as the program writes it: "mark", "Fy", "w1".
std::string_view scheduleColumnName(ScheduleColumn column);

// The column of a load quantity.
ScheduleColumn columnOf(Quantity quantity);

// Which field of a record holds each column; -1 for a column left out.
struct ScheduleHeader {
  std::array<int, kScheduleColumnCount> field{};
  std::size_t fieldCount = 0;
  bool decimalComma = false;  // the numbers' decimal mark is "," (a file with ";" between fields)
};

// Reads the header record (header.decimalComma stays as the caller set
// it). Fails with one line saying what is wrong (no file or line, which the
// caller adds) when a field names no column, names one a second time, or
// `mark` or `type` is missing, or both `l` and `length` are.
bool readScheduleHeader(const CsvRecord& record, ScheduleHeader& header, std::string& fault);

// The values of the command line for columns left out or empty, as typed
// there: units and weight as the dialogue's answers, Fy in the units of
// the row (0: none given, and a row must have its own), the criteria.
struct ScheduleDefaults {
  std::int16_t metric = 0;
  std::int16_t includeWeight = 0;
  float Fy = 0;
  DesignCriteria criteria{};
  std::optional<LoadSource> source{};  // --source: of the rows that give none
};

// One row of the schedule: the problem it answers, as typed (designation =
// mark, metric, includeWeight, loadType, Fy and the quantities its load
// type asks in the row's units; every other quantity zero; no header texts
// or case lines). `faulty` when the row cannot be designed, with `fault`.
// A row of type beam: the beam of the user's choice of its mark and the
// one load the row carries, in the row's units as typed (English: in,
// kips, kip-in, kip/in; SI: m, kN, kN-m, kN/m).
struct ScheduleBeamRow {
  double length = 0;
  std::vector<BeamSupport> supports;
  std::optional<std::vector<double>> braces;  // the layout, spacings made points; none: no layout
  std::optional<BeamLoad> load;               // none: the row carries no load
};

struct ScheduleRow {
  int line = 0;
  Problem problem;                      // of a beam row: load type 0, no quantities
  std::optional<ScheduleBeamRow> beam;  // a row of type beam
  DesignCriteria criteria;           // the command line's, with what the row gives in their place
  std::optional<LoadSource> source;  // of the row's loads; none: split by the live share
  bool faulty = false;
  RowFault fault;
};

// Reads one record under `header` into `row`. Returns false with row.fault
// for the first fault in the order: the record itself (a quote out of
// place; a value in a field beyond the header), mark (empty, or holding a
// control character), type (not a whole number from 1 to 33), units (not
// E or M), weight (not Y or N), Fy (missing, not a number, not greater
// than zero), the criteria (each by the rule of its option,
// selection/InputRules.h: a number greater than zero, a share from 0 to 1
// with a live limit, known shapes, a least depth not above the greatest),
// each quantity of the load type (missing or not a number), a value in a
// quantity's column that the load type does not ask, and the rules of the
// dialogue's answers (analysis/LoadRules.h). A beam row instead: a load
// type's column or a second load given, the length, the supports
// (parseSupports, supportsFault), the bracing layout (bracesFault; a brace
// on a free end), the load's cells and the load on the beam (loadFault);
// a load type's row refuses the beam's columns. Numbers are read as the
// dialogue reads an answer (console/Console.h), blanks around them trimmed;
// the criteria's as their options read them. On failure the row keeps the
// values read before the fault.
bool readScheduleRow(const CsvRecord& record, const ScheduleHeader& header,
                     const ScheduleDefaults& defaults, ScheduleRow& row);

// The mark of a record as readScheduleRow takes it for the row's
// designation (blanks around it trimmed; empty when the record has none),
// whatever else the record holds.
std::string_view scheduleRowMark(const CsvRecord& record, const ScheduleHeader& header);

}  // namespace torva
