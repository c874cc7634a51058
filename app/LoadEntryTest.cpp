#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/LoadEntry.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

// What each load type asks, in order, by the symbols of the prompts.
struct Asked {
  int loadType;
  const char* symbols;
};
constexpr Asked kAsked[] = {
    {1, "l w"},           {2, "l W"},        {3, "l W"},        {4, "l w a b c"}, {5, "l w a"},
    {6, "l w1 w2 a b c"}, {7, "l P"},        {8, "l P a b"},    {9, "l P a"},     {10, "l P a b"},
    {11, "l P1 P2 a b"},  {12, "l w"},       {13, "l P"},       {14, "l P a b"},  {15, "l w"},
    {16, "l P"},          {17, "l P a b"},   {18, "l W"},       {19, "l w"},      {20, "l w M"},
    {21, "l P a b"},      {22, "l P"},       {23, "l P M"},     {24, "l w a"},    {25, "l w a"},
    {26, "l P a"},        {27, "l w a"},     {28, "l P a b"},   {29, "l w"},      {30, "l P"},
    {31, "l P a b"},      {32, "l w M1 M2"}, {33, "l P M1 M2"},
};

// The prompts, English then SI, by symbol.
struct PromptPair {
  const char* symbol;
  const char* english;
  const char* si;
};
constexpr PromptPair kPrompts[] = {
    {"l", "       Span (l) in. ..........................: ",
     "       Span (l) m ...........................: "},
    {"w", "       Uniformly dist. load (w) Kips/in. .....: ",
     "       Uniformly dist. load (w) kN/m ..........: "},
    {"w1", "       Uniformly dist. load (w1) Kips/in. ....: ",
     "       Uniformly dist. load (w1) kN/m .........: "},
    {"w2", "                            (w2) Kips/in. ....: ",
     "                            (w2) kN/m .........: "},
    {"W", "       Total load (W) Kips ...................: ",
     "       Total load (W) kN ...................: "},
    {"P", "       Concentrated load (P) Kips ............: ",
     "       Concentrated load (P) kN ............: "},
    {"P1", "       Concentrated load (P1) Kips ...........: ",
     "       Concentrated load (P1) kN ...........: "},
    {"P2", "                         (P2)      ...........: ",
     "                         (P2) kN .............: "},
    {"M", "       Moment (M) Kip-in. ....................: ",
     "       Moment (M) kN-m .....................: "},
    {"M1", "       Moment (M1) Kip-in. ...................: ",
     "       Moment (M1) kN-m ....................: "},
    {"M2", "              (M2) Kip-in. ...................: ",
     "              (M2) kN-m ....................: "},
    {"a", "       Distance (a) in. ......................: ",
     "       Distance (a) m .......................: "},
    {"b", "                (b)     ......................: ",
     "                (b)     ......................: "},
    {"c", "                (c)     ......................: ",
     "                (c)     ......................: "},
};

const PromptPair& promptOf(const std::string& symbol) {
  for (const PromptPair& p : kPrompts) {
    if (symbol == p.symbol) return p;
  }
  ADD_FAILURE() << "no prompt for " << symbol;
  return kPrompts[0];
}

std::vector<std::string> split(const char* symbols) {
  std::istringstream in(symbols);
  std::vector<std::string> out;
  for (std::string s; in >> s;) out.push_back(s);
  return out;
}

TEST(LoadEntry, EachLoadTypeAsksItsQuantitiesInOrderInBothUnits) {
  for (const Asked& asked : kAsked) {
    for (int metric = 0; metric <= 1; ++metric) {
      const std::vector<std::string> symbols = split(asked.symbols);
      MemoryBackEnd keys({}, 40);
      for (std::size_t i = 0; i < symbols.size(); ++i) keys.add(std::to_string(i + 1));
      Console console(keys);
      Problem problem;
      problem.loadType = static_cast<std::int16_t>(asked.loadType);
      problem.metric = static_cast<std::int16_t>(metric);
      askLoadQuantities(console, problem);

      SCOPED_TRACE("load type " + std::to_string(asked.loadType) + " metric " +
                   std::to_string(metric));
      EXPECT_EQ(rowText(console.screen(), 1), "");
      EXPECT_EQ(rowText(console.screen(), 2), "ENTER:");
      for (std::size_t i = 0; i < symbols.size(); ++i) {
        const PromptPair& p = promptOf(symbols[i]);
        const std::string expected =
            std::string(metric ? p.si : p.english) + "? " + std::to_string(i + 1);
        EXPECT_EQ(rowText(console.screen(), static_cast<int>(i) + 3), expected);
      }
      EXPECT_EQ(rowText(console.screen(), static_cast<int>(symbols.size()) + 3), "");
      EXPECT_EQ(keys.remaining(), 0u);
    }
  }
}

