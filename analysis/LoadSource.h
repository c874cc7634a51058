// The source of a load, as the load combinations of ASCE 7-22 name them:
// D dead, L live, Lr roof live, S snow, R rain. The beam's own weight is D.
//
// A load either has a source, all of it counting as that source, or has
// none and keeps the meaning the program has always given it: its live
// share (0 to 1) is L and the rest D.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace torva {

enum class LoadSource { D, L, Lr, S, R };
inline constexpr std::size_t kLoadSourceCount = 5;
inline constexpr LoadSource kAllLoadSources[] = {LoadSource::D, LoadSource::L, LoadSource::Lr,
                                                 LoadSource::S, LoadSource::R};

constexpr std::size_t sourceIndex(LoadSource source) { return static_cast<std::size_t>(source); }

// "D", "L", "Lr", "S", "R".
std::string_view loadSourceName(LoadSource source);

// The source named by `text`, in either case ("Lr", "LR" or "lr"). False
// for any other text, blanks included: the caller trims.
bool parseLoadSource(std::string_view text, LoadSource& source);

// The sources as the messages list them: "D, L, Lr, S or R".
inline constexpr std::string_view kLoadSourceList = "D, L, Lr, S or R";

// A number per source, indexed by sourceIndex: the share of a load that is
// of each source, or the factor of each source in a combination.
using SourceFactors = std::array<double, kLoadSourceCount>;

// Which sources a beam has, indexed by sourceIndex.
using SourceSet = std::array<bool, kLoadSourceCount>;

// How one load counts by source.
struct LoadSourcing {
  std::optional<LoadSource> source{};  // none: split by the live share
  double liveShare = 1;                // 0..1; of a load without a source only
};

// The share of the load that is of each source: 1 for its source and 0 for
// the others; without a source liveShare for L and 1 - liveShare for D
// (exactly 1 and 0 at a share of 0 or 1).
SourceFactors sourceShares(const LoadSourcing& sourcing);

}  // namespace torva
