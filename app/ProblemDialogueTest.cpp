/*
 * Drives the problem dialogue from scripted answers and checks both the Problem it fills and the
 * rows it leaves on the screen. A script that runs out raises InputEnded, which some tests use to
 * stop before the case title screen clears the questions. Where a dialogue runs to its end, a
 * count of no remaining answers shows that the script and the questions asked match one for one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProblemDialogue.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

std::vector<std::string> screenRows(const Console& console) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console.screen().rows; ++r) rows.push_back(rowText(console.screen(), r));
  return rows;
}

// Rows as PromptForm::Question prints them: the prompt, then "? ", then the answer typed.
const std::string kWeight = "       Do you want to include beam weight   (Y/N): ? ";
const std::string kDesignation = "       Beam designation per dwg.: ? ";
const std::string kLoadType = "       Load type (1-33) AISC'80  pp. 2-114 to 125: ? ";

TEST(ProblemDialogue, FromTheTopWithAnUnknownLoadTypeGoesBackToTheWeightQuestion) {
  // Load type 34 leads back after the weight answer Y and the designation W 12 x 26, so the
  // answers n, empty and 23 replace them. The last three are the span, the load and the moment.
  MemoryBackEnd keys({"Brix & Co", "  J. Doe ", "Roof beam R1", "1987-06-01", "m", "Y", "W 12 x 26",
                      "34", "n", "", "23", "250", "6", "10", "-4"},
                     60);
  Console console(keys);
  Problem problem;
  askProblemFromTop(console, problem);

  EXPECT_EQ(problem.companyLine, "  Company: Brix & Co");
  EXPECT_EQ(problem.engineer, "J. Doe");
  EXPECT_EQ(problem.titleLine, "  Title  : Roof beam R1");
  EXPECT_EQ(problem.date, "1987-06-01");
  EXPECT_EQ(problem.metric, 1);
  EXPECT_EQ(problem.includeWeight, 0);  // the second weight answer counts
  EXPECT_EQ(problem.designation, "");
  EXPECT_EQ(problem.loadType, 23);
  // Metric answers end up in kips and inches: 250 MPa is 36.26 ksi, 6 m is 236.22 in, 10 kN is
  // 2.248 kips and -4 kN-m is -35.4 kip-in. The values are compared exactly, with no tolerance for
  // a slightly different factor.
  EXPECT_EQ(problem.Fy, 250.0f * 0.145037f);
  EXPECT_EQ(problem.l, 6.0f * 39.3701f);
  EXPECT_EQ(problem.P, 10.0f * 0.224809f);
  EXPECT_EQ(problem.M, -4.0f * 8.85f);
  EXPECT_EQ(problem.caseLine1, "Load Case 23 - BEAM FIXED AT ONE END - 250 MPa");

  // The case title screen: heading, then the three lines centred.
  const std::vector<std::string> rows = screenRows(console);
  const std::string rule(79, '+');
  const std::vector<std::string> expected = {
      rule,
      "            ***  Brix Programs by Brix Engineering Software  ***",
      "                    Structural Steel Beam Design - TORVA",
      rule,
      "               Load Case 23 - BEAM FIXED AT ONE END - 250 MPa",
      "             FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER",
      "                     CONCENTRATED LOAD AT DEFLECTED ENS",
      "",
      "ENTER:",
      "       Span (l) m ...........................: ? 6",
      "       Concentrated load (P) kN ............: ? 10",
      "       Moment (M) kN-m .....................: ? -4",
      "",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
}

TEST(ProblemDialogue, TheWayBackFromAnUnknownLoadTypeAsksWeightDesignationLoadType) {
  // Every whole number outside 1..33, however written or large, takes the
  // way back; none is refused as not a number.
  for (const char* unknown : {"0", "34", "-1", "99999", "-99999", "1e40", "34.0"}) {
    // The second round is answered in full: weight, designation, load type 1, then 36 ksi, l 240
    // and w 0.1. A value refused as not a number would be asked again on the spot and take "y" as
    // its next answer.
    MemoryBackEnd keys({"W 8 x 10", unknown, "y", "W 10 x 12", "1", "36", "240", "0.1"}, 60);
    Console console(keys);
    Problem problem;
    // Set beforehand: the company line has to survive, and includeWeight has to go from 0 to 1,
    // which shows that the way back did ask the weight question.
    problem.companyLine = "  Company: kept";
    problem.metric = 0;
    problem.includeWeight = 0;
    askProblemFromDesignation(console, problem);

    EXPECT_EQ(problem.companyLine, "  Company: kept");
    EXPECT_EQ(problem.includeWeight, 1);
    EXPECT_EQ(problem.designation, "W 10 x 12");
    EXPECT_EQ(problem.loadType, 1);
    EXPECT_EQ(keys.remaining(), 0u) << unknown;
  }
}

TEST(ProblemDialogue, UnitsAndWeightAnswersTakeOnlyTheOneLetter) {
  struct Case {
    const char* units;
    const char* weight;
    int metric;
    int includeWeight;
  };
  const Case cases[] = {
      {"M", "Y", 1, 1}, {"m", "y", 1, 1},      {"E", "N", 0, 0},   {"e", "yes", 0, 0},
      {"SI", "", 0, 0}, {"metric", "n", 0, 0}, {"MM", "YY", 0, 0}, {"", "Y", 0, 1},
  };
  for (const Case& c : cases) {
    // The yield strength has to suit the units chosen: 36 would be refused as MPa and 250 as ksi,
    // and a refusal would use up the answers after it.
    const char* Fy = c.metric == 1 ? "250" : "36";
    // The four empty answers are company, engineer, title and date; the empty one after the weight
    // is the designation.
    MemoryBackEnd keys({"", "", "", "", c.units, c.weight, "", "1", Fy, "240", "1"}, 60);
    Console console(keys);
    Problem problem;
    askProblemFromTop(console, problem);
    EXPECT_EQ(problem.metric, c.metric) << c.units;
    EXPECT_EQ(problem.includeWeight, c.includeWeight) << c.weight;
  }
}

// An Fy no rolled steel has is refused with the range in the units in force
// and asked again, as often as it comes; the first one within is taken.
TEST(ProblemDialogue, AYieldStrengthOutsideRolledSteelIsAskedAgain) {
  const std::string ksi = "The yield strength must be from 25 to 100 ksi in English units.";
  const std::string mpa = "The yield strength must be from 170 to 690 MPa in SI units.";
  struct Case {
    int metric;
    std::vector<std::string> refused;
    const char* taken;
    std::string fault;
    const char* caseLine;
  };
  // Some refused figures lie just outside the ends, 24.99 and 100.01 ksi or 169.99 and 690.01 MPa,
  // while the ends 25 and 100 ksi themselves are taken. 345 is refused as ksi and taken as MPa.
  const Case cases[] = {
      {0, {"345", "0", "-36", "24.99"}, "25", ksi, "Load Case 7 - SIMPLE BEAM - 25 KSI"},
      {0, {"100.01"}, "100", ksi, "Load Case 7 - SIMPLE BEAM - 100 KSI"},
      {1, {"36", "169.99", "690.01"}, "345", mpa, "Load Case 7 - SIMPLE BEAM - 345 MPa"},
  };
  for (const Case& c : cases) {
    const std::string prompt = c.metric == 1
                                   ? "       Yield Strength (MPa) .................... : ?"
                                   : "       Yield Strength (KSI) .................... : ?";
    std::vector<std::string> answers = {"W 8", "7"};
    answers.insert(answers.end(), c.refused.begin(), c.refused.end());
    {
      // The script ends at the question after the refusals: the screen shows them.
      MemoryBackEnd keys(answers, 60);
      Console console(keys);
      Problem problem;
      problem.metric = c.metric;
      // Input ends inside the yield question, after its last prompt is on the screen and before
      // the title screen would clear it.
      EXPECT_THROW(askProblemFromDesignation(console, problem), InputEnded);
      std::vector<std::string> expected = {kDesignation + "W 8", kLoadType + "7"};
      for (const std::string& answer : c.refused) {
        expected.push_back(prompt + " " + answer);
        expected.push_back(c.fault);
      }
      expected.push_back(prompt);
      const std::vector<std::string> rows = screenRows(console);
      for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
    }
    // The same answers again, now with an accepted strength and the two load quantities, run to
    // the end on a fresh Problem.
    answers.insert(answers.end(), {c.taken, "240", "10"});
    MemoryBackEnd keys(answers, 60);
    Console console(keys);
    Problem problem;
    problem.metric = c.metric;
    askProblemFromDesignation(console, problem);
    EXPECT_EQ(problem.caseLine1, c.caseLine);
    EXPECT_EQ(keys.remaining(), 0u);
  }
}

TEST(ProblemDialogue, EachQuestionStandsOnItsOwnLineInTheOrderAsked) {
  // The script ends before the case title screen would clear the questions.
  // A fractional load type is asked again at once, without the way back.
  MemoryBackEnd keys({"W 8 x 10", "40", "n", "W 9", "1.5", "1", "oops"}, 60);
  Console console(keys);
  Problem problem;
  EXPECT_THROW(askProblemFromDesignation(console, problem), InputEnded);
  const std::string ksi = "       Yield Strength (KSI) .................... : ?";
  const std::vector<std::string> expected = {kDesignation + "W 8 x 10",
                                             kLoadType + "40",
                                             kWeight + "n",
                                             kDesignation + "W 9",
                                             kLoadType + "1.5",
                                             "Please answer with a whole number.",
                                             kLoadType + "1",
                                             ksi + " oops",
                                             "Please answer with a number.",
                                             ksi,
                                             ""};
  const std::vector<std::string> rows = screenRows(console);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
}

}  // namespace
}  // namespace torva
