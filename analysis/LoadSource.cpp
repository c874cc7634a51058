/*
 * Turns load sources into names and back, and splits one load into shares by source; parsing
 * compares against the names given out here, so the two directions cannot drift apart.
 */
#include "analysis/LoadSource.h"

#include <cctype>

namespace torva {

std::string_view loadSourceName(LoadSource source) {
  switch (source) {
    case LoadSource::D:
      return "D";
    case LoadSource::L:
      return "L";
    case LoadSource::Lr:
      return "Lr";
    case LoadSource::S:
      return "S";
    case LoadSource::R:
      return "R";
  }
  return "";
}

bool parseLoadSource(std::string_view text, LoadSource& source) {
  for (const LoadSource candidate : kAllLoadSources) {
    const std::string_view name = loadSourceName(candidate);
    // Equal lengths keep text[i] in range and keep "L" from matching "Lr".
    if (name.size() != text.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
      // tolower is undefined for negative values other than EOF, which a plain char may hold.
      const auto a = static_cast<unsigned char>(name[i]);
      const auto b = static_cast<unsigned char>(text[i]);
      if (std::tolower(a) != std::tolower(b)) same = false;
    }
    if (same) {
      source = candidate;
      return true;
    }
  }
  return false;
}

SourceFactors sourceShares(const LoadSourcing& sourcing) {
  SourceFactors shares{};
  if (sourcing.source) {
    shares[sourceIndex(*sourcing.source)] = 1;
  } else {
    shares[sourceIndex(LoadSource::L)] = sourcing.liveShare;
    shares[sourceIndex(LoadSource::D)] = 1 - sourcing.liveShare;
  }
  return shares;
}

}  // namespace torva
