#include <gtest/gtest.h>

#include "checks/MomentGradient.h"

namespace torva {
namespace {

TEST(ClassicCb, FromTheEndMomentsOfTheSegment) {
  struct Case {
    const char* what;
    double Mleft, Mright;
    bool interiorExceeds;
    double Cb;
  };
  const Case cases[] = {
      // Single curvature, equal ends: M1/M2 = -1, 1.75 - 1.05 + 0.3 = 1.0.
      {"uniform moment", 100, 100, false, 1.0},
      {"uniform hogging moment", -100, -100, false, 1.0},
      // Reverse curvature, equal ends: 1.75 + 1.05 + 0.3 = 3.1, capped.
      {"equal ends, reverse curvature", 100, -100, false, 2.3},
      // M1/M2 = 0: 1.75.
      {"one end free of moment", 0, 100, false, 1.75},
      {"the other end free of moment", -100, 0, false, 1.75},
      // Single curvature, M1/M2 = -0.5: 1.75 - 0.525 + 0.075 = 1.3.
      {"half, single curvature", 100, 50, false, 1.3},
      {"half, single curvature, hogging", -50, -100, false, 1.3},
      // Reverse, M1/M2 = 0.4: 1.75 + 0.42 + 0.048 = 2.218; either order.
      {"0.4, reverse curvature", 100, -40, false, 2.218},
      {"0.4, reverse curvature, the smaller left", -40, 100, false, 2.218},
      // Single, M1/M2 = -0.4: 1.75 - 0.42 + 0.048 = 1.378.
      {"0.4, single curvature", 40, 100, false, 1.378},
      // Reverse, M1/M2 = 0.5: 1.75 + 0.525 + 0.075 = 2.35, capped.
      {"0.5, reverse curvature", 50, -100, false, 2.3},
      {"no moment at either end", 0, 0, false, 1.0},
      {"the interior exceeds both ends", 100, -40, true, 1.0},
      {"the interior exceeds, no end moments", 0, 0, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(classicCb(c.Mleft, c.Mright, c.interiorExceeds), c.Cb, 1e-12);
  }
}

// The classic Cb of the segments of a simple span under a uniform load w,
// with M(x) = w x (L - x) / 2, wL^2 = 72 so that M(L/2) = 9, M(L/3) = 8.
TEST(ClassicCb, UniformLoadOnASimpleSpan) {
  // Braced at the supports only: ends 0, the interior exceeds them.
  EXPECT_DOUBLE_EQ(classicCb(0, 0, true), 1.0);
  // Braced at midspan: each half has its largest moment at an end.
  EXPECT_DOUBLE_EQ(classicCb(0, 9, false), 1.75);
  // Braced at the third points: the middle third's midspan moment exceeds
  // its two equal ends; the outer thirds have ends 0 and 8.
  EXPECT_DOUBLE_EQ(classicCb(8, 8, true), 1.0);
  EXPECT_DOUBLE_EQ(classicCb(8, 0, false), 1.75);
}

TEST(AiscCb, FromTheMomentsAlongTheSegment) {
  struct Case {
    const char* what;
    double Mmax, MA, MB, MC;
    double Cb;
  };
  const Case cases[] = {
      {"uniform moment", 10, 10, 10, 10, 1.0},
      // Simple span, uniform load, wL^2 = 32: Mmax = MB = 4, MA = MC = 3:
      // 12.5 * 4 / (10 + 9 + 16 + 9) = 50 / 44.
      {"uniform load, braced at the supports", 4, 3, 4, 3, 50.0 / 44.0},
      // Its left half, wL^2 = 128: M(L/8) = 7, M(L/4) = 12, M(3L/8) = 15,
      // Mmax = M(L/2) = 16: 200 / (40 + 21 + 48 + 45) = 200 / 154 = 1.2987.
      {"uniform load, braced at midspan", 16, 7, 12, 15, 200.0 / 154.0},
      // Fixed ends, uniform load, wL^2 = 24: ends -2, M(L/4) = 0.25,
      // M(L/2) = 1: 25 / (5 + 0.75 + 4 + 0.75) = 2.381.
      {"uniform load, fixed ends", -2, 0.25, 1, 0.25, 25.0 / 10.5},
      // Point load at midspan: PL/4 = 4, quarter points 2: 50 / (10 + 6 + 16 + 6).
      {"point load at midspan", 4, 2, 4, 2, 50.0 / 38.0},
      // Moment falling linearly from 4 to 0: 50 / (10 + 9 + 8 + 3) = 5/3.
      {"linear to zero", 4, 3, 2, 1, 5.0 / 3.0},
      // Reverse curvature, 4 to -4: 50 / (10 + 6 + 0 + 6) = 25/11.
      {"equal ends, reverse curvature", 4, 2, 0, -2, 25.0 / 11.0},
      {"signs are ignored", -4, -2, 0, 2, 25.0 / 11.0},
      {"no moment", 0, 0, 0, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(aiscCb(c.Mmax, c.MA, c.MB, c.MC), c.Cb, 1e-12);
  }
}

}  // namespace
}  // namespace torva
