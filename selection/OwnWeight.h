// The own weight a design gives a section.
#pragma once

#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

// The weight written in the section's designation, in kip/in (0 when it
// names none: sectionWeight), when the problem includes the own weight
// (includeWeight 1); 0 when it does not.
float includedOwnWeight(const Problem& problem, const BeamRecord& section);

}  // namespace torva
