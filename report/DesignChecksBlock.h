// The design checks of one passing section in the printed report, under
// the classic method, seven lines from column 2:
//
//  *W 21 x 44     bending  fb  27.02 Ksi  Fb  33.00 Ksi  compact, 0.66 Fy
//                          M    2205.00 K-in  Lb   0.00 ft  Lc   4.71 ft  Cb 1.00
//                          Sx  81.60  Sx req  66.82 = M / Fb
//                 shear    fv   2.90 Ksi  Fv  20.00 Ksi  V   21.00 Kips
//                 live       1.036 in  span/405 >= span/360
//                 total    not limited
//                 governs  live deflection, utilisation 0.888
//
// The bending lines are those of the unbraced length that governs (M the
// largest moment in size on it; Sx in in^3 in either unit system); the deflections are those the
// limits check (E = 29,000 ksi), each on the part of the beam that governs, with span/delta against
// span/N. In SI: MPa, kN-m, kN, m and mm.
//
// Under AISC 360 (--check aisc360) the block is seven lines too:
//
//   W 18 x 50     bending  Ma    2205.00 K-in  Mn/Ob    2446.98 K-in  ratio 0.901
//                          Lb  11.67 ft  Cb 1.01  lateral-torsional buckling
//                          Mp    5050.00 K-in  Lp   5.83 ft  Lr  16.95 ft
//                 shear    Va   21.00 Kips  Vn/Ov  127.80 Kips  ratio 0.164
//                 live     not limited
//                 total    not limited
//                 governs  lateral-torsional buckling, utilisation 0.901
//
// Ma is the largest moment in size on the unbraced length that governs,
// with its Lb, Cb and limit state, and Mp, Lp, Lr; Va the largest shear. In
// SI the metric designation stands under the US one (W460X74), in kN-m, m
// and kN. A section outside the check says so on its first line. By LRFD
// the same lines hold Mu against phi_b Mn and Vu against phi_v Vn.
//
// A beam whose loads have sources ends the block with its combinations
// (combinationLines).
#pragma once

#include <string>
#include <vector>

#include "selection/CriteriaSelection.h"

namespace torva {

// The block's heading line.
// Its heading names the modulus of every deflection below it; the classic
// table's dx above takes E = 30,000 ksi (kClassicDxNote).
inline constexpr std::string_view kDesignChecksHeading =
    " DESIGN CHECKS  (deflections on the exact beam, E = 29,000 ksi)";
inline constexpr std::string_view kClassicDxNote =
    " dx above: the deflection under the total load, E = 30,000 ksi";

// The seven lines of `row` (no line passes column 79 unless a value is too
// wide for its field, which is then written whole with "%" in front), and
// when the web is checked its lines before the last (report/WebBearingText.h):
// every reaction and point load when `full` (the chosen section), the one
// that governs otherwise.
std::vector<std::string> designChecksLines(const CriteriaRow& row, bool metric, bool full = true);

// "span/405 >= span/360" for a deflection that keeps its limit,
// "span/294 < span/360" for one that does not: span/delta rounded down
// (checks/DeflectionLimit.h), and span/N; "no deflection, within span/360"
// for a beam that does not deflect. Takes a deflection check.
std::string deflectionAgainstLimit(const CheckResult& check);

// The check that governs, as the report names it: its name, or under AISC
// 360 the limit state when bending governs ("lateral-torsional buckling"),
// or the web's limit ("web crippling"), and for a beam whose loads have
// sources the combination it governs under ("bending under D + 0.75L +
// 0.75S").
std::string governingCheckText(const SectionEvaluation& evaluation);

// For a beam whose loads have sources, the lines after the block: the
// basis, then each load combination with its largest M and V with the
// section's own weight ("D + 0.75L + 0.75S   M    1788.75 K-in  V
// 19.88 Kips"); none for a beam without sources.
std::vector<std::string> combinationLines(const SectionEvaluation& evaluation, bool metric);

}  // namespace torva
