/*
 * Checks governsOver on both sides of its margin, at equal and infinite values, and against the
 * negative start value that stands for no governing part yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checks/Governing.h"

namespace torva {
namespace {

TEST(GovernsOver, ALaterPartMustExceedBeyondRounding) {
  // About 3e-17 above 0.2, far inside the margin there of 2e-13.
  const double next = std::nextafter(0.2, 1.0);
  const struct {
    const char* what;
    double later, governing;
    bool governs;
  } cases[] = {
      {"larger", 0.3, 0.2, true},
      {"equal", 0.2, 0.2, false},
      {"one bit above", next, 0.2, false},
      {"half a part in 10^12 above", 0.2 * (1 + 0.5e-12), 0.2, false},
      {"two parts in 10^12 above", 0.2 * (1 + 2e-12), 0.2, true},
      {"smaller", 0.1, 0.2, false},
      {"anything over none yet", 0, -1, true},
      {"infinity over a number", INFINITY, 5, true},
      {"infinity over infinity", INFINITY, INFINITY, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(governsOver(c.later, c.governing), c.governs);
  }
}

}  // namespace
}  // namespace torva
