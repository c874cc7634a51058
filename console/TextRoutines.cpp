#include "console/TextRoutines.h"

#include <cmath>

#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/Utf8Text.h"

namespace torva {

namespace {

constexpr int kFullWidth = 79;

// INT((width - length) * 0.5) + offset, worked on reals; never below
// column 1, so that a text longer than the width is printed whole.
int centredColumn(float width, std::string_view text, int offset) {
  const float column = std::floor((width - static_cast<float>(characterCount(text))) * 0.5f) +
                       static_cast<float>(offset);
  return column < 1.0f ? 1 : static_cast<int>(column);
}

// A line of the title box: "*" in column 1, the banner, "*" in column 79.
// Inside the box a banner starts at (80 - length) * 0.5 rounded to the
// nearest column.
void boxLine(Printer& printer, std::string_view banner) {
  putText(printer, "*");
  if (!banner.empty()) {
    tabTo(printer, static_cast<int>(std::floor(
                       (80.0f - static_cast<float>(characterCount(banner))) * 0.5f + 0.5f)));
    putText(printer, banner);
  }
  tabTo(printer, kFullWidth);
  putLine(printer, "*");
}

}  // namespace

const std::string& ruleLine() {
  static const std::string rule = repeatChar(kFullWidth, '+');
  return rule;
}

void centreOnScreenInline(Console& console, std::string_view text) {
  tabTo(console, centredColumn(79.0f, text, 0));
  putText(console, text);
}

void centreOnScreen(Console& console, std::string_view text) {
  centreOnScreenInline(console, text);
  console.endLine();
}

void centreOnPrinter(Printer& printer, std::string_view text) {
  tabTo(printer, centredColumn(74.0f, text, 6));
  putLine(printer, text);
}

void waitForAnyKey(Console& console) {
  centreOnScreen(console, "(enter when ready)");
  const std::string key = waitKey(console);
  AnswerRecorder* recorder = console.recorder();
  if (recorder != nullptr && key.size() > 1) recorder->key("\r");
}

void printTitleBox(Printer& printer) {
  putLine(printer, repeatChar(kFullWidth, '*'));
  boxLine(printer, "");
  boxLine(printer, kBanner1);
  boxLine(printer, kBanner2);
  boxLine(printer, "");
  putLine(printer, repeatChar(kFullWidth, '*'));
}

}  // namespace torva
