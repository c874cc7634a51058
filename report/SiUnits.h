// Factors from the internal English units to the SI units that the results
// table and the printed report show. Single precision, as the values they
// multiply.
#pragma once

namespace torva {

inline constexpr float kMetresPerFoot = 0.3048f;             // Lc
inline constexpr float kMetresPerInch = 0.0254f;             // l, a, b, c
inline constexpr float kMillimetresPerInch = 25.4f;          // deflection
inline constexpr float kMpaPerKsi = 6.89479f;                // fv, Fv
inline constexpr float kKnMetresPerKipInch = 0.112994f;      // M, M1, M2
inline constexpr float kKnPerKip = 4.44822f;                 // W, P, P1, P2, V
inline constexpr float kKnPerMetrePerKipPerInch = 175.127f;  // w, w1, w2

}  // namespace torva
