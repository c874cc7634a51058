// Text from outside the program (the cells of a schedule, a file's name, a
// path, an answer) as it may be shown: on the screen, on stdout and stderr,
// in the printer file and in the schedule's CSV. A terminal takes a control
// character for a command (ESC begins a sequence that can clear the screen
// or set the window title; so does the C1 control U+009B, or the byte 0x9B
// in an 8-bit terminal), so none reaches it raw.
//
// The rule: the text is read as characters (console/Utf8Text.h: a byte that
// is not UTF-8 is the Latin-1 character of its code), and every control
// character - codes 0 to 31, 127 and 128 to 159 - is written as a backslash,
// "x" and its code in two lower-case hex digits ("\x1b", "\x00", "\x9b").
// Everything else stays as it is: text that is valid UTF-8 without a
// control character (valid text) comes back byte for byte.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace torva {

// `bytes` shown by the rule above: valid UTF-8 with no control character.
// Never fails.
std::string visibleText(std::string_view bytes);

// The same, but line feeds, which end the lines of a text on stdout or
// stderr, are kept as they are.
std::string visibleLines(std::string_view bytes);

// The same, but a line feed and a form feed, which the program itself
// sends to the printer as line and page ends, are kept as they are.
std::string visiblePrinterText(std::string_view bytes);

// Writes visibleLines(text) to `out` (stdout or stderr), as every line the
// program says there is written. Returns false when it could not be
// written whole.
bool writeVisible(std::FILE* out, std::string_view text);

// True when visibleText(bytes) is `bytes` itself: valid text.
bool isVisibleText(std::string_view bytes);

}  // namespace torva
