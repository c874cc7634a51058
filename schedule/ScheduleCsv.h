// The schedule's CSV output (--csv FILE), for the spreadsheet: a header row,
// then one row per beam with what the schedule table shows and every value
// behind it, records ended by CRLF as RFC 4180 writes them.
//
// Columns: mark, line (of the beam's first row), rows (its load rows),
// types ("1+7"), units (E or M), weight (Y or N), Fy and l as the schedule
// gives them (empty when the beam's first row is faulty), status ("designed" or "not designed"),
// then for a designed beam section, Sx and Sx_req (in^3), M, V, fv, Fv, Lc, deflection (in the
// units of the printed report: kip-in, kips, ksi, ft, in; or kN-m, kN, MPa,
// m, mm), span_ratio (span / deflection; empty, as the deflection, for a
// load type without a deflection formula), Fy_req (ksi), compact (Y or N),
// utilisation, governs; under design criteria (empty otherwise) criteria
// (the options in force, "--live-limit 360 --shapes W"), Lb (the unbraced
// length that governs bending, ft or m), Cb, fb and Fb (ksi or MPa; empty
// under --check aisc360, whose bending check is in moments) and
// the utilisation of each check asked, bending_use, shear_use, live_use
// and total_use; with --capacity (empty otherwise, and when it could not
// be worked out) the chosen section's load_multiple and multiple_governs,
// longest_span (in, or m) and span_governs (schedule/BeamCapacity.h): a
// value and the check that governs it, an empty value and "no limit" when
// none is reached, 0 and the check that fails when none is carried; for a
// designed beam its support reactions, R1, R2, R3 the force at each
// support in order of x (kips or kN, up positive; empty at a guided
// support, which takes none, and past the last support) and M1, M2 the
// moment at the first two (kip-in or kN-m, clockwise on the beam
// positive; empty at a pinned support), and for a schedule whose beams of
// type beam have more than three supports a column of each for every
// support (R4, ..., and M1 to Mn); reason, why a beam was not
// designed; and tables, the tables that designed it with their check values
// (table/TableDescription.h, tablesUsedText), the same in every record.
// Under criteria
// M, V, Sx_req, fv and Fv are those of the checks, and the deflection that
// of the total-load limit, else of the live-load limit (E = 29,000 ksi),
// span_ratio then its length for the limit over it; 1e+300 for a beam that
// does not deflect (checks/DeflectionLimit.h). Numbers are written with the
// shortest digits that read back as the same value, a zero as 0 (never
// -0); every one is finite.
//
// A schedule designed by source (a row with a source, --source, or
// --design lrfd) has one column more, combination after governs: the load
// combination the governing check governs under ("D + 0.75L + 0.75S", or
// for a deflection limit its unfactored case, "L"), empty for a beam
// without sources designed for its loads as entered. Any other schedule
// has the columns above and no other.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "schedule/BeamResult.h"

namespace torva {

// The header record, with its CRLF; with the columns combination,
// multiple_combination and span_combination when `combinations`, the
// reaction columns of beams of at most `supports` supports, and Zx_req in
// place of Sx_req for a run by LRFD (`factored`: CandidateRow::factored),
// and with `webWarning` (--web-warnings) the column web_warning before
// reason: why the web was not checked, or each web warning of a classic
// design's chosen section, "; " between them (BeamResult.h).
std::string scheduleCsvHeader(bool combinations = false, std::size_t supports = 3,
                              bool factored = false, bool webWarning = false);

// Appends the record of one beam, with its CRLF; `tables` fills the tables
// column, with `combinations` the combinations of the beam's governing
// check and of its capacity's limits their columns, and the reactions the
// columns of `supports` supports, and with `webWarning` its web_warning.
void appendScheduleCsvRow(std::string& out, const BeamResult& result, std::string_view tables = {},
                          bool combinations = false, std::size_t supports = 3,
                          bool webWarning = false);

// The whole CSV output: the header and a record per beam.
std::string scheduleCsv(std::span<const BeamResult> results, std::string_view tables = {},
                        bool combinations = false, std::size_t supports = 3);

// The most supports of any beam of type beam among `rows` (read whole),
// for the reaction columns; 3 when none has more.
std::size_t mostSupports(std::span<const ScheduleRow> rows);

}  // namespace torva
