#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "selection/BeamSelection.h"
#include "table/BeamTableWriter.h"

namespace torva {
namespace {

struct Row {
  char flag;
  const char* section;
  float Sx;
  float dims = 1;  // scales d and tw together: a tiny value makes the web shear overflow
};

// A small beam table written to a temporary file and loaded as the program
// loads BEAMTAB.DAT. Every section is compact with Ix = 500.
class FixtureTable {
 public:
  explicit FixtureTable(std::span<const Row> rows) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ =
        (std::filesystem::temp_directory_path() /
         (std::string("torva_selection_") + test->test_suite_name() + "_" + test->name() + ".dat"))
            .string();
    std::vector<BeamRecord> records;
    for (const Row& row : rows) {
      records.push_back(
          {row.flag, sectionField(row.section), 12.0f, 6.5f, 0.4f, 0.35f, 500.0f, row.Sx});
    }
    std::string message;
    EXPECT_TRUE(writeBeamTable(path_, records, message)) << message;
    EXPECT_TRUE(openBeamTableAt(table, path_, message)) << message;
    EXPECT_TRUE(loadBeamIndex(table, message)) << message;
    // The loader refuses dimensions as small as these; they are put in
    // after loading, to show what the selection does with them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      table.records[i + 1].d *= rows[i].dims;
      table.records[i + 1].tw *= rows[i].dims;
    }
  }
  ~FixtureTable() {
    closeBeamTable(table);
    std::filesystem::remove(path_);
  }
  FixtureTable(const FixtureTable&) = delete;
  FixtureTable& operator=(const FixtureTable&) = delete;

  BeamTable table;

 private:
  std::string path_;
};

// Simple span, uniform load: Sxreq = (720 + 7200 g) / 36 / 0.66 for
// w = 0.1 kip/in and a beam weight g (kip/in) when it is included.
Problem uniformLoad(float w, std::int16_t includeWeight) {
  Problem problem;
  problem.loadType = 1;
  problem.includeWeight = includeWeight;
  problem.Fy = 36;
  problem.l = 240;
  problem.w = w;
  return problem;
}

DesignLoads analysed(const Problem& problem, float beamWeight) {
  DesignLoads loads;
  loads.beamWeight = beamWeight;
  analyseLoads(problem, loads);
  return loads;
}

float weightOf(std::string_view section) {
  float weight = 0;
  sectionWeight(section, weight);
  return weight;
}

// Rows no pass of the test should reach keep this.
void fillWithSentinels(CandidateList& candidates) {
  for (CandidateRow& row : candidates.rows) {
    row.section = sectionField("SENTINEL");
    row.Sxreq = -1;
  }
  candidates.shownCount = 99;
}

struct Session {
  DesignLoads loads;
  SelectionState selection;
  CandidateList candidates;
  Session() { fillWithSentinels(candidates); }
};

// ---------------------------------------------------------------------------
// The search, weight not included: the table is fixed and the load moves
// Sxreq across it. Row 2 falls one step short of the Sxreq of w = 0.1 and
// row 3 equals it exactly.

struct SearchCase {
  const char* what;
  float w;
  DesignOutcome outcome;
  std::int16_t firstRow, economyRow;
  std::vector<std::int16_t> listed;  // table rows, in the order of the list
};

class Search : public testing::Test {
 protected:
  Search()
      : exact(analysed(uniformLoad(0.1f, 0), 0).Sxreq),
        rows{{
            {' ', "W 8 x 10", 10},
            {'*', "W 10 x 19", std::nextafter(exact, 0.0f)},
            {' ', "W 12 x 22", exact},
            {' ', "W 12 x 26", 40},
            {'*', "W 14 x 30", 50},
            {' ', "W 16 x 31", 60},
            {' ', "W 16 x 36", 70},
        }},
        fixture(rows) {}

  float exact;
  std::array<Row, 7> rows;
  FixtureTable fixture;
};

