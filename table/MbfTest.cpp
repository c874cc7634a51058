#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "table/Mbf.h"

namespace torva {
namespace {

struct MbfCase {
  MbfBytes bytes;
  float value;
};

// Codes whose value is exact and which encode back to the same bytes.
const MbfCase kExact[] = {
    {{0x00, 0x00, 0x00, 0x81}, 1.0f},
    {{0x00, 0x00, 0x80, 0x81}, -1.0f},
    {{0x00, 0x00, 0x40, 0x84}, 12.0f},
    {{0xCD, 0xCC, 0x4C, 0x7F}, 0.4f},
    {{0x00, 0x00, 0x00, 0x00}, 0.0f},
    {{0x00, 0x00, 0xC8, 0x84}, -12.5f},  // a negative Sx
    {{0x00, 0x00, 0x00, 0x80}, 0.5f},
    {{0xFF, 0xFF, 0x7F, 0x80}, std::nextafter(1.0f, 0.0f)},  // every mantissa bit set
    {{0x00, 0x00, 0x00, 0x03}, std::ldexp(1.0f, -126)},      // smallest normal float
    {{0x00, 0x00, 0x00, 0x02}, std::ldexp(1.0f, -127)},      // subnormal, still exact
    {{0x00, 0x00, 0x00, 0x01}, std::ldexp(1.0f, -128)},      // smallest MBF
    {{0xFF, 0xFF, 0x7F, 0xFF}, 0x1.fffffep126f},             // largest MBF, 2^127 - 2^103
};

TEST(Mbf, DecodesAndEncodesExactCodes) {
  for (const MbfCase& c : kExact) {
    EXPECT_EQ(decodeMbf(c.bytes), c.value) << c.value;
    EXPECT_EQ(encodeMbf(c.value), c.bytes) << c.value;
  }
}

TEST(Mbf, OnlyTheExponentByteMakesZero) {
  const MbfBytes zeros[] = {{0x12, 0x34, 0x56, 0x00}, {0xFF, 0xFF, 0xFF, 0x00}, {0, 0, 0x80, 0}};
  for (const MbfBytes& bytes : zeros) EXPECT_EQ(decodeMbf(bytes), 0.0f);
  // The same mantissa with exponent 1 is a (tiny) number, not zero.
  EXPECT_GT(decodeMbf(MbfBytes{0x12, 0x34, 0x56, 0x01}), 0.0f);
}

TEST(Mbf, DecodesFromBytesInPlace) {
  const std::uint8_t record[] = {0xAA, 0x00, 0x00, 0x40, 0x84, 0xBB};
  EXPECT_EQ(decodeMbf(record + 1), 12.0f);
}

TEST(Mbf, EncodeOutsideTheRangeSaturatesOrGivesZero) {
  const float huge = std::numeric_limits<float>::max();
  EXPECT_EQ(encodeMbf(huge), (MbfBytes{0xFF, 0xFF, 0x7F, 0xFF}));
  EXPECT_EQ(encodeMbf(-huge), (MbfBytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(encodeMbf(std::numeric_limits<float>::infinity()), (MbfBytes{0xFF, 0xFF, 0x7F, 0xFF}));
  EXPECT_EQ(encodeMbf(std::ldexp(1.0f, -129)), (MbfBytes{0, 0, 0, 0}));
  EXPECT_EQ(encodeMbf(-0.0f), (MbfBytes{0, 0, 0, 0}));
  EXPECT_EQ(encodeMbf(std::numeric_limits<float>::quiet_NaN()), (MbfBytes{0, 0, 0, 0}));
}

// Every exponent of the normal floats that MBF can hold, with mantissas that
// set each stored bit somewhere, both signs: decode(encode(v)) is v exactly
// and agrees with the IEEE layout (same fraction bits, exponent + 2).
TEST(Mbf, RoundTripsNormalFloatsBitForBit) {
  const std::uint32_t fractions[] = {0x000000, 0x000001, 0x400000, 0x7FFFFF,
                                     0x2AAAAA, 0x555555, 0x123456};
  for (std::uint32_t exponentField = 1; exponentField <= 253; ++exponentField) {
    for (std::uint32_t fraction : fractions) {
      for (std::uint32_t sign : {0u, 1u}) {
        const std::uint32_t bits = (sign << 31) | (exponentField << 23) | fraction;
        const float value = std::bit_cast<float>(bits);
        const MbfBytes bytes = encodeMbf(value);
        ASSERT_EQ(bytes[3], exponentField + 2) << std::hex << bits;
        ASSERT_EQ(bytes[2], ((fraction >> 16) & 0x7F) | (sign << 7)) << std::hex << bits;
        ASSERT_EQ(bytes[1], (fraction >> 8) & 0xFF) << std::hex << bits;
        ASSERT_EQ(bytes[0], fraction & 0xFF) << std::hex << bits;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(decodeMbf(bytes)), bits) << std::hex << bits;
      }
    }
  }
}

}  // namespace
}  // namespace torva
