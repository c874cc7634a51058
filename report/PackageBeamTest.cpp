// A beam's page of the calculation package filled from its design on the
// shipped tables, against values worked out by hand: the classic search,
// the search under criteria by the classic method and by AISC 360-16 (ASD
// and LRFD), a beam of two rows, one in SI, and beams not designed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/Units.h"
#include "report/BeamBlock.h"
#include "report/CaseLines.h"
#include "report/CriteriaText.h"
#include "report/PackageBeam.h"

namespace torva {
namespace {

class PackageBeamTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string message;
    ASSERT_TRUE(openBeamTableAt(table, TORVA_SHIPPED_TABLE, message)) << message;
    ASSERT_TRUE(loadBeamIndex(table, message)) << message;
    ASSERT_TRUE(loadSectionTableFor(table, properties, message)) << message;
    attachWebSlenderness(table, properties);  // as every run that has the table
  }
  static void TearDownTestSuite() { closeBeamTable(table); }

  // The page of `rows` designed under `criteria`.
  static PackageBeam page(std::vector<Problem> rows, const DesignCriteria& criteria = {}) {
    const DesignTables tables{&table, &properties};
    const BeamToDesign beam{rows};
    return packageBeam(beam, designBeam(beam, tables, criteria), tables, criteria);
  }

  static inline BeamTable table;
  static inline SectionTable properties;
};

// The textbook beams: 20 ft at 36 ksi, 35 ft at 50 ksi, 0.1 kip/in.
const Problem kRoofBeam{.designation = "B-1", .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
const Problem kFloorBeam{.designation = "T-2", .loadType = 1, .Fy = 50, .l = 420, .w = 0.1f};

struct CheckRow {
  std::string name, demand, capacity, ratio;
  bool passes;
  std::string clause;
};

void expectChecks(const PackageBeam& page, const std::vector<CheckRow>& expected) {
  ASSERT_EQ(page.checks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PackageCheck& got = page.checks[i];
    const CheckRow& want = expected[i];
    EXPECT_EQ(got.name, want.name) << i;
    EXPECT_EQ(got.demand, want.demand) << i;
    EXPECT_EQ(got.capacity, want.capacity) << i;
    EXPECT_EQ(got.ratio, want.ratio) << i;
    EXPECT_EQ(got.passes, want.passes) << i;
    EXPECT_EQ(got.clause, want.clause) << i;
  }
}

void expectCheck(const PackageCheck& got, const CheckRow& want) {
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.demand, want.demand);
  EXPECT_EQ(got.capacity, want.capacity);
  EXPECT_EQ(got.ratio, want.ratio);
  EXPECT_EQ(got.passes, want.passes);
  EXPECT_EQ(got.clause, want.clause);
}

std::vector<std::string> notMade(const PackageBeam& page) {
  std::vector<std::string> names;
  for (const PackageCheckNotMade& check : page.checksNotMade) names.push_back(check.name);
  return names;
}

std::vector<std::string> passedOver(const PackageBeam& page) {
  std::vector<std::string> lines;
  for (const PackagePassedOver& p : page.passedOver) {
    lines.push_back(p.section + " | " + p.role + " | " + p.check + " | " + p.failure + " | " +
                    p.ratio);
  }
  return lines;
}

std::vector<std::string> loads(const PackageBeam& page) {
  std::vector<std::string> lines;
  for (const PackageLoad& load : page.loads) {
    lines.push_back(load.quantity + " | " + load.value + " | " + load.source);
  }
  return lines;
}

std::vector<std::string> reactions(const PackageBeam& page) {
  std::vector<std::string> lines;
  for (const PackageReaction& r : page.reactions) {
    lines.push_back(r.support + " | " + r.kind + " | " + r.position + " | " + r.force + " | " +
                    r.moment);
  }
  return lines;
}