TEST_F(Search, FirstAdequateRowAndEconomyRow) {
  const SearchCase cases[] = {
      {"below the first row", 0.03f, DesignOutcome::Selected, 1, 2, {2, 1}},
      {"negative load", -0.1f, DesignOutcome::Selected, 1, 2, {2, 1}},
      {"first adequate row flagged", 0.05f, DesignOutcome::Selected, 2, 2, {2}},
      {"adequate at equality, three-row group", 0.1f, DesignOutcome::Selected, 3, 5, {5, 4, 3}},
      {"no flag before the last row", 0.18f, DesignOutcome::Selected, 6, 7, {7, 6}},
      {"only the last row", 0.22f, DesignOutcome::Selected, 7, 7, {7}},
      {"above the last row", 0.25f, DesignOutcome::LoadTooLarge, 0, 0, {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    const Problem problem = uniformLoad(c.w, 0);
    const DesignOutcome outcome =
        designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates);
    ASSERT_EQ(outcome, c.outcome);
    if (outcome == DesignOutcome::LoadTooLarge) {
      EXPECT_EQ(s.candidates.shownCount, 99);  // no list was built
      EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField("SENTINEL")));
      continue;
    }
    EXPECT_EQ(s.selection.firstRow, c.firstRow);
    EXPECT_EQ(s.selection.economyRow, c.economyRow);
    const float Sxreq = analysed(problem, 0).Sxreq;
    const auto count = static_cast<std::int16_t>(c.listed.size());
    EXPECT_EQ(s.candidates.shownCount, count);
    for (std::int16_t j = 1; j <= count; ++j) {
      const Row& expected = rows[c.listed[j - 1] - 1];
      const CandidateRow& row = s.candidates.rows[j];
      EXPECT_EQ(sectionText(row.section), sectionText(sectionField(expected.section)))
          << "row " << j;
      EXPECT_EQ(row.flag, expected.flag) << "row " << j;
      EXPECT_EQ(row.Sx, expected.Sx) << "row " << j;
      EXPECT_EQ(row.Sxreq, Sxreq) << "row " << j;
    }
    EXPECT_EQ(sectionText(s.candidates.rows[count + 1].section),
              sectionText(sectionField("SENTINEL")));
  }
}

// Only '*' marks an economy row: rows of any other flag ('C', 'X') are
// walked past as blank ones are. 0.05 kip/in needs 15.15 in^3, met first
// by row 2.
TEST(EconomyRow, OnlyAStarMarksIt) {
  const Row rows[] = {{' ', "W 8 x 10", 10},
                      {'X', "W 10 x 12", 20},
                      {'C', "W 12 x 16", 30},
                      {'*', "W 12 x 19", 40},
                      {' ', "W 14 x 22", 50}};
  FixtureTable fixture(rows);
  Session s;
  ASSERT_EQ(designPass(uniformLoad(0.05f, 0), fixture.table, kFirstBeamWeight, s.loads, s.selection,
                       s.candidates),
            DesignOutcome::Selected);
  EXPECT_EQ(s.selection.firstRow, 2);
  EXPECT_EQ(s.selection.economyRow, 4);
  ASSERT_EQ(s.candidates.shownCount, 3);
  EXPECT_EQ(s.candidates.rows[2].flag, 'C');
  EXPECT_EQ(s.candidates.rows[3].flag, 'X');
}

// ---------------------------------------------------------------------------
// Weight included. With the first guess of 300 lb/ft the search lands on
// rows 3 to 6; the 40 lb/ft of row 6 moves it to row 2, whose 26 lb/ft
// keeps it there. Row 5 is too heavy for its own Sx; rows 4 and 7 carry no
// weight letter.

const Row kWeighted[] = {
    {' ', "W 10 x 12", 20},    // 1
    {'*', "W 12 x 26", 32},    // 2
    {' ', "W 14 x 30", 38},    // 3
    {' ', "W 14 PLATE", 40},   // 4
    {' ', "W 14 x 900", 42},   // 5
    {'*', "W 16 x 40", 45},    // 6
    {' ', "HP 18 BUILT", 50},  // 7
};

TEST(WeightIteration, SettlesAndListsOnlyTheLastPass) {
  FixtureTable fixture(kWeighted);
  Session s;
  const Problem problem = uniformLoad(0.1f, 1);
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);
  EXPECT_EQ(s.selection.firstRow, 2);
  EXPECT_EQ(s.selection.economyRow, 2);
  EXPECT_TRUE(s.selection.weightSettled);
  EXPECT_EQ(s.candidates.shownCount, 1);
  EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField("W 12 x 26")));
  EXPECT_EQ(s.loads.beamWeight, weightOf("W 12 x 26"));
  const DesignLoads own = analysed(problem, weightOf("W 12 x 26"));
  EXPECT_EQ(s.candidates.rows[1].Sxreq, own.Sxreq);
  EXPECT_EQ(s.candidates.rows[1].M, own.Mmax);
  EXPECT_EQ(s.candidates.rows[1].V, own.Vmax);
  // The first pass's group of four rows was never listed.
  for (int j = 2; j <= 4; ++j) {
    EXPECT_EQ(sectionText(s.candidates.rows[j].section), sectionText(sectionField("SENTINEL")));
  }
}

