// The steel every design takes: its moduli of elasticity, and the shares of
// the yield strength Fy that allowable stress design lets a rolled beam carry.
// Each value is written here once; each formula that takes one keeps its own
// order of operations and its own precision.
#pragma once

namespace torva {

// Two moduli, each for its own purpose:
//
// kClassicE, 30,000 ksi: the classic design - the deflection formulas of the
// 33 diagrams, the own weight's deflection, the deflection of a beam of
// several rows, the reactions and diagrams block and the drawing. It is the
// modulus the classic program has always taken; every deflection it shows,
// and every choice made from one, stays as it was.
//
// kChecksE, 29,000 ksi: the checks asked for by design criteria or by
// --check aisc360 - deflection limits, AISC 360 flexure and shear, the web
// under a force - as the current rules for structural steel give it.
inline constexpr double kClassicE = 30000.0;  // ksi
inline constexpr double kChecksE = 29000.0;   // ksi

// kClassicE in psi, single precision, as the classic deflection formulas take
// it while loads are in kips: they give one thousandth of the deflection in
// inches.
inline constexpr float kClassicEPsi = static_cast<float>(kClassicE * 1000.0);

// The allowable stresses as shares of Fy:
//   bending of a compact section braced within Lc      Fb = 0.66 Fy
//   bending of any other section, and the cap of the
//   buckling stresses when braced beyond Lc            Fb = 0.60 Fy
//   shear on a web that is not slender                 Fv = 0.40 Fy
//   (a slender web takes less: checks/ClassicShear.h)
//   the web yielding under a force (the 1989 rules)    Fa = 0.66 Fy
inline constexpr double kCompactBendingShare = 0.66;
inline constexpr double kNoncompactBendingShare = 0.60;
inline constexpr double kShearShare = 0.40;
inline constexpr double kWebYieldingShare = 0.66;

// The classic design's single-precision forms. It multiplies by 1/0.66 written
// as 1.5151515 (it never divides by 0.66), so each use of 0.66 in the classic
// arithmetic goes through kClassicOverCompactBending, never through 1 / 0.66f.
inline constexpr float kClassicOverCompactBending = 1.5151515f;
inline constexpr float kClassicShearShare = 0.4f;

// The section modulus the classic design requires, M / (0.66 Fy), in the
// classic order: (M / Fy) * 1.5151515. M in kip-in, Fy in ksi, in^3.
inline float classicRequiredSx(float M, float Fy) { return (M / Fy) * kClassicOverCompactBending; }

// The yield strength at which section modulus Sx carries M at 0.66 Fy, in
// the classic order: (M / Sx) * 1.5151515. M in kip-in, Sx in in^3, ksi.
inline float classicRequiredFy(float M, float Sx) { return (M / Sx) * kClassicOverCompactBending; }

}  // namespace torva
