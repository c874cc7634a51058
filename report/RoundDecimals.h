// Rounding of a value to a few decimals before it is printed as a free-format
// number: INT(value * 10^k + 0.5) / 10^k in single precision, where INT is the
// floor (so halves round up, towards plus infinity, also for negative values).
#pragma once

namespace torva {

// `value` rounded to `decimals` places (0 to 6); 38.547 and 2 give 38.55,
// -0.125 and 2 give -0.12. Takes and returns single precision.
float roundDecimals(float value, int decimals);

}  // namespace torva