TEST(MoreBeams, GroupsInOrderThenNoFurtherBeams) {
  FixtureTable fixture(kWeighted);
  Session s;
  const Problem problem = uniformLoad(0.1f, 1);
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);

  // Rows 6 down to 3, each with its own weight; row 4 takes the loads of
  // row 5 listed before it.
  ASSERT_EQ(selectMoreBeams(problem, fixture.table, s.loads, s.selection, s.candidates),
            DesignOutcome::Selected);
  EXPECT_EQ(s.selection.firstRow, 3);
  EXPECT_EQ(s.selection.economyRow, 6);
  const char* const group[] = {"W 16 x 40", "W 14 x 900", "W 14 PLATE", "W 14 x 30"};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(sectionText(s.candidates.rows[j].section), sectionText(sectionField(group[j - 1])));
  }
  const DesignLoads heavy = analysed(problem, weightOf("W 14 x 900"));
  EXPECT_EQ(s.candidates.rows[1].Sxreq, analysed(problem, weightOf("W 16 x 40")).Sxreq);
  EXPECT_EQ(s.candidates.rows[2].Sxreq, heavy.Sxreq);
  EXPECT_EQ(s.candidates.rows[3].Sxreq, heavy.Sxreq);
  EXPECT_EQ(s.candidates.rows[3].M, heavy.Mmax);
  EXPECT_EQ(s.candidates.rows[3].V, heavy.Vmax);
  EXPECT_EQ(s.candidates.rows[1].flag, '*');
  EXPECT_EQ(s.candidates.rows[2].flag, ' ');
  // Rows 2 and 3 fall short of their own Sxreq but stand before row 4.
  EXPECT_LT(s.candidates.rows[2].Sx, s.candidates.rows[2].Sxreq);
  EXPECT_EQ(s.candidates.shownCount, 4);
  EXPECT_EQ(s.loads.beamWeight, weightOf("W 14 x 30"));

  // Row 7 alone, the last row; without a weight letter it keeps the loads
  // of the last analysis of the previous pass.
  ASSERT_EQ(selectMoreBeams(problem, fixture.table, s.loads, s.selection, s.candidates),
            DesignOutcome::Selected);
  EXPECT_EQ(s.selection.firstRow, 7);
  EXPECT_EQ(s.selection.economyRow, 7);
  EXPECT_EQ(s.candidates.shownCount, 1);
  EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField("HP 18 BUILT")));
  EXPECT_EQ(s.candidates.rows[1].Sxreq, analysed(problem, weightOf("W 14 x 30")).Sxreq);
  EXPECT_EQ(s.loads.beamWeight, weightOf("W 14 x 30"));

  // Past the last row: nothing is read and nothing changes.
  const SelectionState before = s.selection;
  const DesignLoads loadsBefore = s.loads;
  ASSERT_EQ(selectMoreBeams(problem, fixture.table, s.loads, s.selection, s.candidates),
            DesignOutcome::NoFurtherBeams);
  EXPECT_EQ(s.selection.firstRow, before.firstRow);
  EXPECT_EQ(s.selection.economyRow, before.economyRow);
  EXPECT_EQ(s.loads.beamWeight, loadsBefore.beamWeight);
  EXPECT_EQ(s.loads.Sxreq, loadsBefore.Sxreq);
  EXPECT_EQ(s.candidates.shownCount, 1);
  EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField("HP 18 BUILT")));
}

TEST(WeightIteration, EconomyRowWithoutWeightLetterRepeatsWithZero) {
  const Row rows[] = {{' ', "W 8 x 10", 10}, {'*', "BUILT-UP 24", 100}};
  FixtureTable fixture(rows);
  Session s;
  const Problem problem = uniformLoad(0.1f, 1);
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);
  EXPECT_EQ(s.selection.economyRow, 2);
  EXPECT_EQ(s.loads.beamWeight, 0.0f);
  EXPECT_EQ(s.candidates.rows[1].Sxreq, analysed(problem, 0).Sxreq);
}