// The number after `label` in `text`.
double numberAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  EXPECT_NE(at, std::string::npos) << label << " in " << text;
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// W 16 x 26 (Sx 38.4, Ix 301, d 15.7, tw 0.25, bf 5.5, tf 0.345): M = w l^2
// / 8 = 720 kip-in, Sx req = 720 / 23.76 = 30.30; V = 12 kips, fv = 12 /
// (15.7 x 0.25) = 3.06 ksi; compact up to (130 x 0.345 / 5.5)^2 = 66.50
// ksi; Lc = 20000 x 5.5 x 0.345 / (36 x 15.7) = 67.14 in = 5.60 ft; 5 w
// l^4 / (384 x 30000 x 301) = 0.478 in, span/501.
TEST_F(PackageBeamTest, TheClassicSearch) {
  Problem beam = kRoofBeam;
  beam.caseLine1 = "Load Case 1 - SIMPLE BEAM - 36 KSI";
  beam.caseLine3 = "      UNIFORMLY DISTRIBUTED LOAD";
  const PackageBeam p = page({beam});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.mark, "B-1");
  EXPECT_EQ(p.caseLines, (std::vector<std::string>{"Load Case 1 - SIMPLE BEAM - 36 KSI",
                                                   "UNIFORMLY DISTRIBUTED LOAD"}));
  EXPECT_EQ(p.section, "W 16 x 26");
  EXPECT_EQ(p.governing, "bending");
  EXPECT_EQ(p.utilisation, "0.789");
  EXPECT_EQ(p.method, "classic allowable stress, the classic search without design criteria");
  EXPECT_EQ(p.criteria,
            (std::vector<std::string>{"bending  Sx req = M / Fb, Fb = 0.66 Fy = 23.76 Ksi",
                                      "shear    fv = V / (d tw) <= Fv = 0.40 Fy = 14.40 Ksi, "
                                      "less for a slender web",
                                      "live     not limited", "total    not limited",
                                      "sections every shape of the table",
                                      "weight   the own weight left out"}));
  ASSERT_EQ(p.why.size(), 1u);
  EXPECT_TRUE(p.why[0].starts_with("the economy section of the classic search")) << p.why[0];
  EXPECT_EQ(loads(p), (std::vector<std::string>{"span l | 240.00 in. | ",
                                                "uniform load w | 0.1000 K/in. | none given: "
                                                "as entered",
                                                "own weight | not included | "}));
  EXPECT_TRUE(p.combinations.empty());
  expectChecks(
      p, {{"bending", "M 720.00 K-in., Sx req 30.30 in3", "Sx 38.40 in3", "0.789", true,
           "classic allowable stress: Sx req = M / (0.66 Fy)"},
          {"shear", "fv 3.06 Ksi (V 12.00 Kips)", "Fv 14.40 Ksi", "0.212", true,
           "classic allowable stress: fv = V / (d tw), Fv = 0.40 Fy"},
          {"compactness", "Fy 36.00 Ksi", "compact up to Fy 66.50 Ksi (flange)", "0.541", true,
           "classic allowable stress: Fb = 0.66 Fy for bf/2tf <= 65/sqrt(Fy) and d/tw <= "
           "640/sqrt(Fy)"},
          // The web at each 12 kip reaction on k = 0.747 in, by the 1989
          // rules: K1-3 0.66 x 36 x 0.25 x 3.5 x 0.747 = 15.53 kips (K1-5
          // 16.30).
          {"web", "R 12.00 Kips at R1, 0.00 ft", "Rall 15.53 Kips", "0.773", true,
           "1989 ASD K1-3 web local yielding on lb 0.75 in; it needs lb 0.75 in"}});
  EXPECT_EQ(notMade(p), (std::vector<std::string>{"lateral bracing", "deflection limit"}));
  EXPECT_NE(p.checksNotMade[0].reason.find("braced at most Lc = 5.60 ft apart"), std::string::npos);
  EXPECT_NE(
      p.checksNotMade[1].reason.find("the deflection is 0.478 in. (span/501, E = 30,000 ksi)"),
      std::string::npos);
  // The rest of the group listed, heavier or as heavy with less Sx.
  const std::vector<std::string> others = passedOver(p);
  ASSERT_EQ(others.size(), 12u);
  EXPECT_EQ(others[0],
            "S 12 x 35 | in the classic group | - | heavier: 35 lb/ft against 26 lb/ft | "
            "0.795");
  EXPECT_EQ(others[5],
            "W 14 x 26 | in the classic group | - | as heavy, 26 lb/ft, with less Sx | "
            "0.858");
  EXPECT_EQ(reactions(p),
            (std::vector<std::string>{"R1 | pinned | 0.00 in. | 12.00 Kips up | ",
                                      "R2 | pinned | 240.00 in. | 12.00 Kips up | "}));
  EXPECT_TRUE(p.drawing.starts_with("<?xml")) << p.drawing.substr(0, 40);
  EXPECT_NE(p.drawing.find("W 16 x 26"), std::string::npos);
}

