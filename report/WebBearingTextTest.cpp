#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/WebBearingText.h"

namespace torva {
namespace {

SectionProperties w18x35() {
  SectionProperties p;
  p.section = sectionField("W 18 x 35");
  p.d = 17.7f;
  p.tw = 0.3f;
  p.tf = 0.425f;
  p.kdes = 0.827f;
  return p;
}

// The 6 ft beam with P at mid-span on W 18 x 35 at Fy 50.
BeamWebChecks checksOf(double P, WebRules rules, const WebBearings& bearings = {}, double Fy = 50) {
  const BeamDefinition beam{
      72, {{0, SupportKind::Pinned}, {72, SupportKind::Pinned}}, {{36, P}}, {}, {}};
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, 29000.0 * 510, solution, message));
  BeamWebChecks checks;
  EXPECT_TRUE(checkBeamWeb(w18x35(), Fy, beam, solution, bearings, rules, checks, message))
      << message;
  return checks;
}

// 100 kips: R1 and R2 on k = 0.827 in carry 28.945 (J10-3, shown 28.95) and 27.94280
// (J10-5a), ratios 1.727 and 1.789, and need 7.884566 in (J10-5b); the load
// 41.35 (J10-2) and 51.59651 (J10-4), ratios 2.418 and 1.938, needs
// 9.332755 in. In SI: 3 ft = 0.9144 m, 50 kips = 222.411 kN, 28.945 kips =
// 128.754 kN, 7.884566 in = 200.268 mm.
TEST(WebBearingText, TheForcesOfTheChosenSection) {
  const std::vector<std::string> english = {
      "                web      R1   at   0.00 ft  R   50.00 Kips  needs lb   7.88 in",
      "                           J10-3  yielding   Rn/O    28.95 Kips  ratio 1.727",
      "                           J10-5a crippling  Rn/O    27.94 Kips  ratio 1.789",
      "                         R2   at   6.00 ft  R   50.00 Kips  needs lb   7.88 in",
      "                           J10-3  yielding   Rn/O    28.95 Kips  ratio 1.727",
      "                           J10-5a crippling  Rn/O    27.94 Kips  ratio 1.789",
      "                         load at   3.00 ft  R  100.00 Kips  needs lb   9.33 in",
      "                           J10-2  yielding   Rn/O    41.35 Kips  ratio 2.418",
      "                           J10-4  crippling  Rn/O    51.60 Kips  ratio 1.938",
  };
  EXPECT_EQ(webForceLines(checksOf(100, WebRules::Aisc360Asd), WebRules::Aisc360Asd, false),
            english);
  const std::vector<std::string> metric =
      webForceLines(checksOf(100, WebRules::Aisc360Asd), WebRules::Aisc360Asd, true);
  ASSERT_EQ(metric.size(), 9u);
  EXPECT_EQ(metric[0],
            "                web      R1   at  0.000 m   R  222.41 kN    needs lb  200.3 mm");
  EXPECT_EQ(metric[1],
            "                           J10-3  yielding   Rn/O   128.75 kN    ratio 1.727");
  EXPECT_EQ(metric[6],
            "                         load at  0.914 m   R  444.82 kN    needs lb  237.1 mm");
  for (const std::string& line : english) EXPECT_LE(line.size(), 79u);
  for (const std::string& line : metric) EXPECT_LE(line.size(), 79u);
}

// By LRFD the label is phiRn; by the 1989 rules the allowable load Rall.
// 1989 at Fy 36, 40 kips: R1 on 0.827 in, K1-3 0.66 * 36 * 0.3 * 2.8945 =
// 20.63200, K1-5 21.85277 * (1 + 3 * 0.0467232 * 0.593060) = 23.66892.
TEST(WebBearingText, EachRulesLabel) {
  const auto lrfd =
      webForceLines(checksOf(100, WebRules::Aisc360Lrfd), WebRules::Aisc360Lrfd, false);
  EXPECT_EQ(lrfd[1],
            "                           J10-3  yielding   phiRn   43.42 Kips  ratio 1.152");
  const auto classic =
      webForceLines(checksOf(40, WebRules::Classic1989, {}, 36), WebRules::Classic1989, false);
  EXPECT_EQ(classic[1],
            "                           K1-3   yielding   Rall    20.63 Kips  ratio 0.969");
  EXPECT_EQ(classic[2],
            "                           K1-5   crippling  Rall    23.67 Kips  ratio 0.845");
}

TEST(WebBearingText, OneLineOfAnotherSection) {
  EXPECT_EQ(webSummaryLines(checksOf(100, WebRules::Aisc360Asd), false),
            std::vector<std::string>{
                "                web      load yielding J10-2, ratio 2.418, needs lb 9.33 in"});
  // 10 kips: the load governs still, 10 / 41.35 = 0.242; yielding needs 0,
  // crippling 0: nothing, a load needs no bearing.
  EXPECT_EQ(webSummaryLines(checksOf(10, WebRules::Aisc360Asd), true),
            std::vector<std::string>{
                "                web      load yielding J10-2, ratio 0.242, needs lb 0.0 mm"});
}

