// The capacity block of the printed report (--capacity): for each section
// listed, the largest multiple of the entered loads it carries and the
// longest span it carries at the loads as entered, each with the check that
// governs it (selection/SectionCapacity.h). Every line is at most 79
// characters; lines carry no line ends.
//
// The block (English units; SI gives the span in m):
//
//   CAPACITY OF EACH SECTION
//     multiple: the largest multiple of the entered loads the section carries,
//               own weight not included
//     span:     the longest span it carries at the entered loads, the diagram
//               kept in proportion (a/l, b/l, c/l as entered)
//     Both rounded down. Checks: bending at 0.66 Fy, web shear at 0.4 Fy
//     (less for a slender web).
//
//           BEAM          multiple  governed by         span in.  governed by
//       *W 16 x 26           1.267  bending               270.16  bending
//
// For a beam of the user's choice (load type 0) the span is the beam's
// length, its supports and loads kept in proportion.
//
// A multiple or span without a limit up to kLargestFactor times the
// entered one shows "no limit"; none at all (the own weight alone too
// much, or no span short enough) shows "none" with the check that fails.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionCapacity.h"

namespace torva {

// One section of the block: its flag and designation as the report's table
// shows them, and its capacity, or why it could not be worked out.
struct CapacityLine {
  char flag = ' ';
  std::array<char, 13> section{};
  bool worked = false;
  SectionCapacity capacity;
  std::string fault;  // when not worked: a message naming the section
};

// The block for `lines` of `problem` (problem.metric chooses the span's
// unit; problem.includeWeight the words on the own weight); `checks` names
// the checks in force, a sentence ending in a full stop ("Checks: bending
// at 0.66 Fy, web shear at 0.4 Fy (less for a slender web)."). A section whose capacity was not
// worked out gets its fault, cut into lines indented by four blanks.
std::vector<std::string> capacityBlock(const Problem& problem, std::string_view checks,
                                       std::span<const CapacityLine> lines);

// The checks of the classic capacity as the block names them.
inline constexpr std::string_view kClassicCapacityChecks =
    "Checks: bending at 0.66 Fy, web shear at 0.4 Fy (less for a slender web).";

// The checks under design criteria as the block names them: "Checks: the
// criteria in force above (bending, shear, web, live deflection span/360)"
// (the web where it is checked), and the bracing spacing when one is given.
std::string criteriaCapacityChecks(const DesignCriteria& criteria, const Problem& problem);

// `value` rounded down to `decimals` places (0 to 9) as the block prints
// it (fixedText of DiagramUnits.h). A value below the next step by no more
// than a part in a million of itself takes that step, for values worked
// out from single-precision checks: with 3 decimals 1.2699999 prints as
// 1.270, 1.26999 as 1.269.
std::string roundedDownText(double value, int decimals);

}  // namespace torva
