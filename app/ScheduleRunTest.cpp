#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/ScheduleRun.h"
#include "console/Printer.h"

namespace torva {
namespace {

struct ScheduleFixture {
  explicit ScheduleFixture(std::span<const BeamRecord> rows = {})
      : table(std::make_unique<BeamTable>()) {
    if (rows.empty()) {
      loadTestTable(*table);
    } else {
      loadTestTable(*table, rows);
    }
  }
  ~ScheduleFixture() { closeBeamTable(*table); }
  ScheduleFixture(const ScheduleFixture&) = delete;
  ScheduleFixture& operator=(const ScheduleFixture&) = delete;

  bool design(std::string_view text, Printer* report = nullptr) {
    return designSchedule(text, "s.csv", {}, *table, report, nullptr, work, fault);
  }
  std::vector<std::string> faultLines() const {
    std::vector<std::string> lines;
    for (const auto& line : work.faults) lines.push_back(line.second);
    return lines;
  }

  std::unique_ptr<BeamTable> table;
  ScheduleWork work;
  std::string fault;
};

// The test table: 720 kip-in at 36 ksi (30.30 in^3) is met first by row 4,
// W 12 x 19, an economy row.
constexpr std::string_view kThreeBeams =
    "mark,type,l,w,P,Fy\n"
    "B-2,1,240,0.1,,36\n"
    "B-1,1,240,x,,36\n"
    "B-3,1,240,0.1,,36\n"
    "B-2,7,240,,-1,36\n"
    "B-4,1,240,10,,36\n";

TEST(ScheduleRun, EveryBeamInTheOrderOfItsFirstRowWithItsFaultsInFileOrder) {
  ScheduleFixture run;
  ASSERT_TRUE(run.design(kThreeBeams)) << run.fault;
  ASSERT_EQ(run.work.results.size(), 4u);
  const std::vector<std::string> marks = {"B-2", "B-1", "B-3", "B-4"};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(run.work.results[i].lead->problem.designation, marks[i]);
  }
  EXPECT_FALSE(run.work.results[0].designed);  // its second row is faulty
  EXPECT_FALSE(run.work.results[1].designed);
  EXPECT_TRUE(run.work.results[2].designed);
  EXPECT_EQ(sectionText(run.work.results[2].chosen.section), "W 12 x 19    ");
  EXPECT_FALSE(run.work.results[3].designed);
  EXPECT_EQ(run.faultLines(),
            (std::vector<std::string>{
                "s.csv:3: column w: \"x\" is not a number - give w in kips/in",
                "s.csv:5: column P: The load P is entered as its magnitude - it must not be "
                "negative (P = -1)",
                "s.csv:6: beam B-4: no section of the table is strong enough (Sx req 3030.30 in3) "
                "- check the loads and the span"}));
}

TEST(ScheduleRun, AScheduleThatIsNoSchedule) {
  const struct {
    std::string_view text;
    const char* fault;
  } cases[] = {
      {"",
       "s.csv: has no header row - a schedule begins with a row naming its columns, such as "
       "mark,type,l,w"},
      {"\r\n,,,\r\n",
       "s.csv: has no header row - a schedule begins with a row naming its columns, "
       "such as mark,type,l,w"},
      {"\n\nmark,type\n",
       "s.csv: line 3: the header has no column l - every schedule names mark, type and l"},
  };
  for (const auto& c : cases) {
    ScheduleFixture run;
    EXPECT_FALSE(run.design(c.text));
    EXPECT_EQ(run.fault, c.fault);
  }
}

// Economy weights that fall as Sx rises (as in the program flow's test):
// the weight never settles, and no section of the last pass meets its own
// Sx req; the line says both, for a beam of one row and of two alike.
TEST(ScheduleRun, AnOwnWeightThatDoesNotSettleIsSaid) {
  const BeamRecord rows[] = {testBeam('*', "W 12 x 600", 35), testBeam('*', "W 30 x 12", 100)};
  ScheduleFixture run(rows);
  ASSERT_TRUE(
      run.design("mark,type,l,w,P,Fy,weight\n"
                 "A,1,240,0.1,,36,Y\n"
                 "B,1,240,0.1,,36,Y\n"
                 "B,7,240,,0.01,36,Y\n"))
      << run.fault;
  ASSERT_EQ(run.work.results.size(), 2u);
  EXPECT_FALSE(run.work.results[0].designed);
  EXPECT_FALSE(run.work.results[1].designed);
  const std::string why =
      ": the own weight did not settle in 100 passes, and no section of the last pass meets its "
      "own Sx req - check the loads";
  EXPECT_EQ(run.faultLines(),
            (std::vector<std::string>{"s.csv:2: beam A" + why, "s.csv:3: beam B" + why}));
}

// Every cut of a schedule reads as far as it goes: no schedule before the
// header is whole, then as many beams as the cut holds rows, each designed
// or said not to be.
TEST(ScheduleRun, EveryCutOfASchedule) {
  const std::string text =
      "mark,type,l,w,P,a,b,Fy\r\n"
      "\"B \"\"1\"\"\",1,240,0.1,,,,36\r\n"
      "B2,8,240,,10,80,160,36\r\n"
      "B2,1,240,0.05,,,,36\r\n"
      "B3,1,240,0.1,,,,36";
  ScheduleFixture whole;
  ASSERT_TRUE(whole.design(text));
  ASSERT_EQ(whole.work.results.size(), 3u);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    ScheduleFixture run;
    const std::string_view prefix = std::string_view(text).substr(0, cut);
    if (!run.design(prefix)) {
      EXPECT_LT(cut, text.find("\r\n") + 1) << cut;
      continue;
    }
    EXPECT_LE(run.work.results.size(), whole.work.results.size()) << cut;
    std::size_t notDesigned = 0;
    for (const BeamResult& result : run.work.results) notDesigned += result.designed ? 0 : 1;
    EXPECT_LE(notDesigned, run.work.faults.size()) << cut;
  }
}

