/*
 * Turns values held in inches and kips into the short texts of the report, as they are or scaled
 * to SI. diagramUnits gives each kind of quantity its factor, decimals and label. measureText
 * multiplies by that factor before it calls fixedText, so rounding and the width limit act on the
 * shown value, not on the held one.
 */
#include "report/DiagramUnits.h"

#include <cmath>
#include <cstdio>

#include "analysis/Units.h"

namespace torva {

namespace {

constexpr std::size_t kWidest = 12;

std::string printed(const char* format, int decimals, double value) {
  // In fixed form 1e300 is cut to 63 characters here, still wider than kWidest, so fixedText goes
  // on to the exponent form.
  char text[64];
  std::snprintf(text, sizeof text, format, decimals, value);
  return text;
}

}  // namespace

DiagramUnits diagramUnits(bool metric) {
  if (metric) {
    return {.length = {static_cast<double>(kMetresPerInch<float>), 3, "m"},
            .force = {static_cast<double>(kKnPerKip<float>), 2, "kN"},
            .moment = {static_cast<double>(kKnMetresPerKipInch<float>), 2, "kN-m"},
            .deflection = {static_cast<double>(kMillimetresPerInch<float>), 3, "mm"},
            .load = {static_cast<double>(kKnPerMetrePerKipPerInch<float>), 2, "kN/m"}};
  }
  return {.length = {1, 2, "in."},
          .force = {1, 2, "Kips"},
          .moment = {1, 2, "K-in."},
          .deflection = {1, 3, "in."},
          .load = {1, 4, "K/in."}};
}

std::string fixedText(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // Halves away from zero, as a hand rounds: the scaled value is rounded
  // first while it holds its decimals exactly enough.
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double scaled = value * scale;
  // 2.675 with 2 decimals scales to 267.5 and rounds to 268, giving 2.68.
  if (std::fabs(scaled) < 1e15) value = std::round(scaled) / scale;
  std::string text = printed("%.*f", decimals, value);
  if (text.size() > kWidest) return printed("%.*e", 4, value);
  // -0.004 has become "-0.00" by now: only sign, zeros and point, so the minus goes.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string measureText(const Measure& measure, double internal, bool withUnit) {
  std::string text = fixedText(internal * measure.factor, measure.decimals);
  if (withUnit) {
    text += ' ';
    text += measure.unit;
  }
  return text;
}

}  // namespace torva
