/*
 * Lays out output lines on any LineDevice by comparing its current column with the item, tab stop
 * or zone to come. Numbers are formatted to text first, so every item passes through putItem,
 * which alone decides on an early line end.
 */
#include "console/LineDevice.h"

#include <array>
#include <span>
#include <string>

#include "console/NumberText.h"
#include "console/Utf8Text.h"

namespace torva {

namespace {

constexpr std::array<int, 6> kZoneStarts = {1, 15, 29, 43, 57, 71};

void putBlanks(LineDevice& device, int count) {
  if (count > 0) device.write(std::string(static_cast<std::size_t>(count), ' '));
}

// One output item, moved to the next line first when it would otherwise be
// split by the wrap.
void putItem(LineDevice& device, std::string_view item) {
  const int width = device.lineWidth();
  const int length = characterCount(item);
  // At width 80 and column 75, ten characters need 74 + 10 = 84, so the line ends first. An item
  // longer than a whole line is written where it stands, since moving it would not prevent the
  // split.
  if (width > 0 && device.column() > 1 && device.column() - 1 + length > width && length <= width) {
    device.endLine();
  }
  device.write(item);
}

}  // namespace

void putText(LineDevice& device, std::string_view text) { putItem(device, text); }

void putNumber(LineDevice& device, float value) { putItem(device, freeFormat(value)); }

void putInteger(LineDevice& device, std::int16_t value) {
  putItem(device, freeFormatInteger(value));
}

void putFields(LineDevice& device, std::string_view fieldTemplate,
               std::initializer_list<float> values) {
  putItem(device,
          formatFields(fieldTemplate, std::span<const float>(values.begin(), values.size())));
}

void tabTo(LineDevice& device, int column) {
  if (column < 1) column = 1;
  if (device.column() > column) device.endLine();
  // The column is read again because endLine may have reset it to 1.
  putBlanks(device, column - device.column());
}

void nextZone(LineDevice& device) {
  const int column = device.column();
  for (const int start : kZoneStarts) {
    if (start > column) {
      putBlanks(device, start - column);
      return;
    }
  }
  device.endLine();
}

void putLine(LineDevice& device, std::string_view text) {
  putItem(device, text);
  device.endLine();
}

}  // namespace torva
