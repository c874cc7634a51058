// What the option --capacity adds to a design: the capacity block after
// the classic content of each printed report, for every section the report
// lists (report/CapacityBlock.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"

namespace torva {

// The checks of the classic capacity as the block names them.
inline constexpr std::string_view kClassicCapacityChecks =
    "Checks: bending at 0.66 Fy, web shear at 0.4 Fy.";

// The checks under design criteria as the block names them: "Checks: the
// criteria in force above (bending, shear, live deflection span/360)", and
// the bracing spacing when one is given.
std::string criteriaCapacityChecks(const DesignCriteria& criteria, const Problem& problem);

// The capacity block of the sections the session's report lists, each
// judged with its own table row and weight under the checks in force: the
// classic list (rows 1 to shownCount) without criteria, the page of
// passing sections on the screen with them. None without --capacity.
std::vector<std::string> reportCapacity(const Session& session);

// The lines after the classic report: the capacity block, then `after`
// (the reactions and diagrams block), each closed by an empty line and a
// rule when another follows it. Just `after` without --capacity.
std::vector<std::string> withCapacity(const Session& session, std::vector<std::string> after);

}  // namespace torva