TEST(WeightIteration, StopsAfterTheLastAllowedPass) {
  // Economy weights that fall as Sx rises: 300 lb/ft picks row 2 (12 lb/ft),
  // which picks row 1 (600 lb/ft), which picks row 2 again, and so on. Pass
  // 100, an even one, picks row 1 and stands.
  const Row rows[] = {{'*', "W 12 x 600", 35}, {'*', "W 30 x 12", 100}};
  FixtureTable fixture(rows);
  Session s;
  const Problem problem = uniformLoad(0.1f, 1);
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);
  EXPECT_EQ(s.selection.firstRow, 1);
  EXPECT_EQ(s.selection.economyRow, 1);
  EXPECT_FALSE(s.selection.weightSettled);
  // Its own 600 lb/ft asks more than its Sx: no row is shown.
  EXPECT_EQ(s.candidates.shownCount, 0);
  EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField("W 12 x 600")));
}

// ---------------------------------------------------------------------------
// The step down after the iteration. A simple span of 240 in under 0.0937
// kip/in at 36 ksi needs (674.64 + 7200 g) / 36 / 0.66: 300 lb/ft picks
// W 16 x 26, whose 26 lb/ft (29.05 in^3) picks it again, yet W 14 x 22
// with its own 22 lb/ft needs only 28.95 and has 29.0.

Problem issueProblem() {
  Problem problem = uniformLoad(0.0937f, 1);
  return problem;
}

TEST(StepDown, TheLightestEconomyRowThatMeetsItsOwnSxreq) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::int16_t firstRow, economyRow;
    const char* economy;
  };
  const Case cases[] = {
      {"the next lighter economy row, 15% lighter",
       {{'*', "W 12 x 19", 21.3f},
        {'*', "W 14 x 22", 29},
        {' ', "W 10 x 30", 32.4f},
        {'*', "W 16 x 26", 38.4f}},
       2,
       2,
       "W 14 x 22"},
      {"past a lighter one that falls short of its own Sxreq",
       {{'*', "W 12 x 10", 28.7f},
        {'*', "W 14 x 22", 28.9f},
        {' ', "W 10 x 30", 32.4f},
        {'*', "W 16 x 26", 38.4f}},
       1,
       1,
       "W 12 x 10"},
      {"none lighter meets its own: the iteration's row stands",
       {{'*', "W 14 x 22", 28.9f}, {' ', "W 10 x 30", 32.4f}, {'*', "W 16 x 26", 38.4f}},
       2,
       3,
       "W 16 x 26"},
      {"a row without a weight letter is passed over",
       {{'*', "PLATE 14", 29}, {' ', "W 10 x 30", 32.4f}, {'*', "W 16 x 26", 38.4f}},
       2,
       3,
       "W 16 x 26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureTable fixture(c.rows);
    Session s;
    const Problem problem = issueProblem();
    ASSERT_EQ(
        designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
        DesignOutcome::Selected);
    EXPECT_TRUE(s.selection.weightSettled);
    EXPECT_EQ(s.selection.firstRow, c.firstRow);
    EXPECT_EQ(s.selection.economyRow, c.economyRow);
    EXPECT_EQ(sectionText(s.candidates.rows[1].section), sectionText(sectionField(c.economy)));
    const DesignLoads own = analysed(problem, weightOf(c.economy));
    EXPECT_EQ(s.candidates.rows[1].Sxreq, own.Sxreq);
    EXPECT_GE(s.candidates.rows[1].Sx, own.Sxreq);
    EXPECT_EQ(s.candidates.shownCount, c.economyRow - c.firstRow + 1);
  }
  // The issue's numbers: 28.95 in^3 for W 14 x 22 with its own weight.
  EXPECT_NEAR(analysed(issueProblem(), weightOf("W 14 x 22")).Sxreq, 28.95f, 0.005f);
  EXPECT_NEAR(analysed(issueProblem(), weightOf("W 16 x 26")).Sxreq, 29.05f, 0.005f);
}

TEST(StepDown, NotWithoutTheOwnWeight) {
  const Row rows[] = {{'*', "W 14 x 22", 29}, {' ', "W 10 x 30", 32.4f}, {'*', "W 16 x 26", 38.4f}};
  FixtureTable fixture(rows);
  Session s;
  Problem problem = issueProblem();
  problem.includeWeight = 0;
  problem.w = 0.1f;  // 30.30 in^3: W 14 x 22 falls short
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);
  EXPECT_EQ(s.selection.economyRow, 3);
  EXPECT_EQ(s.selection.firstRow, 2);
}

// The weight the iteration alone settles on: the economy row of the Sxreq
// of each weight in turn, from 300 lb/ft, until it comes back.
float iteratedWeight(const Problem& problem, const BeamTable& table) {
  float weight = kFirstBeamWeight;
  for (int pass = 0; pass < kMaxWeightPasses; ++pass) {
    const float Sxreq = analysed(problem, weight).Sxreq;
    std::int16_t r = 1;
    while (r <= table.index.rowCount && table.index.Sx[r] < Sxreq) ++r;
    while (r < table.index.rowCount && table.index.flag[r] != '*') ++r;
    const float economy = weightOf(sectionText(readBeamRecord(table, r).section));
    if (economy == weight) break;
    weight = economy;
  }
  return weight;
}

