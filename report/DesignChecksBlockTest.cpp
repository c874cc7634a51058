#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CriteriaFixtures.h"
#include "report/DesignChecksBlock.h"

namespace torva {
namespace {

TEST(DesignChecksBlock, TheTextbookSectionInEnglish) {
  // Lc = 56.5217 in = 4.71 ft; live span/405.47 against span/360.
  EXPECT_EQ(designChecksLines(criteriaRow({}), false),
            (std::vector<std::string>{
                " *W 21 x 44     bending  fb  27.02 Ksi  Fb  33.00 Ksi  compact, 0.66 Fy",
                "                         M    2205.00 K-in  Lb   0.00 ft  Lc   4.71 ft  Cb 1.00",
                "                         Sx  81.60  Sx req  66.82 = M / Fb",
                "                shear    fv   2.90 Ksi  Fv  20.00 Ksi  V   21.00 Kips",
                "                live       1.036 in  span/405 >= span/360",
                "                total    not limited",
                "                governs  live deflection, utilisation 0.888",
            }));
}

TEST(DesignChecksBlock, BracedEveryTenFeetInSi) {
  // 27.02206 ksi = 186.31 MPa, 33 ksi = 227.53 MPa, 2205 kip-in = 249.15
  // kN-m, Lb 120 in = 3.048 m, Lc 56.5217 in = 1.436 m, fv 19.98 MPa,
  // Fv 137.90 MPa, V 93.41 kN; 1.035835 in = 26.310 mm, 1.9 in = 48.260 mm.
  const CheckedRow row{
      .flag = ' ', .Lb = 120, .Cb = 1.75, .total = 1.9, .totalN = 240, .totalLength = 480};
  EXPECT_EQ(designChecksLines(criteriaRow(row), true),
            (std::vector<std::string>{
                "  W 21 x 44     bending  fb 186.31 MPa  Fb 227.53 MPa  compact, 0.66 Fy",
                "                         M     249.15 kN-m  Lb   3.05 m   Lc   1.44 m   Cb 1.75",
                "                         Sx  81.60  Sx req  66.82 = M / Fb",
                "                shear    fv  19.98 MPa  Fv 137.90 MPa  V   93.41 kN",
                "                live      26.310 mm  span/405 >= span/360",
                "                total     48.260 mm  span/252 >= span/240",
                "                governs  total deflection, utilisation 0.950",
            }));
}

TEST(DesignChecksBlock, EachRuleNamedAndLinesWithinTheWidth) {
  for (const ClassicBending rule :
       {ClassicBending::Compact, ClassicBending::PartiallyCompactFlange, ClassicBending::Noncompact,
        ClassicBending::UnbracedCap, ClassicBending::InelasticBuckling,
        ClassicBending::ElasticBuckling, ClassicBending::FlangeAreaBuckling}) {
    for (const bool metric : {false, true}) {
      const std::vector<std::string> lines = designChecksLines(
          criteriaRow({.rule = rule, .total = 1, .totalN = 240, .totalLength = 480}), metric);
      ASSERT_EQ(lines.size(), 7u);
      EXPECT_EQ(lines[0].substr(55), classicBendingText(rule));
      for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
    }
  }
  // A moment too wide for its field is written whole, the line longer.
  const std::vector<std::string> wide = designChecksLines(criteriaRow({.M = 12345678}), false);
  EXPECT_EQ(wide[1],
            "                         M %12345678.00 K-in  Lb   0.00 ft  Lc   4.71 ft"
            "  Cb 1.00");
}

TEST(DesignChecksBlock, DeflectionAgainstItsLimit) {
  struct Case {
    const char* what;
    double demand, N, length;
    const char* text;
  };
  const Case cases[] = {
      {"within", 1.035835, 360, 420, "span/405 >= span/360"},
      {"beyond", 1.426811, 360, 420, "span/294 < span/360"},
      {"exactly on the limit", 420.0 / 360, 360, 420, "span/360 >= span/360"},
      {"just beyond: rounded down", 420.0 / 360 * 1.0001, 360, 420, "span/359 < span/360"},
      {"no deflection", 0, 360, 420, "span/>99999 >= span/360"},
      {"a limit that is no whole number", 0.5, 240.5, 240, "span/480 >= span/240.5"},
      {"an overhang, on twice its length", 0.155172, 360, 120, "span/773 >= span/360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CheckResult check;
    setCheck(check, CheckUnit::Deflection, c.demand, c.length / c.N);
    check.N = c.N;
    check.limitLength = c.length;
    EXPECT_EQ(deflectionAgainstLimit(check), c.text);
  }
}

}  // namespace
}  // namespace torva