TEST(WebBearingText, WhereAForceFailsAndWhatItNeeds) {
  const BeamWebChecks checks = checksOf(100, WebRules::Aisc360Asd);
  EXPECT_EQ(webPlaceText(checks.forces[0], false), "at R1, 0.00 ft: needs a bearing of 7.88 in");
  EXPECT_EQ(webPlaceText(checks.forces[2], true),
            "at the load, 0.914 m: needs a bearing of 237.1 mm");
  BeamWebForce beyond = checks.forces[2];
  beyond.check.lengthSuffices = false;
  EXPECT_EQ(webPlaceText(beyond, false),
            "at the load, 3.00 ft: no bearing suffices without stiffeners");
  // On 0.5 in, shorter than k, 1 kip passes both limits but not the rule.
  const BeamWebChecks shortBearing = checksOf(2, WebRules::Aisc360Asd, {0.5, 0});
  EXPECT_EQ(webPlaceText(shortBearing.forces[0], false),
            "at R1, 0.00 ft: the bearing is shorter than k = 0.83 in");
}

// The classic warning names the force of the largest ratio; a beam that
// passes has none. By the 1989 rules at Fy 50, 100 kips: the load has K1-2
// 0.66 * 50 * 0.3 * 4.135 = 40.93650 (ratio 2.443) and K1-4 67.5 * 0.09 *
// 8.416254 = 51.12874 (1.956), needs 100 / 9.9 - 4.135 = 5.966 and (100 /
// 51.12874 - 1) * 17.7 / (3 * 0.593060) = 9.509 in; R1 on 0.827 in K1-3 9.9
// * 2.8945 = 28.65555 (1.745), K1-5 25.75435 * 1.083126 = 27.89524 (1.792),
// needs (50 / 25.75435 - 1) * 17.7 / 1.779180 = 9.367 in. The line names
// the limit whose bearing it states: at the load yielding has the larger
// ratio, but crippling needs the 9.51 in.
TEST(WebBearingText, TheClassicWarning) {
  const BeamWebChecks checks = checksOf(100, WebRules::Classic1989);
  EXPECT_EQ(webWarningLine("W 18 x 35", checks, false),
            "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING");
  EXPECT_EQ(webWarningLine("W 18 x 35", checks, true),
            "W 18 x 35: WEB CRIPPLING AT LOAD 0.914 M - NEEDS 241.5 MM BEARING");
  const std::vector<std::string> all = {
      "W 18 x 35: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING",
      "W 18 x 35: WEB CRIPPLING AT R2 - NEEDS 9.37 IN. BEARING",
      "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING",
  };
  EXPECT_EQ(webWarningLines("W 18 x 35", checks, false), all);
  BeamWebChecks beyond = checks;
  for (BeamWebForce& item : beyond.forces) item.check.lengthSuffices = false;
  EXPECT_EQ(webWarningLine("W 18 x 35", beyond, false),
            "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS STIFFENERS");
  EXPECT_EQ(webWarningLine("W 18 x 35", checksOf(10, WebRules::Classic1989), false), "");
  EXPECT_TRUE(webWarningLines("W 18 x 35", checksOf(10, WebRules::Classic1989), false).empty());
}

// Which limit a warning names: the one that needs the longer bearing,
// yielding on a tie, whatever the ratios.
TEST(WebBearingText, TheLimitThatNeedsTheLongerBearing) {
  const struct {
    double yieldingNeeds, cripplingNeeds, yieldingRatio, cripplingRatio;
    const char* needing;
  } cases[] = {
      {5.966, 9.509, 2.443, 1.956, "crippling"},
      {9.509, 5.966, 1.956, 2.443, "yielding"},
      {3.0, 3.0, 1.2, 1.5, "yielding"},
      {3.0, 3.0001, 1.5, 1.2, "crippling"},
  };
  for (const auto& c : cases) {
    WebBearingCheck check;
    check.yielding.neededLb = c.yieldingNeeds;
    check.crippling.neededLb = c.cripplingNeeds;
    check.yielding.ratio = c.yieldingRatio;
    check.crippling.ratio = c.cripplingRatio;
    EXPECT_EQ(webNeedingLimitText(check), c.needing) << c.yieldingNeeds << " " << c.cripplingNeeds;
  }
}

