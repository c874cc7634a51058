/*
 * Reads a schedule cell as a number with an optional unit and converts it to the column's bare
 * unit. The text is split at the first letter that is not part of an exponent; the left part is
 * parsed as a number and the right part is looked up among the units of the column's kind.
 * Conversion goes through one common metric base per kind, so a unit needs a single factor rather
 * than one for each pair. A number with no unit skips the lookup and the conversion altogether.
 */
#include "schedule/MeasuredCell.h"

#include <array>
#include <cmath>

#include "console/Console.h"

namespace torva {

namespace {

struct Unit {
  std::string_view name;
  Measure measure;
  // Units of one kind must share a base, because a conversion divides one factor by another.
  double factor;  // into m, kN, kN/m, kN-m or MPa
};

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kKilonewtonsPerKip = 4.4482216152605;
constexpr double kKilonewtonsPerPound = kKilonewtonsPerKip / 1000;
// Kip over square metres gives kN/m2, and the last division by 1000 makes it MPa: 1 ksi is about
// 6.895 MPa.
constexpr double kMegapascalsPerKsi = kKilonewtonsPerKip / (kMetresPerInch * kMetresPerInch) / 1000;

// Names are matched without regard to case and the first match is taken, so within a kind no two
// entries may differ only in case. An alternative spelling is an entry of its own with the same
// factor.
constexpr std::array kUnits = {
    Unit{"in", Measure::Length, kMetresPerInch},
    Unit{"ft", Measure::Length, kMetresPerFoot},
    Unit{"mm", Measure::Length, 0.001},
    Unit{"cm", Measure::Length, 0.01},
    Unit{"m", Measure::Length, 1},
    Unit{"lb", Measure::Force, kKilonewtonsPerPound},
    Unit{"lbs", Measure::Force, kKilonewtonsPerPound},
    Unit{"kip", Measure::Force, kKilonewtonsPerKip},
    Unit{"kips", Measure::Force, kKilonewtonsPerKip},
    Unit{"k", Measure::Force, kKilonewtonsPerKip},
    Unit{"N", Measure::Force, 0.001},
    Unit{"kN", Measure::Force, 1},
    Unit{"lb/ft", Measure::LoadPerLength, kKilonewtonsPerPound / kMetresPerFoot},
    Unit{"plf", Measure::LoadPerLength, kKilonewtonsPerPound / kMetresPerFoot},
    Unit{"lb/in", Measure::LoadPerLength, kKilonewtonsPerPound / kMetresPerInch},
    Unit{"kip/ft", Measure::LoadPerLength, kKilonewtonsPerKip / kMetresPerFoot},
    Unit{"kips/ft", Measure::LoadPerLength, kKilonewtonsPerKip / kMetresPerFoot},
    Unit{"klf", Measure::LoadPerLength, kKilonewtonsPerKip / kMetresPerFoot},
    Unit{"kip/in", Measure::LoadPerLength, kKilonewtonsPerKip / kMetresPerInch},
    Unit{"kips/in", Measure::LoadPerLength, kKilonewtonsPerKip / kMetresPerInch},
    Unit{"N/m", Measure::LoadPerLength, 0.001},
    Unit{"N/mm", Measure::LoadPerLength, 1},
    Unit{"kN/m", Measure::LoadPerLength, 1},
    Unit{"lb-in", Measure::Moment, kKilonewtonsPerPound* kMetresPerInch},
    Unit{"lb-ft", Measure::Moment, kKilonewtonsPerPound* kMetresPerFoot},
    Unit{"kip-in", Measure::Moment, kKilonewtonsPerKip* kMetresPerInch},
    Unit{"kips-in", Measure::Moment, kKilonewtonsPerKip* kMetresPerInch},
    Unit{"k-in", Measure::Moment, kKilonewtonsPerKip* kMetresPerInch},
    Unit{"kip-ft", Measure::Moment, kKilonewtonsPerKip* kMetresPerFoot},
    Unit{"kips-ft", Measure::Moment, kKilonewtonsPerKip* kMetresPerFoot},
    Unit{"k-ft", Measure::Moment, kKilonewtonsPerKip* kMetresPerFoot},
    Unit{"N-mm", Measure::Moment, 1e-6},
    Unit{"N-m", Measure::Moment, 0.001},
    Unit{"kN-m", Measure::Moment, 1},
    Unit{"kNm", Measure::Moment, 1},
    Unit{"psi", Measure::Stress, kMegapascalsPerKsi / 1000},
    Unit{"ksi", Measure::Stress, kMegapascalsPerKsi},
    Unit{"kPa", Measure::Stress, 0.001},
    Unit{"MPa", Measure::Stress, 1},
    Unit{"N/mm2", Measure::Stress, 1},
};

// Changes only the letters A to Z, so the result does not depend on the locale.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (lowerCase(x[i]) != lowerCase(y[i])) return false;
  }
  return true;
}

