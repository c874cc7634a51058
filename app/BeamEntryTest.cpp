// The dialogue of a beam of the user's choice: each question in both
// units, every answer that breaks a rule refused with its line and asked
// again (what was typed before it kept), the loads one by one with their
// sources, the braces, and SI answers converted as a load type's are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BeamEntry.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

struct Asked {
  Problem problem;
  LoadedBeam beam;
  std::vector<std::string> screen;  // the rows written, trailing blanks cut
  std::size_t unread = 0;
};

Asked asked(const std::vector<std::string>& answers, int metric = 0,
            std::optional<LoadSource> source = std::nullopt) {
  MemoryBackEnd keys(answers, 60);
  Console console(keys);
  Asked result;
  result.problem.metric = static_cast<std::int16_t>(metric);
  askBeamSupports(console, result.problem, result.beam);
  askBeamLoads(console, result.problem, result.beam, source);
  for (int row = 1; row <= console.screen().rows; ++row) {
    std::string text = rowText(console.screen(), row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) result.screen.push_back(text);
  }
  result.unread = keys.remaining();
  return result;
}

TEST(BeamEntry, EachQuestionAndEachRefusal) {
  const Asked a =
      asked({"0", "480", "pin@240", "pin@0 pin@240 pin@480",
             // a uniform load, its end off the beam asked again
             "w", "0.1", "0", "500", "480", "l",
             // a point load below zero, then off the beam
             "P", "-1", "10", "490", "120", "Q", "",
             // a moment, a varying load, a kind unknown
             "m", "-50", "480", "V", "0", "0.2", "240", "100", "360", "D", "X", "", "100 200"});
  const std::vector<std::string> expected = {
      "       Length of the beam (l) in. ............: ? 0",
      "The length must be greater than zero.",
      "       Length of the beam (l) in. ............: ? 480",
      "       Supports, KIND@X: pin@0 fixed@240 .....: ? pin@240",
      "The supports pin@240 leave the beam free to move (a mechanism) - give two",
      "pinned supports or a fixed one.",
      "       Supports, KIND@X: pin@0 fixed@240 .....: ? pin@0 pin@240 pin@480",
      "LOADS, ONE A QUESTION (Enter ends them):",
      "       Load 1: P, M, W uniform or V varying ..: ? w",
      "       w Kips/in. ............................: ? 0.1",
      "       from x in. ............................: ? 0",
      "       to x2 in. .............................: ? 500",
      "x2 = 500 lies off the beam, from 0 to 480 - end the load on the beam.",
      "       to x2 in. .............................: ? 480",
      "       Source: D, L, Lr, S, R (Enter: none) ..: ? l",
      "       Load 2: P, M, W uniform or V varying ..: ? P",
      "       P Kips ................................: ? -1",
      "The load -1 is below zero - a load is entered as its size acting down.",
      "       P Kips ................................: ? 10",
      "       at x in. ..............................: ? 490",
      "x = 490 lies off the beam, from 0 to 480 - place the load on the beam.",
      "       at x in. ..............................: ? 120",
      "       Source: D, L, Lr, S, R (Enter: none) ..: ? Q",
      "Please answer D, L, Lr, S or R, or Enter for no source.",
      "       Source: D, L, Lr, S, R (Enter: none) ..: ?",
      "       Load 3: P, M, W uniform or V varying ..: ? m",
      "       M Kip-in., clockwise positive .........: ? -50",
      "       at x in. ..............................: ? 480",
      "       Source: D, L, Lr, S, R (Enter: none) ..: ? V",
      "Please answer D, L, Lr, S or R, or Enter for no source.",
  };
  ASSERT_GE(a.screen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(a.screen[i], expected[i]) << i;
}

TEST(BeamEntry, TheBeamAsAnswered) {
  const Asked a = asked({"480",     "pin@0 pin@240 pin@480",
                         "W",       "0.1",
                         "0",       "480",
                         "L",       "P",
                         "10",      "120",
                         "",        "M",
                         "-50",     "480",
                         "S",       "V",
                         "0",       "0.2",
                         "240",     "360",
                         "D",       "",
                         "200 100", "100 200"});
  EXPECT_EQ(a.unread, 0u);
  EXPECT_EQ(a.beam.length, 480);
  EXPECT_EQ(supportsText(a.beam.supports), "pin@0 pin@240 pin@480");
  ASSERT_EQ(a.beam.loads.size(), 4u);
  EXPECT_EQ(a.beam.loads[0].shape, LoadShape::Uniform);
  EXPECT_EQ(a.beam.loads[0].sourcing.source, LoadSource::L);
  EXPECT_FLOAT_EQ(static_cast<float>(a.beam.loads[0].value2), 0.1f);
  EXPECT_EQ(a.beam.loads[1].shape, LoadShape::Point);
  EXPECT_FALSE(a.beam.loads[1].sourcing.source.has_value());
  EXPECT_EQ(a.beam.loads[2].shape, LoadShape::Moment);
  EXPECT_EQ(a.beam.loads[2].value, -50);
  EXPECT_EQ(a.beam.loads[3].shape, LoadShape::Linear);
  EXPECT_EQ(a.beam.loads[3].x, 240);
  EXPECT_EQ(a.beam.loads[3].x2, 360);
  EXPECT_FLOAT_EQ(static_cast<float>(a.beam.loads[3].value2), 0.2f);
  ASSERT_TRUE(a.beam.braces.has_value());
  EXPECT_EQ(*a.beam.braces, (std::vector<double>{100, 200}));
  // Braces out of order are refused, and asked again.
  EXPECT_EQ(a.screen[a.screen.size() - 3],
            "The brace at x = 100 does not come after the one at 200 - list the braces from");
  EXPECT_EQ(a.screen.back(), "       Braces at x in. (S supports, Enter none): ? 100 200");
}

TEST(BeamEntry, ABraceOnAFreeEndAndTheSupportsAlone) {
  Asked a = asked({"300", "pin@0 pin@240", "", "300", "S"});
  EXPECT_EQ(a.unread, 0u);
  ASSERT_TRUE(a.beam.braces.has_value());
  EXPECT_TRUE(a.beam.braces->empty());
  EXPECT_EQ(a.screen[a.screen.size() - 2],
            "A free end is braced only with --tip-braced - leave it out of the braces.");
  a = asked({"300", "pin@0 pin@240", "", ""});
  EXPECT_FALSE(a.beam.braces.has_value());
}

// SI: metres, kN, kN-m and kN/m into inches and kips by the dialogue's
// factors, the length and the problem's span alike; --source for a load
// given none.
TEST(BeamEntry, SiAnswersConverted) {
  const Asked a =
      asked({"6", "pin@0 fixed@6", "P", "25", "3", "", "W", "10", "0", "6", "D", "", ""}, 1,
            LoadSource::L);
  ASSERT_EQ(a.beam.loads.size(), 2u);
  EXPECT_EQ(a.beam.length, double{6 * 39.3701f});
  EXPECT_EQ(a.problem.l, 6 * 39.3701f);
  EXPECT_EQ(a.beam.supports[1].x, double{6 * 39.3701f});
  EXPECT_EQ(a.beam.loads[0].value, double{25 * 0.224809f});
  EXPECT_EQ(a.beam.loads[0].x, double{3 * 39.3701f});
  EXPECT_EQ(a.beam.loads[0].sourcing.source, LoadSource::L);
  EXPECT_EQ(a.beam.loads[1].value, double{10 * 0.00571014f});
  EXPECT_EQ(a.beam.loads[1].sourcing.source, LoadSource::D);
  EXPECT_EQ(a.screen[0], "       Length of the beam (l) m ..............: ? 6");
}

}  // namespace
}  // namespace torva
