// The console: the screen model, its back end, and the question routines.
//
// Every write goes to the screen model first and is then mirrored by the
// back end. End of input anywhere ends the dialogue: the routines that read
// throw InputEnded, which the program's main catches.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/AnswerRecorder.h"
#include "console/ConsoleBackEnd.h"
#include "console/LineDevice.h"
#include "console/Screen.h"

namespace torva {

struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("end of input") {}
};

enum class PromptForm { Plain, Question };  // Question appends "? "

class Console : public LineDevice {
 public:
  explicit Console(ConsoleBackEnd& backEnd);

  // The model's cursor column: 81 after the 80th character of a row.
  int column() const override { return screen_.cursorColumn; }
  int lineWidth() const override { return Screen::kColumns; }
  // Writes the characters of `text` (UTF-8; a byte that is not valid UTF-8
  // is a Latin-1 character) at the cursor, wrapping after column 80. A
  // control character is shown escaped, "\x1b" in four cells
  // (console/VisibleText.h).
  void write(std::string_view text) override;
  // Column 1 of the next row; at the bottom row the screen scrolls.
  void endLine() override;

  void clear();
  // Clamped to the screen (rows 1..rows, columns 1..80).
  void placeCursor(int row, int column);
  void showCursor();
  int cursorRow() const { return screen_.cursorRow; }
  // Blanks row `row` (clamped to the screen) and puts the cursor at its
  // column 1. A text stream shows nothing for the blanks.
  void eraseRow(int row);

  const Screen& screen() const { return screen_; }
  ConsoleBackEnd& backEnd() { return backEnd_; }

  // The record of the run (--record), told of every finished answer and
  // every key read; none (nullptr) by default. The recorder outlives the
  // console's reads.
  void recordInto(AnswerRecorder* recorder) { recorder_ = recorder; }
  AnswerRecorder* recorder() const { return recorder_; }

 private:
  ConsoleBackEnd& backEnd_;
  Screen screen_;
  AnswerRecorder* recorder_ = nullptr;
};

// Blocks until a key comes and returns it (no echo). Throws InputEnded.
std::string waitKey(Console& console);

// The most characters an answer holds.
inline constexpr int kAnswerLength = 255;

// Shows the prompt, reads the answer with echo until Enter, moves to the
// start of the next line. Text answers are trimmed of leading and trailing
// blanks. An answer is UTF-8 text of at most kAnswerLength characters (a
// byte of the input that is not valid UTF-8 is a Latin-1 character);
// control characters never become part of it. A line read whole keeps its
// first kAnswerLength characters. Typed key by key, the answer is edited:
// Left and Right move the cursor within it, Home and End go to its ends,
// Backspace erases the character before the cursor and Delete the one
// under it, a character is inserted at the cursor (none once the answer is
// full); other keys are ignored. Throws InputEnded at end of input.
std::string askText(Console& console, std::string_view prompt, PromptForm form);

// As askText, but the whole trimmed answer must be a decimal number, finite
// in single precision (and for askInteger whole and within 16 bits);
// anything else (empty, not a number, "inf", 1e39, 2.5 or 40000 for an
// integer) gets the line "Please answer with a number." and the prompt
// again. A number is an optional sign, digits with an optional point (at
// least one digit) and an optional exponent; askReal rounds it to the
// nearest single, askInteger accepts a whole value written any way ("12",
// "12.0", "1.2e1").
std::int16_t askInteger(Console& console, std::string_view prompt, PromptForm form);
float askReal(Console& console, std::string_view prompt, PromptForm form);

// A plain prompt (possibly empty); returns the whole typed line as typed
// (commas, quotes and blanks kept; control characters left out; at most
// kAnswerLength characters, as askText).
std::string askLine(Console& console, std::string_view prompt);

// The number parse of askReal and askInteger, for tests: true and the value
// when `answer` (already trimmed) is acceptable. A zero is +0, however it
// is typed.
bool parseReal(std::string_view answer, float& value);
bool parseInteger(std::string_view answer, std::int16_t& value);

// The answer to a question that takes a whole number from a range of its
// own (the load type): any whole number, however large, is returned, held
// at +-2147483647 beyond that, so that the caller refuses it as outside its
// range. A number with a fraction ("1.5") gets the line "Please answer with
// a whole number." and the prompt again; an answer that is not a number at
// all gets "Please answer with a number." and the prompt again. Throws
// InputEnded at end of input.
std::int32_t askWholeNumber(Console& console, std::string_view prompt, PromptForm form);

// The parse of askWholeNumber, for tests: the value when `answer` (already
// trimmed) is a whole number written any way ("12", "12.0", "1.2e1", "1e40"
// held at the limit).
enum class WholeNumberParse { Whole, Fraction, NotANumber };
WholeNumberParse parseWholeNumber(std::string_view answer, std::int32_t& value);

}  // namespace torva
