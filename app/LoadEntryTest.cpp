/*
 * Feeds typed answers to askLoadQuantities through a memory back end and checks both the rows on
 * the screen and the values left in the problem. The ordinary answers are derived from the
 * load-type table, once for the whole program; the refusals and the overflow cases are tables
 * written by hand, each run by one loop. Each case builds its own back end, console and problem,
 * so nothing carries over between them. Where keys.remaining() is compared with zero, it shows
 * that the dialogue took all the answers it was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/LoadType.h"
#include "app/LoadEntry.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

// What a load type asks, in order, by the symbols of its prompts, as the
// load-type table has it, and answers that meet its rules: a span of 100;
// loads and moments 2, 3, ... in the order asked; distances that fit the
// span as its geometry places them.
struct Asked {
  int loadType;
  // The two lists run in parallel: answers[i] is typed at the prompt of symbols[i].
  std::vector<std::string> symbols, answers;
};

// These lengths fit only the span of 100 that askedOfEveryLoadType types in; a change to one needs
// a change to the other. They are strings because the back end takes text as typed.
std::string distance(Geometry geometry, Quantity quantity) {
  switch (geometry) {
    case Geometry::LoadsInOrder:  // a + b <= l
      return quantity == Quantity::a ? "20" : "30";
    case Geometry::TwoMakeSpan:  // a + b = l
      return quantity == Quantity::a ? "40" : "60";
    case Geometry::ThreeMakeSpan:  // a + b + c = l
      return quantity == Quantity::a ? "20" : quantity == Quantity::b ? "30" : "50";
    default:  // one distance within half the span, or an overhang
      return "40";
  }
}

std::vector<Asked> askedOfEveryLoadType() {
  std::vector<Asked> all;
  for (const LoadType& type : allLoadTypes()) {
    // The reference holds only until the next emplace_back, which may move the elements, so it is
    // taken afresh in each pass.
    Asked& asked = all.emplace_back(Asked{type.number, {}, {}});
    // Loads and moments count up from 2, so two of them in one load type differ and a value stored
    // in the wrong field shows. The counter moves only when the last arm below is chosen; the span
    // and the distances leave it alone.
    int next = 2;
    for (const AskedQuantity& item : type.asked) {
      const Quantity q = item.quantity;
      asked.symbols.emplace_back(quantitySymbol(q));
      asked.answers.push_back(q == Quantity::l ? "100"
                              : q == Quantity::a || q == Quantity::b || q == Quantity::c
                                  ? distance(type.geometry, q)
                                  : std::to_string(next++));
    }
  }
  return all;
}

// Built before main runs, so allLoadTypes() must not depend on an object of another source file
// that is itself set up at that time.
const std::vector<Asked> kAsked = askedOfEveryLoadType();

// The prompts, English then SI, by symbol.
struct PromptPair {
  const char* symbol;
  const char* english;
  const char* si;
};
// A second copy of the texts, on purpose apart from those in LoadEntry.cpp: comparing the prompts
// with their own table would prove nothing. A changed prompt has to be changed in both places.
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

// An unknown symbol is reported without stopping the test, and the first pair is returned so that
// the caller still has a valid reference.
const PromptPair& promptOf(const std::string& symbol) {
  for (const PromptPair& p : kPrompts) {
    if (symbol == p.symbol) return p;
  }
  ADD_FAILURE() << "no prompt for " << symbol;
  return kPrompts[0];
}

// Splits at white space, so "l P a b" gives four symbols and an empty text gives none.
std::vector<std::string> split(const char* symbols) {
  std::istringstream in(symbols);
  std::vector<std::string> out;
  for (std::string s; in >> s;) out.push_back(s);
  return out;
}

TEST(LoadEntry, EachLoadTypeAsksItsQuantitiesInOrderInBothUnits) {
  for (const Asked& asked : kAsked) {
    for (int metric = 0; metric <= 1; ++metric) {
      const std::vector<std::string>& symbols = asked.symbols;
      const std::vector<std::string>& answers = asked.answers;
      MemoryBackEnd keys(answers, 40);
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
        // quantityPrompt has no question mark; the Question form of the prompt adds "? ", and the
        // typed answer is echoed after it.
        const std::string expected = std::string(metric ? p.si : p.english) + "? " + answers[i];
        // Row 1 is empty and row 2 says "ENTER:", so the prompt with index i stands on row i + 3.
        EXPECT_EQ(rowText(console.screen(), static_cast<int>(i) + 3), expected);
      }
      // An empty row after the last prompt shows that no refusal and no further question followed.
      EXPECT_EQ(rowText(console.screen(), static_cast<int>(symbols.size()) + 3), "");
      EXPECT_EQ(keys.remaining(), 0u);
    }
  }
}

TEST(LoadEntry, SiAnswersAndFyAreConvertedAndUnaskedQuantitiesAreZero) {
  struct Factor {
    const char* symbol;
    // A pointer to a member lets one loop fill and check the fields by symbol.
    float Problem::*field;
    float factor;
  };
  // The factors are written out here and not taken from the units code, so a changed factor there
  // fails the test. They are floats because the results are compared exactly: each must be the
  // same single float multiplication.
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
    const std::vector<std::string>& symbols = asked.symbols;
    const std::vector<std::string>& answers = asked.answers;
    MemoryBackEnd keys(answers, 40);
    Console console(keys);
    Problem problem;
    for (const Factor& f : factors) problem.*f.field = 99.0f;  // left from an earlier problem
    problem.loadType = static_cast<std::int16_t>(asked.loadType);
    problem.metric = 1;
    problem.Fy = 250.0f;
    askLoadQuantities(console, problem);

    SCOPED_TRACE("load type " + std::to_string(asked.loadType));
    // Fy is converted along with the loads, although the dialogue never asks for it: 250 becomes
    // about 36.26 ksi.
    EXPECT_EQ(problem.Fy, 250.0f * 0.145037f);
    for (const Factor& f : factors) {
      // Stays zero when the load type does not ask for the symbol, and zero times the factor is
      // zero. One comparison thus covers converted answers and the fields that must have lost
      // their 99.
      float typed = 0.0f;
      for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == f.symbol) typed = std::stof(answers[i]);
      }
      EXPECT_EQ(problem.*f.field, typed * f.factor) << f.symbol;
    }
  }
}

// metric is left at its default here, and the test holds only while that default is not 1. The
// exact comparison with 0.1f shows that no conversion touched the value.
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
  // Zero is refused as well as a negative number, because the bound is strict. Each refusal takes
  // the row below its answer and the same prompt follows: answers on rows 3, 5 and 7, refusals on
  // rows 4 and 6.
  MemoryBackEnd keys({"0", "-240", "240", "0.1"});
  Console console(keys);
  Problem problem;
  problem.loadType = 1;
  askLoadQuantities(console, problem);
  EXPECT_EQ(problem.l, 240.0f);
  EXPECT_EQ(problem.w, 0.1f);
  const std::string span = "       Span (l) in. ..........................: ? ";
  EXPECT_EQ(rowText(console.screen(), 3), span + "0");
  EXPECT_EQ(rowText(console.screen(), 4), "The span must be greater than zero.");
  EXPECT_EQ(rowText(console.screen(), 5), span + "-240");
  EXPECT_EQ(rowText(console.screen(), 6), "The span must be greater than zero.");
  EXPECT_EQ(rowText(console.screen(), 7), span + "240");
}

// Answers the diagrams cannot take: refused with a line that names the
// rule, and asked again; a sum of distances that misses the span from its
// first distance. The quantities asked, in order, by symbol.
struct Refusal {
  const char* what;
  int loadType;
  std::vector<std::string> answers;
  // One symbol for each answer, refused ones included, so a symbol that is asked again appears
  // again.
  const char* asked;
  std::vector<std::string> refusals;
  // Last and with a default, so that a case which leaves it out is in English units.
  int metric = 0;
};

const std::string kNegativeW = "The load w is entered as its magnitude - it must not be negative.";
// Names the span of 240, so it serves only cases with that span. Both strings must stay above
// kRefusals, which copies them when it is built: objects in one file are set up in the order they
// are written.
const std::string kTwoMakeSpan = "a + b must equal the span, l = 240.";

// The rounding cases fix how far a sum may miss the span: at 240, sums of 240.02 and 239.98 pass,
// 240.03 and 239.97 do not. The case of the second round shows how the two kinds of refusal
// combine: 60 + 120 + 30 = 210 sends the dialogue back to a, then -1 for b breaks a bound and only
// b is asked again.
const Refusal kRefusals[] = {
    {"a negative load, then a load of zero", 1, {"240", "-0.1", "0"}, "l w w", {kNegativeW}},
    {"a negative total load",
     2,
     {"240", "-10", "10"},
     "l W W",
     {"The load W is entered as its magnitude - it must not be negative."}},
    {"the second of two loads",
     11,
     {"240", "10", "-5", "5", "60", "40"},
     "l P1 P2 P2 a b",
     {"The load P2 is entered as its magnitude - it must not be negative."}},
    {"a negative distance, then a load on the support",
     8,
     {"240", "10", "-80", "0", "240"},
     "l P a a b",
     {"The distance a must not be negative."}},
    {"a loaded length of zero",
     5,
     {"240", "0.1", "0", "80"},
     "l w a a",
     {"The loaded length a must be longer than zero."}},
    {"an overhang of zero, then a negative one",
     26,
     {"240", "10", "0", "-60", "60"},
     "l P a a a",
     {"The overhang a must be longer than zero.", "The overhang a must be longer than zero."}},
    {"33: an end moment that puts the bottom in tension",
     33,
     {"240", "10", "-200", "200", "-1", "100"},
     "l P M1 M1 M2 M2",
     {"End moment M1 must not be negative: this load case takes tension at the top.",
      "End moment M2 must not be negative: this load case takes tension at the top."}},
    {"32 takes end moments of either sign", 32, {"240", "0.1", "-600", "-300"}, "l w M1 M2", {}},
    {"20 takes a moment of either sign", 20, {"240", "0.1", "-500"}, "l w M", {}},
    {"a + b short of the span, asked again from a",
     8,
     {"240", "10", "80", "150", "80", "160"},
     "l P a b a b",
     {kTwoMakeSpan}},
    {"a + b within the rounding of the span, above and below",
     14,
     {"240", "10", "80", "160.02"},
     "l P a b",
     {}},
    {"a + b within the rounding below", 17, {"240", "10", "80", "159.98"}, "l P a b", {}},
    {"a + b just past the rounding, above and below",
     28,
     {"240", "10", "80", "160.03", "80", "159.97", "80", "160"},
     "l P a b a b a b",
     {kTwoMakeSpan, kTwoMakeSpan}},
    {"a cantilever's a + b",
     21,
     {"120", "10", "40", "60", "40", "80"},
     "l P a b a b",
     {"a + b must equal the span, l = 120."}},
    {"two spans' a + b", 31, {"240", "10", "80", "80", "80", "160"}, "l P a b a b", {kTwoMakeSpan}},
    {"a + b + c, asked again from a",
     4,
     {"240", "0.1", "60", "120", "30", "60", "120", "60"},
     "l w a b c a b c",
     {"a + b + c must equal the span, l = 240."}},
    {"a bound within the second round of a sum",
     6,
     {"240", "1", "0.5", "60", "120", "30", "60", "-1", "120", "60"},
     "l w1 w2 a b c a b b c",
     {"a + b + c must equal the span, l = 240.", "The distance b must not be negative."}},
    {"a loaded length longer than the span",
     5,
     {"240", "0.1", "250", "240"},
     "l w a a",
     {"a must not be longer than the span, l = 240."}},
    {"two symmetric loads crossing the middle",
     9,
     {"240", "10", "130", "120"},
     "l P a a",
     {"a must not be longer than half the span, l/2 = 120."}},
    {"two loads out of order",
     10,
     {"240", "10", "150", "100", "150", "90"},
     "l P a b a b",
     {"a + b must not be longer than the span, l = 240."}},
    {"SI: the span as typed, in metres",
     8,
     {"6", "40", "2.5", "3", "2.5", "3.5"},
     "l P a b a b",
     {"a + b must equal the span, l = 6."},
     1},
    {"a span too wide for a plain number, and half a small one",
     9,
     {"0.3", "10", "0.2", "0.15"},
     "l P a a",
     {"a must not be longer than half the span, l/2 = 0.15."}},
    {"a wide span",
     8,
     {"1e30", "10", "1", "2", "5e29", "5e29"},
     "l P a b a b",
     {"a + b must equal the span, l = 1e+30."}},
};

TEST(LoadEntry, AnswersTheDiagramCannotTakeAreAskedAgain) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE(c.what);
    MemoryBackEnd keys(c.answers, 60);
    Console console(keys);
    Problem problem;
    problem.loadType = static_cast<std::int16_t>(c.loadType);
    problem.metric = static_cast<std::int16_t>(c.metric);
    problem.Fy = 36;
    askLoadQuantities(console, problem);
    // No answer is left over; a dialogue that stopped asking too early would leave some here.
    EXPECT_EQ(keys.remaining(), 0u);

    // Below "ENTER:" (row 2): each prompt with its answer, each refusal.
    std::vector<std::string> prompts, refusals;
    // The loop has no upper limit and ends at the first empty row, so it relies on the dialogue
    // leaving no empty row between its lines and one after the last.
    for (int r = 3;; ++r) {
      const std::string row = rowText(console.screen(), r);
      if (row.empty()) break;
      // Prompts carry ": ? " before the answer and the refusal texts do not, which is enough to
      // tell the two apart.
      if (row.find(": ? ") == std::string::npos) {
        refusals.push_back(row);
        continue;
      }
      const std::size_t open = row.find('(');
      // The symbol is what stands in the first pair of parentheses: "Span (l) in." gives l. This
      // works because no prompt has a parenthesis before its symbol.
      prompts.push_back(row.substr(open + 1, row.find(')') - open - 1));
    }
    EXPECT_EQ(prompts, split(c.asked));
    EXPECT_EQ(refusals, c.refusals);

    // The last answer to each quantity is the one kept.
    const std::vector<std::string> symbols = split(c.asked);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      bool last = true;
      // An answer counts only if its symbol does not come again. In "l P a b a b" the first a and
      // b are skipped and the second ones are compared.
      for (std::size_t j = i + 1; j < symbols.size(); ++j) last = last && symbols[j] != symbols[i];
      if (!last) continue;
      float kept = std::stof(c.answers[i]);
      for (Quantity q : {Quantity::l, Quantity::w, Quantity::W, Quantity::P, Quantity::P2,
                         Quantity::M, Quantity::M1, Quantity::a, Quantity::b, Quantity::c}) {
        if (quantitySymbol(q) != symbols[i]) continue;
        // The SI case asks only for l, P, a and b, so whatever is not P is a length. A new SI case
        // with a moment or a distributed load would need its factor here.
        if (c.metric == 1)
          kept = std::stof(c.answers[i]) * (q == Quantity::P ? 0.224809f : 39.3701f);
        EXPECT_EQ(quantityValue(problem, q), kept) << symbols[i];
      }
    }
  }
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
    // The field under test differs from case to case: the one that was asked again, or the one
    // that holds a very large value.
    float Problem::*field;
    float kept;  // the value held, in internal units
  };
  // The pairs close in on the limits: 8.65e36 m is refused and 8.643e36 m is kept, 3.845e37 kN-m
  // is refused and 3.84e37 is kept. A moment of -1e38 has an allowed sign but would become minus
  // infinity, so it gets the same refusal. A span of -1e38 breaks its bound first and gets that
  // message instead.
  const Case cases[] = {
      {1, {"1e38", "6", "1"}, {tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {1, {"8.65e36", "6", "1"}, {tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {1, {"8.643e36", "1"}, {}, &Problem::l, 8.643e36f * 39.3701f},
      {1, {"-1e38", "1e38", "6", "1"}, {notAbove, tooLarge}, &Problem::l, 6.0f * 39.3701f},
      {5, {"6", "1", "1e38", "2"}, {tooLarge}, &Problem::a, 2.0f * 39.3701f},
      {20, {"6", "1", "3.845e37", "-1e38", "4"}, {tooLarge, tooLarge}, &Problem::M, 4.0f * 8.85f},
      {20, {"6", "1", "3.84e37"}, {}, &Problem::M, 3.84e37f * 8.85f},
      {7, {"6", "3.4e38"}, {}, &Problem::P, 3.4e38f * 0.224809f},
      {1, {"6", "3.4e38"}, {}, &Problem::w, 3.4e38f * 0.00571014f},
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
    // Exact, since the expected value is the same float product of the last answer and the factor.
    EXPECT_EQ(problem.*c.field, c.kept);
    EXPECT_TRUE(std::isfinite(problem.*c.field));
    EXPECT_EQ(keys.remaining(), 0u);
    // Below "ENTER:" (row 2) come the prompts and the refusal lines.
    std::vector<std::string> shown;
    // One row for each answer and one for each refusal: three answers and one refusal fill rows 3
    // to 6. A row in that range that is not a prompt is collected, so a missing or unexpected line
    // shows up in the comparison.
    for (int r = 3; r <= 2 + static_cast<int>(c.answers.size() + c.refusals.size()); ++r) {
      const std::string row = rowText(console.screen(), r);
      if (row.find(": ? ") == std::string::npos) shown.push_back(row);
    }
    EXPECT_EQ(shown, c.refusals);
  }
}

}  // namespace
}  // namespace torva
