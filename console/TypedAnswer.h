// An answer typed key by key (a terminal), edited as it is typed: the
// cursor moves within it, characters go in at the cursor, and the echo on
// the screen follows every change, also across wrapped and scrolled rows.
#pragma once

#include <string>

#include "console/Console.h"

namespace torva {

// Reads keys from the console's back end until Enter, starting at the
// cursor, and returns the answer as UTF-8 (at most kAnswerLength
// characters, no control character). Left and Right move within the
// answer, Home and End go to its ends, Backspace erases the character
// before the cursor and Delete the one under it, a character is inserted
// at the cursor; other keys are ignored. Leaves the cursor after the last
// character (the line is not ended). Throws InputEnded at end of input.
std::string readTypedAnswer(Console& console);

}  // namespace torva
