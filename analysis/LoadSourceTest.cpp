// The five sources by name, in either case, and how a load with or without
// a source counts by source.

#include <gtest/gtest.h>

#include <string>

#include "analysis/LoadSource.h"

namespace torva {
namespace {

TEST(LoadSource, ParsesTheFiveNamesInEitherCase) {
  // Lr appears in all four spellings, since each letter is compared by itself; L beside it shows
  // that the shorter name is not taken for the longer.
  const struct {
    const char* text;
    LoadSource source;
  } good[] = {
      {"D", LoadSource::D},   {"d", LoadSource::D},   {"L", LoadSource::L},
      {"l", LoadSource::L},   {"Lr", LoadSource::Lr}, {"LR", LoadSource::Lr},
      {"lr", LoadSource::Lr}, {"lR", LoadSource::Lr}, {"S", LoadSource::S},
      {"s", LoadSource::S},   {"R", LoadSource::R},   {"r", LoadSource::R},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    LoadSource source = LoadSource::D;
    ASSERT_TRUE(parseLoadSource(c.text, source));
    EXPECT_EQ(source, c.source);
  }
  // Blanks and extra letters fail on length; W, E, 0 and Lo have the length of a name and fail on
  // a letter.
  for (const char* text : {"", " D", "D ", "DL", "Lrr", "W", "E", "Lo", "live", "dead", "0"}) {
    SCOPED_TRACE(text);
    // Starts as S, which none of these texts names, so finding S afterwards shows that a refused
    // text leaves the argument alone.
    LoadSource source = LoadSource::S;
    EXPECT_FALSE(parseLoadSource(text, source));
    EXPECT_EQ(source, LoadSource::S);
  }
}

TEST(LoadSource, NamesRoundTrip) {
  std::string names;
  for (const LoadSource source : kAllLoadSources) {
    LoadSource back = LoadSource::D;
    ASSERT_TRUE(parseLoadSource(loadSourceName(source), back));
    EXPECT_EQ(back, source);
    names += std::string(loadSourceName(source)) + " ";
  }
  // Pins the order of the list, which is also that of sourceIndex and so of the shares below.
  EXPECT_EQ(names, "D L Lr S R ");
}

// Shares in the order D, L, Lr, S, R.
TEST(LoadSource, SharesOfALoad) {
  // The shares are compared exactly: 0.625 is a binary fraction, so 1 - 0.625 gives 0.375 with no
  // rounding. 0.3 is not, yet it goes unread because those loads have a source.
  const struct {
    const char* what;
    LoadSourcing sourcing;
    SourceFactors shares;
  } cases[] = {
      {"dead", {LoadSource::D, 0.3}, {1, 0, 0, 0, 0}},
      {"snow, the live share ignored", {LoadSource::S, 0.3}, {0, 0, 0, 1, 0}},
      {"roof live", {LoadSource::Lr, 1}, {0, 0, 1, 0, 0}},
      {"rain", {LoadSource::R, 1}, {0, 0, 0, 0, 1}},
      {"live", {LoadSource::L, 1}, {0, 1, 0, 0, 0}},
      {"no source: all live by default", {std::nullopt, 1}, {0, 1, 0, 0, 0}},
      {"no source: all dead", {std::nullopt, 0}, {1, 0, 0, 0, 0}},
      {"no source: split", {std::nullopt, 0.625}, {0.375, 0.625, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sourceShares(c.sourcing), c.shares);
  }
}

}  // namespace
}  // namespace torva
