// Output lines: items written to a device that keeps its own column, the
// screen or the printer. The separators of an output line map to calls:
// ";" is nothing, "," is nextZone, and the line's end is endLine. On a
// device with a line width (the screen), an item that does not fit in the
// rest of the line but would fit on a line of its own goes to the next line
// first, so that a text or a number is never split by the wrap. Texts are
// UTF-8; columns and widths count characters, not bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace torva {

class LineDevice {
 public:
  virtual ~LineDevice() = default;
  // The column the next character goes to, counted from 1.
  virtual int column() const = 0;
  // Writes characters (no line ends among them) and advances the column
  // by one for each.
  virtual void write(std::string_view text) = 0;
  // Ends the line: the next output starts at column 1 of a new line.
  virtual void endLine() = 0;
  // Characters a line holds before it wraps; 0 when lines never wrap.
  virtual int lineWidth() const { return 0; }
};

void putText(LineDevice& device, std::string_view text);
void putNumber(LineDevice& device, float value);          // free format
void putInteger(LineDevice& device, std::int16_t value);  // free format
void putFields(LineDevice& device, std::string_view fieldTemplate,
               std::initializer_list<float> values);

// Tab stop: blanks up to `column`; nothing when already there; from beyond
// it, a line end first and then blanks up to `column` of the new line. A
// column below 1 is taken as 1.
void tabTo(LineDevice& device, int column);

// Zone separator: to the next of the print zones 1, 15, 29, 43, 57, 71 that
// lies strictly after the current column; a line end when none is left.
void nextZone(LineDevice& device);

// A whole line of one text: putText then endLine (an empty text gives an
// empty line at column 1).
void putLine(LineDevice& device, std::string_view text);

}  // namespace torva
