// Strengths of a rolled I-shape or channel bent about its major axis by
// AISC 360-16: the nominal strengths Mn and Vn, and from them the
// allowable strengths of allowable strength design (ASD), Mn / Omega_b and
// Vn / Omega_v, and the design strengths of load and resistance factor
// design (LRFD), phi_b Mn and phi_v Vn. E = 29,000 ksi; double precision.
// Units: in, kip, kip-in, ksi.
//
// Flexure, Omega_b = 1.67 and phi_b = 0.90, Mn the least of the limit
// states that apply:
//   yielding                    Mp = Fy Zx
//   lateral-torsional buckling  Lp = 1.76 ry sqrt(E/Fy),
//     Lr = 1.95 rts E/(0.7 Fy) sqrt(Jc/(Sx ho) + sqrt((Jc/(Sx ho))^2 + 6.76 (0.7 Fy/E)^2)),
//     c = 1 for an I-shape, (ho/2) sqrt(Iy/Cw) for a channel;
//     Lb <= Lp: none; Lp < Lb <= Lr: Cb [Mp - (Mp - 0.7 Fy Sx)(Lb - Lp)/(Lr - Lp)];
//     Lb > Lr: Fcr Sx, Fcr = Cb pi^2 E/(Lb/rts)^2 sqrt(1 + 0.078 Jc/(Sx ho) (Lb/rts)^2);
//     either at most Mp
//   flange local buckling, for a non-compact flange (lambda = bf/2tf, or
//     bf/tf for a channel, above lambda_pf = 0.38 sqrt(E/Fy) and at most
//     lambda_rf = 1.0 sqrt(E/Fy)):
//     Mp - (Mp - 0.7 Fy Sx)(lambda - lambda_pf)/(lambda_rf - lambda_pf)
// A slender flange (lambda > lambda_rf) or a web with h/tw > 3.76 sqrt(E/Fy)
// is outside this check: it has no strength here, and says so.
//
// Shear, Vn = 0.6 Fy d tw Cv1: a rolled I-shape with h/tw <= 2.24 sqrt(E/Fy)
// has Cv1 = 1, Omega_v = 1.50 and phi_v = 1.00; any other section
// Omega_v = 1.67, phi_v = 0.90 and, with kv = 5.34, Cv1 = 1 for
// h/tw <= 1.10 sqrt(kv E/Fy), else 1.10 sqrt(kv E/Fy) / (h/tw).
#pragma once

#include <string_view>

#include "analysis/LoadCombination.h"
#include "table/SectionProperties.h"

namespace torva {

inline constexpr double kOmegaFlexure = 1.67;
inline constexpr double kPhiFlexure = 0.90;

enum class FlexureLimit {
  Yielding,
  LateralTorsionalBuckling,
  FlangeLocalBuckling,
  OutsideCheck,
};

enum class OutsideReason { None, SlenderFlange, NoncompactWeb };

// Short texts for the report: "yielding", "lateral-torsional buckling",
// "flange local buckling", "outside this check"; and for the reasons "",
// "slender flange", "web h/tw above 3.76 sqrt(E/Fy)".
std::string_view flexureLimitText(FlexureLimit limit);
std::string_view outsideReasonText(OutsideReason reason);

struct AiscFlexure {
  FlexureLimit limit = FlexureLimit::Yielding;  // the limit state that governs
  OutsideReason outside = OutsideReason::None;
  double Mn = 0;                                  // kip-in; 0 outside the check
  double allowable = 0;                           // Mn / Omega_b, kip-in
  double design = 0;                              // phi_b Mn, kip-in
  double Mp = 0;                                  // kip-in
  double Lp = 0, Lr = 0;                          // in
  double lambda = 0, lambdaPf = 0, lambdaRf = 0;  // flange slenderness and its limits
};

// The flexural strength of `section` at yield strength Fy, unbraced length
// Lb (in; 0 for a flange braced throughout) and moment gradient factor Cb.
// On a tie the earlier limit state in the order yielding, lateral-torsional
// buckling, flange local buckling governs. A section outside the check is
// no failure: it returns true with limit OutsideCheck. Returns false, with
// `result` as far as it was worked out, when Fy or Cb is not greater than
// zero, Lb is negative, or a value is not finite.
bool aiscFlexure(const SectionProperties& section, double Fy, double Lb, double Cb,
                 AiscFlexure& result);

struct AiscShear {
  double Vn = 0;         // kips
  double omega = 0;      // 1.50 or 1.67
  double phi = 0;        // 1.00 or 0.90, as omega is 1.50 or 1.67
  double Cv1 = 0;        // web shear strength coefficient
  double allowable = 0;  // Vn / omega, kips
  double design = 0;     // phi Vn, kips
};

// The shear strength of `section` at yield strength Fy. Returns false when
// Fy is not greater than zero or a value is not finite.
bool aiscShear(const SectionProperties& section, double Fy, AiscShear& result);

// The available strength of the basis: the allowable strength for ASD,
// the design strength for LRFD.
double availableFlexure(const AiscFlexure& flexure, DesignBasis basis);
double availableShear(const AiscShear& shear, DesignBasis basis);

}  // namespace torva
