// Rounding of a value to a few decimals before it is printed as a free-format
// number, by the rule of every number the program prints (NumberText.h):
// halves away from zero on the shortest decimal text that reads back as the
// same single, then read back as the nearest single.
#pragma once

namespace torva {

// `value` rounded to `decimals` places (0 to 6); 38.547 and 2 give 38.55,
// 14.415 (held as 14.41499996) gives 14.42, -0.125 gives -0.13. Takes and
// returns single precision; an infinity or not a number comes back as it is.
float roundDecimals(float value, int decimals);

}  // namespace torva
