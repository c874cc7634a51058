// The results table under design criteria, on the screen: a header line,
// one line per passing section (its flag and designation as the classic
// table writes them, Sx, the Sx it needs at its own allowable stress, that
// stress, the check that governs and its utilisation), and the rule line.
//
// Columns: flag 1, designation 2-14, Sx 17-22, Sx req 25-30, Fb 33-38
// (ksi, or MPa in SI), governing check 42-57, utilisation 60-64.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "selection/CriteriaSelection.h"

namespace torva {

inline constexpr std::string_view kCriteriaHeaderEnglish =
    "    BEAM          Sx    Sx req  Fb Ksi   governing check     use";
inline constexpr std::string_view kCriteriaHeaderSi =
    "    BEAM          Sx    Sx req  Fb MPa   governing check     use";

// The line of one passing section: the flag of its classic row ('*' of the
// table, 'C' when not compact), its designation, Sx, Sx req (M / Fb of the
// unbraced length that governs the bending), Fb, the name of the check
// that governs and the utilisation. A value too wide for its field is
// written whole with "%" in front.
std::string criteriaTableRow(const CriteriaRow& row, bool metric);

// Writes the header, rows first .. first + count - 1 of `rows.passing`
// (as many of them as there are) and the rule line, from the cursor on.
void showCriteriaTable(Console& console, bool metric, const CriteriaRows& rows, std::size_t first,
                       std::size_t count);

}  // namespace torva
