#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "analysis/LoadAnalysis.h"

namespace torva {
namespace {

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A load type that reduces to another for particular distances or moments:
// the same results, bit for bit where both evaluate the same arithmetic,
// else to a few units in the last place.
struct Reduction {
  const char* name = "";
  Problem general{};
  Problem simpler{};
  bool sameArithmetic = false;
};

// Awkward values, so that rounding differences would show.
const Reduction kReductions[] = {
    {"4 loaded over the whole span is 1",
     {.loadType = 4, .l = 237.5f, .w = 0.137f, .a = 0, .b = 237.5f, .c = 0},
     {.loadType = 1, .l = 237.5f, .w = 0.137f}},
    {"14 with the load at center is 13",
     {.loadType = 14, .l = 237.5f, .P = 7.3f, .a = 118.75f, .b = 118.75f},
     {.loadType = 13, .l = 237.5f, .P = 7.3f}},
    {"17 with the load at center is 16",
     {.loadType = 17, .l = 237.5f, .P = 7.3f, .a = 118.75f, .b = 118.75f},
     {.loadType = 16, .l = 237.5f, .P = 7.3f}},
    {"24 without overhang is 27",
     {.loadType = 24, .l = 237.5f, .w = 0.137f, .a = 0},
     {.loadType = 27, .l = 237.5f, .w = 0.137f}},
    {"28 is 8",
     {.loadType = 28, .l = 237.5f, .P = 7.3f, .a = 71.2f, .b = 166.3f},
     {.loadType = 8, .l = 237.5f, .P = 7.3f, .a = 71.2f, .b = 166.3f},
     true},
    {"31 with the load at center is 30",
     {.loadType = 31, .l = 237.5f, .P = 7.3f, .a = 118.75f, .b = 118.75f},
     {.loadType = 30, .l = 237.5f, .P = 7.3f}},
    {"32 without end moments is 1",
     {.loadType = 32, .l = 237.5f, .w = 0.137f},
     {.loadType = 1, .l = 237.5f, .w = 0.137f},
     true},
};

TEST(LoadTypeFormulas, ReductionsToSimplerLoadTypes) {
  for (const Reduction& item : kReductions) {
    SCOPED_TRACE(item.name);
    const MomentShear general = designMomentShear(item.general);
    const MomentShear simpler = designMomentShear(item.simpler);
    if (item.sameArithmetic) {
      EXPECT_EQ(bits(general.moment), bits(simpler.moment));
      EXPECT_EQ(bits(general.shear), bits(simpler.shear));
    } else {
      EXPECT_FLOAT_EQ(general.moment, simpler.moment);
      EXPECT_FLOAT_EQ(general.shear, simpler.shear);
    }
  }
}

// Signed values, compared strictly and in the order of the diagrams: no
// absolute value is taken, and on a tie the earlier candidate stands (seen
// in the sign of a zero).
struct SignedCase {
  const char* name = "";
  Problem in{};
  float moment = 0;
  float shear = 0;
};

const SignedCase kSignedCases[] = {
    // R1 = -2.5, R2 = 22.5; moments R2 b = 0 and R1 a = -750.
    {"10 load beyond the span", {.loadType = 10, .l = 240, .P = 10, .a = 300, .b = 0}, 0, 22.5f},
    // R1 = -20/3, R2 = -10/3: the less negative reaction.
    {"8 upward load",
     {.loadType = 8, .l = 240, .P = -10, .a = 80, .b = 160},
     -533.33333f,
     -3.3333333f},
    // M3 = 600 + 1000 beats M1 = -2000 and M2 = 0; R1 = -10/3, R2 = 40/3.
    {"33 negative end moment", {.loadType = 33, .l = 240, .P = 10, .M1 = -2000}, 1600, 13.333333f},
    // M3 = -0 ties with M1 = M2 = +0 and stays; R2 = -0 ties with R1 = +0.
    {"33 ties keep the first", {.loadType = 33, .l = 240, .P = -0.0f}, -0.0f, -0.0f},
    // R2 = +0 named first, R1 = -0.
    {"8 tie keeps R2", {.loadType = 8, .l = 240, .P = 10, .a = 0, .b = -0.0f}, -0.0f, 0.0f},
};

// A zero must carry the expected sign.
void expectSigned(float actual, float expected) {
  if (expected == 0) {
    EXPECT_EQ(bits(actual), bits(expected)) << actual;
  } else {
    EXPECT_FLOAT_EQ(actual, expected);
  }
}

TEST(LoadTypeFormulas, SignedValuesAndTies) {
  for (const SignedCase& item : kSignedCases) {
    SCOPED_TRACE(item.name);
    const MomentShear result = designMomentShear(item.in);
    expectSigned(result.moment, item.moment);
    expectSigned(result.shear, item.shear);
  }
}

}  // namespace
}  // namespace torva