// At 50 ksi the web of W 16 x 26 is slender: h/tw 56.8 > 380 / sqrt(50) =
// 53.74, so Cv = (190 / 56.8) sqrt(5.34 / 50) = 1.0932 and Fv = 50 / 2.89 x
// 1.0932 = 18.91 ksi; 0.16 kip/in on 20 ft gives V = 19.2 kips, fv = 19.2 /
// (15.7 x 0.25) = 4.89 ksi.
TEST_F(PackageBeamTest, TheClassicShearOfASlenderWeb) {
  Problem beam = kRoofBeam;
  beam.Fy = 50;
  beam.w = 0.16f;
  const PackageBeam p = page({beam});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 16 x 26");
  ASSERT_GE(p.checks.size(), 2u);
  EXPECT_EQ(p.checks[1].demand, "fv 4.89 Ksi (V 19.20 Kips)");
  EXPECT_EQ(p.checks[1].capacity, "Fv 18.91 Ksi");
  EXPECT_EQ(p.checks[1].clause,
            "classic allowable stress: fv = V / (d tw), slender web h/tw 56.80 > 380/sqrt(Fy): Fv "
            "= (Fy / 2.89) Cv");
}

// 0.13 kip/in on 35 ft at 50 ksi: the classic search chooses CW 21 x 48 at
// 0.66 Fy, whose flange is compact only up to (130 x 0.43 / 8.14)^2 =
// 47.16 ksi. The page says so, as a failed check and in the reasons.
TEST_F(PackageBeamTest, AClassicChoiceThatIsNotCompactIsShownFailing) {
  Problem beam = kFloorBeam;
  beam.w = 0.13f;
  const PackageBeam p = page({beam});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 21 x 48");
  ASSERT_EQ(p.checks.size(), 4u);
  // Its web at each 27.3 kip reaction on k = 0.93 in: K1-5 34 x 0.35^2 x
  // sqrt(50 x 0.43 / 0.35) x (1 + 3 x (0.93 / 20.6) x (0.35 / 0.43)^1.5) =
  // 35.89 kips, 0.761 (K1-3 37.60).
  EXPECT_EQ(p.checks[3].capacity, "Rall 35.89 Kips");
  EXPECT_EQ(p.checks[3].ratio, "0.761");
  EXPECT_EQ(p.checks[3].clause, "1989 ASD K1-5 web crippling on lb 0.93 in; it needs lb 0.93 in");
  EXPECT_EQ(p.checks[2].name, "compactness");
  EXPECT_EQ(p.checks[2].capacity, "compact up to Fy 47.16 Ksi (flange)");
  EXPECT_EQ(p.checks[2].ratio, "1.060");
  EXPECT_FALSE(p.checks[2].passes);
  ASSERT_EQ(p.why.size(), 2u);
  EXPECT_TRUE(
      p.why[1].starts_with("the classic search takes Fb = 0.66 Fy for every section, and "
                           "this one is not compact at Fy 50.00 Ksi: its bending check is "
                           "not on the safe side"))
      << p.why[1];
}

