#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AiscFixtures.h"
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

// A failure that names its combination can be too long for a line: it
// goes on under the first, at the column of the failures.
TEST(PassedOverBlock, ALongFailureGoesOnUnderTheFirstLine) {
  CriteriaRows rows;
  CriteriaRow bySource = criteriaRow({.section = "W 14 x 43", .fb = 35.2236});
  checkOf(bySource.evaluation, CheckKind::Bending).combination = "D + 0.75L + 0.75Lr";
  rows.passedOver.push_back(bySource);
  const std::vector<std::string> lines = passedOverLines(rows, 5, false);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " LIGHTER SECTIONS PASSED OVER",
                       "  W 14 x 43      bending under D + 0.75L + 0.75Lr fb 35.22 > Fb 33.00 Ksi,",
                       "                 utilisation 1.067",
                   }));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u);
}

// The strength checks' and the classic choice always stand in the list,
// with their failure and what they are, among the lighter ones or after
// them.
TEST(PassedOverBlock, TheRivalChoicesAlwaysStandInTheList) {
  const auto row = [](std::int16_t tableRow, CheckedRow values) {
    CriteriaRow built = criteriaRow(values);
    built.tableRow = tableRow;
    return built;
  };
  const CriteriaRow w1443 = row(150, {.section = "W 14 x 43", .fb = 35.2236});
  const CriteriaRow w1840 = row(160, {.section = "W 18 x 40", .fb = 32.23684, .live = 1.426811});
  const CriteriaRow w2455 = row(190, {.section = "W 24 x 55", .fb = 19.34, .live = 0.647});
  CriteriaRows rows;
  rows.passedOver = {w1443, w1840};
  const std::string w1443Line =
      "  W 14 x 43      bending fb 35.22 > Fb 33.00 Ksi, utilisation 1.067";
  const std::string w1840Line =
      "  W 18 x 40      live deflection span/294 < span/360, utilisation 1.223";
  const std::string heading(kPassedOverHeading);
  struct Case {
    const char* what;
    RivalChoices rivals;
    int wanted;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"both one section, among the lighter",
       {w1840, w1840},
       5,
       {heading, w1443Line, w1840Line,
        "                 the strength checks' choice and the classic choice"}},
      {"the strength checks' choice after the lighter ones",
       {w1840, std::nullopt},
       1,
       {heading, w1443Line, w1840Line, "                 the strength checks' choice"}},
      {"with no lighter one asked",
       {std::nullopt, w1840},
       0,
       {heading, w1840Line, "                 the classic choice"}},
      {"a classic choice the filters do not allow",
       {std::nullopt, w1840, false},
       0,
       {heading, "  W 18 x 40      not among the sections allowed",
        "                 the classic choice"}},
      {"a classic choice heavier, passing",
       {w1443, w2455},
       0,
       {heading, w1443Line, "                 the strength checks' choice",
        "  W 24 x 55      passes every check, utilisation 0.586",
        "                 the classic choice"}},
      {"no rival", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CriteriaRows shown = rows;
    shown.passedOver.resize(std::min<std::size_t>(rows.passedOver.size(), c.wanted));
    EXPECT_EQ(passedOverLines(shown, c.wanted, false, &c.rivals), c.lines);
  }
}

// A rival whose web fails first says where and what bearing it needs, on
// the line below; a classic choice the filters leave out says only that.
// W 18 x 50 at Fy 36 under 1.5 kip/in on 48 in: 36 kips at each end, on
// the default bearing k = 0.972 in J10-3 gives 36 x 0.355 x 3.5 x 0.972 /
// 1.50 = 28.99 kips (1.242) and J10-5a 35.23 (1.022); bending and shear
// hold. The bearing it needs is 36 x 1.50 / (36 x 0.355) - 2.5 x 0.972 =
// 1.80 in (J10-5a needs 1.26 in).
TEST(PassedOverBlock, TheWebPlaceOfARivalOnlyWhereItsChecksAreWhy) {
  CriteriaRow w1850 = aiscRow({.Fy = 36, .l = 48, .w = 1.5f});
  w1850.tableRow = 160;
  const std::string heading(kPassedOverHeading);
  const std::string failure =
      "  W 18 x 50      web yielding R 36.00 > Rn/O 28.99 Kips, utilisation 1.242";
  const std::string place = "                 at R1, 0.00 ft: needs a bearing of 1.80 in";
  struct Case {
    const char* what;
    RivalChoices rivals;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"the classic choice, allowed",
       {std::nullopt, w1850, true},
       {heading, failure, place, "                 the classic choice"}},
      {"the classic choice the filters leave out",
       {std::nullopt, w1850, false},
       {heading, "  W 18 x 50      not among the sections allowed",
        "                 the classic choice"}},
      {"the strength checks' choice, where the classic one is left out",
       {w1850, std::nullopt, false},
       {heading, failure, place, "                 the strength checks' choice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(passedOverLines(CriteriaRows{}, 0, false, &c.rivals), c.lines);
  }
}

// Under AISC 360 the moments and shears against their allowable strengths:
// W 18 x 50 braced throughout carries 3023.952 kip-in, 0.15 kip/in over
// 35 ft is 3307.5 (1.094); 6 kip/in over 4 ft gives Va 144 of 127.8 kips
// (1.127). In SI 3307.5 kip-in = 373.73 kN-m, 3023.952 = 341.69; 144 kips
// = 640.54 kN, 127.8 = 568.48. A section outside the check says why.
TEST(PassedOverBlock, AiscFailures) {
  struct Case {
    const char* what;
    AiscCase row;
    bool metric;
    const char* text;
  };
  const Case cases[] = {
      {"bending",
       {.w = 0.15f},
       false,
       "bending Ma 3307.50 > Mn/Ob 3023.95 K-in, utilisation 1.094"},
      {"bending in SI",
       {.w = 0.15f},
       true,
       "bending Ma 373.73 > Mn/Ob 341.69 kN-m, utilisation 1.094"},
      {"shear", {.l = 48, .w = 6}, false, "shear Va 144.00 > Vn/Ov 127.80 Kips, utilisation 1.127"},
      {"shear in SI",
       {.l = 48, .w = 6},
       true,
       "shear Va 640.54 > Vn/Ov 568.48 kN, utilisation 1.127"},
      {"outside the check, whatever the load",
       {.shape = &kM12x11, .Ix = 80.3f, .Fy = 100, .w = 0},
       false,
       "bending outside this check: web h/tw above 3.76 sqrt(E/Fy)"},
      {"a deflection after bending that holds",
       {.liveLimit = 360},
       false,
       "live deflection span/240 < span/360, utilisation 1.497"},
      {"a section that passes", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(failureText(aiscRow(c.row).evaluation, c.metric), c.text);
  }
}

}  // namespace
}  // namespace torva