// The 6 ft beam on W 18 x 35 at Fy 50 by ASD with the reactions R1, R2 and
// the point loads `loads`, each force named by its case in `names`.
BeamWebChecks checksOn(double R1, double R2, const std::vector<PointLoad>& loads,
                       const std::vector<std::string>& names) {
  const std::vector<SupportReaction> reactions = {{{0, SupportKind::Pinned}, R1, 0},
                                                  {{72, SupportKind::Pinned}, R2, 0}};
  BeamWebChecks checks;
  std::string message;
  EXPECT_TRUE(checkWebForces(w18x35(), 50, 72, reactions, loads, {}, WebRules::Aisc360Asd, checks,
                             message))
      << message;
  for (std::size_t i = 0; i < checks.forces.size(); ++i) checks.forces[i].combination = names[i];
  return checks;
}

// Under load cases every force names the case where it is largest. "D +
// L": 100 kips at mid-span, reactions 50 and 50; "D + 0.75L + 0.75S": 60
// kips there and 90 kips at 60 in, R1 = 30 + 15 = 45, R2 = 30 + 75 = 105.
// R1 and the mid-span load are largest under D + L (7.88 and 9.33 in, as
// above); R2 of 105 kips under the other: J10-3 on k 105 / 28.945 = 3.628,
// J10-5a 105 / 27.94280 = 3.758, needs 105 * 1.5 / 15 - 2.0675 = 8.43 and
// by J10-5b ((210 / 51.59651 - 1) / 0.593060 + 0.2) / 4 * 17.7 = 23.79 in;
// the load at 60 in, 12 in from the end (within d, beyond d/2), J10-3 at
// lb 0 20.675 (4.353, the largest: it governs) and J10-4 51.5965 (1.744),
// needs 9 - 2.0675 = 6.93 and (180 / 103.19302 - 1) / (3 * 0.593060 /
// 17.7) = 7.40 in.
TEST(WebBearingText, TheCaseOfEachForce) {
  const BeamWebChecks envelope =
      checksOn(50, 105, {{36, 100}, {60, 90}},
               {"D + L", "D + 0.75L + 0.75S", "D + L", "D + 0.75L + 0.75S"});
  const std::vector<std::string> lines = webForceLines(envelope, WebRules::Aisc360Asd, false);
  const std::vector<std::string> expected = {
      "                web      R1   at   0.00 ft  R   50.00 Kips  needs lb   7.88 in",
      "                           under D + L",
      "                           J10-3  yielding   Rn/O    28.95 Kips  ratio 1.727",
      "                           J10-5a crippling  Rn/O    27.94 Kips  ratio 1.789",
      "                         R2   at   6.00 ft  R  105.00 Kips  needs lb  23.79 in",
      "                           under D + 0.75L + 0.75S",
      "                           J10-3  yielding   Rn/O    28.95 Kips  ratio 3.628",
      "                           J10-5a crippling  Rn/O    27.94 Kips  ratio 3.758",
      "                         load at   3.00 ft  R  100.00 Kips  needs lb   9.33 in",
      "                           under D + L",
      "                           J10-2  yielding   Rn/O    41.35 Kips  ratio 2.418",
      "                           J10-4  crippling  Rn/O    51.60 Kips  ratio 1.938",
      "                         load at   5.00 ft  R   90.00 Kips  needs lb   7.40 in",
      "                           under D + 0.75L + 0.75S",
      "                           J10-3  yielding   Rn/O    20.68 Kips  ratio 4.353",
      "                           J10-4  crippling  Rn/O    51.60 Kips  ratio 1.744",
  };
  EXPECT_EQ(lines, expected);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u);
  EXPECT_EQ(webSummaryLines(envelope, false),
            (std::vector<std::string>{
                "                web      load yielding J10-3, ratio 4.353, needs lb 7.40 in",
                "                           under D + 0.75L + 0.75S"}));
  EXPECT_EQ(webFailureText(envelope, WebRules::Aisc360Asd, false),
            "web yielding under D + 0.75L + 0.75S R 90.00 > Rn/O 20.68 Kips, utilisation 4.353");
  EXPECT_EQ(webWarningLines("W 18 x 35", envelope, false),
            (std::vector<std::string>{
                "W 18 x 35: WEB CRIPPLING AT R1 UNDER D + L - NEEDS 7.88 IN. BEARING",
                "W 18 x 35: WEB CRIPPLING AT R2 UNDER D + 0.75L + 0.75S - NEEDS 23.79 IN. BEARING",
                "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L - NEEDS 9.33 IN. BEARING",
                "W 18 x 35: WEB CRIPPLING AT LOAD 5.00 FT UNDER D + 0.75L + 0.75S - NEEDS 7.40 IN. "
                "BEARING"}));
}

TEST(WebBearingText, ABeamWithoutForces) {
  const BeamWebChecks none;
  EXPECT_EQ(webForceLines(none, WebRules::Aisc360Asd, false),
            std::vector<std::string>{"                web      no reaction or point load"});
  EXPECT_EQ(webSummaryLines(none, false),
            std::vector<std::string>{"                web      no reaction or point load"});
}

}  // namespace
}  // namespace torva
