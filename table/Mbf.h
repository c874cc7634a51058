// The MBF single: the 4-byte Microsoft Binary Format real of the beam table.
//
// Bytes in file order b0 b1 b2 b3. b3 is the exponent E, biased by 128;
// E = 0 means zero whatever the other bytes hold. Bit 7 of b2 is the sign.
// The 24-bit mantissa has its top bit implied; the stored 23 bits m are bits
// 6..0 of b2, then b1, then b0. Value = (-1)^sign * (2^23 + m) * 2^(E - 152).
// 00 00 00 81 is 1.0, 00 00 80 81 is -1.0, 00 00 40 84 is 12.0,
// CD CC 4C 7F is 0.4. There are no infinities and no not-a-number codes.
#pragma once

#include <array>
#include <cstdint>

namespace torva {

using MbfBytes = std::array<std::uint8_t, 4>;

// The value of four MBF bytes. Never fails: every byte pattern is a number.
// E = 1 and 2 fall below the normal floats and are rounded to the nearest
// subnormal; every other code is exact.
float decodeMbf(const MbfBytes& bytes);
float decodeMbf(const std::uint8_t* bytes);  // four bytes

// The MBF single of a finite float; the inverse of decodeMbf, exact for
// every float from 2^-129 up to just below 2^127 in magnitude (all section
// properties). Zero and smaller magnitudes give 00 00 00 00; larger ones and
// infinities the largest MBF of their sign; not-a-number gives zero.
MbfBytes encodeMbf(float value);

}  // namespace torva