TEST(LoadEntry, SiAnswersAndFyAreConvertedAndUnaskedQuantitiesAreZero) {
  struct Factor {
    const char* symbol;
    float Problem::*field;
    float factor;
  };
  const Factor factors[] = {
      {"l", &Problem::l, 39.3701f},      {"w", &Problem::w, 0.00571014f},
      {"w1", &Problem::w1, 0.00571014f}, {"w2", &Problem::w2, 0.00571014f},
      {"W", &Problem::W, 0.224809f},     {"P", &Problem::P, 0.224809f},
      {"P1", &Problem::P1, 0.224809f},   {"P2", &Problem::P2, 0.224809f},
      {"M", &Problem::M, 8.85f},         {"M1", &Problem::M1, 8.85f},
      {"M2", &Problem::M2, 8.85f},       {"a", &Problem::a, 39.3701f},
      {"b", &Problem::b, 39.3701f},      {"c", &Problem::c, 39.3701f},
  };
  for (const Asked& asked : kAsked) {
    const std::vector<std::string> symbols = split(asked.symbols);
    MemoryBackEnd keys({}, 40);
    for (std::size_t i = 0; i < symbols.size(); ++i) keys.add(i == 0 ? "6" : "-2.5");
    Console console(keys);
    Problem problem;
    for (const Factor& f : factors) problem.*f.field = 99.0f;  // left from an earlier problem
    problem.loadType = static_cast<std::int16_t>(asked.loadType);
    problem.metric = 1;
    problem.Fy = 250.0f;
    askLoadQuantities(console, problem);

    SCOPED_TRACE("load type " + std::to_string(asked.loadType));
    EXPECT_EQ(problem.Fy, 250.0f * 0.145037f);
    for (const Factor& f : factors) {
      bool isAsked = false;
      for (const std::string& s : symbols) isAsked = isAsked || s == f.symbol;
      const float typed = std::string(f.symbol) == "l" ? 6.0f : -2.5f;
      EXPECT_EQ(problem.*f.field, isAsked ? typed * f.factor : 0.0f) << f.symbol;
    }
  }
}

TEST(LoadEntry, EnglishAnswersAreKeptAsTyped) {
  MemoryBackEnd keys({"240", "0.1"});
  Console console(keys);
  Problem problem;
  problem.loadType = 1;
  problem.Fy = 36.0f;
  askLoadQuantities(console, problem);
  EXPECT_EQ(problem.l, 240.0f);
  EXPECT_EQ(problem.w, 0.1f);
  EXPECT_EQ(problem.Fy, 36.0f);
}

TEST(LoadEntry, ASpanNotGreaterThanZeroIsAskedAgain) {
  MemoryBackEnd keys({"0", "-240", "240", "-0.1"});
  Console console(keys);
  Problem problem;
  problem.loadType = 1;
  askLoadQuantities(console, problem);
  EXPECT_EQ(problem.l, 240.0f);
  EXPECT_EQ(problem.w, -0.1f);  // loads stay signed and unchecked
  const std::string span = "       Span (l) in. ..........................: ? ";
  EXPECT_EQ(rowText(console.screen(), 3), span + "0");
  EXPECT_EQ(rowText(console.screen(), 4), "The span must be greater than zero.");
  EXPECT_EQ(rowText(console.screen(), 5), span + "-240");
  EXPECT_EQ(rowText(console.screen(), 6), "The span must be greater than zero.");
  EXPECT_EQ(rowText(console.screen(), 7), span + "240");
}

TEST(LoadEntry, AnSiAnswerThatWouldNotBeFiniteInInternalUnitsIsAskedAgain) {
  // Lengths grow by 39.3701 and moments by 8.85 on the way to in and kip-in:
  // above 3.4028235e38 / 39.3701 = 8.6432e36 m or / 8.85 = 3.8450e37 kN-m the
  // converted value is infinite. Loads shrink (kN to kips, kN/m to kips/in),
  // so every finite SI load stays finite.
  const std::string tooLarge =
      "Too large in inches and kips - please answer with a smaller number.";
  const std::string notAbove = "The span must be greater than zero.";
  struct Case {
    int loadType;
    std::vector<std::string> answers;
    std::vector<std::string> refusals;  // the lines under the prompts, in order
    float Problem::*field;
    float kept;  // the value held, in internal units
  };
  const Case cases[] = {
      {1, {"1e38", "6", "1"}, {tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {1, {"8.65e36", "6", "1"}, {tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {1, {"8.643e36", "1"}, {}, &Problem::l, 8.643e36f * 39.3701f},
      {1, {"-1e38", "1e38", "6", "1"}, {notAbove, tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {5, {"6", "1", "-1e38", "2"}, {tooLarge}, &Problem::a, 2.0f * 39.3701f},
      {20, {"6", "1", "3.845e37", "-1e38", "4"}, {tooLarge, tooLarge}, &Problem::M, 4.0f * 8.85f},
      {20, {"6", "1", "3.84e37"}, {}, &Problem::M, 3.84e37f * 8.85f},
      {7, {"6", "3.4e38"}, {}, &Problem::P, 3.4e38f * 0.224809f},
      {1, {"6", "-3.4e38"}, {}, &Problem::w, -3.4e38f * 0.00571014f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("load type " + std::to_string(c.loadType) + ", " + c.answers.back());
    MemoryBackEnd keys(c.answers, 40);
    Console console(keys);
    Problem problem;
    problem.loadType = static_cast<std::int16_t>(c.loadType);
    problem.metric = 1;
    problem.Fy = 250.0f;
    askLoadQuantities(console, problem);
    EXPECT_EQ(problem.*c.field, c.kept);
    EXPECT_TRUE(std::isfinite(problem.*c.field));
    EXPECT_EQ(keys.remaining(), 0u);
    // Below "ENTER:" (row 2) come the prompts and the refusal lines.
    std::vector<std::string> shown;
    for (int r = 3; r <= 2 + static_cast<int>(c.answers.size() + c.refusals.size()); ++r) {
      const std::string row = rowText(console.screen(), r);
      if (row.find(": ? ") == std::string::npos) shown.push_back(row);
    }
    EXPECT_EQ(shown, c.refusals);
  }
}

}  // namespace
}  // namespace torva
