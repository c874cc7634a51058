#include "console/LineDevice.h"

#include <array>
#include <span>
#include <string>

#include "console/NumberText.h"

namespace torva {

namespace {

constexpr std::array<int, 6> kZoneStarts = {1, 15, 29, 43, 57, 71};

void putBlanks(LineDevice& device, int count) {
  if (count > 0) device.write(std::string(static_cast<std::size_t>(count), ' '));
}

}  // namespace

void putText(LineDevice& device, std::string_view text) { device.write(text); }

void putNumber(LineDevice& device, float value) { device.write(freeFormat(value)); }

void putInteger(LineDevice& device, std::int16_t value) { device.write(freeFormatInteger(value)); }

void putFields(LineDevice& device, std::string_view fieldTemplate,
               std::initializer_list<float> values) {
  device.write(formatFields(fieldTemplate, std::span<const float>(values.begin(), values.size())));
}

void tabTo(LineDevice& device, int column) {
  if (column < 1) column = 1;
  if (device.column() > column) device.endLine();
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
  device.write(text);
  device.endLine();
}

}  // namespace torva
