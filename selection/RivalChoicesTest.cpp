// The sections a design under criteria is held against, for the textbook
// beam (35 ft, 0.1 kip/in, Fy 50, own weight left out) on the shipped
// table: the classic program offers W 18 x 40 (Sx 68.4 against 66.82),
// which the strength checks alone choose too when the flange is braced.
#include <gtest/gtest.h>

#include <string>

#include "ShippedTable.h"
#include "selection/RivalChoices.h"

namespace torva {
namespace {

std::string name(const std::optional<CriteriaRow>& row) {
  if (!row) return "none";
  return std::string(trimmedDesignation(row->section));
}

TEST(RivalChoices, TheStrengthAndClassicChoicesJudgedUnderTheCriteria) {
  const BeamTable& table = shippedTable();
  std::string message;
  const Problem problem{.loadType = 1, .Fy = 50, .l = 420, .w = 0.1f};
  struct Case {
    const char* what;
    DesignCriteria criteria;
    std::string chosen, strength, classic;
    CheckKind fails;  // of the classic choice
    double utilisation;
    bool classicAllowed;
  };
  const Case cases[] = {
      // 0.625 x 5 w l^4 / (384 x 29000 x 612) = 1.4268 in against 420 / 360.
      {"live deflection",
       {.liveLimit = 360, .liveShare = 0.625},
       "W 21 x 44",
       "W 18 x 40",
       "W 18 x 40",
       CheckKind::LiveDeflection,
       1.4268 / (420.0 / 360),
       true},
      // Braced at the thirds the strength checks choose W 21 x 48 and
      // the classic W 18 x 40 buckles: fb 32.24 > Fb 19.77 ksi.
      {"braced at its thirds",
       {.unbraced = 11.6667},
       "W 21 x 48",
       "none",
       "W 18 x 40",
       CheckKind::Bending,
       32.237 / 19.766,
       true},
      // S shapes alone: the classic W is not among them (and passes).
      {"S shapes only",
       {.shapes = {Shape::S}},
       "S 18 x 54.7",
       "none",
       "W 18 x 40",
       CheckKind::Bending,
       0,
       false},
      {"W shapes only: both are the choice",
       {.shapes = {Shape::W}},
       "W 18 x 40",
       "none",
       "none",
       CheckKind::Bending,
       0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignTables tables{&table, nullptr};
    const BeamDesign design = designBeam(beamOf(problem), tables, c.criteria);
    ASSERT_EQ(design.outcome, DesignOutcome::Selected);
    const CriteriaRows& rows = design.criteriaRows;
    ASSERT_EQ(name(rows.passing.front()), c.chosen);
    RivalChoices rivals;
    ASSERT_TRUE(
        rivalChoices(beamOf(problem), tables, c.criteria, rows.passing.front(), rivals, message))
        << message;
    EXPECT_EQ(name(rivals.strength), c.strength);
    EXPECT_EQ(name(rivals.classic), c.classic);
    EXPECT_EQ(rivals.classicAllowed, c.classicAllowed);
    if (rivals.strength) {
      EXPECT_FALSE(rivals.strength->evaluation.passes);
      EXPECT_TRUE(rivals.strength->weight < rows.passing.front().weight);
    }
    if (rivals.classic && c.utilisation > 0) {
      CheckKind kind = CheckKind::Bending;
      const CheckResult* failure = firstFailure(rivals.classic->evaluation, kind);
      ASSERT_NE(failure, nullptr);
      EXPECT_EQ(kind, c.fails);
      EXPECT_NEAR(failure->utilisation, c.utilisation, 0.001);
    }
  }
}

}  // namespace
}  // namespace torva
