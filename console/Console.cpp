/*
 * Keeps a screen model and its back end in step, and asks questions on them. Output changes
 * screen_ first and then reports the result to the back end. The ask routines share readAnswer(),
 * which prompts, reads, ends the line and tells the recorder; trimming and parsing come after
 * that, and a refused answer starts the round again. The number parsers rest on scanDecimal() for
 * what counts as a number.
 */
#include "console/Console.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/TypedAnswer.h"
#include "console/Utf8Text.h"
#include "console/VisibleText.h"

namespace torva {

Console::Console(ConsoleBackEnd& backEnd) : backEnd_(backEnd) {
  resetScreen(screen_, backEnd_.rows());
}

void Console::write(std::string_view text) {
  // A control character shows escaped, as "\x1b" (console/VisibleText.h).
  const std::string shownText = visibleText(text);
  for (std::string_view rest(shownText); !rest.empty();) {
    const Utf8Character c = firstCharacter(rest);
    rest.remove_prefix(c.length);
    // The wrap waits for the next character: after the 80th the cursor stands at 81, and a text
    // that ends there starts no new row.
    if (screen_.cursorColumn > Screen::kColumns) {
      backEnd_.shownLineEnd(lineEnd(screen_));
    }
    // Taken before putChar, which moves the cursor on; the back end needs the cell the character
    // went into.
    const int row = screen_.cursorRow;
    const int column = screen_.cursorColumn;
    putChar(screen_, c.code);
    backEnd_.shownChar(row, column, c.code);
  }
}

void Console::endLine() { backEnd_.shownLineEnd(lineEnd(screen_)); }

void Console::clear() {
  clearScreen(screen_);
  backEnd_.shownClear();
}

void Console::placeCursor(int row, int column) {
  torva::placeCursor(screen_, row, column);
  // Reports the position read back from the model, since the model clamps what was asked for.
  backEnd_.shownCursor(screen_.cursorRow, screen_.cursorColumn);
}

void Console::showCursor() {
  screen_.cursorVisible = true;
  backEnd_.shownCursorVisible();
}

void Console::eraseRow(int row) {
  torva::placeCursor(screen_, row, 1);
  // cursorRow counts from 1 and cells from 0; using the clamped cursor rather than row keeps the
  // index on the screen.
  screen_.cells[screen_.cursorRow - 1].fill(U' ');
  backEnd_.shownRowErased(screen_.cursorRow);
}

namespace {

constexpr std::string_view kNotANumber = "Please answer with a number.";

std::string utf8Of(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) appendUtf8(text, c);
  return text;
}

// The characters of an answer line: the shown ones, at most kAnswerLength.
std::u32string answerOfLine(std::string_view line) {
  std::u32string answer;
  while (!line.empty() && answer.size() < static_cast<std::size_t>(kAnswerLength)) {
    const Utf8Character c = firstCharacter(line);
    line.remove_prefix(c.length);
    if (isShownChar(c.code)) answer += c.code;
  }
  return answer;
}

// Shows the prompt and reads one answer with its echo; the line is ended
// afterwards. Nothing is trimmed.
std::string readAnswer(Console& console, std::string_view prompt, PromptForm form) {
  console.write(prompt);
  if (form == PromptForm::Question) console.write("? ");
  ConsoleBackEnd& backEnd = console.backEnd();
  std::string answer;
  if (backEnd.answersAreLines()) {
    backEnd.flush();
    std::string line;
    if (!backEnd.readLine(line)) throw InputEnded();
    // The cleaned answer is what is echoed, recorded and returned: "B\t-1\x01\r" becomes "B-1".
    answer = utf8Of(answerOfLine(line));
    console.write(answer);
  } else {
    answer = readTypedAnswer(console);
  }
  console.endLine();
  // Told before any parse, so a refused answer has its line too and a replay is refused at the
  // same question.
  if (AnswerRecorder* recorder = console.recorder()) recorder->answer(answer);
  return answer;
}

// Returns a view into text, so callers must finish with it while the answer still exists. A text
// of nothing but blanks gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a decimal number: [sign] digits [. digits] [e [sign] digits]
// with at least one digit before the exponent. False for anything else.
struct DecimalNumber {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
  long exponent = 0;  // held within +-100000, far beyond any 16-bit value
};

// Walks i over the text once and succeeds only if it ends past the last character: "12." and ".5"
// pass, "." and "1e" do not. The views in number point into text.
bool scanDecimal(std::string_view text, DecimalNumber& number) {
  std::size_t i = 0;
  auto digitsFrom = [&](std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  std::size_t end = digitsFrom(i);
  number.whole = text.substr(i, end - i);
  i = end;
  if (i < text.size() && text[i] == '.') {
    end = digitsFrom(++i);
    number.fraction = text.substr(i, end - i);
    i = end;
  }
  if (number.whole.empty() && number.fraction.empty()) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    end = digitsFrom(i);
    if (end == i) return false;
    for (; i < end; ++i) {
      // Further digits are passed over once 100000 is reached, so a long exponent cannot overflow
      // and the digit loops of the whole-number parsers stay bounded.
      if (number.exponent < 100000) number.exponent = number.exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) number.exponent = -number.exponent;
  }
  return i == text.size();
}

}  // namespace

