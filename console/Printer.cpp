#include "console/Printer.h"

namespace torva {

void Printer::write(std::string_view text) {
  emit(text);
  for (const char c : text) {
    // A form feed or line feed inside a text starts the next line or page
    // at column 1, as formFeed and endLine do.
    if (c == '\f' || c == '\n') {
      column_ = 1;
    } else {
      ++column_;
    }
  }
}

void Printer::endLine() {
  emit("\n");
  column_ = 1;
}

void Printer::formFeed() {
  emit("\f");
  column_ = 1;
}

}  // namespace torva
