// The check value of a beam table: a CRC-32 (the IEEE 802.3 polynomial, as
// zip and PNG use it) over every byte the program reads of every record -
// the flag and the designation (bytes 0 to 13) and d to Sx (bytes 18 to 41)
// - from record 1 up to and including the terminating record. The table
// writer puts it into the terminating record's tail, bytes 46 to 79, which
// the classic layout never reads:
//   "TORVA CRC-32 " then 8 upper-case hex digits, then blanks.
// A table written elsewhere in the classic layout has no such tail and
// carries no check value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace torva {

inline constexpr int kCheckTailOffset = 46;
inline constexpr std::string_view kCheckMarker = "TORVA CRC-32 ";

// The CRC-32 of `bytes` ("123456789" gives CBF43926), worked out eight
// bytes at a step. Given the CRC-32 `crc` of the bytes before, the CRC-32
// of those bytes and `bytes` together: crc32(b, crc32(a)) is crc32 of a
// then b. Never fails.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The check value worked out record by record, in file order.
struct TableCheck {
  std::uint32_t state = 0xFFFFFFFFu;

  // Adds the bytes the program reads of one 80-byte record.
  void addRecord(const std::uint8_t* record);
  std::uint32_t value() const { return ~state; }
};

enum class CheckTail {
  None,     // no check value: the tail does not resemble one at all
  Present,  // a well-formed check value; `value` holds it
  Garbled,  // near enough the marker to be one, but damaged
};

// Reads the tail of one 80-byte record. A tail whose first 13 bytes differ
// from the marker in at most 16 bits is taken for a check value, so that a
// damaged marker is not mistaken for a classic table; it is Present when
// the marker is exact, 8 upper-case hex digits follow and the rest is
// blank, otherwise Garbled. Never fails.
CheckTail readCheckTail(const std::uint8_t* record, std::uint32_t& value);

// Writes the check value `value` into the tail of `record` (80 bytes).
void writeCheckTail(std::string& record, std::uint32_t value);

// "CBF43926": the 8 upper-case hex digits of a check value.
std::string checkValueText(std::uint32_t value);

}  // namespace torva
