#include "console/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torva {

namespace {

constexpr int kSignificant = 7;
// Plain form for rounded magnitudes 1e-7 <= m < 1e7: decimal exponents
// -7 to 6 of the leading digit.
constexpr int kPlainLowest = -7;
constexpr int kPlainHighest = 6;

// Adds one unit in the last place of a digit string; true when it carried
// out of the first digit (the string is then all zeros).
bool incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// The shortest decimal text that reads back as `magnitude` (not negative,
// finite): its significant digits and the decimal exponent of the first
// ("0" and 0 for zero). All rounding starts from these digits, so that a
// value is rounded as the decimal an engineer reads, not as its binary
// approximation (14.415f, held as 14.41499996..., reads 14.415).
void shortestDigits(float magnitude, std::string& digits, int& exponent) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = written.find('e');
  digits.assign(1, written[0]);
  if (e > 1) digits.append(written.substr(2, e - 2));
  exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
}

// `magnitude` rounded half away from zero to seven significant digits:
// the digits and the decimal exponent of the first one.
void significantDigits(float magnitude, std::string& digits, int& exponent) {
  shortestDigits(magnitude, digits, exponent);
  digits.resize(kSignificant + 1, '0');
  const bool up = digits[kSignificant] >= '5';
  digits.resize(kSignificant);
  if (up && incrementDigits(digits)) {
    digits = "1" + digits.substr(0, kSignificant - 1);
    ++exponent;
  }
}

// `magnitude` rounded half away from zero to `decimals` places: its whole
// part (no leading zeros, "0" when zero) and its fraction digits.
void fixedDigits(float magnitude, int decimals, std::string& whole, std::string& fraction) {
  std::string digits;
  int exponent = 0;
  shortestDigits(magnitude, digits, exponent);
  // The digit of the place 10^power.
  auto digitAt = [&](int power) {
    const long index = static_cast<long>(exponent) - power;
    return index >= 0 && index < static_cast<long>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
  };
  whole.clear();
  for (int power = exponent > 0 ? exponent : 0; power >= 0; --power) whole += digitAt(power);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  fraction.clear();
  for (int power = -1; power >= -decimals; --power) fraction += digitAt(power);
  if (digitAt(-decimals - 1) >= '5' && incrementDigits(fraction) && incrementDigits(whole)) {
    whole.insert(whole.begin(), '1');
  }
}

std::string nonFiniteText(float value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// One "#" field of a template: its place and its positions.
struct Field {
  std::size_t start = std::string_view::npos;
  std::size_t end = 0;
  int before = 0;  // positions before the point
  int after = 0;   // positions after it
  bool point = false;
};

// The first field at or after `from`; start is npos when there is none. A
// field is a run of "#" with at most one "." among them; a "." that no "#"
// follows is an ordinary character.
Field findField(std::string_view tmpl, std::size_t from) {
  Field field;
  auto pointStartsDigits = [&](std::size_t i) {
    return tmpl[i] == '.' && i + 1 < tmpl.size() && tmpl[i + 1] == '#';
  };
  for (std::size_t i = from; i < tmpl.size(); ++i) {
    if (tmpl[i] != '#' && !pointStartsDigits(i)) continue;
    field.start = i;
    std::size_t j = i;
    while (j < tmpl.size()) {
      if (tmpl[j] == '#') {
        ++(field.point ? field.after : field.before);
      } else if (!field.point && pointStartsDigits(j)) {
        field.point = true;
      } else {
        break;
      }
      ++j;
    }
    field.end = j;
    return field;
  }
  return field;
}

std::string fieldText(const Field& field, float value) {
  if (!std::isfinite(value)) return "%" + nonFiniteText(value);
  const bool negative = value < 0.0f;
  std::string whole;
  std::string fraction;
  fixedDigits(std::fabs(value), field.after, whole, fraction);
  std::string body = whole;
  if (field.point) body += "." + fraction;
  if (negative) body.insert(body.begin(), '-');
  const int width = static_cast<int>(body.size()) - (field.point ? field.after + 1 : 0);
  if (width <= field.before)
    return std::string(static_cast<std::size_t>(field.before - width), ' ') + body;
  // A field with no room for the "0" of a value below one shows ".50".
  if (whole == "0" && field.point && width - 1 <= field.before) {
    body.erase(body.size() - static_cast<std::size_t>(field.after) - 2, 1);
    return std::string(static_cast<std::size_t>(field.before - width + 1), ' ') + body;
  }
  return "%" + body;
}

}  // namespace

std::string numberText(float value) {
  if (!std::isfinite(value)) {
    const std::string text = nonFiniteText(value);
    return text[0] == '-' ? text : " " + text;
  }
  if (value == 0.0f) return " 0";
  std::string digits;
  int exponent = 0;
  significantDigits(std::fabs(value), digits, exponent);
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text(1, value < 0.0f ? '-' : ' ');
  if (exponent < kPlainLowest || exponent > kPlainHighest) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int scale = std::abs(exponent);
    return text + (exponent < 0 ? "E-" : "E+") + (scale < 10 ? "0" : "") + std::to_string(scale);
  }
  if (exponent < 0) {
    return text + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= wholeDigits)
    return text + digits + std::string(wholeDigits - digits.size(), '0');
  return text + digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

std::string freeFormat(float value) { return numberText(value) + " "; }

std::string freeFormatInteger(std::int16_t value) {
  const int v = value;
  return (v < 0 ? "-" : " ") + std::to_string(std::abs(v)) + " ";
}

std::string formatFields(std::string_view fieldTemplate, std::span<const float> values) {
  std::string out;
  Field field = findField(fieldTemplate, 0);
  if (field.start == std::string_view::npos) return std::string(fieldTemplate);
  std::size_t at = 0;  // the next template character to write
  for (const float value : values) {
    field = findField(fieldTemplate, at);
    if (field.start == std::string_view::npos) {
      out.append(fieldTemplate.substr(at));
      at = 0;
      field = findField(fieldTemplate, 0);
    }
    out.append(fieldTemplate.substr(at, field.start - at));
    out += fieldText(field, value);
    at = field.end;
  }
  field = findField(fieldTemplate, at);
  out.append(fieldTemplate.substr(
      at, field.start == std::string_view::npos ? std::string_view::npos : field.start - at));
  return out;
}

std::string fixedText(float value, int decimals) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  std::string whole;
  std::string fraction;
  fixedDigits(std::fabs(value), decimals < 0 ? 0 : decimals, whole, fraction);
  return (value < 0.0f ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string repeatChar(int n, char c) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string();
}

}  // namespace torva
