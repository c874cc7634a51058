// The table of input rules: every bound of every rule just inside and just
// outside, what each rule's text says in each unit system, and where each
// value goes. The option parser and the schedule's column reader both read
// by this table (their own tests hold their messages).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "selection/InputRules.h"

namespace torva {
namespace {

// Where each option's value lands; none when the rule refused it (the live
// share starts at -1 here, so that any share read shows).
std::optional<double> landed(std::string_view option, const DesignCriteria& c) {
  // An optional field is passed on as it stands, so a value that was refused shows as an empty
  // optional.
  if (option == "--live-limit") return c.liveLimit;
  if (option == "--total-limit") return c.totalLimit;
  // The live share is a plain double and has no empty state. The starting -1 lies outside its
  // range of 0 to 1, so no accepted share can be mistaken for it, and a share read as 0 still
  // counts as landed.
  if (option == "--live-share")
    return c.liveShare == -1 ? std::nullopt : std::optional(c.liveShare);
  if (option == "--unbraced") return c.unbraced;
  if (option == "--cb") return c.cb;
  if (option == "--max-depth") return c.maxDepth;
  if (option == "--min-depth") return c.minDepth;
  // A count that is held is widened to double to compare with the case's value; an empty one falls
  // through to the last return.
  if (option == "--rejected" && c.rejected) return *c.rejected;
  if (option == "--bearing") return c.bearing;
  if (option == "--load-bearing") return c.loadBearing;
  // Also reached by an option without a branch above, so a new numeric rule needs its branch here,
  // or its accepted cases fail as if they had been refused.
  return std::nullopt;
}

// Below the lower bound of every numeric rule in the cases (0 or 1), so it can never be the
// expected value of an accepted text.
constexpr double kRefused = -99;

// One text given to one option, with the exact double that must arrive in the option's field.
struct BoundCase {
  const char* option;
  const char* text;
  double value;  // kRefused: refused
};

// 5e-324 is the least double above zero; 1.0000000000000002,
// 2.3000000000000003 and 0.9999999999999999 are the doubles next to 1, 2.3
// and 1, 100.00000000000001 the one next to 100.
const BoundCase kBoundCases[] = {
    {"--live-limit", "0", kRefused},
    {"--live-limit", "-0", kRefused},
    {"--live-limit", "5e-324", 5e-324},
    {"--live-limit", "1e308", 1e308},
    {"--live-limit", "inf", kRefused},
    {"--total-limit", "0", kRefused},
    {"--total-limit", "5e-324", 5e-324},
    {"--live-share", "-5e-324", kRefused},
    {"--live-share", "0", 0},
    {"--live-share", "1", 1},
    {"--live-share", "1.0000000000000002", kRefused},
    {"--live-share", "1.04", kRefused},
    {"--unbraced", "0", kRefused},
    {"--unbraced", "5e-324", 5e-324},
    {"--cb", "0.9999999999999999", kRefused},
    {"--cb", "1", 1},
    {"--cb", "2.3", 2.3},
    {"--cb", "2.3000000000000003", kRefused},
    {"--max-depth", "0", kRefused},
    {"--max-depth", "5e-324", 5e-324},
    {"--min-depth", "0", kRefused},
    {"--min-depth", "5e-324", 5e-324},
    {"--rejected", "-1", kRefused},
    {"--rejected", "-5e-324", kRefused},
    {"--rejected", "0", 0},
    {"--rejected", "100", 100},
    {"--rejected", "100.00000000000001", kRefused},
    {"--rejected", "101", kRefused},
    {"--rejected", "2.5", kRefused},
    {"--bearing", "-5e-324", kRefused},
    {"--bearing", "0", 0},
    {"--bearing", "1e308", 1e308},
    {"--load-bearing", "-5e-324", kRefused},
    {"--load-bearing", "0", 0},
    {"--load-bearing", "3.5", 3.5},
    // What is not a decimal number, whatever the rule.
    {"--live-limit", "360x", kRefused},
    {"--live-limit", " 360", kRefused},
    {"--live-limit", "", kRefused},
    {"--live-limit", "nan", kRefused},
    {"--live-limit", "1e999", kRefused},
};

// Checks both the returned bool and the field, so a rule that refuses a text but still writes it,
// or accepts it but stores it elsewhere, fails. With "--cb", "2.3" must return true and land as
// 2.3, while "2.3000000000000003" must return false and leave the field empty.
TEST(InputRules, EachBoundJustInsideAndJustOutside) {
  for (const BoundCase& c : kBoundCases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.text);
    const InputRule* rule = findInputRule(c.option);
    // Ends the test here for an option not in the table, before the pointer is dereferenced.
    ASSERT_NE(rule, nullptr);
    DesignCriteria criteria;
    criteria.liveShare = -1;
    EXPECT_EQ(readByRule(*rule, c.text, criteria), c.value != kRefused);
    // Compared without a tolerance, since the neighbouring doubles in the table differ only in
    // their last bit and 5e-324 must not arrive as 0.
    EXPECT_EQ(landed(c.option, criteria),
              c.value != kRefused ? std::optional(c.value) : std::nullopt);
  }
  // Every number of the table has its cases here.
  std::set<std::string> tested;
  // A set, so an option with several cases counts once and the count below is 0 or 1.
  for (const BoundCase& c : kBoundCases) tested.insert(c.option);
  for (const InputRule& rule : inputRules()) {
    // Neither kind has numeric bounds or a branch in landed; the flag has its own test.
    if (rule.kind == InputKind::Shapes || rule.kind == InputKind::Flag) continue;
    EXPECT_EQ(tested.count(std::string(rule.option)), 1u) << rule.option;
  }
}

// A flag: the option given reads as "Y"; its column takes Y or N in either
// case, and nothing else.
TEST(InputRules, AFlagTakesYOrN) {
  const InputRule* rule = findInputRule("--tip-braced");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->kind, InputKind::Flag);
  EXPECT_EQ(rule->column, "tip_braced");
  EXPECT_EQ(rule->needs, "--unbraced");
  // `read` is the expected return value and `braced` the field afterwards. The field starts true,
  // so "N" must overwrite it with false, while a refused text such as "yes" must leave it true.
  const struct {
    const char* text;
    bool read, braced;
  } cases[] = {
      {"Y", true, true}, {"y", true, true},    {"N", true, false}, {"n", true, false},
      {"", false, true}, {"yes", false, true}, {"1", false, true}, {"Y ", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DesignCriteria criteria;
    criteria.tipBraced = true;  // untouched by a refusal
    EXPECT_EQ(readByRule(*rule, c.text, criteria), c.read);
    EXPECT_EQ(criteria.tipBraced, c.braced);
    // A flag counts as given by its value, not by having been read: "N" is read successfully and
    // still leaves the rule not given.
    EXPECT_EQ(givenByRule(*rule, criteria), c.braced);
  }
}

// Rules without a unit must read the same in all three columns; lengths and depths name both units
// for Both and a single one for a known system.
TEST(InputRules, TheTextOfEachRuleInEachUnitSystem) {
  const struct {
    const char* option;
    const char* both;
    const char* english;
    const char* si;
  } cases[] = {
      {"--live-limit", "a number greater than zero (the limit is span/N)",
       "a number greater than zero (the limit is span/N)",
       "a number greater than zero (the limit is span/N)"},
      {"--total-limit", "a number greater than zero (the limit is span/N)",
       "a number greater than zero (the limit is span/N)",
       "a number greater than zero (the limit is span/N)"},
      {"--live-share", "a number from 0 to 1", "a number from 0 to 1", "a number from 0 to 1"},
      {"--unbraced", "a length greater than zero (ft, or m in SI)",
       "a length greater than zero (ft)", "a length greater than zero (m)"},
      {"--cb", "a number from 1 to 2.3", "a number from 1 to 2.3", "a number from 1 to 2.3"},
      {"--tip-braced", "Y or N", "Y or N", "Y or N"},
      {"--max-depth", "a depth greater than zero (in, or mm in SI)",
       "a depth greater than zero (in)", "a depth greater than zero (mm)"},
      {"--min-depth", "a depth greater than zero (in, or mm in SI)",
       "a depth greater than zero (in)", "a depth greater than zero (mm)"},
      {"--rejected", "a whole number from 0 to 100", "a whole number from 0 to 100",
       "a whole number from 0 to 100"},
      {"--bearing", "a bearing length at least 0 (in, or mm in SI)",
       "a bearing length at least 0 (in)", "a bearing length at least 0 (mm)"},
      {"--load-bearing", "a bearing length at least 0 (in, or mm in SI)",
       "a bearing length at least 0 (in)", "a bearing length at least 0 (mm)"},
  };
  std::size_t numbers = 0;
  // The flag is counted here, unlike in the test of the bounds, because it has a text of its own,
  // "Y or N"; only Shapes is left out.
  for (const InputRule& rule : inputRules()) numbers += rule.kind != InputKind::Shapes ? 1 : 0;
  // Compares counts only. It shows that no rule is missed as long as each option is listed once,
  // since the loop below requires each one to be found in the table.
  EXPECT_EQ(std::size(cases), numbers) << "a text for every number of the table";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const InputRule* rule = findInputRule(c.option);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(ruleText(*rule, RuleUnits::Both), c.both);
    EXPECT_EQ(ruleText(*rule, RuleUnits::English), c.english);
    EXPECT_EQ(ruleText(*rule, RuleUnits::Si), c.si);
  }
}

