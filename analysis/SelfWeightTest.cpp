#include <gtest/gtest.h>

#include <vector>

#include "analysis/LoadAnalysis.h"

namespace torva {
namespace {

// The self-weight terms of every load type for l = 240 in and g = 0.025
// kip/in. The distance a is 60 throughout: only the overhanging group takes
// it (as the overhang, also in load type 28).
struct SupportGroup {
  const char* name = "";
  std::vector<std::int16_t> loadTypes;
  float Mw = 0;
  float MwTolerance = 0;
  float Vw = 0;
};

const SupportGroup kGroups[] = {
    {"simple span", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33}, 180, 0, 3},
    {"propped", {12, 13, 14}, 180, 0, 3.75f},
    {"fixed at both ends", {15, 16, 17}, 120, 0, 3},
    {"cantilever", {18, 19, 21, 22}, 720, 0, 6},
    {"guided", {20, 23}, 480, 0, 6},
    {"overhanging", {24, 25, 26, 27, 28}, 158.20f, 0.005f, 3.1875f},
    // g·l²/8 over the middle support and 5/8·g·l beside it, the extremes of
    // both spans loaded.
    {"two equal spans", {29, 30, 31}, 180, 0, 3.75f},
};

TEST(SelfWeight, EveryLoadTypeTakesTheTermsOfItsGroup) {
  int covered = 0;
  for (const SupportGroup& group : kGroups) {
    for (std::int16_t type : group.loadTypes) {
      SCOPED_TRACE(testing::Message() << group.name << ", load type " << type);
      const MomentShear weight =
          selfWeightMomentShear(Problem{.loadType = type, .l = 240, .a = 60}, 0.025f);
      if (group.MwTolerance == 0) {
        EXPECT_FLOAT_EQ(weight.moment, group.Mw);
      } else {
        EXPECT_NEAR(weight.moment, group.Mw, group.MwTolerance);
      }
      EXPECT_FLOAT_EQ(weight.shear, group.Vw);
      ++covered;
    }
  }
  EXPECT_EQ(covered, 33);
}

}  // namespace
}  // namespace torva
