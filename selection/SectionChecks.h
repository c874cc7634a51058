// The allowable-stress checks of one candidate section: web shear, the
// yield strength the section would need, the unbraced length Lc, and the
// compactness of flange and web. Single precision, in the order of
// operations of the formulas; nothing is validated, so each check reports
// whether everything it worked out is finite.
#pragma once

#include <string_view>

#include "analysis/DesignLoads.h"
#include "selection/CandidateList.h"
#include "selection/Deflection.h"
#include "table/BeamTable.h"

namespace torva {

inline constexpr std::string_view kShearCritical = "Shear Critical";

// Fills fv = Vmax / (tw d), FvAllow (0.4 Fy, less for a slender web:
// checks/ClassicShear.h, with the record's h/tw), note ("" or kShearCritical
// when fv is strictly above FvAllow), FyReq = Mmax / row.Sx / 0.66 and Lc in
// feet (checks/ClassicLimits.h: the smaller of 76 bf / sqrt(Fy) and
// 20000 bf tf / (Fy d), or the latter alone for a channel). Reads row.Sx,
// which the caller has stored. Returns false when any of these values, or
// the first length, is not finite (a zero or negative Fy, for instance).
bool checkSection(CandidateRow& row, const BeamRecord& record, const DesignLoads& loads, float Fy);

// Flange limit (130 tf / bf)^2 and web limit (640 tw / d)^2, the largest
// yield strengths for which the section is compact (checks/ClassicLimits.h);
// sets row.flag to 'C'
// when either is below Fy (a limit equal to Fy is compact), otherwise
// leaves the flag alone. Returns false when a limit is not finite.
bool checkCompactness(CandidateRow& row, const BeamRecord& record, float Fy);

}  // namespace torva