// The forms of bounds that no rule of the table has yet, as a new row
// would give them.
TEST(InputRules, BoundsOfEachFormSayWhatTheyTake) {
  const InputBound above{1.5, false}, atLeast{0, true}, below{3, false}, atMost{100, true};
  // `inside` must be accepted and `outside` refused, one end at a time. The last two rows share a
  // rule to try both of its ends: 2.9999999999999996 is the double just below 3, and
  // 1.5000000000000002 the one just above 1.5.
  const struct {
    InputRule rule;
    const char* text;
    const char* inside;
    const char* outside;
  } cases[] = {
      {{.kind = InputKind::Number, .low = atLeast}, "a number at least 0", "0", "-5e-324"},
      {{.kind = InputKind::Number, .low = {0, false}, .high = atMost},
       "a number greater than zero and at most 100",
       "100",
       "100.00000000000001"},
      {{.kind = InputKind::Length, .low = above, .high = below},
       "a length greater than 1.5 and less than 3 (ft, or m in SI)",
       "2.9999999999999996",
       "3"},
      {{.kind = InputKind::Length, .low = above, .high = below},
       "a length greater than 1.5 and less than 3 (ft, or m in SI)",
       "1.5000000000000002",
       "1.5"},
  };
  for (const auto& c : cases) {
    InputRule rule = c.rule;
    // The rows above leave the field at its default, a null member pointer, so a read needs a real
    // one to store through. Any optional double would do, as the expected texts depend only on the
    // kind and the bounds.
    rule.field = &DesignCriteria::unbraced;
    EXPECT_EQ(ruleText(rule, RuleUnits::Both), c.text);
    DesignCriteria criteria;
    EXPECT_TRUE(readByRule(rule, c.inside, criteria)) << c.inside;
    // The criteria still hold the value of the accepted read, so only the return value is checked
    // here.
    EXPECT_FALSE(readByRule(rule, c.outside, criteria)) << c.outside;
  }
}

// Follows two rules from default criteria to a value read, to show that being given depends on the
// type of the field and not on a read having succeeded.
TEST(InputRules, WhatEachRuleNeedsGiven) {
  const InputRule& share = *findInputRule("--live-share");
  const InputRule& cb = *findInputRule("--cb");
  EXPECT_EQ(share.needs, "--live-limit");
  EXPECT_EQ(cb.needs, "--unbraced");
  DesignCriteria criteria;
  EXPECT_FALSE(givenByRule(*findInputRule("--live-limit"), criteria));
  EXPECT_FALSE(givenByRule(*findInputRule("--unbraced"), criteria));
  // An assertion, because the next check means something only once 0.5 has been stored.
  ASSERT_TRUE(readByRule(share, "0.5", criteria));
  EXPECT_FALSE(givenByRule(share, criteria)) << "the share always has a value";
  ASSERT_TRUE(readByRule(*findInputRule("--live-limit"), "360", criteria));
  // The same rule was not given before the read; "360" filled its optional.
  EXPECT_TRUE(givenByRule(*findInputRule("--live-limit"), criteria));
  EXPECT_EQ(findInputRule("--bogus"), nullptr);
}

}  // namespace
}  // namespace torva
