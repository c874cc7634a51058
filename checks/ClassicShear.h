// The allowable shear stress of a web by the classic allowable-stress
// rules, for the web shear fv = V / (d tw) of every classic check:
//
//   h/tw <= 380 / sqrt(Fy)   Fv = 0.40 Fy
//   h/tw above it            Fv = (Fy / 2.89) Cv, at most 0.40 Fy, with
//                            kv = 5.34 (a web without stiffeners) and
//                            Cv = 45000 kv / (Fy (h/tw)^2) when that is
//                                 below 0.8,
//                            Cv = (190 / (h/tw)) sqrt(kv / Fy) otherwise.
//
// Fy in ksi; h the clear depth of the web. The single-precision form keeps
// 0.40 Fy as Fy * 0.4f for every web at or below the limit, so that those
// rows stay as they always were; the double form serves the checks under
// criteria.
#pragma once

#include "table/BeamTable.h"

namespace torva {

float classicShearAllowable(float Fy, float hOverTw);
double classicShearAllowable(double Fy, double hOverTw);

// The web slenderness h/tw of a section: that of the properties table,
// which the run attaches to each record (table/SectionProperties.h), or,
// for a run without one, (d - 2 tf) / tw, the whole depth between the
// flanges with no fillets taken off: never below the table's, on the safe
// side. Not finite for a web of no thickness.
float webSlenderness(const BeamRecord& record);

}  // namespace torva
