// The classic limits of a rolled section: the unbraced length Lc within
// which the compression flange counts as braced, and the largest yield
// strengths for which flange and web are compact. Single precision, in the
// order of operations the classic checks have always worked them out: the
// candidate list shows these values, and the allowable stress with an
// unbraced length (ClassicAllowable.h) compares Lb with the very Lc shown.
// Nothing is validated; a zero or negative Fy or dimension gives values
// that are not finite or not meaningful, and the caller asks.
//
// Units: d, bf, tf, tw and Lc in inches, Fy in ksi.
#pragma once

#include "table/BeamTable.h"

namespace torva {

// Lc and the two lengths it is the smaller of: 76 bf / sqrt(Fy) and
// 20000 bf tf / (Fy d); a channel takes the latter alone.
struct ClassicLc {
  float byFlangeWidth = 0;  // (bf / sqrt(Fy)) * 76
  float byFlangeArea = 0;   // ((bf / (Fy d)) * tf) * 20000
  float Lc = 0;
};
ClassicLc classicLc(const BeamRecord& section, float Fy);

// The largest Fy for which bf/2tf <= 65/sqrt(Fy): ((tf / bf) * 130)^2.
float compactFlangeFy(const BeamRecord& section);
// The largest Fy for which bf/2tf <= 95/sqrt(Fy): ((tf / bf) * 190)^2.
float partiallyCompactFlangeFy(const BeamRecord& section);
// The largest Fy for which d/tw <= 640/sqrt(Fy) (no axial load): ((tw / d) * 640)^2.
float compactWebFy(const BeamRecord& section);

}  // namespace torva
