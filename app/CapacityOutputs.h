// What the option --capacity adds to a design: the capacity block after
// the classic content of each printed report, for every section the report
// lists (report/CapacityBlock.h).
#pragma once

#include <string>
#include <vector>

#include "app/Session.h"

namespace torva {

// The capacity block of the sections the session's design lists (the
// classic list, or the page of passing sections on the screen), each
// judged with its own table row and weight under the checks in force.
// None without --capacity.
std::vector<std::string> reportCapacity(const Session& session);

// The lines after the classic report: the capacity block, then `after`
// (the reactions and diagrams block), each closed by an empty line and a
// rule when another follows it. Just `after` without --capacity.
std::vector<std::string> withCapacity(const Session& session, std::vector<std::string> after);

}  // namespace torva
