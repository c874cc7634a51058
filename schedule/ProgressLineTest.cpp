/*
 * Feeds made-up times and counts to one ProgressLine per test and compares the exact characters
 * returned. No clock or terminal is needed, as both are plain values here.
 */
#include <gtest/gtest.h>

#include "schedule/ProgressLine.h"

namespace torva {
namespace {

// The steps share one state, so their order matters: 1.05 and 1.0999 are both measured from the
// draw at 1.0.
TEST(ProgressLine, AfterASecondAtMostTenTimesASecondOnATerminal) {
  ProgressLine progress{.terminal = true};
  const struct {
    std::size_t done;
    double seconds;
    const char* written;
  } steps[] = {
      {10, 0.0, ""},
      {500, 0.99, ""},
      {600, 1.0, "\rdesigned 600 of 10000 beams"},
      {650, 1.05, ""},
      {700, 1.0999, ""},
      {710, 1.1, "\rdesigned 710 of 10000 beams"},
      {9999, 2.5, "\rdesigned 9999 of 10000 beams"},
      {10000, 2.6, "\rdesigned 10000 of 10000 beams"},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(progressUpdate(progress, step.done, 10000, step.seconds), step.written)
        << step.seconds;
  }
  // "designed 10000 of 10000 beams" is 29 characters long.
  EXPECT_EQ(progressClear(progress), "\r" + std::string(29, ' ') + "\r");
  EXPECT_EQ(progressClear(progress), "");
  // After a clear the line comes back at the next update.
  EXPECT_EQ(progressUpdate(progress, 10000, 10000, 2.61), "\rdesigned 10000 of 10000 beams");
}

TEST(ProgressLine, AShorterLineBlanksOutTheRestOfTheLonger) {
  ProgressLine progress{.terminal = true};
  EXPECT_EQ(progressUpdate(progress, 100, 100, 1.5), "\rdesigned 100 of 100 beams");
  // The lines are 25 and 20 characters long, hence 5 spaces.
  EXPECT_EQ(progressUpdate(progress, 1, 1, 1.7), "\rdesigned 1 of 1 beam" + std::string(5, ' '));
}

TEST(ProgressLine, NoneWhenStderrIsNoTerminal) {
  // A default ProgressLine is no terminal.
  ProgressLine progress;
  EXPECT_EQ(progressUpdate(progress, 600, 10000, 5.0), "");
  EXPECT_EQ(progressClear(progress), "");
}

}  // namespace
}  // namespace torva