// Under --live-limit 360 --live-share 0.625 --shapes W: W 21 x 44 (Ix 843,
// d 20.7, tw 0.35): fb = 2205 / 81.6 = 27.02 ksi; fv = 21 / (20.7 x 0.35)
// = 2.90 ksi; 0.625 x 5 w l^4 / (384 x 29000 x 843) = 1.036 in, span/405,
// against 420 / 360 = 1.167 in. W 18 x 40 (Ix 612), the strength checks'
// and the classic choice, deflects 1.427 in, span/294, 1.223 of the limit;
// W 14 x 43 bends at 2205 / 62.6 = 35.22 ksi.
TEST_F(PackageBeamTest, UnderCriteriaByTheClassicMethod) {
  const DesignCriteria criteria{.liveLimit = 360, .liveShare = 0.625, .shapes = {Shape::W}};
  const PackageBeam p = page({kFloorBeam}, criteria);
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 21 x 44");
  EXPECT_EQ(p.governing, "live deflection");
  EXPECT_EQ(p.utilisation, "0.888");
  EXPECT_EQ(p.method,
            "classic allowable stress under design criteria: --live-limit 360 --live-share "
            "0.625 --shapes W");
  // The criteria in force as the printed report states them.
  std::vector<std::string> stated = criteriaInForceLines(criteria, kFloorBeam);
  ASSERT_EQ(p.criteria.size(), stated.size());
  for (std::size_t i = 1; i < stated.size(); ++i) EXPECT_EQ("  " + p.criteria[i - 1], stated[i]);
  EXPECT_EQ(p.criteria.back(), "weight   the own weight left out");
  EXPECT_EQ(p.why, (std::vector<std::string>{
                       "the lightest of the 283 sections allowed that passes every check; of "
                       "equal weights the larger Sx",
                       "every lighter section allowed fails a check; the nearest 5 are listed "
                       "below"}));
  EXPECT_EQ(loads(p)[1],
            "uniform load w | 0.1000 K/in. | none given: 0.625 L, 0.375 D "
            "(--live-share)");
  expectChecks(p, {{"bending", "fb 27.02 Ksi (M 2205.00 K-in.)", "Fb 33.00 Ksi", "0.819", true,
                    "classic allowable stress: compact, 0.66 Fy; Lb 0.00 ft, Lc 4.71 ft, Cb 1.00"},
                   {"shear", "fv 2.90 Ksi (V 21.00 Kips)", "Fv 20.00 Ksi", "0.145", true,
                    "classic allowable stress: fv = V / (d tw), Fv = 0.40 Fy"},
                   {"live deflection", "1.036 in. (span/405)", "1.167 in. (span/360)", "0.888",
                    true, "live-load deflection limit span/360 (--live-limit), E = 29,000 ksi"}});
  EXPECT_EQ(notMade(p), (std::vector<std::string>{"total deflection", "lateral-torsional buckling",
                                                  "web local yielding and crippling"}));
  EXPECT_EQ(passedOver(p),
            (std::vector<std::string>{
                "W 14 x 43 | lighter | bending | fb 35.22 > Fb 33.00 Ksi | 1.067",
                "W 18 x 40 | lighter, the strength checks' choice and the classic choice | live "
                "deflection | span/294 < span/360 | 1.223",
                "W 16 x 40 | lighter | bending | fb 34.08 > Fb 33.00 Ksi | 1.033",
                "W 12 x 40 | lighter | bending | fb 42.82 > Fb 33.00 Ksi | 1.297",
                "W 8 x 40 | lighter | bending | fb 62.11 > Fb 33.00 Ksi | 1.882"}));
  EXPECT_EQ(reactions(p),
            (std::vector<std::string>{"R1 | pinned | 0.00 in. | 21.00 Kips up | ",
                                      "R2 | pinned | 420.00 in. | 21.00 Kips up | "}));
}

