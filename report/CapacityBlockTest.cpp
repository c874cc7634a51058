// The capacity block: its exact form for the worked example, SI, the own
// weight, the words for no limit, none and a fault, values too wide for
// their fields, and the rounding down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/CapacityBlock.h"

namespace torva {
namespace {

using Lines = std::vector<std::string>;

// Short enough to share one line with "Both rounded down.", which puts the first row at index 8:
// five lines of heading and explanation, this one, an empty line and the column heads. The tests
// that pick out rows count on it.
constexpr std::string_view kClassic = "Checks: bending at 0.66 Fy, web shear at 0.4 Fy.";

// The combination is left empty, so a row built from this has no line under it unless a test sets
// one.
CapacityLimit limited(double value, CheckKind governing) {
  return {CapacityReach::Limited, value, governing, false};
}

// Builds an entry that gets a row. The multiple comes before the span, as in the capacity it
// fills, and swapping them would still compile since both have the same type.
CapacityLine worked(char flag, const char* section, CapacityLimit multiple, CapacityLimit span) {
  CapacityLine entry;
  entry.flag = flag;
  entry.section = sectionField(section);
  entry.worked = true;
  entry.capacity = {multiple, span};
  return entry;
}

// W 16 x 26 and S 12 x 35 for 0.1 kip/in on 240 in at 36 ksi:
// 38.4 * 0.66 * 36 / 720 = 1.26720 and sqrt(8 * 912.384 / 0.1) = 270.168
// in; 38.1 * 0.66 * 36 / 720 = 1.25730 and sqrt(8 * 905.256 / 0.1) =
// 269.110 in.
const CapacityLine kWorkedExample[] = {
    worked('*', "W 16 x 26", limited(1.2672, CheckKind::Bending),
           limited(270.168, CheckKind::Bending)),
    worked(' ', "S 12 x 35", limited(1.2573, CheckKind::Bending),
           limited(269.110, CheckKind::Bending)),
};

// Everything but the weight flag keeps its default, which the block reads as English units and a
// load type other than 0.
Problem english(std::int16_t includeWeight = 0) {
  Problem problem;
  problem.includeWeight = includeWeight;
  return problem;
}

TEST(CapacityBlock, WorkedExampleInFull) {
  const Lines expected = {
      "CAPACITY OF EACH SECTION",
      "  multiple: the largest multiple of the entered loads the section carries,",
      "            own weight not included",
      "  span:     the longest span it carries at the entered loads, the diagram",
      "            kept in proportion (a/l, b/l, c/l as entered)",
      "  Both rounded down. Checks: bending at 0.66 Fy, web shear at 0.4 Fy.",
      "",
      "        BEAM          multiple  governed by         span in.  governed by",
      "    *W 16 x 26           1.267  bending               270.16  bending",
      "     S 12 x 35           1.257  bending               269.11  bending",
  };
  // The span of 270.168 shows that values are rounded down: to the nearest hundredth it would
  // print 270.17, not 270.16.
  EXPECT_EQ(capacityBlock(english(), kClassic, kWorkedExample), expected);
}

// A beam of the user's choice (load type 0) keeps its supports and loads
// in proportion as its length grows.
TEST(CapacityBlock, TheSpanOfABeamOfTheUsersChoice) {
  Problem beam = english();
  beam.loadType = 0;
  const Lines block = capacityBlock(beam, kClassic, kWorkedExample);
  EXPECT_EQ(Lines(block.begin() + 3, block.begin() + 5),
            (Lines{"  span:     the longest beam it carries at the entered loads, its supports",
                   "            and loads kept in proportion (every x scaled with the length)"}));
}

TEST(CapacityBlock, LongChecksAreCutAtBlanks) {
  const Lines block = capacityBlock(english(),
                                    "Checks: bending at Fb of each unbraced length, web shear at "
                                    "0.4 Fy, live deflection span/360, total deflection span/240.",
                                    {});
  const Lines expected = {
      "  Both rounded down. Checks: bending at Fb of each unbraced length, web shear",
      "  at 0.4 Fy, live deflection span/360, total deflection span/240.",
  };
  // The wrapped sentence begins at index 5 and here takes two lines, so whatever follows moves
  // down by one. That gives 5 + 2 + 1 + 1 = 9 lines for a block without sections.
  EXPECT_EQ(Lines(block.begin() + 5, block.begin() + 7), expected);
  EXPECT_EQ(block.size(), 9u);  // the header line and no rows
}

TEST(CapacityBlock, OwnWeightAndSiUnits) {
  Problem si = english(1);
  si.metric = 1;
  const Lines block = capacityBlock(si, kClassic, kWorkedExample);
  // Eight lines before the rows and one for each of the two sections. The assertion stops the test
  // here if the count is off, before the indexing below could run past the end.
  ASSERT_EQ(block.size(), 10u);
  EXPECT_EQ(block[2], "            with its own weight, which is not multiplied");
  EXPECT_EQ(block[7], "        BEAM          multiple  governed by           span m  governed by");
  // 270.168 in = 6.8622672 m, 269.110 in = 6.835394 m.
  EXPECT_EQ(block[8], "    *W 16 x 26           1.267  bending                6.862  bending");
  EXPECT_EQ(block[9], "     S 12 x 35           1.257  bending                6.835  bending");
}

TEST(CapacityBlock, NoLimitNoneAndFaults) {
  // Left with worked false, so its section field is not printed. The name in the output comes from
  // the fault text itself.
  CapacityLine fault;
  fault.section = sectionField("W 21 x 44");
  fault.fault =
      "W 21 x 44: the checks at a span of 419430400.000000 in come out not finite, so no "
      "capacity can be given";
  // A limit of None still names the check that fails, beside the word "none". The Unlimited
  // entries carry a value and a check as well, and neither may show.
  const CapacityLine lines[] = {
      worked('C', "W 8 x 10", {CapacityReach::None, 0, CheckKind::Bending, true},
             limited(41.5, CheckKind::Bending)),
      worked(' ', "W 8 x 13", limited(0.942, CheckKind::Shear),
             {CapacityReach::None, 0, CheckKind::Shear, false}),
      worked(' ', "W 10 x 12", {CapacityReach::Unlimited, kLargestFactor, CheckKind::Bending, true},
             {CapacityReach::Unlimited, 240 * kLargestFactor, CheckKind::Bending, false}),
      fault,
  };
  const Lines block = capacityBlock(english(), kClassic, lines);
  const Lines rows(block.begin() + 8, block.end());
  const Lines expected = {
      "    CW 8 x 10             none  bending                41.50  bending",
      "     W 8 x 13            0.942  shear                   none  shear",
      "     W 10 x 12        no limit                      no limit",
      "    W 21 x 44: the checks at a span of 419430400.000000 in come out not finite,",
      "    so no capacity can be given",
  };
  // The fault is indented by four blanks on both of its lines and takes the place of the row.
  EXPECT_EQ(rows, expected);
}

// By source each limit's check names its combination on a line under the
// row, cut at a blank within 79 columns; a limit without one (no limit, a
// beam without sources) says nothing.
TEST(CapacityBlock, TheCombinationOfEachLimit) {
  CapacityLimit multiple = limited(1.083, CheckKind::Bending);
  multiple.combination = "D + 0.75L + 0.75S";
  CapacityLimit span = limited(250.5, CheckKind::Shear);
  span.combination = "D + L";
  CapacityLimit patterned = limited(0.98, CheckKind::Bending);
  // These two combinations are long enough that, joined, they exceed one line. This tests that the
  // second line keeps the indent of six blanks and that the cut may fall inside the part on the
  // span.
  patterned.combination = "1.2D + 1.6L + 0.5S with L on spans 1, 3, 5 and 7";
  CapacityLimit longPatterned = span;
  longPatterned.combination = "1.2D + 1.6L + 0.5S with L on spans 2, 4, 6 and 8";
  const CapacityLine lines[] = {
      worked(' ', "W 21 x 44", multiple, span),
      worked(' ', "W 18 x 40", {CapacityReach::Unlimited, kLargestFactor, CheckKind::Bending, true},
             span),
      worked(' ', "W 16 x 26", limited(1.2672, CheckKind::Bending),
             limited(270.168, CheckKind::Bending)),
      worked(' ', "W 24 x 55", patterned, longPatterned),
  };
  const Lines block = capacityBlock(english(), kClassic, lines);
  const Lines rows(block.begin() + 8, block.end());
  const Lines expected = {
      "     W 21 x 44           1.083  bending               250.50  shear",
      "      multiple under D + 0.75L + 0.75S; span under D + L",
      "     W 18 x 40        no limit                        250.50  shear",
      "      span under D + L",
      "     W 16 x 26           1.267  bending               270.16  bending",
      "     W 24 x 55           0.980  bending               250.50  shear",
      "      multiple under 1.2D + 1.6L + 0.5S with L on spans 1, 3, 5 and 7; span",
      "      under 1.2D + 1.6L + 0.5S with L on spans 2, 4, 6 and 8",
  };
  // W 16 x 26 has no combination for either limit, and the next row follows it directly, without
  // an empty line between.
  EXPECT_EQ(rows, expected);
}

TEST(CapacityBlock, ValuesTooWideForTheirFieldsStayWithinTheLine) {
  const CapacityLine lines[] = {
      worked('*', "MC 13 x 31.8", limited(1048575.5, CheckKind::Bending),
             limited(4.2e15, CheckKind::Shear)),
  };
  const Lines block = capacityBlock(english(), kClassic, lines);
  EXPECT_EQ(block.back(), "    *MC 13 x 31.8  1048575.501  bending           4.2000e+15  shear");
  // Checks the explanation lines as well as the row, and prints the offending text on a failure.
  for (const std::string& text : block) EXPECT_LE(text.size(), 79u) << text;
}

TEST(CapacityBlock, RoundedDown) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Two cases on each side of the tolerance: 1.2699989 scales to 1269.9989, a gap of 0.0011 within
  // the allowed 0.00127, and takes the step, while 1.26999 leaves a gap of 0.01 and does not. For
  // 0 the tolerance is 0 too, so it stays. A negative value goes down away from zero, so -1.2672
  // gives -1.268.
  const Case cases[] = {
      // A millionth of 1.27 is 0.00000127, of 270.17 0.00027.
      {1.2672, 3, "1.267"},
      {1.26999, 3, "1.269"},
      {1.2699989, 3, "1.270"},
      {1.27, 3, "1.270"},
      {0.9999, 3, "0.999"},
      {0.99999995, 3, "1.000"},
      {270.168, 2, "270.16"},
      {270.1695, 2, "270.16"},
      {270.1698, 2, "270.17"},
      {0, 3, "0.000"},
      {0.0004, 3, "0.000"},
      {6.8622672, 3, "6.862"},
      {-1.2672, 3, "-1.268"},
      {12.5, 0, "12"},
      // At a million every value is within a millionth of the next step.
      {1048575.5, 3, "1048575.501"},
      {1e20, 2, "1.0000e+20"},
  };
  // The value is streamed so that a failure shows which case it was.
  for (const Case& c : cases) EXPECT_EQ(roundedDownText(c.value, c.decimals), c.text) << c.value;
}

TEST(CapacityBlock, TheChecksUnderCriteriaInWords) {
  // The live limit is not set at first, so the list must go from shear straight to the total
  // deflection without a gap.
  DesignCriteria criteria;
  criteria.totalLimit = 240;
  criteria.unbraced = 2.5;
  Problem si;
  si.metric = 1;
  // The spacing of 2.5 is taken as metres because the problem is metric; the number itself is not
  // converted.
  EXPECT_EQ(criteriaCapacityChecks(criteria, si),
            "Checks: the criteria in force above (bending, shear, total deflection span/240); "
            "for the span the flange stays braced every 2.5 m.");
  criteria.liveLimit = 360;
  // Without a spacing the whole clause on the bracing goes, and the full stop follows the bracket.
  // The total limit of 240 is still set from above, so this also fixes the order of the two
  // deflections, live before total.
  criteria.unbraced.reset();
  EXPECT_EQ(criteriaCapacityChecks(criteria, Problem{}),
            "Checks: the criteria in force above (bending, shear, live deflection span/360, total "
            "deflection span/240).");
  // The web where it is checked: under AISC 360, or with --web-checks.
  EXPECT_EQ(criteriaCapacityChecks({.method = DesignMethod::Aisc360}, Problem{}),
            "Checks: the criteria in force above (bending, shear, web).");
  // The flag alone must be enough to name the web, with the method left at its default.
  EXPECT_EQ(criteriaCapacityChecks({.webChecks = true}, Problem{}),
            "Checks: the criteria in force above (bending, shear, web).");
  // A limit as typed, not "span/2e+05".
  EXPECT_EQ(criteriaCapacityChecks({.liveLimit = 200000}, Problem{}),
            "Checks: the criteria in force above (bending, shear, live deflection span/200000).");
}

}  // namespace
}  // namespace torva
