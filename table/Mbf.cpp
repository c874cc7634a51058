#include "table/Mbf.h"

#include <cmath>

namespace torva {

float decodeMbf(const MbfBytes& bytes) { return decodeMbf(bytes.data()); }

float decodeMbf(const std::uint8_t* bytes) {
  const int exponent = bytes[3];
  if (exponent == 0) return 0.0f;
  const bool negative = (bytes[2] & 0x80) != 0;
  const std::uint32_t mantissa = 0x800000u | (std::uint32_t{bytes[2] & 0x7fu} << 16) |
                                 (std::uint32_t{bytes[1]} << 8) | bytes[0];
  // 24 bits fit a float exactly; the scaling is exact unless the result is
  // subnormal, where ldexp rounds once.
  const float magnitude = std::ldexp(static_cast<float>(mantissa), exponent - 152);
  return negative ? -magnitude : magnitude;
}

MbfBytes encodeMbf(float value) {
  if (std::isnan(value) || value == 0.0f) return {0, 0, 0, 0};
  const bool negative = std::signbit(value);
  int binaryExponent = 0;  // |value| = fraction * 2^binaryExponent, fraction in [0.5, 1)
  const float fraction = std::frexp(std::fabs(value), &binaryExponent);
  int exponent = binaryExponent + 128;
  std::uint32_t mantissa = 0;
  if (std::isinf(value) || exponent > 255) {
    exponent = 255;
    mantissa = 0xffffffu;
  } else if (exponent < 1) {
    return {0, 0, 0, 0};
  } else {
    // A float has at most 24 significant bits, so this product is a whole number.
    mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  }
  const auto b2 = static_cast<std::uint8_t>(((mantissa >> 16) & 0x7fu) | (negative ? 0x80u : 0u));
  return {static_cast<std::uint8_t>(mantissa & 0xffu),
          static_cast<std::uint8_t>((mantissa >> 8) & 0xffu), b2,
          static_cast<std::uint8_t>(exponent)};
}

}  // namespace torva
