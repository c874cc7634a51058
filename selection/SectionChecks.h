// The allowable-stress checks of one candidate section, and its deflection.
#pragma once

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace torva {

// Shear stress, allowable shear and note, required yield strength, Lc.
void checkSection(CandidateRow& row, const BeamRecord& record, const DesignLoads& loads,
                  float Fy);

// Flange and web compactness; sets row.flag to 'C' when not compact.
void checkCompactness(CandidateRow& row, const BeamRecord& record, float Fy);

// The maximum deflection of the problem's load type for this section, held
// as one thousandth of the deflection in inches; 0 for the load types
// without a formula.
float maximumDeflection(const Problem& problem, const BeamRecord& record, float beamWeight);

}  // namespace torva
