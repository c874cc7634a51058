// The schedule table on stdout: one line per beam within 79 columns, the
// header line before the first beam and again wherever the units change.
//
//   MARK    BEAM             M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS
//   B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending
//
// The mark takes 7 characters (a longer one is cut to 6 and "~"); then the
// flag and the section as the results table writes them; M and V as the
// printed report shows them (kip-in and kips, or kN-m and kN), Sx req in
// in^3 as the classic tables show it in either units, rounded as the
// report rounds them; the utilisation (the governing demand over
// capacity); the deflection as span/deflection, rounded down (within the
// rounding of single precision for the classic one: "L/502"; "-" for a
// load type without a deflection formula); the governing check. A value too
// wide for its field is written whole with "%" in front and the rest of
// the line moves right. A beam not designed shows why, in as many lines
// as it takes, each broken at a word and the later ones under the first:
//
//   B-2     not designed - line 4, column w: "x" is not a number - give w in
//           kips/in
//
// A beam designed by source (a row with a source, or by LRFD) names the
// load combination its strength check governs under by a number after the
// check, "bending 1", and the table ends with the key of the numbers, in
// the order they first appear, and a line on the deflection cases when a
// deflection limit governs such a beam:
//
//   A-1     *W 18 x 35      1788.75   19.88   54.20  0.94 L/188    bending 1
//   T-1     *W 18 x 40      2205.00   21.00   66.82  0.98 L/190    bending 2
//
//   Combinations: 1 = D + 0.75L + 0.75S, 2 = D + L
//   Deflections: live under L, total under every load, unfactored
//
// A schedule without such a beam has neither, and its table is as it
// always was.
//
// With --web-warnings (BeamResult::webWarnings filled; without it the
// table is byte for byte as it was), a classic design whose chosen section
// fails the web at a reaction or a point load (selection/WebCriteria.h)
// has a line for each such force under its own, so that the table shows
// no unsafe section as adequate without a word, and the table says below
// it why the web of some beams was not checked:
//
//   U1      *W 18 x 35      1800.00   50.00   54.55  0.95 L/1416   bending
//           W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/LoadSource.h"
#include "schedule/BeamResult.h"

namespace torva {

// The header line for English (metric 0) or SI units; by LRFD
// (`factored`) the column of the required modulus is headed "Zx req", as
// it holds Mu / (phi_b Fy) (selection/CandidateList.h).
std::string scheduleHeaderLine(int metric, bool factored = false);

// The line of one beam, without its line end (the lines of a beam not
// designed, with a line feed between them).
std::string scheduleLine(const BeamResult& result);
void appendScheduleLine(std::string& out, const BeamResult& result);

// "3 beams: 2 designed, 1 not designed".
std::string scheduleSummaryLine(std::size_t designed, std::size_t beams);

// The table as it is built beam by beam: the header before the first beam
// and wherever the units change from the beam before (a beam whose first
// row is faulty keeps the units of the beam before).
struct ScheduleTableText {
  std::string text;
  int units = -1;  // of the last beam; -1 before the first
  std::size_t beams = 0;
  std::size_t designed = 0;
  std::vector<std::string> combinations;  // numbered from 1, in the order first named
  // A deflection limit governs a beam designed by source: the live one
  // (with the sources it judges), the total one.
  std::optional<SourceSet> liveDeflection;
  bool totalDeflection = false;
  // Why the web of some beams was not checked (BeamResult::webNotChecked),
  // each reason once, in the order first met.
  std::vector<std::string> webNotChecked;
};

// Adds the beam of `result`, whose line is `line` (scheduleLine), with a
// header line before it when its units call for one, the number of its
// combination after the line when it is designed by source, and under it
// the web warnings of its chosen section (BeamResult::webWarnings), each
// from column 9, broken at a blank within 79 columns and its later lines
// two columns further in.
void addScheduleTableLine(ScheduleTableText& table, const BeamResult& result,
                          std::string_view line);

// The table's text: the lines added, the key of the combinations when
// there is one (after an empty line) and a line for each reason the web of
// some beams was not checked ("Web yielding and crippling not checked: no
// properties table"), then an empty line and the summary,
// and with `tables` (the tables that designed the beams, as
// table/TableDescription.h's tablesUsedText names them, "; " between two)
// the last lines: "Tables: " and the first table, then each other table on
// a line of its own under it (";" ends each line of a table but the last).
// A table too long for 79 columns puts its check value on a line of its
// own (it breaks after its last comma), and a part still too long breaks
// at its last blank that fits (report/WrappedLines.h), each line under the
// first: every path is shown whole, never shortened, and a check value
// never broken; only a word longer than a line is cut at the edge.
std::string finishedScheduleTable(ScheduleTableText table, std::string_view tables = {});

// The whole table: a line per beam, each line ended by a line feed, the
// header before the first beam and wherever the units change from the
// beam before (a beam whose first row is faulty keeps the units of the
// beam before), the key of the combinations, then an empty line and the
// summary.
std::string scheduleTable(std::span<const BeamResult> results);

}  // namespace torva
