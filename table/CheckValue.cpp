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

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

std::uint32_t update(std::uint32_t state, const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    state = kCrcTable[(state ^ bytes[i]) & 0xFFu] ^ (state >> 8);
  return state;
}

int hexDigit(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  return ~update(0xFFFFFFFFu, bytes.data(), bytes.size());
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
  if (bitsOff > kMarkerBitsOff) return CheckTail::None;
  if (bitsOff != 0) return CheckTail::Garbled;
  const std::uint8_t* digits = tail + kCheckMarker.size();
  for (int i = 0; i < kHexDigits; ++i) {
    const int digit = hexDigit(digits[i]);
    if (digit < 0) return CheckTail::Garbled;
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
  for (int i = kHexDigits - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xFu];
    value >>= 4;
  }
  return text;
}

}  // namespace torva
