// The classic columns of a section, as the classic search fills its
// candidate list: every row of the classic group compared field by field.
#include <gtest/gtest.h>

#include <string>

#include "selection/BeamSelection.h"
#include "selection/ClassicRow.h"

namespace torva {
namespace {

TEST(ClassicRow, TheRowsOfTheClassicCandidateList) {
  BeamTable table;
  std::string message;
  ASSERT_TRUE(openBeamTableAt(table, TORVA_SHIPPED_TABLE, message)) << message;
  ASSERT_TRUE(loadBeamIndex(table, message)) << message;

  // The worked example of the README, with and without the own weight, an
  // overhang, and a cantilever in SI.
  const Problem problems[] = {
      {.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f},
      {.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f},
      {.includeWeight = 1, .loadType = 26, .Fy = 50, .l = 240, .P = 10, .a = 60},
      {.metric = 1, .includeWeight = 1, .loadType = 19, .Fy = 50, .l = 118.11f, .w = 0.0286f},
  };
  for (const Problem& problem : problems) {
    SCOPED_TRACE("load type " + std::to_string(problem.loadType));
    DesignLoads loads;
    SelectionState selection;
    CandidateList candidates;
    ASSERT_EQ(designPass(problem, table, kFirstBeamWeight, loads, selection, candidates),
              DesignOutcome::Selected);
    const int rows = selection.economyRow - selection.firstRow + 1;
    ASSERT_GT(rows, 1);
    for (int j = 1; j <= rows; ++j) {
      const CandidateRow& expected = candidates.rows[static_cast<std::size_t>(j)];
      CandidateRow row;
      ASSERT_TRUE(classicRowOf(problem, table,
                               static_cast<std::int16_t>(selection.economyRow - j + 1), row));
      EXPECT_EQ(row.flag, expected.flag);
      EXPECT_EQ(row.section, expected.section);
      EXPECT_EQ(row.Sx, expected.Sx);
      EXPECT_EQ(row.Sxreq, expected.Sxreq);
      EXPECT_EQ(row.fv, expected.fv);
      EXPECT_EQ(row.FvAllow, expected.FvAllow);
      EXPECT_EQ(row.note, expected.note);
      EXPECT_EQ(row.Lc, expected.Lc);
      EXPECT_EQ(row.deflection, expected.deflection);
      EXPECT_EQ(row.FyReq, expected.FyReq);
      EXPECT_EQ(row.M, expected.M);
      EXPECT_EQ(row.V, expected.V);
    }
  }

  // Zero Fy gives values that are not finite.
  CandidateRow row;
  EXPECT_FALSE(classicRowOf({.loadType = 1, .Fy = 0, .l = 240, .w = 0.1f}, table, 1, row));
  closeBeamTable(table);
}

}  // namespace
}  // namespace torva