// AISC 360-16, braced at the thirds (Lb 140 in): W 21 x 48 has a
// non-compact flange (9.47 > 0.38 sqrt(29000/50) = 9.15), so F3.1 gives its
// lateral-torsional buckling: Lp 70.36 in, Lr 198.58 in, Cb = 12.5 x 2205
// / (2.5 x 2205 + 3 x 2143.75 + 4 x 2205 + 3 x 2143.75) = 1.01, Mn =
// 4269.05 kip-in, Mn/1.67 = 2556.32; Vn/1.50 = 0.6 x 50 x 20.6 x 0.35 / 1.5
// = 144.20 kips.
TEST_F(PackageBeamTest, ByAisc360) {
  const PackageBeam p =
      page({kFloorBeam}, {.method = DesignMethod::Aisc360, .unbraced = 140.0 / 12});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 21 x 48");
  EXPECT_EQ(p.governing, "lateral-torsional buckling");
  EXPECT_EQ(p.method,
            "AISC 360-16 allowable strength design (ASD): --check aisc360 --unbraced "
            "11.666666666666666");
  ASSERT_EQ(p.checks.size(), 3u);
  // The web at each 21 kip reaction on k = 0.93 in: J10-5a 0.40 x 0.35^2 x
  // sqrt(29000 x 50 x 0.43 / 0.35) x (1 + 3 x (0.93 / 20.6) x (0.35 /
  // 0.43)^1.5) / 2.00 = 35.95 kips, 0.584 (J10-3 37.98).
  expectCheck(p.checks[2], {"web", "R 21.00 Kips at R1, 0.00 ft", "Rn/O 35.95 Kips", "0.584", true,
                            "AISC 360-16 J10-5a web crippling on lb 0.93 in; it needs lb 0.93 in"});
  const PackageCheck& bending = p.checks[0];
  EXPECT_EQ(bending.demand, "Ma 2205.00 K-in.");
  EXPECT_NEAR(numberAfter(bending.capacity, "Mn/Ob "), 2556.32, 0.02);
  EXPECT_EQ(bending.ratio, "0.863");
  EXPECT_EQ(bending.clause, "AISC 360-16 F3.1 lateral-torsional buckling; Lb 11.67 ft, Cb 1.01");
  const PackageCheck& shear = p.checks[1];
  EXPECT_EQ(shear.demand, "Va 21.00 Kips");
  EXPECT_EQ(shear.capacity, "Vn/Ov 144.20 Kips");
  EXPECT_EQ(shear.clause, "AISC 360-16 G2.1(a): Vn = 0.6 Fy d tw Cv1, Cv1 = 1.00");
  EXPECT_EQ(notMade(p), (std::vector<std::string>{"live deflection", "total deflection"}));
  // The classic choice, W 18 x 40, buckles: among the sections passed over.
  const std::vector<std::string> others = passedOver(p);
  ASSERT_FALSE(others.empty());
  EXPECT_TRUE(others.back().starts_with("W 18 x 40 | the classic choice | bending | Ma 2205.00 > "))
      << others.back();
}

// By LRFD the load without a source is live: 1.2D + 1.6L governs with Mu =
// 1.6 x 2205 = 3528 kip-in and Vu = 1.6 x 21 = 33.60 kips; W 18 x 40 has
// phi_b Mn = 0.9 x 50 x 78.4 = 3528.00, a ratio of exactly 1 (it passes),
// and phi_v Vn = 0.6 x 50 x 17.9 x 0.315 = 169.155 kips.
TEST_F(PackageBeamTest, ByLrfdTheCombinations) {
  const PackageBeam p =
      page({kFloorBeam}, {.method = DesignMethod::Aisc360, .basis = DesignBasis::Lrfd});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 18 x 40");
  EXPECT_EQ(p.utilisation, "1.000");
  EXPECT_EQ(p.method,
            "AISC 360-16 load and resistance factor design (LRFD): --check aisc360 --design lrfd");
  EXPECT_EQ(loads(p)[1], "uniform load w | 0.1000 K/in. | none given: L");
  EXPECT_EQ(p.combinations, (std::vector<std::string>{"1.4D: M 0.00 K-in., V 0.00 Kips",
                                                      "1.2D + 1.6L: M 3528.00 K-in., V 33.60 Kips",
                                                      "1.2D + L: M 2205.00 K-in., V 21.00 Kips"}));
  ASSERT_EQ(p.checks.size(), 3u);
  // The web at each factored 33.60 kip reaction: J10-5a 0.75 x 66.16 =
  // 49.62 kips, 0.677 (J10-3 1.00 x 50 x 0.315 x 3.5 x 0.927 = 51.10).
  expectCheck(p.checks[2],
              {"web (1.2D + 1.6L)", "R 33.60 Kips at R1, 0.00 ft", "phi Rn 49.62 Kips", "0.677",
               true, "AISC 360-16 J10-5a web crippling on lb 0.93 in; it needs lb 0.93 in"});
  EXPECT_EQ(p.checks[0].name, "bending (1.2D + 1.6L)");
  EXPECT_EQ(p.checks[0].demand, "Mu 3528.00 K-in.");
  EXPECT_EQ(p.checks[0].capacity, "phi_b Mn 3528.00 K-in.");
  EXPECT_TRUE(p.checks[0].passes);
  EXPECT_EQ(p.checks[0].clause, "AISC 360-16 F2.1 yielding, Mn = Mp = Fy Zx; Lb 0.00 ft, Cb 1.00");
  EXPECT_EQ(p.checks[1].name, "shear (1.2D + 1.6L)");
  EXPECT_EQ(p.checks[1].demand, "Vu 33.60 Kips");
  EXPECT_NEAR(numberAfter(p.checks[1].capacity, "phi_v Vn "), 169.155, 0.006);
}

