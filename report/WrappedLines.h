// A text cut into lines that fit: for messages and headings of the
// reactions block, for the faults of a drawing on the screen, and for
// lists of load combinations.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// `text` cut into lines of at most `width` characters, each beginning
// with `indent`: at the last blank that fits (the blanks at the cut
// dropped), or at the edge when no blank does. An empty text gives no line.
std::vector<std::string> wrappedLines(std::string_view text, std::string_view indent = "",
                                      std::size_t width = 79);

// The same with the first line beginning with `first` and each later one
// with `later`.
std::vector<std::string> hangingLines(std::string_view text, std::string_view first,
                                      std::string_view later, std::size_t width = 79);

// `items` written one after another, ", " between them, `lead` before the
// first: a line is broken only between items (after the comma), and each
// later line begins with `indent`. An item longer than a line stands
// whole on a line of its own. No items give `lead` alone.
std::vector<std::string> wrappedItems(std::span<const std::string> items, std::string_view lead,
                                      std::string_view indent, std::size_t width = 79);

}  // namespace torva
