// Number texts of the screen and the printer.
//
// Free format: a sign position (blank, or "-"), the value rounded to seven
// significant digits with trailing zeros and a bare point dropped and no
// zero before the point (.5), then one trailing blank. Magnitudes of 1e7
// and above, or below 1e-7, use the scaled form "1.234568E+08".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace torva {

// " 36 ", "-2.5 ", " .25 ", " .3333333 ".
std::string freeFormat(float value);

// The same for a 16-bit integer: " 12 ", "-4 ".
std::string freeFormatInteger(std::int16_t value);

// The free-format number without its trailing blank: " 36", "-4".
std::string numberText(float value);

// A formatted field list: the template's "#" fields (at most one "." each)
// take the values in order, the template starting again when its fields are
// used up; after the last value its characters up to the next field (or its
// end) are still written. Each value is rounded half away from zero to the
// field's decimals and right-aligned; a whole part of zero shows "0"; a
// value too wide for its field is written whole with "%" in front.
// "###.##" and 3.14159 give "  3.14"; 1000 gives "%1000.00".
std::string formatFields(std::string_view fieldTemplate, std::span<const float> values);

// n copies of c.
std::string repeatChar(int n, char c);

}  // namespace torva
