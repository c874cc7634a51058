// The MBF single: the 4-byte Microsoft Binary Format real of the beam table.
//
// Bytes in file order b0 b1 b2 b3. b3 is the exponent E, biased by 128;
// E = 0 means zero whatever the other bytes hold. Bit 7 of b2 is the sign.
// The 24-bit mantissa has its top bit implied; the stored 23 bits m are bits
// 6..0 of b2, then b1, then b0. Value = (-1)^sign * (2^23 + m) * 2^(E - 152).
// 00 00 00 81 is 1.0, 00 00 80 81 is -1.0, 00 00 40 84 is 12.0,
// CD CC 4C 7F is 0.4.
#pragma once

#include <array>
#include <cstdint>

namespace torva {

using MbfBytes = std::array<std::uint8_t, 4>;

float decodeMbf(const MbfBytes& bytes);
float decodeMbf(const std::uint8_t* bytes);  // four bytes

// The MBF single of a finite float. Exact for every normal float whose
// exponent fits (all section properties do); zero gives 00 00 00 00.
MbfBytes encodeMbf(float value);

}  // namespace torva
