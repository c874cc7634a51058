#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CriteriaFixtures.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "report/CriteriaTable.h"

namespace torva {
namespace {

TEST(CriteriaTable, HeaderColumns) {
  for (const std::string_view header : {kCriteriaHeaderEnglish, kCriteriaHeaderSi}) {
    EXPECT_EQ(header.find("BEAM"), 4u);
    EXPECT_EQ(header.find("Sx "), 18u);
    EXPECT_EQ(header.find("Sx req"), 24u);
    EXPECT_EQ(header.find("Fb "), 32u);
    EXPECT_EQ(header.find("governing check"), 41u);
    EXPECT_EQ(header.find("use"), 61u);  // over the last three of 60..64
    EXPECT_EQ(header.size(), 64u);
  }
  EXPECT_EQ(kCriteriaHeaderEnglish.substr(32, 6), "Fb Ksi");
  EXPECT_EQ(kCriteriaHeaderSi.substr(32, 6), "Fb MPa");
}

TEST(CriteriaTable, RowsOfPassingSections) {
  struct Case {
    const char* what;
    CheckedRow row;
    bool metric;
    const char* line;
  };
  const Case cases[] = {
      {"the textbook's W 21 x 44",
       {},
       false,
       "*W 21 x 44       81.60   66.82   33.00   live deflection   0.888"},
      // 33 ksi is 227.528 MPa; Sx and Sx req stay in in^3.
      {"in SI", {}, true, "*W 21 x 44       81.60   66.82  227.53   live deflection   0.888"},
      {"not compact, bending governs",
       {.flag = 'C',
        .section = "W 21 x 48",
        .Sx = 93,
        .fb = 23.7097,
        .Fb = 32.8057,
        .Sxreq = 67.2139,
        .rule = ClassicBending::PartiallyCompactFlange,
        .live = 0.1},
       false,
       "CW 21 x 48       93.00   67.21   32.81   bending           0.723"},
      // Halves go away from zero: 66.815 and 0.8885 (utilisation 0.8885
      // of the shear, which governs).
      {"rounding edges",
       {.flag = ' ', .Sxreq = 66.815, .fv = 17.77, .live = -1},
       false,
       " W 21 x 44       81.60   66.82   33.00   shear             0.889"},
      {"total deflection governs",
       {.live = 0.5, .total = 1.9, .totalN = 240, .totalLength = 480},
       false,
       "*W 21 x 44       81.60   66.82   33.00   total deflection  0.950"},
      {"a value too wide for its field",
       {.Sx = 1000, .fb = 2, .Sxreq = 900, .live = 0},
       false,
       "*W 21 x 44      %1000.00  900.00   33.00   shear             0.145"},
      {"nothing on the beam",
       {.fb = 0, .fv = 0, .live = 0},
       false,
       "*W 21 x 44       81.60   66.82   33.00   bending           0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(criteriaTableRow(criteriaRow(c.row), c.metric), c.line);
  }
}

TEST(CriteriaTable, APageOfThePassingSections) {
  CriteriaRows rows;
  for (const char* section : {"W 21 x 44", "W 21 x 48", "W 21 x 50"}) {
    rows.passing.push_back(criteriaRow({.flag = ' ', .section = section}));
  }
  const auto line = [](const char* weight) {
    return std::string(" W 21 x ") + weight +
           "       81.60   66.82   33.00   live deflection   0.888";
  };
  struct Case {
    std::size_t first, count;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, 2, {line("44"), line("48")}},
      {2, 16, {line("50")}},
      {3, 16, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    MemoryBackEnd backEnd;
    Console console(backEnd);
    putLine(console, "above");
    showCriteriaTable(console, false, rows, c.first, c.count);
    int r = 1;
    EXPECT_EQ(rowText(console.screen(), r++), "above");
    EXPECT_EQ(rowText(console.screen(), r++), kCriteriaHeaderEnglish);
    for (const std::string& expected : c.rows) EXPECT_EQ(rowText(console.screen(), r++), expected);
    EXPECT_EQ(rowText(console.screen(), r++), std::string(79, '+'));
    EXPECT_EQ(console.cursorRow(), r);
    EXPECT_EQ(console.column(), 1);
  }
}

}  // namespace
}  // namespace torva
