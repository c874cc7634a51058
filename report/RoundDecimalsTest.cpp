#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/RoundDecimals.h"

namespace torva {
namespace {

// Halves of the shortest text go away from zero, in pairs with the single
// next towards zero; the result is the single nearest the rounded decimal.
TEST(RoundDecimals, HalvesOfTheShortestTextGoAwayFromZero) {
  struct Case {
    float value;
    int decimals;
    float expected;
  };
  const float below14415 = std::nextafter(14.415f, 0.0f);
  const Case cases[] = {
      {38.547f, 2, 38.55f},      {50.004f, 2, 50.0f},     {0.125f, 2, 0.13f},
      {0.12499f, 2, 0.12f},      {-0.125f, 2, -0.13f},    {-0.12499f, 2, -0.12f},
      {14.415f, 2, 14.42f},      {below14415, 2, 14.41f}, {-14.415f, 2, -14.42f},
      {2.0625f, 3, 2.063f},      {2.0624f, 3, 2.062f},    {6.0000027f, 3, 6.0f},
      {0.0f, 2, 0.0f},           {-3.0f, 3, -3.0f},       {9.995117f, 2, 10.0f},
      {2.5f, 0, 3.0f},           {-2.5f, 0, -3.0f},       {1e30f, 2, 1e30f},
      {123456.7f, 6, 123456.7f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundDecimals(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
  EXPECT_EQ(roundDecimals(std::numeric_limits<float>::infinity(), 2),
            std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(roundDecimals(std::numeric_limits<float>::quiet_NaN(), 2)));
}

}  // namespace
}  // namespace torva
