#include <gtest/gtest.h>

#include "report/RoundDecimals.h"

namespace torva {
namespace {

// INT(value * 10^k + 0.5) / 10^k: halves go up, towards plus infinity.
TEST(RoundDecimals, HalvesRoundUpAlsoBelowZero) {
  struct Case {
    float value;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      {38.547f, 2, 38.55f},  {50.004f, 2, 50.0f},  {0.125f, 2, 0.13f},   {0.12499f, 2, 0.12f},
      {-0.125f, 2, -0.12f},  {-0.126f, 2, -0.13f}, {2.0625f, 3, 2.063f}, {2.0624f, 3, 2.062f},
      {6.0000027f, 3, 6.0f}, {0.0f, 2, 0.0f},      {-3.0f, 3, -3.0f},    {9.995117f, 2, 10.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundDecimals(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
}

}  // namespace
}  // namespace torva
