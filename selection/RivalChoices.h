// The sections a design under criteria is held against, so that its report
// can say why they were not chosen: the section the strength checks alone
// would choose (the same method, bracing and filters, no deflection
// limit), and the classic program's choice (the economy section of the
// classic search at 0.66 Fy, without criteria or filters). Each is judged
// under the full criteria, on the beam the design judged.
#pragma once

#include <optional>
#include <string>

#include "selection/BeamDesign.h"

namespace torva {

struct RivalChoices {
  // Each none when it is the chosen section or its search finds none.
  std::optional<CriteriaRow> strength;
  std::optional<CriteriaRow> classic;
  bool classicAllowed = true;  // the filters allow the classic choice
};

// The rivals of `chosen`, the section a design of `beam` under `criteria`
// chose (designBeam). Returns false with a message when a section cannot
// be judged, as the design fails; `rivals` is then empty.
bool rivalChoices(const BeamToDesign& beam, const DesignTables& tables,
                  const DesignCriteria& criteria, const CriteriaRow& chosen, RivalChoices& rivals,
                  std::string& message);

}  // namespace torva
