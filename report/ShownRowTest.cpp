/*
 * Checks the conversion to display units and the finiteness test on its results. Both tests start
 * from the same ordinary row; the second spoils one field at a time with a value chosen to fall on
 * one side of the overflow limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "report/ShownRow.h"

namespace torva {
namespace {

// Values that stay finite in both unit systems, so a false result in a case comes from the one
// field it changes.
CandidateRow ordinaryRow() {
  CandidateRow row;
  row.Sx = 38.4f;
  row.Sxreq = 30.3f;
  row.fv = 3.06f;
  row.FvAllow = 14.4f;
  row.Lc = 10.0f;
  row.deflection = 0.0005f;
  row.FyReq = 28.1f;
  row.M = 720.0f;
  row.V = 12.0f;
  return row;
}

// The expected products multiply in the same order as shownRow, in single precision, so exact
// equality holds.
TEST(ShownRow, ConvertsToSiAndShowsTheDeflectionWhole) {
  const CandidateRow row = ordinaryRow();
  const ShownRow english = shownRow(row, false);
  EXPECT_EQ(english.Lc, 10.0f);
  EXPECT_EQ(english.deflection, 0.0005f * 1000.0f);
  EXPECT_EQ(english.V, 12.0f);
  const ShownRow si = shownRow(row, true);
  EXPECT_EQ(si.Lc, 10.0f * 0.3048f);
  EXPECT_EQ(si.deflection, 0.0005f * 25.4f * 1000.0f);  // 12.700 mm
  EXPECT_EQ(si.fv, 3.06f * 6.89479f);
  EXPECT_EQ(si.Fv, 14.4f * 6.89479f);
  EXPECT_EQ(si.M, 720.0f * 0.112994f);
  EXPECT_EQ(si.V, 12.0f * 4.44822f);
}

TEST(ShownRow, ResultsThatOverflowOnTheirWayToTheScreenCannotBeShown) {
  // One hundredth of the largest single: times 1000 it overflows.
  const float big = std::numeric_limits<float>::max() / 100.0f;  // finite as held
  struct Case {
    const char* what;
    float CandidateRow::*field;
    float value;
    int metric;
    bool shown;
  };
  // A deflection of big / 100 is max / 10000: times 1000 it is max / 10 and fits, but times 25.4
  // as well it is 2.54 max and overflows. Likewise big * 30 is 0.3 max, which fits in kips but
  // gives about 1.33 max in kN.
  const Case cases[] = {
      {"ordinary", &CandidateRow::V, 12.0f, 1, true},
      {"deflection times 1000", &CandidateRow::deflection, big, 0, false},
      {"deflection in mm", &CandidateRow::deflection, big / 100.0f, 1, false},
      {"same deflection in inches", &CandidateRow::deflection, big / 100.0f, 0, true},
      {"shear in kN", &CandidateRow::V, big * 30.0f, 1, false},
      {"shear in kips", &CandidateRow::V, big * 30.0f, 0, true},
      {"stress in MPa", &CandidateRow::fv, big * 30.0f, 1, false},
      {"allowable in MPa", &CandidateRow::FvAllow, big * 30.0f, 1, false},
      {"required yield strength", &CandidateRow::FyReq, big * 50.0f, 0, true},
      {"not a number", &CandidateRow::Sxreq, std::numeric_limits<float>::quiet_NaN(), 0, false},
  };
  for (const Case& c : cases) {
    CandidateList list;
    list.shownCount = 2;
    list.rows[1] = ordinaryRow();
    list.rows[2] = ordinaryRow();
    // The changed row is the last one shown and row 1 stays ordinary, so the check must go past
    // the first row to find it.
    list.rows[2].*c.field = c.value;
    list.rows[3].*c.field = std::numeric_limits<float>::infinity();  // not shown: not read
    Problem problem;
    problem.metric = static_cast<std::int16_t>(c.metric);
    EXPECT_EQ(resultsCanBeShown(problem, list), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace torva
