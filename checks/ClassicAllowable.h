// The allowable bending stress Fb of a rolled section whose compression
// flange is braced at intervals Lb, by the allowable-stress rules the
// classic Lc comes from. Double precision, except the compactness limits
// and Lc, which are the classic ones of ClassicLimits.h, so that a section
// flagged compact there is compact here and Lb is compared with the very Lc
// the program shows.
//
// Units: d, bf, tf, tw and Lb in inches, Fy and Fb in ksi.
//
// With Lb <= Lc:
//   compact (bf/2tf <= 65/sqrt(Fy) and d/tw <= 640/sqrt(Fy))  Fb = 0.66 Fy
//   web compact, 65/sqrt(Fy) < bf/2tf <= 95/sqrt(Fy)           Fb = Fy (0.79 - 0.002 (bf/2tf)
//   sqrt(Fy)) any other section                                          Fb = 0.60 Fy
// With Lb > Lc, the larger of
//   by Lb/rT: 0.60 Fy                                   Lb/rT <  sqrt(102000 Cb / Fy)
//             [2/3 - Fy (Lb/rT)^2 / (1530000 Cb)] Fy    up to    sqrt(510000 Cb / Fy)
//             170000 Cb / (Lb/rT)^2                     beyond
//   by d/Af:  12000 Cb / (Lb d / Af)                    (a channel takes this one alone)
// and never more than 0.60 Fy.
#pragma once

#include <string_view>

#include "table/BeamTable.h"

namespace torva {

// The rule that gives Fb.
enum class ClassicBending {
  Compact,                 // Lb <= Lc: 0.66 Fy
  PartiallyCompactFlange,  // Lb <= Lc: Fy (0.79 - 0.002 (bf/2tf) sqrt(Fy))
  Noncompact,              // Lb <= Lc: 0.60 Fy
  UnbracedCap,             // Lb > Lc, no buckling stress below 0.60 Fy: 0.60 Fy
  InelasticBuckling,       // Lb > Lc: [2/3 - Fy (Lb/rT)^2 / (1530000 Cb)] Fy
  ElasticBuckling,         // Lb > Lc: 170000 Cb / (Lb/rT)^2
  FlangeAreaBuckling,      // Lb > Lc: 12000 Cb / (Lb d / Af)
};

// A short text of the rule for the report, such as "Lb > Lc, Lb/rT elastic".
std::string_view classicBendingText(ClassicBending rule);

struct ClassicAllowableStress {
  double Fb = 0;  // ksi
  ClassicBending rule = ClassicBending::Compact;
  double Lc = 0;           // in, as the classic checks work it out
  double rT = 0;           // in; 0 for a channel, which takes the d/Af rule alone
  double slenderness = 0;  // Lb / rT; 0 for a channel
  double dOverAf = 0;      // d / (bf tf), 1/in
};

// The radius of gyration of the compression flange plus one third of the
// compression web, about the axis of the web, for a doubly symmetric
// I-shape: sqrt(I / A) with I = (tf bf^3 + hw tw^3) / 12, A = bf tf + hw tw,
// hw = (d - 2 tf) / 6. Not finite when the area is zero or negative.
double compressionFlangeRadius(double d, double bf, double tf, double tw);

// Fb of `section` (its d, bf, tf, tw and, for the channel rule, its
// designation) at yield strength Fy, unbraced length Lb (0 for a flange
// braced throughout) and moment gradient factor Cb. Returns false, with
// `result` as far as it was worked out, when Fy, Cb or a dimension is not
// greater than zero or not finite, or Lb is negative or not finite.
bool classicAllowableStress(const BeamRecord& section, double Fy, double Lb, double Cb,
                            ClassicAllowableStress& result);

// What Fb takes of a section at Fy whatever the unbraced length: Lc, d/Af,
// rT, and the rule and Fb of a flange braced within Lc. Worked out once
// for a section, they serve each of its lengths.
struct ClassicSectionBending {
  double Fy = 0;
  bool channel = false;
  bool sound = false;  // Fy and the dimensions greater than zero and finite
  double Lc = 0, rT = 0, dOverAf = 0;
  ClassicBending bracedRule = ClassicBending::Compact;
  double bracedFb = 0;
};

// The constants of `section` at Fy; `sound` false when Fy or a dimension
// is not greater than zero or not finite. Never fails otherwise.
ClassicSectionBending classicSectionBending(const BeamRecord& section, double Fy);

// Fb of a section by its constants at Lb and Cb: the same as
// classicAllowableStress of the section, with the same refusals.
bool classicAllowableStress(const ClassicSectionBending& section, double Lb, double Cb,
                            ClassicAllowableStress& result);

// The section modulus the moment M (kip-in) needs at the allowable stress
// Fb (ksi): M / Fb, in^3, signed as M.
inline double requiredSectionModulus(double M, double Fb) { return M / Fb; }

}  // namespace torva
