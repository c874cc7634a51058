// The combinations of each method for the sources a beam has: their names
// exactly, their factors, the order, and the combinations not made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/LoadCombination.h"

namespace torva {
namespace {

// The sources present, written as their names: "D L S".
SourceSet sources(const std::string& text) {
  // Every source starts absent. An empty text skips the loop and leaves the set empty, which is
  // how a case asks for a beam with its own weight alone.
  SourceSet present{};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    LoadSource source = LoadSource::D;
    // EXPECT rather than ASSERT, since an ASSERT macro returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(parseLoadSource(text.substr(start, end - start), source)) << text;
    present[sourceIndex(source)] = true;
    // Steps past the space. After the last word `end` is the text's size, so `start` passes it and
    // the loop ends: for "D L" it goes 0, 2, 4.
    start = end + 1;
  }
  return present;
}

std::string names(const std::vector<LoadCombination>& combinations) {
  std::string text;
  // The expected lists are joined the same way, so one comparison of strings checks the names,
  // their number and their order.
  for (const LoadCombination& c : combinations) text += (text.empty() ? "" : " | ") + c.name;
  return text;
}

// The rows "" and "L" have the same lists as "D" and "D L", which holds D to be present whether or
// not it is set.
TEST(LoadCombinations, MadeForTheSourcesABeamHas) {
  const struct {
    DesignBasis basis;
    const char* present;
    const char* names;
  } cases[] = {
      {DesignBasis::Asd, "D", "D"},
      {DesignBasis::Asd, "", "D"},
      {DesignBasis::Asd, "L", "D | D + L | D + 0.75L"},
      {DesignBasis::Asd, "D L", "D | D + L | D + 0.75L"},
      {DesignBasis::Asd, "D S", "D | D + S | D + 0.75S"},
      {DesignBasis::Asd, "D L S", "D | D + L | D + S | D + 0.75L + 0.75S"},
      {DesignBasis::Asd, "D L Lr", "D | D + L | D + Lr | D + 0.75L + 0.75Lr"},
      {DesignBasis::Asd, "D R", "D | D + R | D + 0.75R"},
      {DesignBasis::Asd, "D L Lr S R",
       "D | D + L | D + Lr | D + S | D + R | D + 0.75L + 0.75Lr | D + 0.75L + 0.75S | "
       "D + 0.75L + 0.75R"},
      {DesignBasis::Lrfd, "D", "1.4D"},
      {DesignBasis::Lrfd, "D L", "1.4D | 1.2D + 1.6L | 1.2D + L"},
      {DesignBasis::Lrfd, "D S", "1.4D | 1.2D + 0.5S | 1.2D + 1.6S"},
      {DesignBasis::Lrfd, "D L S", "1.4D | 1.2D + 1.6L + 0.5S | 1.2D + 1.6S + L"},
      {DesignBasis::Lrfd, "D L Lr S R",
       "1.4D | 1.2D + 1.6L + 0.5Lr | 1.2D + 1.6L + 0.5S | 1.2D + 1.6L + 0.5R | "
       "1.2D + 1.6Lr + L | 1.2D + 1.6S + L | 1.2D + 1.6R + L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(designBasisName(c.basis)) + " " + c.present);
    EXPECT_EQ(names(loadCombinations(c.basis, sources(c.present))), c.names);
  }
}

// Factors in the order D, L, Lr, S, R.
TEST(LoadCombinations, FactorsOfEachTerm) {
  const auto asd = loadCombinations(DesignBasis::Asd, sources("D L S"));
  // Stops the test on a wrong count, before the indexing below could read past the end.
  ASSERT_EQ(asd.size(), 4u);
  EXPECT_EQ(asd[0].factors, (SourceFactors{1, 0, 0, 0, 0}));
  EXPECT_EQ(asd[1].factors, (SourceFactors{1, 1, 0, 0, 0}));
  EXPECT_EQ(asd[2].factors, (SourceFactors{1, 0, 0, 1, 0}));
  EXPECT_EQ(asd[3].factors, (SourceFactors{1, 0.75, 0, 0.75, 0}));
  const auto lrfd = loadCombinations(DesignBasis::Lrfd, sources("D L Lr"));
  ASSERT_EQ(lrfd.size(), 3u);
  EXPECT_EQ(lrfd[0].factors, (SourceFactors{1.4, 0, 0, 0, 0}));
  EXPECT_EQ(lrfd[1].factors, (SourceFactors{1.2, 1.6, 0.5, 0, 0}));
  // The factors stand in the order of the sources, not of the name: "1.2D + 1.6Lr + L" is held as
  // 1.2, 1.0, 1.6.
  EXPECT_EQ(lrfd[2].factors, (SourceFactors{1.2, 1.0, 1.6, 0, 0}));
}

TEST(DesignBasis, ParsesAndNames) {
  for (const char* text : {"asd", "ASD", "Asd"}) {
    // Starts at the other basis, so that the check below passes only if the parser wrote its
    // result.
    DesignBasis basis = DesignBasis::Lrfd;
    EXPECT_TRUE(parseDesignBasis(text, basis)) << text;
    EXPECT_EQ(basis, DesignBasis::Asd);
  }
  for (const char* text : {"lrfd", "LRFD"}) {
    DesignBasis basis = DesignBasis::Asd;
    EXPECT_TRUE(parseDesignBasis(text, basis)) << text;
    EXPECT_EQ(basis, DesignBasis::Lrfd);
  }
  // Near misses: a trailing space is not trimmed, and a name cut short is not taken.
  for (const char* text : {"", "asd ", "lrf", "usd", "wsd"}) {
    DesignBasis basis = DesignBasis::Lrfd;
    EXPECT_FALSE(parseDesignBasis(text, basis)) << text;
    // A refused text must leave the caller's basis as it was.
    EXPECT_EQ(basis, DesignBasis::Lrfd);
  }
  EXPECT_EQ(designBasisName(DesignBasis::Asd), "ASD");
  EXPECT_EQ(designBasisName(DesignBasis::Lrfd), "LRFD");
}

}  // namespace
}  // namespace torva
