/*
 * Turns the inch and kip values of the calculation into the floats a report shows, in metric or
 * customary units as the flag says, and formats such floats into a field template. Only positions
 * along the beam change in customary units, from inches to feet.
 */
#include "report/ReportUnits.h"

#include <span>

#include "analysis/Units.h"
#include "console/NumberText.h"

namespace torva {

float alongBeam(double inches, bool metric) {
  // Narrowed before scaling, so the conversion itself rounds in single precision; 120 inches gives
  // 10 feet.
  const float value = static_cast<float>(inches);
  return metric ? value * kMetresPerInch<float> : value / kInchesPerFoot<float>;
}

float shortLength(double inches, bool metric) {
  const float value = static_cast<float>(inches);
  return metric ? value * kMillimetresPerInch<float> : value;
}

float forceShown(double kips, bool metric) {
  const float value = static_cast<float>(kips);
  return metric ? value * kKnPerKip<float> : value;
}

float momentShown(double kipInches, bool metric) {
  const float value = static_cast<float>(kipInches);
  return metric ? value * kKnMetresPerKipInch<float> : value;
}

float stressShown(double ksi, bool metric) {
  const float value = static_cast<float>(ksi);
  return metric ? value * kMpaPerKsi<float> : value;
}

std::string fieldsText(std::string_view fieldTemplate, std::initializer_list<float> values) {
  // The span borrows the list's array, which lasts only through this call.
  return formatFields(fieldTemplate, std::span<const float>(values.begin(), values.size()));
}

}  // namespace torva
