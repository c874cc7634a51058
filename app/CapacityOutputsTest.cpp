// --capacity in the flow: the block after the classic report for every row
// listed, each judged with its own table row (the first pass, an S pass, a
// group of two rows), its place before the reactions and diagrams block,
// and nothing at all without the option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTable.h"
#include "app/CapacityOutputs.h"
#include "app/DesignRun.h"
#include "app/SelectionMenu.h"
#include "console/MemoryBackEnd.h"
#include "report/DesignView.h"

namespace torva {
namespace {

using Lines = std::vector<std::string>;

// A simple span of 240 in at 36 ksi on the small table (d 12, tw 0.25 in:
// Vc = 0.4 x 36 x 3 = 43.2 kips). 0.1 kip/in (720 kip-in) lists W 12 x 19
// (Sx 40), S brings W 14 x 22 (Sx 50); 0.03 kip/in (216 kip-in) lists
// W 10 x 12 (Sx 20) and W 8 x 10 (Sx 10).
struct CapacityRunFixture {
  CapacityRunFixture(std::vector<std::string> keys, bool capacity, float w = 0.1f,
                     std::int16_t includeWeight = 0)
      : backEnd(std::move(keys), 25), console(backEnd) {
    session.options.capacity = capacity;
    loadTestTable(session.table);
    session.properties = testProperties(session.table);
    Problem& p = session.problem;
    p.designation = "B1";
    p.includeWeight = includeWeight;
    p.loadType = 1;
    p.Fy = 36.0f;
    p.l = 240.0f;
    p.w = w;
    p.caseLine1 = "Load Case 1 - SIMPLE BEAM - 36 KSI";
    p.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
    EXPECT_EQ(designProblem(session, 16), DesignOutcome::Selected);
  }
  ~CapacityRunFixture() { closeBeamTable(session.table); }

  MenuChoice menu() { return runSelectionMenu(console, printer, session); }

  MemoryBackEnd backEnd;
  Console console;
  MemoryPrinter printer;
  Session session;
};

// The rows of the block, after its header line.
Lines rowsOf(const Lines& block) {
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (block[i].find("        BEAM ") == 0) return Lines(block.begin() + i + 1, block.end());
  }
  return {};
}

const std::string kRule(79, '-');

TEST(CapacityOutputs, WithoutTheOptionNothingIsAdded) {
  CapacityRunFixture plain({"P", "N", "Q"}, false);
  EXPECT_TRUE(reportCapacity(plain.session).empty());
  EXPECT_EQ(withCapacity(plain.session, {"after"}), Lines{"after"});
  ASSERT_EQ(plain.menu(), MenuChoice::Quit);
  const std::string& out = plain.printer.output;
  EXPECT_EQ(out.substr(out.size() - 86), "  \n  \n" + kRule + "\n");
  EXPECT_EQ(out.find("CAPACITY"), std::string::npos);
}

TEST(CapacityOutputs, EveryRowListedWithItsOwnSection) {
  // 20 x 36 x 0.66 / 216 = 2.2 and 10 x 36 x 0.66 / 216 = 1.1; the spans
  // sqrt(8 x 475.2 / 0.03) = 355.98 in and sqrt(8 x 237.6 / 0.03) = 251.71.
  CapacityRunFixture run({"Q"}, true, 0.03f);
  ASSERT_EQ(run.session.design.candidates.shownCount, 2);
  EXPECT_EQ(rowsOf(reportCapacity(run.session)),
            (Lines{"    *W 10 x 12           2.200  bending               355.97  bending",
                   "     W 8 x 10            1.100  bending               251.71  bending"}));
}

TEST(CapacityOutputs, TheOwnWeightOfEachSectionCounts) {
  // (950.4 - 19/12000 x 240^2/8) / 720 = 1.30417; sqrt(8 x 950.4 / (0.1 +
  // 19/12000)) = 273.58 in.
  CapacityRunFixture run({"Q"}, true, 0.1f, 1);
  const Lines block = reportCapacity(run.session);
  EXPECT_EQ(block[2], "            with its own weight, which is not multiplied");
  EXPECT_EQ(rowsOf(block),
            Lines{"    *W 12 x 19           1.304  bending               273.58  bending"});
}

TEST(CapacityOutputs, EachReportHasTheBlockOfItsRowsBeforeTheDiagrams) {
  CapacityRunFixture run({"P", "N", "S", "P", "N", "Q"}, true);
  run.session.options.diagrams = true;
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
  // The reports run on over their sheets: each page break (a form feed and
  // the page header down to its rule) is taken out.
  std::string out = run.printer.output;
  for (std::size_t at; (at = out.find('\f')) != std::string::npos;) {
    out.erase(at, out.find(kRule + "\n", at) + kRule.size() + 1 - at);
  }
  const std::string classicEnd = "  \n" + kRule + "\n\nCAPACITY OF EACH SECTION\n";
  const std::size_t first = out.find(classicEnd);
  const std::size_t second = out.find(classicEnd, first + 1);
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  // 40 x 36 x 0.66 / 720 = 1.32, sqrt(8 x 950.4 / 0.1) = 275.74 in; then
  // 50 x 36 x 0.66 / 720 = 1.65, sqrt(8 x 1188 / 0.1) = 308.29 in.
  const std::string firstRow =
      "    *W 12 x 19           1.320  bending               275.73  bending\n"
      "\n" +
      kRule + "\n\nREACTIONS AND DIAGRAMS - W 12 x 19\n";
  const std::string secondRow =
      "     W 14 x 22           1.650  bending               308.28  bending\n"
      "\n" +
      kRule + "\n\nREACTIONS AND DIAGRAMS - W 14 x 22\n";
  EXPECT_LT(out.find(firstRow, first), second);
  EXPECT_NE(out.find(secondRow, second), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 82), "\n\n" + kRule + "\n");
}

// Under criteria: live deflection span/600 on the same beam, E = 29,000
// ksi: 5 w l^4 / (384 E Ix) = 148.966 / Ix in against 0.4 in, so only
// W 12 x 19 (Ix 400) and W 14 x 22 (Ix 500) pass, at u = 0.93104 and
// 0.74483. The multiple is 1 / u (no own weight), the span 240 / u^(1/3).
TEST(CapacityOutputs, UnderCriteriaThePassingSectionsOfThePage) {
  CapacityRunFixture run({"Q"}, true);
  run.session.options.criteria.liveLimit = 600;
  ASSERT_EQ(designProblem(run.session, 16), DesignOutcome::Selected);
  showDesignTable(run.console, run.session.problem, run.session.design);
  const Lines block = reportCapacity(run.session);
  ASSERT_GE(block.size(), 6u);
  EXPECT_EQ(block[5],
            "  Both rounded down. Checks: the criteria in force above (bending, shear, live");
  EXPECT_EQ(block[6], "  deflection span/600).");
  EXPECT_EQ(
      rowsOf(block),
      (Lines{"    *W 12 x 19           1.074  live deflection       245.78  live deflection",
             "     W 14 x 22           1.342  live deflection       264.76  live deflection"}));
}

}  // namespace
}  // namespace torva
