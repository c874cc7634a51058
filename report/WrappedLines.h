// A text cut into lines that fit: for messages and headings of the
// reactions block and for the faults of a drawing on the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// `text` cut into lines of at most `width` characters, each beginning
// with `indent`: at the last blank that fits (the blanks at the cut
// dropped), or at the edge when no blank does. An empty text gives no line.
std::vector<std::string> wrappedLines(std::string_view text, std::string_view indent = "",
                                      std::size_t width = 79);

}  // namespace torva
