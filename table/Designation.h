// The designation of a section, as the tables hold it: a 13-character field,
// blank-padded ("W 12 x 26    "), and what the program reads from it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace torva {

inline std::string_view sectionText(const std::array<char, 13>& section) {
  return {section.data(), section.size()};
}

// The 13-character designation field of `text`: blank-padded, cut at 13.
constexpr std::array<char, 13> sectionField(std::string_view text) {
  std::array<char, 13> field{};
  field.fill(' ');
  for (std::size_t i = 0; i < text.size() && i < field.size(); ++i) field[i] = text[i];
  return field;
}

// The designation as printed: without the blanks after it ("W 12 x 26").
constexpr std::string_view trimmedDesignation(std::string_view designation) {
  while (!designation.empty() && designation.back() == ' ') designation.remove_suffix(1);
  return designation;
}
inline std::string_view trimmedDesignation(const std::array<char, 13>& section) {
  return trimmedDesignation(sectionText(section));
}

// A channel: a designation beginning "C " (capital C and a blank) or "MC".
// "C" followed directly by a digit is not a channel. Every rule that treats
// a channel apart asks here.
constexpr bool isChannel(std::string_view designation) {
  return designation.starts_with("C ") || designation.starts_with("MC");
}
inline bool isChannel(const std::array<char, 13>& section) {
  return isChannel(sectionText(section));
}

}  // namespace torva
