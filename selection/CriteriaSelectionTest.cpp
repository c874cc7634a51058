// The search under criteria on the shipped table: the textbook beam, each
// filter, the order of the passing and the passed-over sections, another
// method of checking in the seam, and the lightest passing section against
// a scan of the whole table on random problems.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "TestTable.h"
#include "selection/CriteriaSelection.h"

namespace torva {
namespace {

class ShippedTable : public testing::Test {
 protected:
  static std::string name(std::int16_t row) {
    return std::string(trimmedDesignation(readBeamRecord(table, row).section));
  }
  static std::vector<std::string> names(const std::vector<CriteriaRow>& rows, std::size_t most) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < rows.size() && i < most; ++i)
      list.push_back(name(rows[i].tableRow));
    return list;
  }
  static CriteriaRows select(const Problem& problem, const DesignCriteria& criteria,
                             CriteriaOutcome expected = CriteriaOutcome::Selected) {
    CriteriaRows rows;
    std::string message;
    EXPECT_EQ(selectByCriteria(problem, table, criteria, rows, message), expected) << message;
    return rows;
  }

  static inline const BeamTable& table = shippedTable();
};

Problem textbook(std::int16_t includeWeight = 0) {
  return Problem{.includeWeight = includeWeight, .loadType = 1, .Fy = 50, .l = 420, .w = 0.1f};
}

const DesignCriteria kTextbook{.liveLimit = 360, .liveShare = 0.625, .shapes = {Shape::W}};

TEST_F(ShippedTable, TheTextbookBeam) {
  // The classic economy section W 18 x 40 deflects span/294; W 21 x 44 is
  // the lightest W within span/360 (ClassicCriteriaTest.cpp has its numbers).
  const CriteriaRows rows = select(textbook(), kTextbook);
  EXPECT_EQ(names(rows.passing, 4),
            (std::vector<std::string>{"W 21 x 44", "W 21 x 48", "W 21 x 50", "W 18 x 50"}));
  // Passed over, heaviest first, of equal weights the larger Sx first.
  EXPECT_EQ(
      names(rows.passedOver, 9),
      (std::vector<std::string>{"W 14 x 43", "W 18 x 40", "W 16 x 40", "W 12 x 40", "W 8 x 40"}));
  CheckKind failing = CheckKind::Bending;
  ASSERT_NE(firstFailure(rows.passedOver[1].evaluation, failing), nullptr);
  EXPECT_EQ(failing, CheckKind::LiveDeflection);
  ASSERT_NE(firstFailure(rows.passedOver[0].evaluation, failing), nullptr);
  EXPECT_EQ(failing, CheckKind::Bending);  // W 14 x 43: Sx 62.6 < 66.82

  // Held to 18 in: W 21 x 44 and W 18 x 46 (18.1 in) may not be chosen, W 16 x 45
  // deflects too much, W 18 x 50 deflects span/384.
  DesignCriteria shallow = kTextbook;
  shallow.maxDepth = 18;
  const CriteriaRows held = select(textbook(), shallow);
  EXPECT_EQ(names(held.passing, 1), std::vector<std::string>{"W 18 x 50"});
  EXPECT_EQ(names(held.passedOver, 4),
            (std::vector<std::string>{"W 10 x 49", "W 14 x 48", "W 8 x 48", "W 16 x 45"}));
  ASSERT_NE(firstFailure(held.passedOver[3].evaluation, failing), nullptr);
  EXPECT_EQ(failing, CheckKind::LiveDeflection);

  // With the own weight the first section stays W 21 x 44.
  EXPECT_EQ(names(select(textbook(1), kTextbook).passing, 1),
            std::vector<std::string>{"W 21 x 44"});
}

