#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/NumberText.h"

namespace torva {
namespace {

TEST(FreeFormat, SignPositionSevenDigitsAndTrailingBlank) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {36.0f, " 36 "},
      {-2.5f, "-2.5 "},
      {0.25f, " .25 "},
      {1.0f / 3.0f, " .3333333 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {100.0f, " 100 "},
      {0.1f, " .1 "},
      {2.675f, " 2.675 "},
      {123.4567891f, " 123.4568 "},
      // Rounding on the shortest text: a half goes away from zero, also
      // where the single lies below it (0.12345675f is 0.1234567463...);
      // the next single below is not a half.
      {1234567.5f, " 1234568 "},
      {-1234567.5f, "-1234568 "},
      {1234567.25f, " 1234567 "},
      {0.12345675f, " .1234568 "},
      {0.12345674f, " .1234567 "},
      {-0.12345675f, "-.1234568 "},
      {-0.12345674f, "-.1234567 "},
      {9999999.0f, " 9999999 "},
      // The scaled form from 1e7 up and below 1e-7.
      {1e7f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {-12345678.0f, "-1.234568E+07 "},
      {std::numeric_limits<float>::max(), " 3.402824E+38 "},  // reads 3.4028235E+38
      {1e-7f, " .0000001 "},
      {0.000123456789f, " .0001234568 "},
      {9.9999995e-8f, " 9.999999E-08 "},
      {1.5e-8f, " 1.5E-08 "},
      {-1.5e-8f, "-1.5E-08 "},
      {1e-45f, " 1E-45 "},  // the least single reads back from "1e-45"
      {std::numeric_limits<float>::infinity(), " INF "},
      {-std::numeric_limits<float>::infinity(), "-INF "},
  };
  for (const Case& c : cases) EXPECT_EQ(freeFormat(c.value), c.text) << c.value;
}

TEST(FreeFormat, NumberTextDropsTheTrailingBlankAndIntegersMatch) {
  EXPECT_EQ(numberText(36.0f), " 36");
  EXPECT_EQ(numberText(-4.0f), "-4");
  EXPECT_EQ(numberText(0.25f), " .25");
  struct Case {
    std::int16_t value;
    const char* text;
  };
  const Case cases[] = {
      {12, " 12 "}, {-4, "-4 "}, {0, " 0 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const Case& c : cases) EXPECT_EQ(freeFormatInteger(c.value), c.text) << c.value;
}

TEST(FormatFields, OneValueInOneField) {
  struct Case {
    const char* tmpl;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {"###.##", 3.14159265f, "  3.14"},
      {"###.##", -8.5f, " -8.50"},
      {"###.##", 0.0f, "  0.00"},
      {"###.##", 0.5f, "  0.50"},
      {"###.##", -99.5f, "-99.50"},
      {"###.##", 999.995f, "%1000.00"},  // rounding makes it too wide
      {"###.##", 999.99493f, "999.99"},  // the single below 999.995f
      {"###.##", 1000.0f, "%1000.00"},
      {"###.##", -100.0f, "%-100.00"},  // the sign takes a position
      {"###.##", 123456.0f, "%123456.00"},
      {"#######.###", 0.125f, "      0.125"},
      {"#.##", 0.125f, "0.13"},   // an exact half, away from zero
      {"#.##", -0.125f, "-.13"},  // no room for the 0
      {"#.##", 2.675f, "2.68"},   // held as 2.67499995..., read as 2.675
      {"##", 2.5f, " 3"},
      {"##", -2.5f, "-3"},
      {"##", 2.4999998f, " 2"},
      {"##", 99.5f, "%100"},
      {".##", 0.5f, ".50"},
      {"##.", 12.7f, "13."},  // a point without digits is text
      {"(##)", 5.0f, "( 5)"},
      {"###.##", std::numeric_limits<float>::infinity(), "%INF"},
  };
  for (const Case& c : cases) {
    const float values[] = {c.value};
    EXPECT_EQ(formatFields(c.tmpl, values), c.text) << c.tmpl << " " << c.value;
  }
}

// Halves as an engineer reads them, in pairs: the single that reads back as
// the half rounds away from zero, the next single towards zero does not.
TEST(FormatFields, HalvesOfTheShortestTextRoundAwayFromZero) {
  struct Case {
    float half;
    const char* tmpl;
    const char* up;    // the half
    const char* down;  // the next single towards zero
  };
  const Case cases[] = {
      {14.415f, "###.##", " 14.42", " 14.41"},  // 0.4 Fy for Fy = 36.0375
      {-14.415f, "###.##", "-14.42", "-14.41"},
      {2.665f, "#.##", "2.67", "2.66"},
      {0.125f, "#.##", "0.13", "0.12"},  // exact in binary
      {-0.125f, "#.##", "-.13", "-.12"},
      {720.005f, "######.##", "   720.01", "   720.00"},
      {1.0005f, "####.###", "   1.001", "   1.000"},
      {0.5f, "##", " 1", " 0"},
      {-2.5f, "##", "-3", "-2"},
      {99.995f, "##.##", "%100.00", "99.99"},  // the half carries into a new digit
  };
  for (const Case& c : cases) {
    const float half[] = {c.half};
    const float below[] = {std::nextafter(c.half, 0.0f)};
    EXPECT_EQ(formatFields(c.tmpl, half), c.up) << c.half;
    EXPECT_EQ(formatFields(c.tmpl, below), c.down) << below[0];
  }
  const float fy = 36.0375f;
  const float allowed[] = {0.4f * fy};
  EXPECT_EQ(formatFields("###.##", allowed), " 14.42");
}

TEST(FixedText, PlainDecimalsRoundedAsTheFields) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {14.415f, 2, "14.42"},
      {-0.125f, 2, "-0.13"},
      {3.0f, 0, "3"},
      {2.5f, 0, "3"},
      {0.0f, 2, "0.00"},
      {-0.001f, 2, "-0.00"},
      {1e30f, 1, "1000000000000000000000000000000.0"},
      {1e-7f, 8, "0.00000010"},
      {std::numeric_limits<float>::infinity(), 2, "INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFields, TemplateIsReusedAndItsTextFinishedAfterTheLastValue) {
  struct Case {
    const char* tmpl;
    std::vector<float> values;
    std::string text;
  };
  const Case cases[] = {
      {"###.##  ", {1.0f, 22.5f}, "  1.00   22.50  "},
      {"###.## ", {3.0f}, "  3.00 "},
      {"X=##, ", {1.0f, 2.0f, 3.0f}, "X= 1, X= 2, X= 3, "},
      {"a ## b ## c", {1.0f}, "a  1 b "},
      {"a ## b ## c", {1.0f, 2.0f, 3.0f}, "a  1 b  2 ca  3 b "},
      {"Total ###", {}, "Total "},
      {"no fields", {1.0f}, "no fields"},
      {"###.## ###.## ###.## ###.### ####.## ###.## ######.## ####.##",
       {30.3f, 30.29f, 6.46f, 123.4567f, -12.345f, 14.4f, 720.005f, 12.0f},
       " 30.30  30.29   6.46 123.457  -12.35  14.40    720.01   12.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFields(c.tmpl, c.values), c.text) << c.tmpl;
}

TEST(FormatFields, ReportTemplateKeepsItsColumns) {
  // The printed report starts this list in column 19.
  const float values[] = {1, 2, 3, 4, 5, 6, 7, -8};
  const std::string line =
      std::string(18, ' ') +
      formatFields("###.## ###.## ###.## ###.### ####.## ###.## ######.## ####.##", values);
  ASSERT_EQ(line.size(), 79u);
  struct Field {
    int first;
    int last;
    const char* text;
  };
  const Field fields[] = {{19, 24, "  1.00"},    {26, 31, "  2.00"},  {33, 38, "  3.00"},
                          {40, 46, "  4.000"},   {48, 54, "   5.00"}, {56, 61, "  6.00"},
                          {63, 71, "     7.00"}, {73, 79, "  -8.00"}};
  for (const Field& f : fields) {
    EXPECT_EQ(line.substr(static_cast<std::size_t>(f.first) - 1,
                          static_cast<std::size_t>(f.last - f.first) + 1),
              f.text)
        << f.first;
    if (f.first > 19) {
      EXPECT_EQ(line[static_cast<std::size_t>(f.first) - 2], ' ') << f.first;
    }
  }
}

TEST(RepeatChar, CopiesOrNothing) {
  EXPECT_EQ(repeatChar(3, '*'), "***");
  EXPECT_EQ(repeatChar(0, '+'), "");
  EXPECT_EQ(repeatChar(-2, '+'), "");
}

}  // namespace
}  // namespace torva
