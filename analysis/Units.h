// Unit conversion, in one place. Inside the program every quantity is in
// in, kip, kip-in, kip/in and ksi (Lc in ft); an SI answer is converted in
// once, right after it is typed, and results are converted out only to be
// shown or printed.
#pragma once

#include "analysis/Problem.h"
#include "analysis/Quantity.h"

namespace torva {

// Out of the internal units, for what is shown and printed. Each factor is
// written once, as a decimal; the single-precision outputs (the results
// table, the printed report, the design-checks block) take it as a float
// (kMetresPerInch<float>, the decimal rounded to single), the double
// outputs (the schedule's CSV, the capacity lines, the criteria) as a
// double. The two are not the same number, and each output keeps its own.
template <typename Real>
inline constexpr Real kInchesPerFoot = Real(12);
template <typename Real>
inline constexpr Real kMetresPerFoot = Real(0.3048);  // Lc
template <typename Real>
inline constexpr Real kMetresPerInch = Real(0.0254);  // l, a, b, c, Lb, spans
template <typename Real>
inline constexpr Real kMillimetresPerInch = Real(25.4);  // deflections, depths
template <typename Real>
inline constexpr Real kMpaPerKsi = Real(6.89479);  // stresses
template <typename Real>
inline constexpr Real kKnMetresPerKipInch = Real(0.112994);  // M, M1, M2
template <typename Real>
inline constexpr Real kKnPerKip = Real(4.44822);  // W, P, P1, P2, V, reactions
template <typename Real>
inline constexpr Real kKnPerMetrePerKipPerInch = Real(175.127);  // w, w1, w2

// Into the internal units: the factors by which an SI answer is multiplied,
// single precision, as the dialogue has always taken them (rounded as they
// were written, so not quite the inverses of the factors out).
inline constexpr float kInchesPerMetre = 39.3701f;
inline constexpr float kKipsPerKilonewton = 0.224809f;
inline constexpr float kKipInchesPerKilonewtonMetre = 8.85f;
inline constexpr float kKipsPerInchPerKilonewtonPerMetre = 0.00571014f;
inline constexpr float kKsiPerMegapascal = 0.145037f;

// The factor of an SI answer for `quantity`: kInchesPerMetre for l, a, b and
// c, kKipsPerKilonewton for W, P, P1 and P2, kKipInchesPerKilonewtonMetre for
// M, M1 and M2, kKipsPerInchPerKilonewtonPerMetre for w, w1 and w2.
float internalPerSi(Quantity quantity);

// An SI problem (metric 1) in the internal units: every load quantity and
// distance times its internalPerSi factor, and Fy times kKsiPerMegapascal,
// in single precision, as the dialogue converts its answers once they are
// typed. Validates nothing: a value past single precision (1e38 m in
// inches) comes out infinite, for the caller to find.
void convertToInternalUnits(Problem& problem);

}  // namespace torva
