// A cell with its unit: converted into the column's bare unit by the
// factors of the definitions (1 ft = 12 in, 1 in = 25.4 mm, 1 kip =
// 4.4482216152605 kN), a bare number read as it always was, and the cells
// that are not a number of the column's kind.
#include <gtest/gtest.h>

#include "schedule/MeasuredCell.h"

namespace torva {
namespace {

// Each case is read in the bare unit its column would have: a bare number is taken as it stands,
// and one with a unit is converted. With bare in, "8 ft" gives 8 x 12 = 96, and with bare ft, "96
// in" gives 96 / 12 = 8. The space before the unit may be missing and its letters may be in either
// case, as "96in" and "8 FT" show.
TEST(MeasuredCell, AUnitIsConvertedIntoTheBareUnit) {
  const struct {
    const char* text;
    Measure measure;
    const char* bare;
    float value;
  } cases[] = {
      {"240", Measure::Length, "in", 240.0f},
      {"0.1", Measure::LoadPerLength, "kips/in", 0.1f},
      {"-0", Measure::Force, "kips", 0.0f},
      {"1e3", Measure::Length, "m", 1000.0f},
      {"96 in", Measure::Length, "in", 96.0f},
      {"96in", Measure::Length, "in", 96.0f},
      {"8 ft", Measure::Length, "in", 96.0f},
      {"8 FT", Measure::Length, "ft", 8.0f},
      {"96 in", Measure::Length, "ft", 8.0f},
      {"2.4 m", Measure::Length, "in", 94.48819f},  // 2.4 / 0.0254
      {"2400 mm", Measure::Length, "m", 2.4f},
      {"1e3 mm", Measure::Length, "m", 1.0f},
      {"8 ft", Measure::Length, "m", 2.4384f},
      {"18 in", Measure::Length, "mm", 457.2f},
      {"1.2 kip/ft", Measure::LoadPerLength, "kips/in", 0.1f},
      {"0.1 KIP/IN", Measure::LoadPerLength, "kips/in", 0.1f},
      {"25 kN/m", Measure::LoadPerLength, "kips/in", 0.14275368f},  // 25 / 175.126835
      {"1200 plf", Measure::LoadPerLength, "kips/in", 0.1f},
      {"10 kips", Measure::Force, "kN", 44.482216f},
      {"10000 lb", Measure::Force, "kips", 10.0f},
      {"300 kip-in", Measure::Moment, "kN-m", 33.895449f},  // 300 x 4.4482216 x 0.0254
      {"25 kip-ft", Measure::Moment, "kip-in", 300.0f},
      {"50 ksi", Measure::Stress, "MPa", 344.73786f},
      {"345 MPa", Measure::Stress, "ksi", 50.038020f},
      {"36000 psi", Measure::Stress, "ksi", 36.0f},
  };
  for (const auto& c : cases) {
    const MeasuredCell cell = readMeasuredCell(c.text, c.measure, c.bare);
    // A cell that was not read has no value worth comparing, so the first such case ends the test
    // and the cases after it are not tried.
    ASSERT_EQ(cell.reading, CellReading::Read) << c.text;
    // The comparison allows a few units in the last place for the rounding of the factors, and it
    // takes -0 and 0 as equal, which the "-0" case may need.
    EXPECT_FLOAT_EQ(cell.value, c.value) << c.text << " in " << c.bare;
  }
  // In its bare unit a cell is the bare number, bit for bit.
  EXPECT_EQ(readMeasuredCell("236.2206 in", Measure::Length, "in").value, 236.2206f);
  // Compared exactly, because going through a factor and back could move the last bit and the cell
  // would then differ from a plain 0.1.
  EXPECT_EQ(readMeasuredCell("0.1 kips/in", Measure::LoadPerLength, "kips/in").value, 0.1f);
}

// A unit of another kind counts as unknown for the column, so kips is refused for a length. The
// unit reported is all the text after the number: "8 ft 3 in" gives "ft 3 in", not a sum of the
// two.
TEST(MeasuredCell, WhatIsNotANumberOfTheColumnsKind) {
  const struct {
    const char* text;
    Measure measure;
    CellReading reading;
    const char* unit;
  } cases[] = {
      {"abc", Measure::Length, CellReading::NotANumber, ""},
      {"", Measure::Length, CellReading::NotANumber, ""},
      {"ft", Measure::Length, CellReading::NotANumber, ""},
      {"8 yd", Measure::Length, CellReading::UnknownUnit, "yd"},
      {"10 kips", Measure::Length, CellReading::UnknownUnit, "kips"},
      {"8 ft 3 in", Measure::Length, CellReading::UnknownUnit, "ft 3 in"},
      {"36 MPa", Measure::LoadPerLength, CellReading::UnknownUnit, "MPa"},
      {"1e38 m", Measure::Length, CellReading::NotANumber, ""},  // past single precision in in
  };
  for (const auto& c : cases) {
    const MeasuredCell cell = readMeasuredCell(c.text, c.measure, "in");
    EXPECT_EQ(cell.reading, c.reading) << c.text;
    // The empty unit of the other cases only fills the table and is not compared.
    if (c.reading == CellReading::UnknownUnit) {
      EXPECT_EQ(cell.unit, c.unit) << c.text;
    }
  }
}

// The last argument turns the decimal comma on. Without it "0,1" is refused outright, rather than
// read as 0 or as 1.
TEST(MeasuredCell, ADecimalCommaWhereTheFileHasOne) {
  EXPECT_FLOAT_EQ(readMeasuredCell("0,1", Measure::LoadPerLength, "kips/in", true).value, 0.1f);
  EXPECT_FLOAT_EQ(readMeasuredCell("2,4 m", Measure::Length, "in", true).value, 94.48819f);
  EXPECT_EQ(readMeasuredCell("0,1", Measure::LoadPerLength, "kips/in").reading,
            CellReading::NotANumber);
}

}  // namespace
}  // namespace torva
