/*
 * Writes fixed text screens to the console from the top down, one line after another, and keeps no
 * state between calls.
 */
#include "app/ScreenHeading.h"

#include <array>

#include "console/LineDevice.h"
#include "console/TextRoutines.h"

namespace torva {

namespace {

// The entry at index 5 only holds a place: showSplash puts its notice there by position, so adding
// or removing an item before it means changing both tests for 5.
constexpr std::array<std::string_view, 8> kSplashItems = {
    "STEEL BEAM DESIGN - TORVA",
    "  ",
    kBanner1,
    "",
    "Version 1.0.2 MSDOS",
    "",  // the notice line
    "  ",
    "( loading data file )",
};

}  // namespace

void showSplash(Console& console, std::string_view notice) {
  console.clear();
  putLine(console, "");
  putLine(console, "");
  putLine(console, ruleLine());
  for (std::size_t i = 0; i < kSplashItems.size(); ++i) {
    centreOnScreen(console, i == 5 ? notice : kSplashItems[i]);
    if (i == 5) putLine(console, ruleLine());
  }
}

void showScreenHeading(Console& console, bool blankLineAfter) {
  console.clear();
  putLine(console, ruleLine());
  centreOnScreen(console, kBanner1);
  centreOnScreen(console, kBanner2);
  putLine(console, ruleLine());
  if (blankLineAfter) putLine(console, "");
}

// Does not clear the screen, so the frame follows what was written before it.
void showFramedMessage(Console& console, std::string_view text) {
  putLine(console, ruleLine());
  centreOnScreen(console, text);
  putLine(console, ruleLine());
  waitForAnyKey(console);
}

}  // namespace torva
