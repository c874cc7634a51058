/*
 * Tests the CRC-32 and the two places the beam table uses it: the running check over records and
 * the text at the end of the terminating record. crc32 is first held against published values and
 * a slow bit-by-bit reference. The TableCheck test then builds its expected value with crc32, so a
 * fault in crc32 shows best in the Crc32 tests. The CheckTail tests write a tail and read it back,
 * then read damaged ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "table/BeamTableWriter.h"
#include "table/CheckValue.h"

namespace torva {
namespace {

const std::uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

TEST(Crc32, KnownValues) {
  const struct {
    std::string text;
    std::uint32_t crc;
  } cases[] = {
      {"", 0x00000000u},
      {"123456789", 0xCBF43926u},  // the check value of the CRC-32 catalogue
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(1, '\0'), 0xD202EF8Du},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(crc32({bytesOf(c.text), c.text.size()}), c.crc);
  }
}

// The CRC of the definition, a bit at a time, as the slicing by eight must give it.
std::uint32_t crcBitByBit(const std::uint8_t* bytes, std::size_t size) {
  // The state starts as all ones and is inverted at the end, so no bytes at all give ~0xFFFFFFFF =
  // 0, the value KnownValues expects for the empty text.
  std::uint32_t state = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    // The byte enters at the low end because this form of the CRC shifts right: the lowest bit
    // leaves first, and a 1 that leaves folds in the reflected polynomial.
    state ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) state = (state >> 1) ^ ((state & 1u) != 0 ? 0xEDB88320u : 0);
  }
  return ~state;
}

TEST(Crc32, EveryLengthAndAlignmentAsBitByBitAndInPieces) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(24);
  std::vector<std::uint8_t> bytes(50000);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  // Lengths around the eight-byte steps, from every start within a word.
  for (std::size_t start = 0; start < 8; ++start) {
    // Lengths 0 to 40 take in up to five whole eight-byte steps with each possible remainder.
    for (std::size_t length = 0; length <= 40; ++length) {
      SCOPED_TRACE(std::to_string(start) + " " + std::to_string(length));
      EXPECT_EQ(crc32({bytes.data() + start, length}), crcBitByBit(bytes.data() + start, length));
    }
  }
  const std::uint32_t whole = crc32(bytes);
  EXPECT_EQ(whole, crcBitByBit(bytes.data(), bytes.size()));
  // Continued from the CRC of the bytes before, at any cut.
  for (const std::size_t cut : {0u, 1u, 7u, 8u, 13u, 4096u, 49999u, 50000u}) {
    SCOPED_TRACE(cut);
    const std::span<const std::uint8_t> all(bytes);
    // The cut at 0 shows that continuing from the CRC of nothing, 0, is the same as starting
    // afresh; the cut at 50000 that continuing over no bytes gives back the CRC passed in.
    EXPECT_EQ(crc32(all.subspan(cut), crc32(all.first(cut))), whole);
  }
}

TEST(TableCheck, CoversFlagDesignationAndPropertiesOnly) {
  std::string record = encodeBeamRecord(
      {'*', sectionField("W 12 x 26"), 12.2f, 6.49f, 0.38f, 0.23f, 204.0f, 33.4f}, 26.0f);
  TableCheck whole;
  whole.addRecord(bytesOf(record));
  // The 38 bytes the check reads: 14 for the flag and the 13-character designation, then 24 for
  // six 4-byte properties. Bytes 14 to 17 between them are left out.
  const std::string read = record.substr(0, 14) + record.substr(18, 24);
  EXPECT_EQ(whole.value(), crc32({bytesOf(read), read.size()}));

  for (int offset = 0; offset < 80; ++offset) {
    SCOPED_TRACE(offset);
    std::string changed = record;
    // A CRC changes with any single flipped bit, so the value differs exactly when the flipped
    // byte is one that is read.
    changed[static_cast<std::size_t>(offset)] ^= 0x01;
    TableCheck check;
    check.addRecord(bytesOf(changed));
    const bool isRead = offset < 14 || (offset >= 18 && offset < 42);
    EXPECT_EQ(check.value() != whole.value(), isRead);
  }
}

TEST(CheckTail, ReadsWhatTheWriterWrites) {
  std::string record(80, ' ');
  writeCheckTail(record, 0x0BADF00Du);
  EXPECT_EQ(record.substr(46), "TORVA CRC-32 0BADF00D             ");
  EXPECT_EQ(record.substr(0, 46), std::string(46, ' '));
  std::uint32_t value = 0;
  EXPECT_EQ(readCheckTail(bytesOf(record), value), CheckTail::Present);
  EXPECT_EQ(value, 0x0BADF00Du);
  EXPECT_EQ(checkValueText(0xCBF43926u), "CBF43926");
  EXPECT_EQ(checkValueText(0), "00000000");
}

TEST(CheckTail, TellsNoneFromGarbled) {
  const auto tail = [](std::string text) {
    // Blanks fill the tail to 34 characters, which with the 46 before it makes a record of 80.
    text.resize(34, ' ');
    return std::string(46, ' ') + text;
  };
  std::string oneBitOff = tail("TORVA CRC-32 0BADF00D");
  oneBitOff[46] ^= 0x04;
  std::string sixteenBitsOff = tail("TORVA CRC-32 0BADF00D");
  // 0x41 has two bits set, so eight bytes give sixteen wrong bits. Byte 54 below is the first the
  // loop leaves alone, which makes its flip the seventeenth.
  for (int i = 0; i < 8; ++i) sixteenBitsOff[static_cast<std::size_t>(46 + i)] ^= 0x41;
  std::string seventeenBitsOff = sixteenBitsOff;
  seventeenBitsOff[54] ^= 0x01;
  const struct {
    const char* name;
    std::string record;
    CheckTail expected;
  } cases[] = {
      {"blanks, as the classic layout", tail(""), CheckTail::None},
      {"zeros", std::string(46, ' ') + std::string(34, '\0'), CheckTail::None},
      {"other text", tail("written 1987 by hand"), CheckTail::None},
      {"one bit off in the marker", oneBitOff, CheckTail::Garbled},
      {"sixteen bits off", sixteenBitsOff, CheckTail::Garbled},
      {"seventeen bits off", seventeenBitsOff, CheckTail::None},
      {"lower-case digit", tail("TORVA CRC-32 0badf00d"), CheckTail::Garbled},
      {"seven digits", tail("TORVA CRC-32 0BADF00"), CheckTail::Garbled},
      {"nine digits", tail("TORVA CRC-32 0BADF00D1"), CheckTail::Garbled},
      {"no digits", tail("TORVA CRC-32 "), CheckTail::Garbled},
      {"a byte after the blanks", tail("TORVA CRC-32 0BADF00D").substr(0, 79) + "x",
       CheckTail::Garbled},
      {"well formed", tail("TORVA CRC-32 FFFFFFFF"), CheckTail::Present},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // readCheckTail gets a bare pointer and no length, so the size is asserted before the call.
    ASSERT_EQ(c.record.size(), 80u);
    std::uint32_t value = 1;
    EXPECT_EQ(readCheckTail(bytesOf(c.record), value), c.expected);
  }
}

}  // namespace
}  // namespace torva
