/*
 * Reads byte strings as characters and writes codes as UTF-8. The lead byte fixes a sequence's
 * length and the range of its second byte, and both the decoder and the cut-off test check against
 * that. Validation and counting step through the text with the same decoder, so they agree on
 * where each character ends.
 */
#include "console/Utf8Text.h"

namespace torva {

namespace {

// What a lead byte begins: the sequence length (0 for a byte that cannot
// lead), the bits it carries, and the range its second byte must lie in
// (which rules out overlong forms, surrogates and codes above U+10FFFF).
struct Lead {
  std::size_t length = 0;
  char32_t bits = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xbf;
};

Lead leadOf(unsigned char byte) {
  if (byte < 0x80) return {1, byte};
  // 0xc0 and 0xc1 are left out: they could only begin overlong forms of codes below 0x80.
  if (byte >= 0xc2 && byte <= 0xdf) return {2, byte & 0x1fu};
  if (byte == 0xe0) return {3, byte & 0x0fu, 0xa0, 0xbf};
  if (byte == 0xed) return {3, byte & 0x0fu, 0x80, 0x9f};
  // Must come after the tests for 0xe0 and 0xed, whose narrower second-byte ranges this wider one
  // would hide.
  if (byte >= 0xe1 && byte <= 0xef) return {3, byte & 0x0fu};
  if (byte == 0xf0) return {4, byte & 0x07u, 0x90, 0xbf};
  if (byte >= 0xf1 && byte <= 0xf3) return {4, byte & 0x07u};
  if (byte == 0xf4) return {4, byte & 0x07u, 0x80, 0x8f};
  return {};
}

bool fitsAt(const Lead& lead, std::size_t k, unsigned char byte) {
  if (k == 1) return byte >= lead.secondLow && byte <= lead.secondHigh;
  return byte >= 0x80 && byte <= 0xbf;
}

}  // namespace

Utf8Character firstCharacter(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  const Lead lead = leadOf(first);
  // Also taken for a sequence the end cuts off.
  if (lead.length <= 1 || bytes.size() < lead.length) return {first, 1};
  char32_t code = lead.bits;
  for (std::size_t k = 1; k < lead.length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[k]);
    // Only the lead is used up, so the bytes after it are read afresh: 0xc3 "(" gives U+00C3, then
    // "(".
    if (!fitsAt(lead, k, next)) return {first, 1};
    // For e2 82 ac the code grows from 0x2 to 0x82 to 0x20ac.
    code = (code << 6) | (next & 0x3fu);
  }
  return {code, lead.length};
}

bool startsCutOffCharacter(std::string_view bytes) {
  const Lead lead = leadOf(static_cast<unsigned char>(bytes[0]));
  // With enough bytes present nothing is cut off, even if the sequence is broken.
  if (lead.length <= 1 || bytes.size() >= lead.length) return false;
  for (std::size_t k = 1; k < bytes.size(); ++k) {
    if (!fitsAt(lead, k, static_cast<unsigned char>(bytes[k]))) return false;
  }
  return true;
}

void appendUtf8(std::string& text, char32_t code) {
  if (code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) code = 0xfffd;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xc0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xe0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
}

std::string validUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Character c = firstCharacter(bytes);
    // A one-byte character from 0x80 up is a stray byte and must be encoded anew: 0xe4 becomes c3
    // a4. Anything else is already valid and is copied.
    if (c.length > 1 || c.code < 0x80) {
      text.append(bytes.substr(0, c.length));
    } else {
      appendUtf8(text, c.code);
    }
    bytes.remove_prefix(c.length);
  }
  return text;
}

int characterCount(std::string_view bytes) {
  int count = 0;
  while (!bytes.empty()) {
    // The length is at least 1, so the loop ends on any input.
    bytes.remove_prefix(firstCharacter(bytes).length);
    ++count;
  }
  return count;
}

}  // namespace torva
