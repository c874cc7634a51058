// Keys from the bytes a terminal sends. Function and cursor keys come as
// escape sequences (CSI "\x1b[" and SS3 "\x1bO" forms) and become one
// two-character key: a character with code 0, then the PC scan code below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torva {

inline constexpr char kScanF1 = 59;  // F1..F10 are 59..68
inline constexpr char kScanF10 = 68;
inline constexpr char kScanHome = 71;
inline constexpr char kScanUp = 72;
inline constexpr char kScanPageUp = 73;
inline constexpr char kScanLeft = 75;
inline constexpr char kScanRight = 77;
inline constexpr char kScanEnd = 79;
inline constexpr char kScanDown = 80;
inline constexpr char kScanPageDown = 81;
inline constexpr char kScanInsert = 82;
inline constexpr char kScanDelete = 83;
inline constexpr char kScanF11 = static_cast<char>(133);
inline constexpr char kScanF12 = static_cast<char>(134);
// Any other escape sequence (and Alt with a key).
inline constexpr char kScanUnknown = static_cast<char>(255);

struct DecodedKey {
  std::size_t used = 0;  // bytes taken; 0: the key is not complete yet
  std::string key;
};

// The first key of `bytes`, what the terminal has sent so far (not empty).
// used is 0 when the bytes begin a key that is not complete; with `final`
// (nothing more came within the escape wait) the bytes are taken as they
// stand: a lone ESC is the key "\x1b", a cut-off sequence an unknown key.
// With `utf8`, bytes of 128 and above are UTF-8: a character is one key,
// its UTF-8 bytes (used is 0 while a sequence is cut off, unless `final`);
// a byte that is not part of valid UTF-8 is a Latin-1 character. Without
// it each byte is a Latin-1 character. Keys of characters are always
// UTF-8. Other bytes are keys of their own (Enter "\r", Backspace "\x7f"
// or "\b").
DecodedKey decodeKey(std::string_view bytes, bool final, bool utf8);

}  // namespace torva
