// The web over several cases: each force in the case where it is worst,
// forces that only some cases bring, the order of the forces, ties, and
// what governs and passes, on W 18 x 35 at Fy 50 by ASD (checks/WebBearing
// values: on k = 0.827 in an end reaction has J10-3 28.945 and J10-5a
// 27.94280 kips; a load at mid-span of 6 ft on no bearing J10-2 41.35 and
// J10-4 51.59651 kips).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/WebEnvelope.h"

namespace torva {
namespace {

SectionProperties w18x35() {
  SectionProperties p;
  p.section = sectionField("W 18 x 35");
  p.d = 17.7f;
  p.tw = 0.3f;
  p.tf = 0.425f;
  p.kdes = 0.827f;
  return p;
}

// A 72 in simple span with reactions R1, R2 and the point loads `loads`.
BeamWebChecks checksOf(double R1, double R2, const std::vector<PointLoad>& loads) {
  const std::vector<SupportReaction> reactions = {{{0, SupportKind::Pinned}, R1, 0},
                                                  {{72, SupportKind::Pinned}, R2, 0}};
  BeamWebChecks checks;
  std::string message;
  EXPECT_TRUE(
      checkWebForces(w18x35(), 50, 72, reactions, loads, {}, WebRules::Aisc360Asd, checks, message))
      << message;
  return checks;
}

struct Case {
  const char* name;
  double R1, R2;
  std::vector<PointLoad> loads;
};

// A force as the envelope should hold it: its support (0 for a load), its
// place, its size and the case it is named under.
struct Kept {
  int support;
  double x, R;
  const char* combination;
};

TEST(WebEnvelope, EachForceInTheCaseWhereItIsWorst) {
  const struct {
    const char* what;
    std::vector<Case> cases;
    std::vector<Kept> kept;
    std::size_t governing;
    bool passes;
  } table[] = {
      {"one case: every force under it",
       {{"D + L", 50, 50, {{36, 100}}}},
       {{1, 0, 50, "D + L"}, {2, 72, 50, "D + L"}, {0, 36, 100, "D + L"}},
       2,  // 100 / 41.35 = 2.418 against 50 / 27.94280 = 1.789
       false},
      {"the reactions of one case, the load of another",
       {{"D + L", 50, 50, {{36, 100}}}, {"D + 0.75L + 0.75S", 105, 105, {{36, 75}}}},
       {{1, 0, 105, "D + 0.75L + 0.75S"}, {2, 72, 105, "D + 0.75L + 0.75S"}, {0, 36, 100, "D + L"}},
       0,  // 105 / 27.94280 = 3.758, R1 the first of the two
       false},
      {"a load only the second case brings, placed in order of x",
       {{"D", 1, 1, {}}, {"D + L", 12, 8, {{24, 20}}}},
       {{1, 0, 12, "D + L"}, {2, 72, 8, "D + L"}, {0, 24, 20, "D + L"}},
       2,  // 20 / 41.35 = 0.484 against 12 / 27.94280 = 0.429
       true},
      {"loads of different cases, each at its place",
       {{"D + L", 5, 5, {{48, 10}}}, {"D + S", 5, 5, {{12, 10}}}},
       {{1, 0, 5, "D + L"}, {2, 72, 5, "D + L"}, {0, 12, 10, "D + S"}, {0, 48, 10, "D + L"}},
       2,  // 12 in from the end: J10-3 20.675, 0.484; at 48 in (24 from the end) 41.35
       true},
      {"a tie keeps the earlier case",
       {{"D + L", 30, 30, {}}, {"D + S", 30, 30, {}}},
       {{1, 0, 30, "D + L"}, {2, 72, 30, "D + L"}},
       0,
       false},  // 30 / 27.94280 = 1.074
      {"a force that passes in one case and fails in another fails",
       {{"D + S", 20, 20, {}}, {"D + L", 20, 29, {}}},
       {{1, 0, 20, "D + S"}, {2, 72, 29, "D + L"}},
       1,  // 29 / 27.94280 = 1.038; 20 of both cases passes, 0.716
       false},
      {"a reaction of zero in one case stands by the others",
       {{"D", 0, 4, {}}, {"D + L", 3, 4, {}}},
       {{1, 0, 3, "D + L"}, {2, 72, 4, "D"}},
       1,
       true},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    BeamWebChecks envelope;
    for (const Case& c : t.cases) addWebCase(checksOf(c.R1, c.R2, c.loads), c.name, envelope);
    ASSERT_EQ(envelope.forces.size(), t.kept.size());
    for (std::size_t i = 0; i < t.kept.size(); ++i) {
      SCOPED_TRACE(i);
      const BeamWebForce& force = envelope.forces[i];
      EXPECT_EQ(force.support, t.kept[i].support);
      EXPECT_EQ(force.x, t.kept[i].x);
      EXPECT_EQ(force.force.R, t.kept[i].R);
      EXPECT_EQ(force.combination, t.kept[i].combination);
    }
    EXPECT_EQ(envelope.governing, t.governing);
    EXPECT_EQ(envelope.passes, t.passes);
    EXPECT_EQ(envelope.ratio, envelope.forces[t.governing].check.ratio);
  }
}

// The force kept is the one of its case, whole: its strengths, ratios and
// needed bearing are those of the case's force. R1 of 105 kips: J10-3
// 105 / 28.945 = 3.628 and J10-5a 3.758; needs by J10-5b ((210 / 51.59651 -
// 1) / 0.593060 + 0.2) / 4 * 17.7 = 23.79 in.
TEST(WebEnvelope, TheForceKeptIsThatOfItsCase) {
  BeamWebChecks envelope;
  addWebCase(checksOf(50, 50, {{36, 100}}), "D + L", envelope);
  addWebCase(checksOf(105, 105, {{36, 75}}), "D + 0.75L + 0.75S", envelope);
  const WebBearingCheck& r1 = envelope.forces[0].check;
  EXPECT_NEAR(r1.yielding.available, 28.945, 1e-4);
  EXPECT_NEAR(r1.yielding.ratio, 105 / 28.945, 1e-4);
  EXPECT_NEAR(r1.crippling.available, 27.94280, 1e-4);
  EXPECT_NEAR(r1.crippling.ratio, 105 / 27.94280, 1e-4);
  EXPECT_NEAR(r1.neededLb, 23.7912, 1e-3);
  EXPECT_EQ(r1.crippling.equation, WebEquation::J10_5a);
  // The load of 100 kips keeps D + L's needed bearing, 9.33 in.
  EXPECT_NEAR(envelope.forces[2].check.neededLb, 9.332755, 1e-5);
}

}  // namespace
}  // namespace torva