bool parseReal(std::string_view answer, float& value) {
  DecimalNumber number;
  // The scan comes first because strtof alone would take "inf", "nan", hexadecimal or a number
  // with other text after it.
  if (!scanDecimal(answer, number)) return false;
  const std::string text(answer);
  const float parsed = std::strtof(text.c_str(), nullptr);
  if (!std::isfinite(parsed)) return false;
  // "-0" (or a negative number too small for a float) is zero: a load of
  // -0 would pass the rule that loads are not negative and carry its sign
  // into every result.
  value = parsed == 0.0f ? 0.0f : parsed;
  return true;
}

bool parseInteger(std::string_view answer, std::int16_t& value) {
  DecimalNumber number;
  if (!scanDecimal(answer, number)) return false;
  // Worked on the digits themselves, so that "12.0" and "1.2e1" are whole
  // and "32767.00001" is not, exactly.
  const std::string digits = std::string(number.whole) + std::string(number.fraction);
  const long length = static_cast<long>(digits.size());
  // Where the point falls in digits once the exponent is applied. "1.2e1" gives "12" with the
  // point at 2, so 12; "12.5" gives "125" with the point at 2, so the 5 is a fraction and is
  // refused. It may lie past the last digit ("1e3", filled up with zeros) or below 0 ("5e-3").
  const long pointAt = static_cast<long>(number.whole.size()) + number.exponent;
  const long limit = number.negative ? 32768 : 32767;
  long whole = 0;
  for (long k = 0; k < length || k < pointAt; ++k) {
    const char digit = k < length ? digits[static_cast<std::size_t>(k)] : '0';
    if (k < pointAt) {
      whole = whole * 10 + (digit - '0');
      // Checked at each digit, so whole cannot overflow on a long answer. The limit is one higher
      // for a negative number, as -32768 fits in 16 bits.
      if (whole > limit) return false;
    } else if (digit != '0') {
      return false;
    }
  }
  value = static_cast<std::int16_t>(number.negative ? -whole : whole);
  return true;
}

std::string waitKey(Console& console) {
  ConsoleBackEnd& backEnd = console.backEnd();
  backEnd.flush();
  std::string key;
  if (!backEnd.readKey(key)) throw InputEnded();
  if (AnswerRecorder* recorder = console.recorder()) recorder->key(key);
  return key;
}

std::string askText(Console& console, std::string_view prompt, PromptForm form) {
  return std::string(trimmed(readAnswer(console, prompt, form)));
}

std::int16_t askInteger(Console& console, std::string_view prompt, PromptForm form) {
  // Ends with an accepted value or with InputEnded thrown from readAnswer; refusals are not
  // counted.
  for (;;) {
    std::int16_t value = 0;
    if (parseInteger(trimmed(readAnswer(console, prompt, form)), value)) return value;
    putLine(console, kNotANumber);
  }
}

float askReal(Console& console, std::string_view prompt, PromptForm form) {
  for (;;) {
    float value = 0.0f;
    if (parseReal(trimmed(readAnswer(console, prompt, form)), value)) return value;
    putLine(console, kNotANumber);
  }
}

std::string askLine(Console& console, std::string_view prompt) {
  return readAnswer(console, prompt, PromptForm::Plain);
}

WholeNumberParse parseWholeNumber(std::string_view answer, std::int32_t& value) {
  DecimalNumber number;
  if (!scanDecimal(answer, number)) return WholeNumberParse::NotANumber;
  // As parseInteger, on the digits themselves, but a whole number too large
  // for 32 bits is held at the limit instead of refused.
  constexpr long kLimit = 2147483647;
  const std::string digits = std::string(number.whole) + std::string(number.fraction);
  const long length = static_cast<long>(digits.size());
  const long pointAt = static_cast<long>(number.whole.size()) + number.exponent;
  // The fraction is looked for before the size, so "99999999999.5" is a Fraction and is not held
  // at the limit. Zeros after the point do not count: "12.0" is whole.
  for (long k = pointAt < 0 ? 0 : pointAt; k < length; ++k) {
    if (digits[static_cast<std::size_t>(k)] != '0') return WholeNumberParse::Fraction;
  }
  long whole = 0;
  // Stops once the limit is reached: for "1e40" the eleventh digit makes 10000000000, which is
  // held at 2147483647, and the remaining zeros are not needed. The step relies on a long of more
  // than 32 bits.
  for (long k = 0; k < pointAt && whole < kLimit; ++k) {
    const char digit = k < length ? digits[static_cast<std::size_t>(k)] : '0';
    whole = whole * 10 + (digit - '0');
    if (whole > kLimit) whole = kLimit;
  }
  value = static_cast<std::int32_t>(number.negative ? -whole : whole);
  return WholeNumberParse::Whole;
}

std::int32_t askWholeNumber(Console& console, std::string_view prompt, PromptForm form) {
  for (;;) {
    std::int32_t value = 0;
    const WholeNumberParse parse =
        parseWholeNumber(trimmed(readAnswer(console, prompt, form)), value);
    if (parse == WholeNumberParse::Whole) return value;
    putLine(console, parse == WholeNumberParse::Fraction ? "Please answer with a whole number."
                                                         : kNotANumber);
  }
}

}  // namespace torva
