// The lighter sections that were passed over, in the printed report: each
// with the first check it fails and by how much.
//
//  LIGHTER SECTIONS PASSED OVER
//   W 14 x 43     bending fb 35.22 > Fb 33.00 Ksi, utilisation 1.067
//   W 18 x 40     live deflection span/294 < span/360, utilisation 1.225
//   W 16 x 31     web crippling R 100.00 > Rn/O 45.31 Kips, utilisation 2.207
//                 at the load, 3.00 ft: needs a bearing of 11.02 in
//
// A failure too long for the line (one that names its load combination)
// goes on under the first at column 18, every line within 79 columns:
//
//   W 10 x 54     bending under D + 0.75L + 0.75S Ma 2565.00 > Mn/Ob 1994.01
//                 K-in, utilisation 1.286
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "selection/CriteriaSelection.h"
#include "selection/RivalChoices.h"

namespace torva {

inline constexpr std::string_view kPassedOverHeading = " LIGHTER SECTIONS PASSED OVER";

// The failure of one passed-over section: the name of its first failing
// check, demand > capacity (stresses in Ksi or MPa, deflections as
// span/delta < span/N; under AISC 360 "Ma 2296.88 > Mn/Ob 2264.07 K-in"
// and "Va ... > Vn/Ov ... Kips", or kN-m and kN), and that check's
// utilisation. A section outside the AISC 360 check says so and why
// ("bending outside this check: slender flange"), without a utilisation.
// The web: report/WebBearingText.h, webFailureText.
std::string failureText(const SectionEvaluation& evaluation, bool metric);

// The heading and one line per section of `rows.passedOver`, heaviest
// first (a failing web adds a line of where it fails and what it needs); under the heading "  none
// lighter" when there is none. Nothing at all when `wanted` is 0.
//
// With `rivals` (selection/RivalChoices.h) each of them stands in the list
// too, whatever `wanted` is: one already among the lighter sections gets a
// line below its own naming what it is, any other follows them, with its
// failure and that line:
//
//   W 18 x 40      live deflection span/294 < span/360, utilisation 1.223
//                  the strength checks' choice and the classic choice
//
// A classic choice the filters do not allow says "not among the sections
// allowed" instead of a failure; one that passes every check (a heavier
// section) "passes every check, utilisation 0.586".
std::vector<std::string> passedOverLines(const CriteriaRows& rows, int wanted, bool metric,
                                         const RivalChoices* rivals = nullptr);

// What a rival is in the list: "the strength checks' choice", "the
// classic choice", or both joined by "and"; empty for a section that is
// neither.
std::string rivalRole(const RivalChoices& rivals, std::int16_t tableRow);

}  // namespace torva
