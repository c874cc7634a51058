/*
 * Turns the start of a terminal's byte stream into one key and tells the caller how many bytes it
 * used. decodeKey chooses by the first byte: Escape leads to the sequence decoders, ASCII stands
 * for itself, and higher bytes become UTF-8 text. Nothing is remembered between calls, so after a
 * result with used 0 the caller must pass the same bytes again with more appended, or with final
 * set.
 */
#include "console/KeyDecoder.h"

#include "console/Utf8Text.h"

namespace torva {

namespace {

constexpr char kEscape = '\x1b';
// Bounds the wait for a final byte; without it a sequence that never ends would hold back all
// later keys.
constexpr std::size_t kLongestSequence = 32;

// The braces build the string from two characters, so the zero character is kept.
DecodedKey twoCharacter(std::size_t used, char scan) { return {used, std::string{'\0', scan}}; }

DecodedKey notYet() { return {0, {}}; }

// Cursor keys and F1..F4 by their final letter, in both forms.
char scanOfLetter(char letter) {
  switch (letter) {
    case 'A':
      return kScanUp;
    case 'B':
      return kScanDown;
    case 'C':
      return kScanRight;
    case 'D':
      return kScanLeft;
    case 'H':
      return kScanHome;
    case 'F':
      return kScanEnd;
    case 'P':
      return kScanF1;
    case 'Q':
      return kScanF1 + 1;
    case 'R':
      return kScanF1 + 2;
    case 'S':
      return kScanF1 + 3;
    default:
      return kScanUnknown;
  }
}

// "\x1b[n~" keys by their first parameter.
char scanOfNumber(int n) {
  switch (n) {
    case 1:
    case 7:
      return kScanHome;
    case 2:
      return kScanInsert;
    case 3:
      return kScanDelete;
    case 4:
    case 8:
      return kScanEnd;
    case 5:
      return kScanPageUp;
    case 6:
      return kScanPageDown;
    case 23:
      return kScanF11;
    case 24:
      return kScanF12;
    default:
      break;
  }
  // The numbering skips 16, hence two ranges: 15 gives 59 + 4 = 63 (F5) and 17 gives 59 + 5 = 64
  // (F6).
  if (n >= 11 && n <= 15) return static_cast<char>(kScanF1 + (n - 11));      // F1..F5
  if (n >= 17 && n <= 21) return static_cast<char>(kScanF1 + 5 + (n - 17));  // F6..F10
  return kScanUnknown;
}

// "\x1b[" parameters (0x30-0x3F), intermediates (0x20-0x2F), final byte
// (0x40-0x7E); the Linux console's "\x1b[[A".."\x1b[[E" are F1..F5.
DecodedKey decodeCsi(std::string_view bytes, bool final) {
  if (bytes.size() < 3) return final ? twoCharacter(bytes.size(), kScanUnknown) : notYet();
  if (bytes[2] == '[') {
    if (bytes.size() < 4) return final ? twoCharacter(3, kScanUnknown) : notYet();
    const char letter = bytes[3];
    return twoCharacter(4, letter >= 'A' && letter <= 'E'
                               ? static_cast<char>(kScanF1 + (letter - 'A'))
                               : kScanUnknown);
  }
  std::size_t i = 2;
  while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3f) ++i;
  const std::string_view parameters = bytes.substr(2, i - 2);
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2f) ++i;
  if (i >= bytes.size()) {
    if (final || i >= kLongestSequence) return twoCharacter(bytes.size(), kScanUnknown);
    return notYet();
  }
  const char last = bytes[i];
  // Only the i bytes before the misfit are used, so that byte becomes the next key: "\x1b[1\r"
  // uses 3 and leaves Enter. Bytes from 0x80 up fail this test whether char is signed or not.
  if (last < 0x40 || last > 0x7e) return twoCharacter(i, kScanUnknown);  // broken off
  // Modified keys send a leading 1, as in "\x1b[1;5A", and count as the plain key; the modifier is
  // dropped.
  if (last != '~')
    return twoCharacter(
        i + 1, parameters.empty() || parameters[0] == '1' ? scanOfLetter(last) : kScanUnknown);
  int n = 0;
  // Stops at the first non-digit, so "3;2" gives 3. The limit on n prevents overflow from a long
  // run of digits.
  for (std::size_t k = 0;
       k < parameters.size() && parameters[k] >= '0' && parameters[k] <= '9' && n < 1000; ++k) {
    n = n * 10 + (parameters[k] - '0');
  }
  return twoCharacter(i + 1, scanOfNumber(n));
}

DecodedKey decodeEscape(std::string_view bytes, bool final) {
  if (bytes.size() == 1) return final ? DecodedKey{1, "\x1b"} : notYet();
  if (bytes[1] == '[') return decodeCsi(bytes, final);
  if (bytes[1] == 'O') {
    if (bytes.size() == 2) return final ? twoCharacter(2, kScanUnknown) : notYet();
    return twoCharacter(3, scanOfLetter(bytes[2]));
  }
  // Using one byte leaves the second Escape to start the next key, so "\x1b\x1b[A" gives Escape
  // and then Up.
  if (bytes[1] == kEscape) return {1, "\x1b"};  // the first of two Escapes
  return twoCharacter(2, kScanUnknown);         // Alt with a key
}

// One character: a UTF-8 sequence, or a byte that is none taken as
// Latin-1; the key is the character as UTF-8.
DecodedKey decodeUtf8(std::string_view bytes, bool final) {
  if (!final && startsCutOffCharacter(bytes)) return notYet();
  const Utf8Character c = firstCharacter(bytes);
  std::string key;
  appendUtf8(key, c.code);
  return {c.length, key};
}

}  // namespace

DecodedKey decodeKey(std::string_view bytes, bool final, bool utf8) {
  if (bytes.empty()) return notYet();
  if (bytes[0] == kEscape) return decodeEscape(bytes, final);
  // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as ASCII.
  if (static_cast<unsigned char>(bytes[0]) < 0x80) return {1, std::string(1, bytes[0])};
  if (utf8) return decodeUtf8(bytes, final);
  std::string latin1;
  // Latin-1 codes equal the Unicode code points, so 0xe9 becomes "\xc3\xa9".
  appendUtf8(latin1, static_cast<unsigned char>(bytes[0]));
  return {1, latin1};
}

}  // namespace torva
