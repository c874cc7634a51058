#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiscFixtures.h"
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
      {"no deflection", 0, 360, 420, "no deflection, within span/360"},
      {"no deflection, a limit above 99999", 0, 150000, 420, "no deflection, within span/150000"},
      {"a deflection too small to divide by", 1e-320, 360, 420, "no deflection, within span/360"},
      {"the smallest shown beyond 99999", 420.0 / 100000, 360, 420, "span/>99999 >= span/360"},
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

// The textbook beam under AISC 360, W 18 x 50 braced at its third points
// (checks/AiscSectionCheckTest.cpp works the numbers): Ma 2205 kip-in on
// the middle third, Lb 140 in = 11.67 ft, Cb 75/74, Mn / Omega_b 2446.975;
// Mp 5050, Lp 69.9376 in = 5.83 ft, Lr 203.347 in = 16.95 ft; Va 21 of
// 127.8 kips. The web at each 21 kip reaction on k = 0.972 in: J10-3 50 *
// 0.355 * 3.5 * 0.972 / 1.50 = 40.257 (0.522), J10-5a 0.40 * 0.355^2 *
// sqrt(29000 * 50 * 0.57 / 0.355) * (1 + 3 * 0.054 * (0.355 / 0.57)^1.5) /
// 2.00 = 41.521 (0.506); neither needs more than k.
TEST(DesignChecksBlock, AiscTextbookBeamInEnglish) {
  EXPECT_EQ(designChecksLines(aiscRow({.unbraced = 35.0 / 3}), false),
            (std::vector<std::string>{
                "  W 18 x 50     bending  Ma    2205.00 K-in  Mn/Ob    2446.98 K-in  ratio 0.901",
                "                         Lb  11.67 ft  Cb 1.01  lateral-torsional buckling",
                "                         Mp    5050.00 K-in  Lp   5.83 ft  Lr  16.95 ft",
                "                shear    Va   21.00 Kips  Vn/Ov  127.80 Kips  ratio 0.164",
                "                live     not limited",
                "                total    not limited",
                "                web      R1   at   0.00 ft  R   21.00 Kips  needs lb   0.97 in",
                "                           J10-3  yielding   Rn/O    40.26 Kips  ratio 0.522",
                "                           J10-5a crippling  Rn/O    41.52 Kips  ratio 0.506",
                "                         R2   at  35.00 ft  R   21.00 Kips  needs lb   0.97 in",
                "                           J10-3  yielding   Rn/O    40.26 Kips  ratio 0.522",
                "                           J10-5a crippling  Rn/O    41.52 Kips  ratio 0.506",
                "                governs  lateral-torsional buckling, utilisation 0.901",
            }));
}

// In SI: 2205 kip-in = 249.15 kN-m, 2446.975 = 276.49, 5050 = 570.62;
// 140 in = 3.56 m, 69.9376 in = 1.78 m, 203.347 in = 5.17 m; 21 kips =
// 93.41 kN, 127.8 = 568.48 kN. The metric designation under the US one.
// The web as in English: 40.257 kips = 179.072 kN, 41.521 = 184.694 kN, k
// = 24.69 mm, 35 ft = 10.668 m.
// Braced throughout with a live limit span/360 on 800 in^4: 5 w l^4 /
// (384 E I) = 1.74644 in, 44.359 mm, span/240.49: 1.74644 / 1.16667 =
// 1.497, which fails and governs.
TEST(DesignChecksBlock, AiscInSiWithTheMetricDesignation) {
  EXPECT_EQ(designChecksLines(aiscRow({.unbraced = 35.0 / 3}), true),
            (std::vector<std::string>{
                "  W 18 x 50     bending  Ma     249.15 kN-m  Mn/Ob     276.49 kN-m  ratio 0.901",
                "  W460X74                Lb   3.56 m   Cb 1.01  lateral-torsional buckling",
                "                         Mp     570.62 kN-m  Lp   1.78 m   Lr   5.17 m",
                "                shear    Va   93.41 kN    Vn/Ov  568.48 kN    ratio 0.164",
                "                live     not limited",
                "                total    not limited",
                "                web      R1   at  0.000 m   R   93.41 kN    needs lb   24.7 mm",
                "                           J10-3  yielding   Rn/O   179.07 kN    ratio 0.522",
                "                           J10-5a crippling  Rn/O   184.69 kN    ratio 0.506",
                "                         R2   at 10.668 m   R   93.41 kN    needs lb   24.7 mm",
                "                           J10-3  yielding   Rn/O   179.07 kN    ratio 0.522",
                "                           J10-5a crippling  Rn/O   184.69 kN    ratio 0.506",
                "                governs  lateral-torsional buckling, utilisation 0.901",
            }));
  const std::vector<std::string> braced =
      designChecksLines(aiscRow({.liveLimit = 360, .flag = '*'}), true);
  EXPECT_EQ(braced[0],
            " *W 18 x 50     bending  Ma     249.15 kN-m  Mn/Ob     341.69 kN-m  ratio 0.729");
  EXPECT_EQ(braced[1], "  W460X74                Lb   0.00 m   Cb 1.00  yielding");
  EXPECT_EQ(braced[4], "                live      44.359 mm  span/240 < span/360");
  EXPECT_EQ(braced.back(), "                governs  live deflection, utilisation 1.497");
}

TEST(DesignChecksBlock, AiscEachLimitStateAndOutsideTheCheck) {
  // W 6 x 15 braced throughout, 10 ft: flange local buckling, 180 kip-in
  // of 508.5761 / 1.67 = 304.537.
  const std::vector<std::string> flange =
      designChecksLines(aiscRow({.shape = &kW6x15, .Ix = 29.1f, .l = 120, .w = 0.1f}), false);
  EXPECT_EQ(flange[1], "                         Lb   0.00 ft  Cb 1.00  flange local buckling");
  EXPECT_EQ(flange.back(), "                governs  flange local buckling, utilisation 0.591");
  // A short span: shear governs, 6 kip/in over 48 in gives Va 144 of 127.8,
  // the web left out; with it, J10-3 at the reactions on k takes 40.257
  // kips, 144 / 40.257 = 3.577.
  const std::vector<std::string> shear =
      designChecksLines(aiscRow({.l = 48, .w = 6, .webChecks = false}), false);
  EXPECT_EQ(shear.back(), "                governs  shear, utilisation 1.127");
  EXPECT_EQ(designChecksLines(aiscRow({.l = 48, .w = 6}), false).back(),
            "                governs  web yielding, utilisation 3.577");
  // M 12.5 x 11.6 at Fy 100: h/tw 74.8 > 64.03.
  const std::vector<std::string> outside =
      designChecksLines(aiscRow({.shape = &kM12x11, .Ix = 80.3f, .Fy = 100}), false);
  EXPECT_EQ(outside[0],
            "  M 12.5 x 11.6 bending  outside this check: web h/tw above 3.76 sqrt(E/Fy)");
  for (const bool metric : {false, true}) {
    for (const std::string& line : designChecksLines(aiscRow({.unbraced = 2}), metric)) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
}

}  // namespace
}  // namespace torva