TEST_F(ShippedTable, EachFilter) {
  struct Case {
    const char* what;
    DesignCriteria criteria;
    std::int16_t metric;
    const char* first;
    int allowed;
  };
  // The textbook load without a deflection limit: the lightest sections
  // with Sx >= 2205 / Fb, 66.82 at 0.66 Fy. The table holds 401 sections:
  // 28 S, 72 C and MC, 198 no deeper than 16 in.
  const Case cases[] = {
      {"every shape", {.rejected = 5}, 0, "W 18 x 40", 401},
      {"channels only", {.shapes = {Shape::C, Shape::MC}}, 0, "MC 18 x 51.9", 72},
      {"S only", {.shapes = {Shape::S}}, 0, "S 18 x 54.7", 28},
      // W 16 x 40 (Sx 64.7) falls short.
      {"at most 16 in deep", {.maxDepth = 16}, 0, "W 14 x 48", 198},
      // W 18 x 40 is 17.9 in deep.
      {"at least 18 in deep", {.minDepth = 18}, 0, "W 21 x 44", 0},
      {"at most 457.2 mm deep", {.maxDepth = 457.2}, 1, "W 18 x 40", 0},
      {"a limit on the table's 17.9 in keeps W 18 x 40", {.maxDepth = 17.9}, 0, "W 18 x 40", 0},
      {"... and so does 17.9 in as the least depth", {.minDepth = 17.9}, 0, "W 18 x 40", 0},
      {"W between 12 and 14 in",
       {.shapes = {Shape::W}, .maxDepth = 14, .minDepth = 12},
       0,
       "W 14 x 48",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Problem problem = textbook();
    problem.metric = c.metric;
    const CriteriaRows rows = select(problem, c.criteria);
    ASSERT_FALSE(rows.passing.empty());
    EXPECT_EQ(name(rows.passing[0].tableRow), c.first);
    if (c.allowed > 0) {
      EXPECT_EQ(rows.allowed, c.allowed);
    }
    for (const std::vector<CriteriaRow>* list : {&rows.passing, &rows.passedOver}) {
      for (const CriteriaRow& row : *list) {
        EXPECT_TRUE(sectionAllowed(c.criteria, problem, readBeamRecord(table, row.tableRow)))
            << name(row.tableRow);
      }
    }
  }
}

TEST_F(ShippedTable, WhatTheSearchGivesBack) {
  // Every passing section has its classic row; the passed-over are lighter
  // than the first passing one and fail; --rejected caps them.
  DesignCriteria criteria = kTextbook;
  criteria.rejected = 2;
  const CriteriaRows rows = select(textbook(), criteria);
  EXPECT_EQ(rows.passedOver.size(), 2u);
  for (std::size_t i = 0; i < rows.passing.size(); ++i) {
    const CriteriaRow& row = rows.passing[i];
    EXPECT_TRUE(row.evaluation.passes);
    EXPECT_EQ(name(row.tableRow),
              std::string(sectionText(row.classic.section)).substr(0, name(row.tableRow).size()));
    if (i > 0) {
      EXPECT_GE(row.weight, rows.passing[i - 1].weight);
    }
  }
  for (const CriteriaRow& row : rows.passedOver) {
    EXPECT_FALSE(row.evaluation.passes);
    EXPECT_LT(row.weight, rows.passing[0].weight);
  }
  criteria.rejected = 0;
  EXPECT_TRUE(select(textbook(), criteria).passedOver.empty());

  // Nothing of the table carries 100 kip/in over 35 ft.
  Problem heavy = textbook();
  heavy.w = 100;
  const CriteriaRows none = select(heavy, kTextbook, CriteriaOutcome::NonePasses);
  EXPECT_TRUE(none.passing.empty());
  EXPECT_TRUE(none.passedOver.empty());

  // A beam that cannot be solved.
  Problem broken = textbook();
  broken.l = 0;
  CriteriaRows rows2;
  std::string message;
  EXPECT_EQ(selectByCriteria(broken, table, kTextbook, rows2, message),
            CriteriaOutcome::NotAnalysed);
  EXPECT_EQ(message.rfind("the beam cannot be solved: ", 0), 0u) << message;
}

TEST_F(ShippedTable, AnotherMethodOfCheckingFitsTheSeam) {
  // A method that passes the sections of Sx 100 or more, governed by a
  // made-up utilisation 100 / Sx: the search and its order stay the same.
  const CheckMethod bySx = [](const CheckedBeam&, const DesignCriteria&, std::int16_t,
                              const BeamRecord& section, SectionEvaluation& e, std::string&) {
    e = SectionEvaluation{};
    CheckResult& check = checkOf(e, CheckKind::Bending);
    check = {.asked = true, .demand = 100, .capacity = section.Sx};
    check.utilisation = 100 / check.capacity;
    check.passes = check.utilisation <= 1;
    settleEvaluation(e);
    return true;
  };
  CriteriaRows rows;
  std::string message;
  ASSERT_EQ(selectByCriteria(textbook(), table, {.rejected = 3}, rows, message, bySx),
            CriteriaOutcome::Selected);
  // W 24 x 55 (Sx 114) is the lightest of Sx >= 100; the next lighter
  // sections fall short.
  EXPECT_EQ(names(rows.passing, 1), std::vector<std::string>{"W 24 x 55"});
  EXPECT_EQ(names(rows.passedOver, 3),
            (std::vector<std::string>{"S 18 x 54.7", "W 10 x 54", "W 14 x 53"}));
  for (const CriteriaRow& row : rows.passedOver) {
    EXPECT_LT(readBeamRecord(table, row.tableRow).Sx, 100.0f);
  }

  const CheckMethod refuses = [](const CheckedBeam&, const DesignCriteria&, std::int16_t,
                                 const BeamRecord&, SectionEvaluation&, std::string& m) {
    m = "cannot";
    return false;
  };
  EXPECT_EQ(selectByCriteria(textbook(), table, {.rejected = 3}, rows, message, refuses),
            CriteriaOutcome::NotAnalysed);
  EXPECT_EQ(message, "cannot");
  EXPECT_TRUE(rows.passing.empty());
}

// Random problems of every load type under random criteria: the first
// passing section is the lightest section of the whole table (the larger Sx
// on a tie, then the earlier row) that the filters allow and that passes
// every check; and every allowed section is either passing or not.
TEST_F(ShippedTable, TheLightestPassingSectionAgainstAScanOfTheTable) {
  ProblemSampler sampler(20240611);
  std::mt19937 random(7);
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  int compared = 0, nonePassed = 0;
  for (int i = 0; i < 264; ++i) {
    const LoadType& type = allLoadTypes()[static_cast<std::size_t>(i % 33)];
    Problem problem = sampler.problemOf(type);
    // Loads the table can carry, most of the time.
    const float scale = sampler.between(0.02f, 0.4f);
    for (float Problem::*load :
         {&Problem::w, &Problem::w1, &Problem::w2, &Problem::W, &Problem::P, &Problem::P1,
          &Problem::P2, &Problem::M, &Problem::M1, &Problem::M2}) {
      problem.*load = problem.*load * scale;
    }
    problem.Fy = chance(0.5) ? 36.0f : 50.0f;
    problem.includeWeight = chance(0.5) ? 1 : 0;
    DesignCriteria criteria{.rejected = 3};
    if (chance(0.6)) criteria.liveLimit = chance(0.5) ? 360 : 240;
    if (criteria.liveLimit) criteria.liveShare = sampler.between(0.3f, 1);
    if (chance(0.5)) criteria.totalLimit = chance(0.5) ? 240 : 180;
    if (chance(0.5)) criteria.unbraced = sampler.between(2, 20);
    for (const Shape shape : kAllShapes) {
      if (chance(0.3)) criteria.shapes.push_back(shape);
    }
    if (chance(0.3)) criteria.maxDepth = sampler.between(8, 30);
    if (chance(0.2)) criteria.minDepth = sampler.between(4, 12);
    SCOPED_TRACE("load type " + std::to_string(type.number) + ", problem " + std::to_string(i));

    CriteriaRows rows;
    std::string message;
    const CriteriaOutcome outcome = selectByCriteria(problem, table, criteria, rows, message);
    ASSERT_NE(outcome, CriteriaOutcome::NotAnalysed) << message;

    std::int16_t best = 0;
    double bestWeight = 0;
    std::size_t passing = 0;
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      const BeamRecord& section = readBeamRecord(table, r);
      if (!sectionAllowed(criteria, problem, section)) continue;
      SectionEvaluation e;
      ASSERT_TRUE(evaluateClassicCriteria(checkedBeamOf(problem), criteria, r, section, e, message))
          << message;
      if (!e.passes) continue;
      ++passing;
      double weight = 0;
      sectionPoundsPerFoot(sectionText(section.section), weight);
      if (best == 0 || weight < bestWeight ||
          (weight == bestWeight && section.Sx > readBeamRecord(table, best).Sx)) {
        best = r;
        bestWeight = weight;
      }
    }
    EXPECT_EQ(rows.passing.size(), passing);
    if (best == 0) {
      EXPECT_EQ(outcome, CriteriaOutcome::NonePasses);
      ++nonePassed;
      continue;
    }
    ASSERT_EQ(outcome, CriteriaOutcome::Selected);
    EXPECT_EQ(name(rows.passing[0].tableRow), name(best));
    ++compared;
  }
  EXPECT_GT(compared, 200);  // the comparison is not empty
  EXPECT_GT(nonePassed, 0);  // nor is the case of no section
}

