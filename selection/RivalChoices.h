// The sections a design under criteria is held against, so that its report
// can say why they were not chosen: the section the strength checks alone
// would choose (the same method, bracing and filters, no deflection
// limit), and the classic program's choice (the economy section of the
// classic search at 0.66 Fy, without criteria or filters). Each is judged
// under the full criteria, as the search judged the chosen section.
#pragma once

#include <optional>
#include <string>

#include "analysis/Problem.h"
#include "selection/CriteriaSelection.h"
#include "table/BeamTable.h"

namespace torva {

struct RivalChoices {
  // Each none when it is the chosen section or its search finds none.
  std::optional<CriteriaRow> strength;
  std::optional<CriteriaRow> classic;
  bool classicAllowed = true;  // the filters allow the classic choice
};

// The rivals of `chosen`, the section a search under `criteria` chose for
// `problem` (one load row) with `method`. Returns false with a message when
// a section cannot be judged (as selectByCriteria fails); `rivals` is then
// empty.
bool rivalChoices(const Problem& problem, const BeamTable& table, const DesignCriteria& criteria,
                  const CheckMethod& method, const CriteriaRow& chosen, RivalChoices& rivals,
                  std::string& message);

}  // namespace torva
