#include "console/TypedAnswer.h"

#include <string_view>

#include "console/KeyDecoder.h"
#include "console/Screen.h"
#include "console/Utf8Text.h"

namespace torva {

namespace {

std::string utf8Of(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) appendUtf8(text, c);
  return text;
}

// The answer being typed key by key, and where it stands on the screen.
// Places on the screen are linear, (row - 1) * 80 + column - 1, so that
// the pending wrap after column 80 is the same place as column 1 of the
// next row; when the screen scrolls, the answer's start is found again
// from the cursor after each write.
class TypedAnswer {
 public:
  explicit TypedAnswer(Console& console) : console_(console), start_(cursorPlace()) {}

  const std::u32string& text() const { return text_; }

  void insert(char32_t c) {
    if (text_.size() >= static_cast<std::size_t>(kAnswerLength)) return;
    text_.insert(at_, 1, c);
    redrawFrom(at_, 0);
    moveTo(at_ + 1);
  }
  void eraseBefore() {
    if (at_ == 0) return;
    moveTo(at_ - 1);
    eraseUnder();
  }
  void eraseUnder() {
    if (at_ >= text_.size()) return;
    text_.erase(at_, 1);
    redrawFrom(at_, 1);
    moveTo(at_);
  }
  void moveTo(std::size_t index) {
    at_ = index;
    placeAt(index);
  }
  void left() {
    if (at_ > 0) moveTo(at_ - 1);
  }
  void right() {
    if (at_ < text_.size()) moveTo(at_ + 1);
  }
  void end() { moveTo(text_.size()); }

 private:
  long cursorPlace() const {
    return static_cast<long>(console_.cursorRow() - 1) * Screen::kColumns + console_.column() - 1;
  }

  // Writes the characters from `index` to the end and `blanks` blanks
  // after them (where characters stood before an erase).
  void redrawFrom(std::size_t index, std::size_t blanks) {
    placeAt(index);
    console_.write(utf8Of(std::u32string_view(text_).substr(index)) + std::string(blanks, ' '));
    start_ = cursorPlace() - static_cast<long>(text_.size() + blanks);
  }

  // The cursor before character `index` (after the last one at the end).
  // The end after a full row stays the pending wrap of that row, as typing
  // left it, so that Enter then moves down one row only.
  void placeAt(std::size_t index) {
    const long place = start_ + static_cast<long>(index);
    if (cursorPlace() == place) return;
    if (index > 0 && index == text_.size() && place % Screen::kColumns == 0) {
      placeAt(index - 1);
      std::string last;
      appendUtf8(last, text_[index - 1]);
      console_.write(last);
      return;
    }
    const long row = place < 0 ? 1 : place / Screen::kColumns + 1;
    const long column = place < 0 ? 1 : place % Screen::kColumns + 1;
    console_.placeCursor(static_cast<int>(row), static_cast<int>(column));
  }

  Console& console_;
  long start_;
  std::u32string text_;
  std::size_t at_ = 0;
};

bool isScanKey(const std::string& key, char scan) {
  return key.size() == 2 && key[0] == '\0' && key[1] == scan;
}

// One character typed: the key is exactly one UTF-8 character that a cell
// can show.
bool typedCharacter(const std::string& key, char32_t& code) {
  if (key.empty() || key[0] == '\0') return false;
  const Utf8Character c = firstCharacter(key);
  code = c.code;
  return c.length == key.size() && isShownChar(c.code);
}

}  // namespace

std::string readTypedAnswer(Console& console) {
  ConsoleBackEnd& backEnd = console.backEnd();
  TypedAnswer answer(console);
  for (;;) {
    backEnd.flush();
    std::string key;
    if (!backEnd.readKey(key)) throw InputEnded();
    char32_t code = 0;
    if (key == "\r" || key == "\n") break;
    if (key == "\b" || key == "\x7f") {
      answer.eraseBefore();
    } else if (isScanKey(key, kScanDelete)) {
      answer.eraseUnder();
    } else if (isScanKey(key, kScanLeft)) {
      answer.left();
    } else if (isScanKey(key, kScanRight)) {
      answer.right();
    } else if (isScanKey(key, kScanHome)) {
      answer.moveTo(0);
    } else if (isScanKey(key, kScanEnd)) {
      answer.end();
    } else if (typedCharacter(key, code)) {
      answer.insert(code);
    }
  }
  answer.end();
  return utf8Of(answer.text());
}

}  // namespace torva
