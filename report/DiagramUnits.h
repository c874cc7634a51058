// The units in which the reactions block and the drawing of a beam show
// their values: the problem's own, English (in., Kips, K-in.) or SI (m, kN,
// kN-m, mm), each with the decimals it is shown with, and the fixed-point
// text of a value.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// One kind of value: the factor from the internal unit to the shown one,
// the decimals shown and the unit's label.
struct Measure {
  double factor = 1;
  int decimals = 2;
  std::string_view unit{};
};

struct DiagramUnits {
  Measure length;      // positions and lengths, from inches
  Measure force;       // reactions, shear, point loads, from kips
  Measure moment;      // moments, from kip-in
  Measure deflection;  // from inches
  Measure load;        // distributed loads, from kip/in
};

// English units (metric false) or SI (metric true).
DiagramUnits diagramUnits(bool metric);

// `value` with `decimals` places (0 to 9), rounded to the nearest (halves
// away from zero); a value
// that rounds to zero has no minus sign. A value whose text would be wider
// than 12 characters is written with an exponent ("1.2346e+15"), so a text
// is never wider than 12; not finite: "inf", "-inf" or "nan".
std::string fixedText(double value, int decimals);

// An internal value in the measure's unit, as fixedText shows it ("12.00");
// with the unit after a blank when `withUnit` ("12.00 Kips").
std::string measureText(const Measure& measure, double internal, bool withUnit = false);

}  // namespace torva
