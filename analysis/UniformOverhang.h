// A uniform load over a beam that overhangs one support: span l between the
// supports, overhang a beyond the right support, the load w over both. Load
// type 24 and the self-weight of the overhanging group share these terms.
#pragma once

#include "analysis/DesignLoads.h"

namespace torva {

// The largest shear of V1 = w(l² − a²)/(2l) at the left support, V2 = wa on
// the overhang side and V3 = w(l² + a²)/(2l) on the span side of the right
// support, and the larger of the span moment w(l + a)²(l − a)²/(8l²) and
// the support moment wa²/2, each in that order. A zero l divides by zero.
MomentShear uniformOverhangMomentShear(float w, float l, float a);

}  // namespace torva
