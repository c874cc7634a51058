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

// The capacity block of the session's listed rows (1 to shownCount, each
// judged with its own table row and weight): none without --capacity.
std::vector<std::string> reportCapacity(const Session& session);

// The lines after the classic report: the capacity block, then `after`
// (the reactions and diagrams block), each closed by an empty line and a
// rule when another follows it. Just `after` without --capacity.
std::vector<std::string> withCapacity(const Session& session, std::vector<std::string> after);

}  // namespace torva
