// Values as the reactions block and the drawing write them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/DiagramUnits.h"

namespace torva {
namespace {

TEST(DiagramUnits, FixedTextRoundsHalvesAwayFromZeroAndStaysWithinTwelve) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {720, 2, "720.00"},
      {0.125, 2, "0.13"},  // an exact half goes up, not to the even digit
      {-0.125, 2, "-0.13"},
      {2.675, 2, "2.68"},  // held as 2.67499999..., shown as typed
      {0.0004999, 3, "0.000"},
      {-0.004, 2, "0.00"},  // rounds to zero: no minus sign
      {-0.0, 2, "0.00"},
      {2.5, 0, "3"},
      {999999999.994, 2, "999999999.99"},  // twelve characters: still fixed
      {9999999999.5, 2, "1.0000e+10"},     // thirteen would be too wide
      {-123456789.5, 2, "-1.2346e+08"},
      {1e300, 2, "1.0000e+300"},
      {inf, 2, "inf"},
      {-inf, 2, "-inf"},
      {std::nan(""), 2, "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
    EXPECT_LE(fixedText(c.value, c.decimals).size(), 12u) << c.value;
  }
}

TEST(DiagramUnits, EnglishAsHeldSiConverted) {
  const DiagramUnits english = diagramUnits(false);
  const DiagramUnits si = diagramUnits(true);
  struct Case {
    const Measure& measure;
    double internal;
    const char* text;
  } cases[] = {
      {english.length, 240, "240.00 in."},       {si.length, 240, "6.096 m"},
      {english.force, 12, "12.00 Kips"},         {si.force, 12, "53.38 kN"},
      {english.moment, 720, "720.00 K-in."},     {si.moment, 720, "81.36 kN-m"},
      {english.deflection, 0.4784, "0.478 in."}, {si.deflection, 0.4784, "12.151 mm"},
      {english.load, 0.1, "0.1000 K/in."},       {si.load, 0.1, "17.51 kN/m"},
      {english.force, -1.5, "-1.50 Kips"},
  };
  for (const Case& c : cases) EXPECT_EQ(measureText(c.measure, c.internal, true), c.text);
  EXPECT_EQ(measureText(si.force, 12), "53.38");
}

}  // namespace
}  // namespace torva
