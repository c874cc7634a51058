/*
 * Scales a problem whose quantities all differ, so that a field left out, scaled by mistake or
 * mixed up with another shows as a wrong value.
 */
#include <gtest/gtest.h>

#include "selection/ScaledProblem.h"

namespace torva {
namespace {

// Every quantity of a problem set to a value of its own.
Problem everyQuantity() {
  Problem p;
  p.loadType = 11;
  p.Fy = 36;
  p.includeWeight = 1;
  p.l = 240;
  p.w = 0.1f;
  p.w1 = 0.2f;
  p.w2 = 0.3f;
  p.W = 4;
  p.P = 5;
  p.P1 = 6;
  p.P2 = 7;
  // Moments of both signs show that scaling keeps the sign.
  p.M = -80;
  p.M1 = 90;
  p.M2 = -100;
  p.a = 60;
  p.b = 70;
  p.c = 110;
  return p;
}

TEST(ScaledProblem, LoadsTimesScalesTheLoadsAlone) {
  const Problem p = loadsTimes(everyQuantity(), 2.5);
  const float loads[] = {p.w, p.w1, p.w2, p.W, p.P, p.P1, p.P2, p.M, p.M1, p.M2};
  // Values such as 0.1f have no exact binary form, hence the tolerant comparison; the untouched
  // fields below must match exactly.
  const float expected[] = {0.25f, 0.5f, 0.75f, 10, 12.5f, 15, 17.5f, -200, 225, -250};
  for (std::size_t i = 0; i < std::size(loads); ++i) EXPECT_FLOAT_EQ(loads[i], expected[i]) << i;
  EXPECT_EQ(p.l, 240);
  EXPECT_EQ(p.a, 60);
  EXPECT_EQ(p.b, 70);
  EXPECT_EQ(p.c, 110);
  EXPECT_EQ(p.Fy, 36);
  EXPECT_EQ(p.loadType, 11);
  EXPECT_EQ(p.includeWeight, 1);
}

TEST(ScaledProblem, SpanTimesKeepsTheProportionsAndTheLoads) {
  const Problem p = spanTimes(everyQuantity(), 1.5);
  EXPECT_EQ(p.l, 360);
  EXPECT_EQ(p.a, 90);
  EXPECT_EQ(p.b, 105);
  EXPECT_EQ(p.c, 165);
  // 60 / 240 before and 90 / 360 after are both a quarter.
  EXPECT_FLOAT_EQ(p.a / p.l, 0.25f);
  EXPECT_EQ(p.w, 0.1f);
  EXPECT_EQ(p.P, 5);
  EXPECT_EQ(p.M1, 90);
  EXPECT_EQ(p.Fy, 36);
}

}  // namespace
}  // namespace torva
