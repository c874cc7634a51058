#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CriteriaFixtures.h"
#include "report/PassedOverBlock.h"

namespace torva {
namespace {

TEST(PassedOverBlock, TheFirstCheckThatFailsAndByHowMuch) {
  struct Case {
    const char* what;
    CheckedRow row;
    bool metric;
    const char* text;
  };
  const Case cases[] = {
      // W 18 x 40 on the textbook beam: 1.426811 in = span/294.36.
      {"live deflection",
       {.section = "W 18 x 40", .fb = 32.23684, .live = 1.426811},
       false,
       "live deflection span/294 < span/360, utilisation 1.223"},
      {"bending before the deflection",
       {.fb = 35.2236, .live = 2},
       false,
       "bending fb 35.22 > Fb 33.00 Ksi, utilisation 1.067"},
      // 35.2236 ksi = 242.86 MPa, 33 ksi = 227.53 MPa.
      {"bending in SI",
       {.fb = 35.2236},
       true,
       "bending fb 242.86 > Fb 227.53 MPa, utilisation 1.067"},
      {"shear", {.fv = 20.5}, false, "shear fv 20.50 > Fv 20.00 Ksi, utilisation 1.025"},
      {"total deflection, the live one kept",
       {.total = 2.5, .totalN = 240, .totalLength = 420},
       false,
       "total deflection span/168 < span/240, utilisation 1.429"},
      // Shown to two places the two stresses are one, the utilisation tells.
      {"a failure by less than the shown digits",
       {.fb = 33.001},
       false,
       "bending fb 33.00 > Fb 33.00 Ksi, utilisation 1.000"},
      {"a section that passes", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(failureText(criteriaRow(c.row).evaluation, c.metric), c.text);
  }
}

TEST(PassedOverBlock, HeadingAndOneLinePerSection) {
  CriteriaRows rows;
  rows.passedOver.push_back(criteriaRow({.section = "W 14 x 43", .fb = 35.2236}));
  rows.passedOver.push_back(criteriaRow({.section = "MC 13 x 31.8", .live = 1.426811}));
  EXPECT_EQ(passedOverLines(rows, 5, false),
            (std::vector<std::string>{
                " LIGHTER SECTIONS PASSED OVER",
                "  W 14 x 43      bending fb 35.22 > Fb 33.00 Ksi, utilisation 1.067",
                "  MC 13 x 31.8   live deflection span/294 < span/360, utilisation 1.223",
            }));
  EXPECT_EQ(passedOverLines(CriteriaRows{}, 5, false),
            (std::vector<std::string>{" LIGHTER SECTIONS PASSED OVER", "  none lighter"}));
  EXPECT_TRUE(passedOverLines(rows, 0, false).empty());
}

}  // namespace
}  // namespace torva
