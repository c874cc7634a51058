// Text inside the program is UTF-8. Bytes that come from outside (answers,
// the beam table) need not be: a byte that is not part of a valid UTF-8
// sequence is taken as the Latin-1 character of the same code. So every
// byte string reads as characters, and what is written out is valid UTF-8.
// Columns, widths and the answer length count these characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torva {

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // bytes taken, 1 to 4
};

// The character at the start of `bytes` (not empty): a valid UTF-8
// sequence (the shortest form, no surrogate, at most U+10FFFF) gives its
// code; any other first byte is one Latin-1 character of one byte.
Utf8Character firstCharacter(std::string_view bytes);

// True when `bytes` (not empty) begin a valid sequence that the end of
// `bytes` cuts off, so that more bytes may still complete it.
bool startsCutOffCharacter(std::string_view bytes);

// Appends the UTF-8 form of `code` (a code of at most U+10FFFF that is not
// a surrogate; anything else is appended as U+FFFD).
void appendUtf8(std::string& text, char32_t code);

// `bytes` as valid UTF-8, each character read as firstCharacter reads it;
// valid UTF-8 comes back unchanged.
std::string validUtf8(std::string_view bytes);

// The characters of `bytes`, read as firstCharacter reads them.
int characterCount(std::string_view bytes);

}  // namespace torva