// Two rows of one mark, 20 ft at 36 ksi: 0.1 kip/in and 10 kips at mid-span
// give M = 720 + 10 x 240 / 4 = 1320 kip-in, Sx req = 1320 / 23.76 =
// 55.56 (W 18 x 35, Sx 57.6) and reactions of 12 + 5 = 17 kips.
TEST_F(PackageBeamTest, ABeamOfTwoRows) {
  Problem load = kRoofBeam;
  load.designation = "B-2";
  load.loadType = 7;
  load.w = 0;
  load.P = 10;
  Problem uniform = kRoofBeam;
  uniform.designation = "B-2";
  for (Problem* row : {&uniform, &load}) {
    const CaseLines lines = caseLinesOf(row->loadType, row->Fy, row->metric);
    row->caseLine1 = lines.line1;
    row->caseLine3 = lines.line3;
  }
  const PackageBeam p = page({uniform, load});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 18 x 35");
  EXPECT_EQ(loads(p),
            (std::vector<std::string>{"span l | 240.00 in. | ",
                                      "load case 1: uniform load w | 0.1000 K/in. | none given: "
                                      "as entered",
                                      "load case 7: concentrated load P | 10.00 Kips | none "
                                      "given: as entered",
                                      "own weight | not included | "}));
  EXPECT_EQ(p.checks[0].demand, "M 1320.00 K-in., Sx req 55.56 in3");
  EXPECT_EQ(reactions(p),
            (std::vector<std::string>{"R1 | pinned | 0.00 in. | 17.00 Kips up | ",
                                      "R2 | pinned | 240.00 in. | 17.00 Kips up | "}));
  // The drawing names both load types and says their loads are summed.
  EXPECT_NE(p.drawing.find(">Beam B-2 - load types 1+7<"), std::string::npos);
  EXPECT_NE(p.drawing.find(">Loads superposed: 1 UNIFORMLY DISTRIBUTED LOAD + 7 CONCENTRATED "
                           "LOAD AT CENTER<"),
            std::string::npos);
  EXPECT_NE(p.drawing.find("Chosen section W 18 x 35"), std::string::npos);
}