// The unit named, of the kind asked; null for none.
const Unit* unitNamed(std::string_view name, Measure measure) {
  for (const Unit& unit : kUnits) {
    // The kind is tested as well as the name, so "8 kip" in a length column finds nothing.
    if (unit.measure == measure && sameIgnoringCase(unit.name, name)) return &unit;
  }
  return nullptr;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the unit begins: at the first letter that is not the exponent of
// the number ("1e3"); the size of the text when there is none.
std::size_t unitStart(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isLetter(text[i])) continue;
    // An e counts as an exponent only between a digit or point and a digit, with a sign allowed
    // before the latter. In "1e3 ft" the e is skipped and the unit starts at the f; in "2e" the e
    // itself starts the unit. The length tests come first so that no character past the end is
    // read.
    const bool exponent = (text[i] == 'e' || text[i] == 'E') && i > 0 &&
                          (isDigit(text[i - 1]) || text[i - 1] == '.') && i + 1 < text.size() &&
                          (isDigit(text[i + 1]) || ((text[i + 1] == '+' || text[i + 1] == '-') &&
                                                    i + 2 < text.size() && isDigit(text[i + 2])));
    if (!exponent) return i;
  }
  return text.size();
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text has no first character to keep; once one is found, the search for the last one must
  // succeed as well.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view measureName(Measure measure) {
  switch (measure) {
    case Measure::Length:
      return "length";
    case Measure::Force:
      return "force";
    case Measure::LoadPerLength:
      return "load per length";
    case Measure::Moment:
      return "moment";
    case Measure::Stress:
      return "stress";
  }
  return "";
}

// Leaves out alternative spellings such as plf or kips. Nothing ties these lists to the unit
// table, so a unit added there must be added here by hand.
std::string_view measureUnits(Measure measure) {
  switch (measure) {
    case Measure::Length:
      return "in, ft, mm, cm, m";
    case Measure::Force:
      return "lb, kip, N, kN";
    case Measure::LoadPerLength:
      return "lb/ft, lb/in, kip/ft, kip/in, N/m, N/mm, kN/m";
    case Measure::Moment:
      return "lb-in, lb-ft, kip-in, kip-ft, N-mm, N-m, kN-m";
    case Measure::Stress:
      return "psi, ksi, kPa, MPa";
  }
  return "";
}

MeasuredCell readMeasuredCell(std::string_view text, Measure measure, std::string_view bare,
                              bool decimalComma) {
  MeasuredCell cell;
  const std::size_t at = unitStart(text);
  // A copy, because the decimal comma is replaced in place and the cell's text is only a view.
  std::string number(trimmed(text.substr(0, at)));
  if (decimalComma) {
    for (char& c : number) {
      // Every comma is replaced, so "0,1" becomes "0.1" and "1,234" is read as 1.234, not as a
      // thousand.
      if (c == ',') c = '.';
    }
  }
  float typed = 0;
  // Leaves before the unit is stored, so a cell without a number reports an empty unit.
  if (!parseReal(number, typed)) return cell;
  cell.unit = std::string(trimmed(text.substr(at)));
  if (cell.unit.empty()) {
    cell.reading = CellReading::Read;
    cell.value = typed;
    return cell;
  }
  const Unit* unit = unitNamed(cell.unit, measure);
  const Unit* into = unitNamed(bare, measure);
  // A bare unit that is not in the table for this kind ends here too, although the unit reported
  // is the one the cell named.
  if (unit == nullptr || into == nullptr) {
    cell.reading = CellReading::UnknownUnit;
    return cell;
  }
  // In the bare unit itself, exactly as a bare number.
  const double value = unit == into ? static_cast<double>(typed)
                                    : static_cast<double>(typed) * unit->factor / into->factor;
  // Rounded to single only once, after the conversion in double: 8 ft into inches is 8 x 0.3048 /
  // 0.0254 = 96.
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) return cell;  // NotANumber: too large to hold
  cell.reading = CellReading::Read;
  // Negative zero compares equal to zero, so this turns it into a plain zero.
  cell.value = single == 0.0f ? 0.0f : single;
  return cell;
}

}  // namespace torva
