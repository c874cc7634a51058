// Which of several checked parts of a beam governs (its unbraced lengths,
// its spans, its checks): the one of the largest utilisation, the first of
// those within a part in 10^12 of each other. Utilisations equal in exact
// arithmetic (two lengths at the same support moment, say) then name the
// same part, whatever the rounding of their last bits. Double precision.
#pragma once

#include <cmath>

namespace torva {

inline constexpr double kSameUtilisation = 1e-12;  // relative

// True when `later` exceeds `governing` by more than their rounding, so that
// the later part governs in its place; false on a tie. Any number exceeds a
// governing value below zero (none yet).
inline bool governsOver(double later, double governing) {
  return later > governing + kSameUtilisation * std::abs(governing);
}

}  // namespace torva
