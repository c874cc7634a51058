// Number texts of the screen and the printer. All rounding works on the
// shortest decimal text that reads back as the same single (the value as
// an engineer reads it), halves away from zero: 0.125 to two places is
// 0.13, -0.125 is -0.13, and 2.675f (held as 2.67499995...) is 2.68.
//
// Free format: a sign position (blank, or "-"), the value rounded to seven
// significant digits with trailing zeros and a bare point dropped and no
// zero before the point (.5), then one trailing blank. The plain form holds
// rounded magnitudes from 1e-7 up to below 1e7; others use the scaled form
// of the same seven digits, trailing zeros dropped, and a signed exponent
// of at least two digits: "1.234568E+07", "1E+07", "1.5E-08". Zero is
// " 0 "; an infinity " INF " or "-INF ", not a number " NAN ".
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

// A formatted field list: the template's "#" fields (a run of "#" with at
// most one "." among them; a "." with no "#" after it is plain text) take
// the values in order, the template starting again when its fields are
// used up; after the last value its characters up to the next field (or
// its end) are still written. Every other character is written unchanged.
// Each value is rounded to the field's decimals and right-aligned; a
// negative value shows "-" (also when it rounds to zero) in one of the
// positions before the point; a whole part of zero shows "0" before the
// point unless only its leaving out makes the value fit (".50", "-.13").
// A value too wide for its field is written whole with "%" in front, the
// text then being that much longer; an infinity is "%INF" or "%-INF".
// A template without a field is written once as it stands.
// "###.##" and 3.14159 give "  3.14"; 1000 gives "%1000.00".
std::string formatFields(std::string_view fieldTemplate, std::span<const float> values);

// `value` rounded to `decimals` places (0 or more) as above, as a plain
// decimal text: "14.42", "-0.13", "3". An infinity is "INF" or "-INF", not
// a number "NAN".
std::string fixedText(float value, int decimals);

// n copies of c.
std::string repeatChar(int n, char c);

}  // namespace torva
