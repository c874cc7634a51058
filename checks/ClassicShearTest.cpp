#include <gtest/gtest.h>

#include <cmath>

#include "checks/ClassicShear.h"

namespace torva {
namespace {

// Each case by hand: slender beyond h/tw = 380 / sqrt(Fy) (63.33 at 36 ksi,
// 53.74 at 50); Cv = 45000 x 5.34 / (Fy (h/tw)^2) below 0.8 (beyond h/tw
// 91.34 at 36 ksi), else (190 / (h/tw)) sqrt(5.34 / Fy); Fv = (Fy / 2.89) Cv.
TEST(ClassicShearAllowable, SlenderWebsTakeLess) {
  const struct {
    const char* what;
    double Fy, hOverTw, Fv;
  } cases[] = {
      {"36 ksi, just inside the limit", 36, 63.33, 14.4},
      // 190 / 63.34 x 0.385141 = 1.155300; 12.456747 x 1.155300.
      {"36 ksi, just beyond the limit", 36, 63.34, 14.391285},
      // Cv 0.800773 by the first, so the second: 0.801496.
      {"36 ksi, just inside Cv 0.8", 36, 91.3, 9.984053},
      {"36 ksi, just beyond Cv 0.8", 36, 91.4, 9.953218},
      {"36 ksi, very slender", 36, 200, 2.078720},
      {"50 ksi, just inside the limit", 50, 53.74, 20},
      {"50 ksi, just beyond the limit", 50, 53.75, 19.986324},
      // The properties table's h/tw of W 16 x 26 and of M 12.5 x 12.4.
      {"W 16 x 26 at 50 ksi", 50, 56.8, 18.913115},
      {"M 12.5 x 12.4 at 50 ksi: 0.72 of 0.40 Fy", 50, 74.8, 14.361830},
      {"W 16 x 26 at 36 ksi: not slender", 36, 56.8, 14.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(classicShearAllowable(c.Fy, c.hOverTw), c.Fv, 1e-6 * c.Fv);
    EXPECT_NEAR(classicShearAllowable(static_cast<float>(c.Fy), static_cast<float>(c.hOverTw)),
                c.Fv, 2e-6 * c.Fv);
  }
  // A web within the limit keeps the classic Fy * 0.4f, bit for bit.
  EXPECT_EQ(classicShearAllowable(36.0f, 63.33f), 36.0f * 0.4f);
  EXPECT_EQ(classicShearAllowable(50.0f, 40.0f), 50.0f * 0.4f);
}

TEST(WebSlenderness, TheTablesOrTheDepthBetweenTheFlanges) {
  // W 16 x 26: d 15.7, tf 0.345, tw 0.25; the properties table's 56.8.
  BeamRecord record{' ', sectionField("W 16 x 26"), 15.7f, 5.5f, 0.345f, 0.25f, 301, 38.4f};
  EXPECT_NEAR(webSlenderness(record), (15.7 - 0.69) / 0.25, 1e-5);  // 60.04
  record.hOverTw = 56.8f;
  EXPECT_EQ(webSlenderness(record), 56.8f);
  record.hOverTw = 0;
  record.tw = 0;
  EXPECT_FALSE(std::isfinite(webSlenderness(record)));
}

}  // namespace
}  // namespace torva
