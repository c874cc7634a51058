/*
 * Computes the table's CRC-32 and converts it to and from the text in the terminating record's
 * tail. The one-shot crc32 and the record-by-record TableCheck share update, which works on the
 * uninverted running state; inversion happens only at their edges. readCheckTail accepts exactly
 * the form writeCheckTail produces.
 */
#include "table/CheckValue.h"

#include <array>
#include <bit>

#include "table/BeamTable.h"

namespace torva {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;  // 0x04C11DB7, bits reflected
constexpr int kTailLength = kRecordLength - kCheckTailOffset;
constexpr int kHexDigits = 8;
constexpr int kMarkerBitsOff = 16;  // at most this many bits off, and it is still a marker

// Slicing by eight: table k gives the CRC of a byte followed by k zero
// bytes, so that eight bytes are taken in one step of eight lookups instead
// of eight dependent steps.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 runs each byte through eight shift steps: 0x80 reaches 1 after seven shifts, and the
// eighth gives kPolynomial itself. Each later table pushes the previous entry through one more
// zero byte.
constexpr CrcTables makeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      const std::uint32_t previous = tables[k - 1][n];
      tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
    }
  }
  return tables;
}

constexpr CrcTables kCrcTables = makeCrcTables();

// Assembling by shifts gives the same value on any host byte order and needs no alignment.
std::uint32_t load32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

std::uint32_t update(std::uint32_t state, const std::uint8_t* bytes, std::size_t size) {
  const auto& t = kCrcTables;
  for (; size >= 8; bytes += 8, size -= 8) {
    // The state folds into the first four bytes only. The first byte has seven more after it in
    // the step, hence t[7]; the last has none, hence t[0].
    const std::uint32_t low = state ^ load32(bytes);
    const std::uint32_t high = load32(bytes + 4);
    state = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
            t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu] ^
            t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
  }
  // Takes what is left below eight bytes: a 14-byte run is one step of eight, then six single
  // ones.
  for (; size > 0; ++bytes, --size) state = t[0][(state ^ *bytes) & 0xFFu] ^ (state >> 8);
  return state;
}

int hexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  return ~update(~crc, bytes.data(), bytes.size());
}

void TableCheck::addRecord(const std::uint8_t* record) {
  state = update(state, record, 14);       // flag and designation
  state = update(state, record + 18, 24);  // d, bf, tf, tw, Ix, Sx
}

CheckTail readCheckTail(const std::uint8_t* record, std::uint32_t& value) {
  value = 0;
  const std::uint8_t* tail = record + kCheckTailOffset;
  int bitsOff = 0;
  for (std::size_t i = 0; i < kCheckMarker.size(); ++i) {
    bitsOff +=
        std::popcount(static_cast<unsigned>(tail[i] ^ static_cast<std::uint8_t>(kCheckMarker[i])));
  }
  // An all-blank tail differs from the marker in 42 bits, well over the limit, so it reads as
  // None.
  if (bitsOff > kMarkerBitsOff) return CheckTail::None;
  if (bitsOff != 0) return CheckTail::Garbled;
  const std::uint8_t* digits = tail + kCheckMarker.size();
  for (int i = 0; i < kHexDigits; ++i) {
    const int digit = hexDigit(digits[i]);
    if (digit < 0) return CheckTail::Garbled;
    // A bad later digit leaves the earlier ones in `value`, so it is meaningful only with Present.
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  for (int i = static_cast<int>(kCheckMarker.size()) + kHexDigits; i < kTailLength; ++i) {
    if (tail[i] != ' ') return CheckTail::Garbled;
  }
  return CheckTail::Present;
}

void writeCheckTail(std::string& record, std::uint32_t value) {
  std::string tail(kCheckMarker);
  tail += checkValueText(value);
  tail.resize(kTailLength, ' ');
  record.replace(kCheckTailOffset, kTailLength, tail);
}

std::string checkValueText(std::uint32_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text(kHexDigits, '0');
  // Fills from the right, lowest four bits first, keeping leading zeros: 0x1F gives "0000001F".
  for (int i = kHexDigits - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xFu];
    value >>= 4;
  }
  return text;
}

}  // namespace torva