// A free end is no brace: an unbraced length that ends at a cantilever's
// tip or an overhang's end takes Cb 1.0 whatever the spacing, unless the
// tip is braced. Own weight included, W shapes, Fy 50. Below the free
// length a real brace stands inside the beam, and the length from it to
// the support takes Cb from its moments, 1.75 - 1.05 r + 0.3 r^2.
//   22: 4 kips at the tip of 96 in. Spacing 94.8: the brace 1.2 in from
//       the tip; W 12 x 16 (g = 16/12000): r = (4.8 + 0.00096) / (384 +
//       6.144), Cb 1.73712. Tip braced: r = 0, 1.75.
//   19: 0.02 kip/in over 120 in. Spacing 118.8: r = 1.2^2 / 120^2, Cb
//       1.749895.
//   26: 2 kips at the end of a 96 in overhang beyond a 192 in span, the
//       grid from the left support reaching the tip at 288 = 3 x 96. On
//       W 10 x 12 (g = 0.001) R1 = -1 + g (192^2 - 96^2) / 384 = -0.928,
//       M(96) = -93.696, M(192) = -196.608: the span's 96..192 takes
//       r = -0.476563, Cb 1.317743, once the overhang's tip is braced.
//       Spacing 94.8: 94.8..189.6, M -92.46792 and -193.92288, 1.317540.
//       Spacing 97.2 leaves the overhang 93.6 in free beyond a brace at
//       194.4, which W 10 x 12 carries.
TEST_F(ShippedTable, AFreeEndIsNoBrace) {
  const Problem tipLoad{.includeWeight = 1, .loadType = 22, .Fy = 50, .l = 96, .P = 4};
  const Problem uniform{.includeWeight = 1, .loadType = 19, .Fy = 50, .l = 120, .w = 0.02f};
  const Problem overhang{.includeWeight = 1, .loadType = 26, .Fy = 50, .l = 192, .P = 2, .a = 96};
  const struct {
    const char* what;
    const Problem& problem;
    double spacing;  // ft
    bool tipBraced;
    const char* section;
    double Lb;  // in, of the governing length
    double Cb;
  } cases[] = {
      {"22, spacing below the length", tipLoad, 7.9, false, "W 12 x 16", 94.8, 1.737124},
      {"22, spacing equal to the length", tipLoad, 8, false, "W 8 x 18", 96, 1},
      {"22, spacing above the length", tipLoad, 8.1, false, "W 8 x 18", 96, 1},
      {"22, tip braced", tipLoad, 8, true, "W 12 x 16", 96, 1.75},
      {"19, spacing below the length", uniform, 9.9, false, "W 8 x 10", 118.8, 1.749895},
      {"19, spacing equal to the length", uniform, 10, false, "W 4 x 13", 120, 1},
      {"19, spacing above the length", uniform, 10.1, false, "W 4 x 13", 120, 1},
      {"19, tip braced", uniform, 10, true, "W 8 x 10", 120, 1.75},
      {"26, spacing below the overhang", overhang, 7.9, false, "W 10 x 12", 94.8, 1.317540},
      {"26, spacing equal to the overhang", overhang, 8, false, "W 12 x 14", 96, 1},
      {"26, spacing above the overhang", overhang, 8.1, false, "W 10 x 12", 93.6, 1},
      {"26, tip braced", overhang, 8, true, "W 10 x 12", 96, 1.317743},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignCriteria criteria{
        .unbraced = c.spacing, .tipBraced = c.tipBraced, .shapes = {Shape::W}};
    const CriteriaRows rows = select(c.problem, criteria);
    ASSERT_FALSE(rows.passing.empty());
    const SectionEvaluation& e = rows.passing[0].evaluation;
    EXPECT_EQ(name(rows.passing[0].tableRow), c.section);
    EXPECT_NEAR(e.bending.Lb, c.Lb, 1e-9);
    EXPECT_NEAR(e.bending.Cb, c.Cb, 1e-6);
  }
}