// With a printer every designed beam's report goes on a page of its own,
// the run's first page without a form feed; the printer is not flushed.
TEST(ScheduleRun, TheReportsOfTheDesignedBeams) {
  ScheduleFixture run;
  MemoryPrinter printer;
  ASSERT_TRUE(run.design(kThreeBeams, &printer));
  std::size_t pages = 0;
  for (std::size_t at = printer.output.find("Page "); at != std::string::npos;
       at = printer.output.find("Page ", at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, 1u);
  EXPECT_NE(printer.output.find("Beam Designation  -  B-3"), std::string::npos);
  EXPECT_NE(printer.output.find("  Title  : s.csv"), std::string::npos);
  EXPECT_EQ(printer.output.find('\f'), std::string::npos);
  EXPECT_EQ(run.work.pages.pageNumber, 2);
}

// The support reactions of each designed beam, worked out by hand (kips,
// up positive; kip-in, clockwise on the beam positive), in order of x:
// 0.1 kip/in on a simple span of 240 in, w l / 2 = 12 each; the overhang
// of load type 24 (a = 60), R1 = w (l^2 - a^2) / (2 l) = 11.25 and
// R2 = w (l + a)^2 / (2 l) = 18.75; the two rows 0.1 kip/in and 10 kips at
// 60 in superposed, 12 + 10 x 180 / 240 = 19.5 and 12 + 2.5 = 14.5; the
// fixed ends of 10 kips at a = 60 (type 17), P b^2 (3a + b) / l^3 = 8.4375
// and 1.5625 with -P a b^2 / l^2 = -337.5 and P a^2 b / l^2 = 112.5; a
// cantilever of 96 in (type 22, fixed at x = l) with 5 kips at its free
// end, 5 and 480; two equal spans of 240 in with 0.08 kip/in on one
// (type 29), 7/16, 10/16 and -1/16 of w l = 19.2.
TEST(ScheduleRun, TheReactionsOfEachBeam) {
  ScheduleFixture run;
  ASSERT_TRUE(
      run.design("mark,type,l,w,P,a,b,Fy\n"
                 "S,1,240,0.1,,,,36\n"
                 "O,24,240,0.1,,60,,36\n"
                 "T,1,240,0.1,,,,36\n"
                 "T,8,240,,10,60,180,36\n"
                 "F,17,240,,10,60,180,36\n"
                 "C,22,96,,5,,,36\n"
                 "E,29,240,0.08,,,,36\n"));
  const struct {
    const char* mark;
    std::vector<double> forces;
    std::vector<double> moments;
  } cases[] = {
      {"S", {12, 12}, {0, 0}},     {"O", {11.25, 18.75}, {0, 0}},
      {"T", {19.5, 14.5}, {0, 0}}, {"F", {8.4375, 1.5625}, {-337.5, 112.5}},
      {"C", {5}, {480}},           {"E", {8.4, 12, -1.2}, {0, 0, 0}},
  };
  ASSERT_EQ(run.work.results.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const BeamResult& result = run.work.results[i];
    const auto& c = cases[i];
    EXPECT_EQ(result.lead->problem.designation, c.mark);
    ASSERT_EQ(result.reactions.size(), c.forces.size()) << c.mark;
    for (std::size_t j = 0; j < c.forces.size(); ++j) {
      // The loads are single precision: 0.1 kip/in is 0.1 within 1.5e-8.
      EXPECT_NEAR(result.reactions[j].force, c.forces[j], 2e-7 * 20) << c.mark << j;
      EXPECT_NEAR(result.reactions[j].moment, c.moments[j], 2e-7 * 500) << c.mark << j;
    }
  }
  EXPECT_TRUE(run.faultLines().empty());
}

// With the own weight the reactions carry the chosen section's too, over
// the whole beam: g l / 2 more at each end of 0.02 kip/in and 2 kips at
// 60 in, 2.4 + 1.5 = 3.9 and 2.4 + 0.5 = 2.9 kips without it.
TEST(ScheduleRun, TheReactionsCarryTheChosenSectionsOwnWeight) {
  ScheduleFixture run;
  ASSERT_TRUE(
      run.design("mark,type,l,w,P,a,b,Fy,weight\n"
                 "T,1,240,0.02,,,,36,Y\n"
                 "T,8,240,,2,60,180,36,Y\n"));
  const BeamResult& result = run.work.results.front();
  ASSERT_TRUE(result.designed) << result.fault.reason;
  float weight = 0;
  ASSERT_TRUE(sectionWeight(sectionText(result.chosen.section), weight));
  ASSERT_GT(weight, 0.0f);
  const double half = static_cast<double>(weight) * 120;
  ASSERT_EQ(result.reactions.size(), 2u);
  EXPECT_NEAR(result.reactions[0].force, 3.9 + half, 1e-6);
  EXPECT_NEAR(result.reactions[1].force, 2.9 + half, 1e-6);
}

}  // namespace
}  // namespace torva
