// Channels in the beam table: a designation beginning "C " (capital C and a
// blank) or "MC". "C" followed directly by a digit is not a channel.
#pragma once

#include <string_view>

namespace torva {

inline bool isChannel(std::string_view section) {
  return section.starts_with("C ") || section.starts_with("MC");
}

}  // namespace torva