// Of equal weights the larger Sx first, and of equal weight and Sx the
// earlier row of the table, among the sections that pass and those passed
// over alike. 475.2 kip-in (0.066 kip/in over 240 in) at Fb = 23.76 ksi
// needs 20 in^3: the sections of 19 lb/ft pass, those of 10 lb/ft do not.
TEST(CriteriaSelection, OfEqualWeightsTheLargerSxThenTheEarlierRow) {
  const BeamRecord rows[] = {testBeam(' ', "W 8 x 10", 5),   testBeam(' ', "S 8 x 10", 5),
                             testBeam('*', "M 8 x 10", 6),   testBeam(' ', "W 12 x 19", 40),
                             testBeam(' ', "S 12 x 19", 40), testBeam('*', "M 12 x 19", 45)};
  BeamTable table;
  loadTestTable(table, rows);
  CriteriaRows found;
  std::string message;
  ASSERT_EQ(selectByCriteria({.loadType = 1, .Fy = 36, .l = 240, .w = 0.066f}, table,
                             {.rejected = 5}, found, message),
            CriteriaOutcome::Selected)
      << message;
  const auto rowsOf = [](const std::vector<CriteriaRow>& list) {
    std::vector<std::int16_t> order;
    for (const CriteriaRow& row : list) order.push_back(row.tableRow);
    return order;
  };
  EXPECT_EQ(rowsOf(found.passing), (std::vector<std::int16_t>{6, 4, 5}));
  EXPECT_EQ(rowsOf(found.passedOver), (std::vector<std::int16_t>{3, 1, 2}));
  closeBeamTable(table);
}

}  // namespace
}  // namespace torva
