// The system's own text routines: the rule line, centring, the key wait and
// the printed title box.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Printer.h"

namespace torva {

inline constexpr std::string_view kBanner1 = "***  Brix Programs by Brix Engineering Software  ***";
inline constexpr std::string_view kBanner2 = "Structural Steel Beam Design - TORVA";

// 79 "+" characters.
const std::string& ruleLine();

// Lengths count characters (Utf8Text.h).
//
// Column INT((79 - length) * 0.5), at least 1; tab stop there, the text,
// and (centreOnScreen only) the line end.
void centreOnScreen(Console& console, std::string_view text);
void centreOnScreenInline(Console& console, std::string_view text);

// On the printer: column INT((74 - length) * 0.5) + 6, at least 1.
void centreOnPrinter(Printer& printer, std::string_view text);

// "(enter when ready)" centred, then waits for one key and discards it. A
// function or cursor key ends the wait too; the record (if any) holds
// Enter for it, the piped key that does the same here.
void waitForAnyKey(Console& console);

// The six-line box of "*" with the two banners, on the printer.
void printTitleBox(Printer& printer);

}  // namespace torva
