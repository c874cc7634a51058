// The results table under design criteria, on the screen: a header line,
// one line per passing section and the rule line. A line holds the flag
// and designation as the classic table writes them, Sx, the utilisation
// (demand over capacity) of each check, "-" for a check not asked, and the
// check that governs with its utilisation. Every column but Sx (in^3 in
// either unit system) is a ratio, so that the table reads the same in SI
// and for any method of checking.
//
// Under AISC 360 bending is Ma / (Mn / Omega_b) and shear Va / (Vn / Omega_v),
// and when bending governs the check names its limit state: "yielding",
// "LT buckling" (lateral-torsional), "FL buckling" (flange local). The web
// under reactions and point loads has no column; where it governs the
// check is "web yielding" or "web crippling", and where it is not checked
// the rule line below the table says "web not checked" ("no web" after a
// key that leaves no room for more).
//
// Columns: flag 1, designation 2-14, Sx 17-22, bending 25-29, shear 32-36,
// live deflection 39-43, total deflection 46-50, governing check 53-68,
// its utilisation 71-75.
//
// For a beam whose loads have sources (or designed by LRFD) a strength
// check that governs is followed by the number of the load combination it
// governs under, in the order of the beam's combinations ("bending 2"),
// and the rule line below the table carries the key, with the unfactored
// case of each deflection limit asked, named as its column:
//
//   *W 18 x 40       68.40  0.957  0.213  0.000      -  bending 2         0.957
//   +++ 1 = D, 2 = D + L, 3 = D + 0.75L; live L +++++++++++++++++++++++++++++++
//
// A beam of the dialogue has one source besides the own weight's D, and
// so at most three combinations: the key fits the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "selection/CriteriaSelection.h"

namespace torva {

// The rows of passing sections a screen of `screenRows` rows shows under
// the heading, with the table's header, its rule line and the menu line:
// screenRows - 9, at least 1 and at most kMaxCandidates. A schedule's
// report takes the page of a screen of 25 rows, as the piped dialogue has.
std::size_t criteriaPageSize(int screenRows);

inline constexpr std::string_view kCriteriaHeader =
    "    BEAM          Sx     bend  shear   live  total  governing check     use";

// The line of one passing section: the flag of its classic row ('*' of the
// table, 'C' when not compact), its designation, Sx and the utilisations.
// A value too wide for its field is written whole with "%" in front.
std::string criteriaTableRow(const CriteriaRow& row);

// The rule line below the rows: the plain rule, or for a beam whose loads
// have sources the rule with the key of its combinations, taken from
// `row` (every section of a beam has the same combinations), and the note
// that the web is not checked where it is not.
std::string criteriaRuleLine(const CriteriaRow& row);

// Writes the header, rows first .. first + count - 1 of `rows.passing`
// (as many of them as there are) and the rule line, from the cursor on.
void showCriteriaTable(Console& console, const CriteriaRows& rows, std::size_t first,
                       std::size_t count);

}  // namespace torva
