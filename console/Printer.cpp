#include "console/Printer.h"

#include "console/Utf8Text.h"
#include "console/VisibleText.h"

namespace torva {

void Printer::write(std::string_view text) {
  // A control character from a file goes out escaped ("\x1b"); the line
  // and page ends of the program's own texts as they are.
  const std::string bytes = visiblePrinterText(text);
  emit(bytes);
  for (std::string_view rest(bytes); !rest.empty();) {
    const Utf8Character c = firstCharacter(rest);
    rest.remove_prefix(c.length);
    // A form feed or line feed inside a text starts the next line or page
    // at column 1, as formFeed and endLine do.
    if (c.code == U'\f' || c.code == U'\n') {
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