// Loads by source in the classic search: 0.04 kip/in dead and 0.06 live on
// 20 ft at 36 ksi are designed for D, D + L and D + 0.75L; D + L gives the README's
// 720 kip-in and 12 kips, so W 16 x 26 again, each check naming it.
TEST_F(PackageBeamTest, TheClassicSearchByItsLoadSources) {
  Problem dead = kRoofBeam;
  dead.w = 0.04f;
  Problem live = kRoofBeam;
  live.w = 0.06f;
  const std::vector<Problem> rows{dead, live};
  const std::vector<std::optional<LoadSource>> sources{LoadSource::D, LoadSource::L};
  const DesignTables tables{&table, &properties};
  const BeamToDesign beam{rows, sources};
  const PackageBeam p = packageBeam(beam, designBeam(beam, tables, {}), tables, {});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 16 x 26");
  EXPECT_EQ(loads(p)[1], "load case 1: uniform load w | 0.0400 K/in. | D");
  EXPECT_EQ(loads(p)[2], "load case 1: uniform load w | 0.0600 K/in. | L");
  EXPECT_EQ(p.combinations, (std::vector<std::string>{"D", "D + L", "D + 0.75L"}));
  ASSERT_GE(p.checks.size(), 2u);
  EXPECT_EQ(p.checks[0].name, "bending (D + L)");
  EXPECT_EQ(p.checks[0].demand, "M 720.00 K-in., Sx req 30.30 in3");
  EXPECT_EQ(p.checks[1].name, "shear (D + L)");
}

// In SI, 6 m at 25 kN/m, 250 MPa, own weight included: W 16 x 31 (31 lb/ft
// = 0.45 kN/m); 0.66 x 250 = 165 MPa; reactions (25 + 0.45) x 6 / 2 =
// 76.36 kN.
TEST_F(PackageBeamTest, InSiUnits) {
  Problem beam{.metric = 1, .includeWeight = 1, .designation = "R-1", .loadType = 1};
  beam.l = 6 * kInchesPerMetre;
  beam.w = 25 * kKipsPerInchPerKilonewtonPerMetre;
  beam.Fy = 250 * kKsiPerMegapascal;
  const PackageBeam p = page({beam});
  ASSERT_TRUE(p.designed);
  EXPECT_EQ(p.section, "W 16 x 31");
  EXPECT_EQ(loads(p), (std::vector<std::string>{"span l | 6.000 m | ",
                                                "uniform load w | 25.00 kN/m | none given: as "
                                                "entered",
                                                "own weight of W 16 x 31 | 0.45 kN/m | D"}));
  EXPECT_EQ(p.criteria[0], "bending  Sx req = M / Fb, Fb = 0.66 Fy = 165.00 MPa");
  EXPECT_EQ(p.checks[2].demand, "Fy 250.00 MPa");
  EXPECT_EQ(reactions(p), (std::vector<std::string>{"R1 | pinned | 0.000 m | 76.36 kN up | ",
                                                    "R2 | pinned | 6.000 m | 76.36 kN up | "}));
}

