// The fixed screens of the program: the splash, the screen heading, and the
// framed messages that end a design pass.
#pragma once

#include <string_view>

#include "console/Console.h"

namespace torva {

inline constexpr std::string_view kLoadTooLarge = "LOAD TOO LARGE FOR BEAM SELECTION";
inline constexpr std::string_view kNoSectionPasses = "NO SECTION IN THE TABLE PASSES EVERY CHECK";
inline constexpr std::string_view kLoadsNotFinite =
    "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA";

// The notice line of a splash shown without a beam table.
inline constexpr std::string_view kSplashNotice =
    "Allowable stress design of rolled steel beams - check every result";

// Twelve lines: two empty lines, the rule line, the title, the version, the
// notice line `notice` (which beam table was loaded, or kSplashNotice), the
// rule line, "( loading data file )". Awaits no key.
void showSplash(Console& console, std::string_view notice);

// Clears the screen; the rule line, both banners centred, the rule line,
// and an empty line when `blankLineAfter`.
void showScreenHeading(Console& console, bool blankLineAfter);

// The rule line, `text` centred, the rule line, then the key wait.
void showFramedMessage(Console& console, std::string_view text);

}  // namespace torva
