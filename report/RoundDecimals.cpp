/*
 * Rounds through text, not arithmetic: fixedText applies the decimal rule, and from_chars reads
 * back the nearest single, so 14.415 becomes 14.42.
 */
#include "report/RoundDecimals.h"

#include <charconv>
#include <cmath>
#include <string>

#include "console/NumberText.h"

namespace torva {

float roundDecimals(float value, int decimals) {
  if (!std::isfinite(value)) return value;
  const std::string text = fixedText(value, decimals);
  float rounded = value;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

}  // namespace torva