// A beam of the user's choice: two equal spans of 240 in under 0.04 kip/in
// of D and 0.06 of L over both, a moment and a rising load on the second
// span of no size (so that the reactions stay the anchors), designed under
// a total limit. Reactions under every load at its full value, as the
// printed report gives them: 3/8 w l = 9.00 kips at the ends and 5/4 w l =
// 30.00 at the middle. Its loads are listed where they act with their
// sources; how its flange is braced is the beam's, not the criteria's:
// braced by a layout, no lateral-torsional buckling is left unchecked;
// braced throughout over an interior support, the top flange alone is.
TEST_F(PackageBeamTest, ABeamOfTheUsersChoice) {
  using enum SupportKind;
  using enum LoadShape;
  LoadedBeam beam;
  beam.length = 480;
  beam.supports = {{0, Pinned}, {240, Pinned}, {480, Pinned}};
  beam.loads = {{Uniform, 0, 480, 0.04, 0.04, {LoadSource::D, 1}},
                {Uniform, 0, 480, 0.06, 0.06, {LoadSource::L, 1}},
                {Moment, 300, 0, 0, 0, {LoadSource::D, 1}},
                {Linear, 240, 480, 0, 0, {std::nullopt, 1}}};
  Problem lead{.designation = "C-1", .loadType = 0, .Fy = 50};
  const DesignCriteria criteria{.totalLimit = 240};
  const DesignTables tables{&table, &properties};
  for (const bool layout : {true, false}) {
    SCOPED_TRACE(layout ? "a layout" : "braced throughout");
    beam.braces = layout ? std::optional(std::vector<double>{120, 360}) : std::nullopt;
    BeamToDesign toDesign{{&lead, 1}};
    toDesign.beam = &beam;
    const PackageBeam p =
        packageBeam(toDesign, designBeam(toDesign, tables, criteria), tables, criteria);
    ASSERT_TRUE(p.designed);
    EXPECT_EQ(loads(p),
              (std::vector<std::string>{
                  "length of the beam | 480.00 in. | ",
                  "supports | pin@0.00 pin@240.00 pin@480.00 (x in.) | ",
                  "uniform load w from x = 0.00 to 480.00 in. | 0.0400 K/in. | D",
                  "uniform load w from x = 0.00 to 480.00 in. | 0.0600 K/in. | L",
                  "moment M at x = 300.00 in., clockwise positive | 0.00 K-in. | D",
                  "varying load w from x = 240.00 to 480.00 in. | 0.0000 to 0.0000 K/in. | none "
                  "given: L",
                  "own weight | not included | "}));
    EXPECT_EQ(reactions(p),
              (std::vector<std::string>{"R1 | pinned | 0.00 in. | 9.00 Kips up | ",
                                        "R2 | pinned | 240.00 in. | 30.00 Kips up | ",
                                        "R3 | pinned | 480.00 in. | 9.00 Kips up | "}));
    EXPECT_NE(p.drawing.find("Chosen section " + p.section), std::string::npos);
    const StatedBracing stated = statedBracing(beam, lead, criteria);
    EXPECT_TRUE(stated.atPoints);
    const std::vector<std::string> lines = criteriaInForceLines(criteria, lead, true, &stated);
    ASSERT_EQ(p.criteria.size(), lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ("  " + p.criteria[i - 1], lines[i]);
    std::vector<std::string> unchecked{"live deflection", "web local yielding and crippling"};
    if (!layout) {
      unchecked.insert(unchecked.begin() + 1, "lateral-torsional buckling");
      ASSERT_EQ(p.checksNotMade.size(), 3u);
      EXPECT_EQ(p.checksNotMade[1].reason,
                "of the top flange: taken as braced throughout - give braces or --unbraced to "
                "check it; the bottom flange, in compression where the moment hogs over an "
                "interior support, is checked braced at the supports alone");
    }
    EXPECT_EQ(notMade(p), unchecked);
  }
}

// A beam no section carries says why, with its loads and nothing more.
TEST_F(PackageBeamTest, ABeamNotDesigned) {
  Problem heavy = kRoofBeam;
  heavy.w = 100;  // M = 720000 kip-in, Sx req 720000 / 23.76 = 30303.03
  const struct {
    DesignCriteria criteria;
    std::string reason;
  } cases[] = {
      {{},
       "no section of the table is strong enough (Sx req 30303.03 in3) - check the loads "
       "and the span"},
      {{.liveLimit = 360},
       "no section of the table passes every check - check the loads and the criteria"},
  };
  for (const auto& c : cases) {
    const PackageBeam p = page({heavy}, c.criteria);
    EXPECT_FALSE(p.designed);
    EXPECT_EQ(p.notDesigned, c.reason);
    EXPECT_EQ(p.loads.size(), 2u);
    EXPECT_TRUE(p.section.empty() && p.checks.empty() && p.reactions.empty() && p.drawing.empty());
  }
}

TEST(PackageBeam, TheHeaderAsTheDialogueAskedIt) {
  const Problem problem{.companyLine = "  Company: Brix Engineering",
                        .engineer = "J. Doe",
                        .titleLine = "  Title  : Floor 2 framing",
                        .date = "2024-06-01"};
  const PackageHeader header = packageHeaderOf(problem);
  EXPECT_EQ(header.company, "Brix Engineering");
  EXPECT_EQ(header.engineer, "J. Doe");
  EXPECT_EQ(header.title, "Floor 2 framing");
  EXPECT_EQ(header.date, "2024-06-01");
}

}  // namespace
}  // namespace torva
