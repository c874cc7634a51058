/*
 * Checks the number parsers and the question functions by feeding them prepared input from memory,
 * then comparing both the returned value and the text left on the screen model. Scripted supplies
 * whole answer lines, while TypedKeys makes the console edit an answer key by key, so wrapping,
 * scrolling and cursor moves are exercised too. A script that runs out counts as end of input, so
 * a question asked once more than planned throws InputEnded instead of waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

// Compared with whole screen rows, so it must match the console's message character for character.
const std::string kNotANumber = "Please answer with a number.";

struct Scripted {
  explicit Scripted(std::vector<std::string> script)
      : backEnd(std::move(script)), console(backEnd) {}
  std::string row(int r) const { return rowText(console.screen(), r); }
  // Declared before console because members are built in declaration order and console is
  // constructed from backEnd.
  MemoryBackEnd backEnd;
  Console console;
};

// Keys typed one by one, as on a terminal: the console edits the answer.
struct TypedKeys : MemoryBackEnd {
  using MemoryBackEnd::MemoryBackEnd;
  // Switches the console from reading lines to reading keys, so each script entry is one key and
  // an answer ends only at "\r".
  bool answersAreLines() const override { return false; }
};

TEST(ParseReal, WholeAnswerMustBeAFiniteDecimalNumber) {
  struct Case {
    const char* answer;
    bool ok;
    float value;
  };
  // Covers rounding as well as syntax. 16777217 is 2^24 + 1, which a float cannot hold, and the
  // tie goes to the even neighbour 16777216. 1e-50 is too small and is accepted as 0, while 3.5e38
  // lies above the largest float and is refused.
  const Case cases[] = {
      {"12", true, 12.0f},
      {"-2.5", true, -2.5f},
      {"+.5", true, 0.5f},
      {"5.", true, 5.0f},
      {"1e3", true, 1000.0f},
      {"1.5E-2", true, 0.015f},
      {"0.1", true, 0.1f},
      {"16777217", true, 16777216.0f},
      {"3.4028235e38", true, 3.4028235e38f},
      {"1e-50", true, 0.0f},
      // A zero typed with a sign is zero: no -0 passes on into the loads.
      {"-0", true, 0.0f},
      {"-0.000", true, 0.0f},
      {"-1e-50", true, 0.0f},
      {"", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"1.2.3", false, 0},
      {"--1", false, 0},
      {"1,5", false, 0},
      {"12abc", false, 0},
      {" 1", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"1e39", false, 0},
      {"-1e999", false, 0},
      {"3.5e38", false, 0},
  };
  for (const Case& c : cases) {
    // A start value that no case expects, so a parser that returns true without storing a result
    // is caught.
    float value = -99.0f;
    EXPECT_EQ(parseReal(c.answer, value), c.ok) << c.answer;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.answer;
      // The comparison above treats -0 and 0 as equal, so the sign bit needs a check of its own.
      EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.answer;
    }
  }
}

TEST(ParseInteger, WholeValuesWithinSixteenBits) {
  struct Case {
    const char* answer;
    bool ok;
    std::int16_t value;
  };
  // Decimals and exponents are accepted when the value is whole: 120e-1 is 12. 32767.00001 would
  // round to 32767 as a float, so it is refused only if the fraction is judged at higher
  // precision. The last case has an exponent that does not fit in 32 bits.
  const Case cases[] = {
      {"12", true, 12},
      {"-32768", true, -32768},
      {"32767", true, 32767},
      {"-0", true, 0},
      {"000000012", true, 12},
      {"12.0", true, 12},
      {"1.2e1", true, 12},
      {"120e-1", true, 12},
      {"0e99999", true, 0},
      {"32768", false, 0},
      {"-32769", false, 0},
      {"1e5", false, 0},
      {"2.5", false, 0},
      {"-0.5", false, 0},
      {"32767.00001", false, 0},
      {"1e-1", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"1e99999999999", false, 0},
  };
  for (const Case& c : cases) {
    std::int16_t value = -99;
    EXPECT_EQ(parseInteger(c.answer, value), c.ok) << c.answer;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.answer;
    }
  }
}

// Trimming applies to the returned text, not to the echo: row 1 shows three blanks after the
// colon, one from the prompt and two from the answer. askLine keeps the outer blanks. The expected
// rows have no trailing blanks even where the answer ends with one.
TEST(Questions, TextIsTrimmedEchoedAsTypedAndTheLineEnded) {
  Scripted s({"  Brix & Co  ", "m", " a, \"b\" "});
  EXPECT_EQ(askText(s.console, "Company: ", PromptForm::Plain), "Brix & Co");
  EXPECT_EQ(askText(s.console, "Units", PromptForm::Question), "m");
  EXPECT_EQ(askLine(s.console, ""), " a, \"b\" ");
  EXPECT_EQ(s.row(1), "Company:   Brix & Co");
  EXPECT_EQ(s.row(2), "Units? m");
  EXPECT_EQ(s.row(3), " a, \"b\"");
  EXPECT_EQ(s.console.cursorRow(), 4);
  EXPECT_EQ(s.console.column(), 1);
}

TEST(Questions, ControlCharactersNeverReachAnAnswer) {
  // Only the control characters themselves vanish. The "[A" after the Escape stays as ordinary
  // text, because a line answer is not decoded into cursor keys.
  Scripted s({"a\tb\x1b[Ac\x7f", "\x01x\x02"});
  EXPECT_EQ(askText(s.console, "", PromptForm::Plain), "ab[Ac");
  EXPECT_EQ(askLine(s.console, "> "), "x");
  EXPECT_EQ(s.row(1), "ab[Ac");
  EXPECT_EQ(s.row(2), "> x");
}

TEST(Questions, BadNumbersGetTheMessageAndTheSamePromptAgain) {
  // Each refused answer uses two rows, one for prompt and answer and one for the message. Three
  // refusals fill rows 1 to 6, so the good answer stands on row 7 and the cursor ends on row 8.
  Scripted s({"abc", "", "1e39", "  12.5  "});
  EXPECT_EQ(askReal(s.console, "Span (ft)", PromptForm::Question), 12.5f);
  const char* rows[] = {"Span (ft)? abc",    kNotANumber.c_str(), "Span (ft)?",
                        kNotANumber.c_str(), "Span (ft)? 1e39",   kNotANumber.c_str(),
                        "Span (ft)?   12.5"};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(s.row(r), rows[r - 1]) << r;
  EXPECT_EQ(s.console.cursorRow(), 8);

  // Refused in turn for a fraction, for exceeding 32767 and for a letter; all three get the same
  // message.
  Scripted i({"2.5", "40000", "x7", " -7 "});
  EXPECT_EQ(askInteger(i.console, "Load type: ", PromptForm::Plain), -7);
  EXPECT_EQ(i.row(2), kNotANumber);
  EXPECT_EQ(i.row(4), kNotANumber);
  EXPECT_EQ(i.row(6), kNotANumber);
  EXPECT_EQ(i.row(7), "Load type:  -7");
}

TEST(Questions, EndOfInputThrowsFromEveryRead) {
  {
    Scripted s({});
    EXPECT_THROW(askText(s.console, "Company", PromptForm::Plain), InputEnded);
  }
  {
    // Both answers are refused first, filling four rows, and only the third read meets the end of
    // the script.
    Scripted s({"bad", "worse"});
    EXPECT_THROW(askReal(s.console, "Fy", PromptForm::Question), InputEnded);
    EXPECT_EQ(s.row(4), kNotANumber);
  }
  {
    // One console serves all three calls: the end of input is lasting, so later reads throw as
    // well.
    Scripted s({});
    EXPECT_THROW(askInteger(s.console, "n", PromptForm::Question), InputEnded);
    EXPECT_THROW(askLine(s.console, ""), InputEnded);
    EXPECT_THROW(waitKey(s.console), InputEnded);
  }
}

TEST(Keys, OneKeyPerInput) {
  // Each entry serves one waitKey call: an empty line counts as Enter, and of "xyz" only "x" is
  // delivered, the rest being dropped. The explicit length 2 is needed because a plain literal
  // would end at its zero character.
  Scripted s({"", "xyz", std::string("\0H", 2), "Q", "\xc3\xa4x", "\xe4"});
  EXPECT_EQ(waitKey(s.console), "\r");
  EXPECT_EQ(waitKey(s.console), "x");
  EXPECT_EQ(waitKey(s.console), std::string("\0H", 2));
  EXPECT_EQ(waitKey(s.console), "Q");
  EXPECT_EQ(waitKey(s.console), "\xc3\xa4");  // the first character, not byte
  EXPECT_EQ(waitKey(s.console), "\xc3\xa4");  // a Latin-1 byte as UTF-8
  EXPECT_EQ(s.row(1), "");                    // keys are not echoed
}

TEST(TypedAnswers, BackspaceEditsAlsoAcrossAWrappedRow) {
  // The prompt fills 79 columns; "a" lands in column 80 and "b", "c" wrap.
  const std::string prompt(79, 'p');
  // Both Backspace codes are used. The three deletions remove "c" and "b" from row 2 and "a" from
  // column 80 of row 1, where "Z" then lands. Ending the line after that full row moves to row 2
  // without leaving an extra blank row.
  TypedKeys keys({"a", "b", "c", "\x7f", "\b", "\x7f", "Z", "\r"});
  Console console(keys);
  EXPECT_EQ(askText(console, prompt, PromptForm::Plain), "Z");
  EXPECT_EQ(rowText(console.screen(), 1), prompt + "Z");
  EXPECT_EQ(rowText(console.screen(), 2), "");
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.column(), 1);
}

// The letters are the scan codes as characters: 'K' is 75 (kScanLeft), 'M' 77, 'G' 71, 'O' 79 and
// 'S' 83. The length keeps the leading zero character.
const std::string kLeft("\0K", 2);
const std::string kRight("\0M", 2);
const std::string kHome("\0G", 2);
const std::string kEnd("\0O", 2);
const std::string kDelete("\0S", 2);
const std::string kBackspace = "\x7f";

TEST(TypedAnswers, EditingKeysMoveTheCursorAndEditWhereItStands) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string answer;
  };
  // In the case of several bytes, two Lefts from the end of the four characters stop before the
  // third, and the three-byte character goes in there. Moving by bytes would split a character
  // instead.
  const Case cases[] = {
      {"digits after Left are inserted", {"1", "2", "3", kLeft, "9"}, "1293"},
      {"Home and End", {"a", "b", "c", kHome, "x", kEnd, "y"}, "xabcy"},
      {"Delete at Home", {"a", "b", "c", kHome, kDelete, kDelete}, "c"},
      {"Backspace before the cursor", {"a", "b", "c", kLeft, kLeft, kBackspace}, "bc"},
      {"Delete under the cursor", {"a", "b", "c", kLeft, kDelete}, "ab"},
      {"Right after Left", {"a", "b", kLeft, kRight, "c"}, "abc"},
      {"nothing beyond the ends",
       {"a", "b", kHome, kBackspace, kLeft, kEnd, kRight, kDelete, "c"},
       "abc"},
      {"an empty answer", {kLeft, kRight, kHome, kEnd, kDelete, kBackspace}, ""},
      {"other keys ignored",
       {"a", std::string("\0;", 2), std::string("\0H", 2), std::string("\0R", 2), "\x1b", "\t",
        std::string("\0\xff", 2), "b"},
       "ab"},
      {"characters of several bytes",
       {"T", "r", "\xc3\xa4", "g", kLeft, kLeft, "\xe2\x82\xac"},
       "Tr\xe2\x82\xac\xc3\xa4g"},
      {"Backspace of a character of two bytes", {"\xc3\xa4", "\xc3\xb6", kBackspace}, "\xc3\xa4"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys = c.keys;
    keys.push_back("\r");
    TypedKeys typed(keys);
    Console console(typed);
    EXPECT_EQ(askLine(console, "n? "), c.answer) << c.what;
    // The row is checked besides the answer, since an edit in the middle must redraw what follows
    // and blank what a deletion leaves over. With an empty answer the prompt's own trailing blank
    // is not in the row text.
    EXPECT_EQ(rowText(console.screen(), 1), c.answer.empty() ? "n?" : "n? " + c.answer) << c.what;
    EXPECT_EQ(console.cursorRow(), 2) << c.what;
    EXPECT_EQ(console.column(), 1) << c.what;
  }
}

TEST(TypedAnswers, EditingAcrossTheWrapAndTheScrolledBottomRow) {
  // A three-row screen, the prompt on the bottom row filling 79 columns:
  // "b" wraps and scrolls, Home goes back to column 80 of the row above.
  const std::string prompt(79, 'p');
  // Right and Delete then take out the "b" on the bottom row.
  TypedKeys keys({"a", "b", kHome, "x", kRight, kDelete, "\r"}, 3);
  Console console(keys);
  console.placeCursor(3, 1);
  EXPECT_EQ(askLine(console, prompt), "xa");
  EXPECT_EQ(rowText(console.screen(), 1), prompt + "x");
  EXPECT_EQ(rowText(console.screen(), 2), "a");
  EXPECT_EQ(rowText(console.screen(), 3), "");
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(console.column(), 1);
}

TEST(TypedAnswers, TheAnswerStopsAt255Characters) {
  // Two-byte characters show that the limit counts characters, not bytes: the full answer is 510
  // bytes long.
  std::vector<std::string> keys(300, "\xc3\xa4");
  keys.insert(keys.begin() + 10, kHome);  // inserting at the start stops too
  keys.push_back("\r");
  TypedKeys typed(keys);
  Console console(typed);
  std::string full;
  for (int i = 0; i < kAnswerLength; ++i) full += "\xc3\xa4";
  EXPECT_EQ(askLine(console, ""), full);
  // Three full rows take 3 * 80 * 2 = 480 bytes, leaving 30 bytes, or 15 characters.
  EXPECT_EQ(rowText(console.screen(), 4), full.substr(3 * 80 * 2));  // 15 on the fourth row
  EXPECT_EQ(console.cursorRow(), 5);

  // A line that arrives whole is cut at the same limit, and its echo is cut too: 255 - 240 leaves
  // 15 on row 4.
  Scripted s({std::string(300, 'x')});
  EXPECT_EQ(askText(s.console, "", PromptForm::Plain), std::string(255, 'x'));
  EXPECT_EQ(s.row(4), std::string(15, 'x'));
}

TEST(TypedAnswers, ControlAndFunctionKeysAreIgnoredAndThePromptStays) {
  // The leading Backspace meets an empty answer and must not eat into the prompt.
  TypedKeys keys({"\x7f", "1", "\t", std::string("\0;", 2), "\x1b", "2", "\r"});
  Console console(keys);
  EXPECT_EQ(askInteger(console, "n? ", PromptForm::Plain), 12);
  EXPECT_EQ(rowText(console.screen(), 1), "n? 12");
}

TEST(ParseWholeNumber, AnyWholeValueHeldAtThirtyTwoBitsAFractionToldApart) {
  using enum WholeNumberParse;
  struct Case {
    const char* answer;
    WholeNumberParse parse;
    std::int32_t value;
  };
  // Values out of range are held at plus or minus 2147483647, so even -2147483648, which would
  // fit, becomes -2147483647. A fraction is reported whatever the size: 99999999999999999999.5 is
  // Fraction, not a held value.
  const Case cases[] = {
      {"1", Whole, 1},
      {"33", Whole, 33},
      {"0", Whole, 0},
      {"-0", Whole, 0},
      {"-1", Whole, -1},
      {"99999", Whole, 99999},
      {"12.0", Whole, 12},
      {"1.2e1", Whole, 12},
      {"3400e-2", Whole, 34},
      {"2147483647", Whole, 2147483647},
      {"2147483648", Whole, 2147483647},
      {"-2147483648", Whole, -2147483647},
      {"1e40", Whole, 2147483647},
      {"-1e99999999999", Whole, -2147483647},
      {"99999999999999999999.0", Whole, 2147483647},
      {"1.5", Fraction, 0},
      {"-0.5", Fraction, 0},
      {"1e-1", Fraction, 0},
      {"33.000001", Fraction, 0},
      {"99999999999999999999.5", Fraction, 0},
      {"", NotANumber, 0},
      {"one", NotANumber, 0},
      {"1.5.", NotANumber, 0},
      {"inf", NotANumber, 0},
      {"1e", NotANumber, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(parseWholeNumber(c.answer, value), c.parse) << c.answer;
    if (c.parse == Whole) {
      EXPECT_EQ(value, c.value) << c.answer;
    }
  }
}

TEST(Questions, AWholeNumberQuestionNamesAFractionAndANonNumberApart) {
  // The fraction gets its own message, while "abc" and the empty answer share the other. 99999 is
  // accepted although it exceeds sixteen bits.
  Scripted s({"1.5", "abc", "", " 99999 "});
  EXPECT_EQ(askWholeNumber(s.console, "Load type: ", PromptForm::Plain), 99999);
  const char* rows[] = {"Load type: 1.5",    "Please answer with a whole number.",
                        "Load type: abc",    kNotANumber.c_str(),
                        "Load type:",        kNotANumber.c_str(),
                        "Load type:  99999", ""};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(s.row(r), rows[r - 1]) << r;
  EXPECT_EQ(s.console.cursorRow(), 8);

  // A fraction leads to a second question, which finds the script at its end.
  Scripted ended({"2.5"});
  EXPECT_THROW(askWholeNumber(ended.console, "n", PromptForm::Question), InputEnded);
}

}  // namespace
}  // namespace torva