// The economy section of the shipped table against every section with its
// own weight: it is the lightest that meets its own Sxreq.
TEST(StepDown, TheEconomySectionIsTheLightestAdequateOfTheWholeTable) {
  const BeamTable& table = shippedTable();
  ProblemSampler sampler(53);
  int designed = 0, stepped = 0;
  for (int sample = 0; sample < 600; ++sample) {
    const LoadType& type = allLoadTypes()[static_cast<std::size_t>(sample % 33)];
    Problem problem = sampler.problemOf(type);
    problem.includeWeight = 1;
    problem.Fy = sample % 2 == 0 ? 36.0f : 50.0f;
    // Loads a tenth of the sampler's, so that most problems find a section.
    for (Quantity q : {Quantity::w, Quantity::w1, Quantity::w2, Quantity::W, Quantity::P,
                       Quantity::P1, Quantity::P2, Quantity::M, Quantity::M1, Quantity::M2}) {
      quantityField(problem, q) = quantityValue(problem, q) * 0.1f;
    }
    SCOPED_TRACE(testing::Message() << "load type " << type.number << ", l " << problem.l);

    // Every section with its own weight.
    float lightest = std::numeric_limits<float>::infinity();
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      const float weight = weightOf(sectionText(readBeamRecord(table, r).section));
      if (table.index.Sx[r] >= analysed(problem, weight).Sxreq && weight < lightest) {
        lightest = weight;
      }
    }

    Session s;
    const DesignOutcome outcome =
        designPass(problem, table, kFirstBeamWeight, s.loads, s.selection, s.candidates);
    if (outcome == DesignOutcome::LoadTooLarge) {
      EXPECT_TRUE(std::isinf(lightest));
      continue;
    }
    ASSERT_EQ(outcome, DesignOutcome::Selected);
    ++designed;
    const float economy = weightOf(sectionText(s.candidates.rows[1].section));
    EXPECT_EQ(economy, lightest) << sectionText(s.candidates.rows[1].section);
    EXPECT_GE(s.candidates.rows[1].Sx, s.candidates.rows[1].Sxreq);

    if (economy < iteratedWeight(problem, table)) ++stepped;
  }
  EXPECT_GT(designed, 400);
  // The iteration alone settles on a heavier section in a few of them.
  EXPECT_GT(stepped, 0);
  std::cout << "economy below the iteration's in " << stepped << " of " << designed
            << " problems\n";
}

// ---------------------------------------------------------------------------

TEST(NotFinite, EndsThePassWithNothingShown) {
  const Row rows[] = {{'*', "W 12 x 26", 40}, {'*', "W 14 x 30", 50, 1e-20f}};
  FixtureTable fixture(rows);
  struct Case {
    const char* what;
    Problem problem;
  };
  Problem zeroFy = uniformLoad(0.1f, 0);
  zeroFy.Fy = 0;  // Sxreq divides by zero
  Problem negativeFy = uniformLoad(0.1f, 0);
  negativeFy.Fy = -36;  // the root of Lc
  Problem badRoot = uniformLoad(0, 0);
  badRoot.loadType = 8;
  badRoot.P = 10;
  badRoot.a = 10;
  badRoot.b = -30;  // a + 2b < 0 under the deflection's root
  const Case cases[] = {{"loads", zeroFy}, {"section checks", negativeFy}, {"deflection", badRoot}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    EXPECT_EQ(
        designPass(c.problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
        DesignOutcome::NotFinite);
    EXPECT_EQ(s.candidates.shownCount, 0);
  }

  // The web of row 2 is so thin that its shear stress overflows.
  Session s;
  const Problem problem = uniformLoad(0.1f, 0);
  ASSERT_EQ(
      designPass(problem, fixture.table, kFirstBeamWeight, s.loads, s.selection, s.candidates),
      DesignOutcome::Selected);
  EXPECT_EQ(s.candidates.shownCount, 1);
  EXPECT_EQ(selectMoreBeams(problem, fixture.table, s.loads, s.selection, s.candidates),
            DesignOutcome::NotFinite);
  EXPECT_EQ(s.candidates.shownCount, 0);
}

}  // namespace
}  // namespace torva
