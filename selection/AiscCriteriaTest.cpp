// The AISC 360 method under criteria, on the shipped tables: the textbook
// beam braced throughout and at its third points, a section outside the
// check, a section the properties table lacks, and the lightest passing
// section against a scan of the whole table on random problems, worked
// through the checks directly. Hand values beside each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "BottomFlangeScan.h"
#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "analysis/LoadType.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "checks/DeflectionLimit.h"
#include "checks/MomentGradient.h"
#include "checks/WebBearing.h"
#include "selection/AiscCriteria.h"
#include "selection/CriteriaSelection.h"

namespace torva {
namespace {

class AiscOnShippedTables : public testing::Test {
 protected:
  static std::string name(const std::array<char, 13>& section) {
    return std::string(trimmedDesignation(section));
  }
  static std::vector<std::string> names(const std::vector<CriteriaRow>& rows, std::size_t most) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < rows.size() && i < most; ++i) list.push_back(name(rows[i].section));
    return list;
  }
  static const CriteriaRow* find(const std::vector<CriteriaRow>& rows, const std::string& section) {
    for (const CriteriaRow& row : rows) {
      if (name(row.section) == section) return &row;
    }
    return nullptr;
  }
  static CriteriaRows select(const Problem& problem, const DesignCriteria& criteria,
                             CriteriaOutcome expected = CriteriaOutcome::Selected) {
    CriteriaRows rows;
    std::string message;
    EXPECT_EQ(
        selectByCriteria(problem, table, criteria, rows, message, aiscCheckMethod(properties)),
        expected)
        << message;
    return rows;
  }
  static std::int16_t rowOf(const std::string& section) {
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      if (name(readBeamRecord(table, r).section) == section) return r;
    }
    return 0;
  }

  static inline const BeamTable& table = shippedTable();
  static inline const SectionTable& properties = shippedProperties();
};

// The textbook beam: 35 ft, 0.1 kip/in, Fy 50, own weight left out:
// Ma = 0.1 * 420^2 / 8 = 2205 kip-in, Va = 21 kips.
Problem textbook() { return Problem{.loadType = 1, .Fy = 50, .l = 420, .w = 0.1f}; }

const DesignCriteria kAisc{.method = DesignMethod::Aisc360};

TEST_F(AiscOnShippedTables, TextbookBeamBracedThroughout) {
  // Mn / Omega_b = Fy Zx / 1.67 needs Zx >= 2205 * 1.67 / 50 = 73.65 in^3:
  // W 18 x 40 (Zx 78.4) at 3920 / 1.67 = 2347.305, ratio 0.939375; of the
  // lighter ones W 18 x 35 (Zx 66.5) at 1991.018 falls short, 1.107473. Shear of W 18 x 40: h/tw
  // 50.9 takes 1.50, 0.6 * 50 * 17.9 * 0.315 / 1.5 = 112.77: 0.186220.
  const CriteriaRows rows = select(textbook(), kAisc);
  ASSERT_EQ(names(rows.passing, 1), std::vector<std::string>{"W 18 x 40"});
  const SectionEvaluation& first = rows.passing[0].evaluation;
  const CheckResult& bending = checkOf(first, CheckKind::Bending);
  EXPECT_EQ(bending.unit, CheckUnit::Moment);
  EXPECT_NEAR(bending.demand, 2205, 1e-3);
  EXPECT_NEAR(bending.capacity, 2347.305, 2e-3);
  EXPECT_NEAR(bending.utilisation, 0.939375, 1e-5);
  const CheckResult& shear = checkOf(first, CheckKind::Shear);
  EXPECT_EQ(shear.unit, CheckUnit::Force);
  EXPECT_NEAR(shear.capacity, 112.77, 1e-3);
  EXPECT_NEAR(shear.utilisation, 0.186220, 1e-5);
  EXPECT_EQ(first.governing, CheckKind::Bending);
  ASSERT_TRUE(first.aisc);
  EXPECT_EQ(first.aisc->check.limit, AiscLimit::Yielding);
  EXPECT_EQ(first.aisc->metric, "W460X60");

  const CriteriaRow* w18 = find(rows.passedOver, "W 18 x 35");
  ASSERT_NE(w18, nullptr);
  EXPECT_NEAR(checkOf(w18->evaluation, CheckKind::Bending).utilisation, 1.107473, 1e-5);
  EXPECT_FALSE(w18->evaluation.passes);
}

// Braced at the third points, Lb = 140 in: the middle third has Cb = 75/74.
// W 18 x 50: 1.01351 * (5050 - 1938.5 * 70.0624 / 133.4096) / 1.67 =
// 2446.975 (203.9 kip-ft): 2205 / 2446.975 = 0.901113. W 21 x 48 (Zx 107,
// Sx 93, ry 1.66, rts 1.98, J 0.803, ho 20.2; Lp 70.361, Lr 198.577) is
// the lightest that passes: 1.01351 * (5350 - 2095.5 * 69.6386 / 128.2156)
// = 4269.050, / 1.67 = 2556.317: 0.862569. Shear 0.6 * 50 * 20.6 * 0.35 /
// 1.5 = 144.2: 0.145631.
TEST_F(AiscOnShippedTables, TextbookBeamBracedAtItsThirdPoints) {
  DesignCriteria criteria = kAisc;
  criteria.unbraced = 35.0 / 3;
  const CriteriaRows rows = select(textbook(), criteria);
  ASSERT_FALSE(rows.passing.empty());
  EXPECT_EQ(name(rows.passing[0].section), "W 21 x 48");
  const SectionEvaluation& first = rows.passing[0].evaluation;
  EXPECT_NEAR(checkOf(first, CheckKind::Bending).utilisation, 0.862569, 1e-5);
  EXPECT_NEAR(checkOf(first, CheckKind::Shear).utilisation, 0.145631, 1e-5);
  ASSERT_TRUE(first.aisc);
  const AiscSegmentCheck& middle = first.aisc->check.governingSegment();
  EXPECT_EQ(first.aisc->check.governing, 1u);
  EXPECT_NEAR(middle.Lb, 140, 1e-9);
  EXPECT_NEAR(middle.Cb, 75.0 / 74, 1e-9);
  EXPECT_EQ(middle.flexure.limit, FlexureLimit::LateralTorsionalBuckling);
  EXPECT_NEAR(middle.flexure.allowable, 2556.317, 2e-3);

  const CriteriaRow* w18 = find(rows.passing, "W 18 x 50");
  ASSERT_NE(w18, nullptr);
  EXPECT_NEAR(w18->evaluation.aisc->check.governingSegment().flexure.allowable / 12, 203,
              203 * 0.005);
  EXPECT_NEAR(checkOf(w18->evaluation, CheckKind::Bending).utilisation, 0.901113, 1e-5);
  EXPECT_EQ(w18->evaluation.aisc->metric, "W460X74");
}

// At Fy 100 the webs of the light M 12 shapes are above 3.76 sqrt(E/Fy) =
// 64.03: M 12 x 10 (h/tw 74.7) is outside the check and never passes,
// whatever the load.
TEST_F(AiscOnShippedTables, SectionsOutsideTheCheckAreNeverChosen) {
  Problem light = textbook();
  light.Fy = 100;
  light.w = 0.001f;
  SectionEvaluation e;
  std::string message;
  const std::int16_t m12 = rowOf("M 12 x 10");
  ASSERT_GT(m12, 0);
  ASSERT_TRUE(evaluateAiscCriteria(properties, checkedBeamOf(light), kAisc, m12,
                                   readBeamRecord(table, m12), e, message))
      << message;
  EXPECT_FALSE(e.passes);
  EXPECT_EQ(e.governing, CheckKind::Bending);
  EXPECT_EQ(e.utilisation, std::numeric_limits<double>::infinity());
  EXPECT_EQ(checkOf(e, CheckKind::Bending).capacity, 0);
  ASSERT_TRUE(e.aisc);
  EXPECT_EQ(e.aisc->check.limit, AiscLimit::OutsideCheck);
  EXPECT_EQ(e.aisc->check.outside, OutsideReason::NoncompactWeb);

  // Every passing section is inside; the six outside sections are all
  // among the lighter ones passed over.
  DesignCriteria criteria = kAisc;
  criteria.rejected = 100;
  criteria.shapes = {Shape::M};
  // 661.5 kip-in needs Zx >= 11.05 at 100 / 1.67: M 10 x 9 (Zx 9.22) falls
  // short, M 12 x 11.8 (Zx 14.3, h/tw 62.5) passes; M 12.5 x 11.6, M 12 x
  // 10.8, M 12 x 10, M 10 x 8 and M 10 x 7.5 are lighter and outside.
  light.w = 0.03f;
  const CriteriaRows rows = select(light, criteria);
  ASSERT_FALSE(rows.passing.empty());
  for (const CriteriaRow& row : rows.passing) {
    EXPECT_NE(row.evaluation.aisc->check.limit, AiscLimit::OutsideCheck) << name(row.section);
  }
  int outside = 0;
  for (const CriteriaRow& row : rows.passedOver) {
    if (row.evaluation.aisc->check.limit == AiscLimit::OutsideCheck) ++outside;
  }
  EXPECT_EQ(name(rows.passing[0].section), "M 12 x 11.8");
  EXPECT_EQ(outside, 5);  // M 12.5 x 12.4 is heavier than M 12 x 11.8
}

TEST_F(AiscOnShippedTables, ASectionThePropertiesTableLacks) {
  SectionTable partial = properties;
  std::erase_if(partial.sections, [](const SectionProperties& section) {
    return sectionText(section.section) == "W 44 x 335   ";
  });
  CriteriaRows rows;
  std::string message;
  EXPECT_EQ(selectByCriteria(textbook(), table, kAisc, rows, message, aiscCheckMethod(partial)),
            CriteriaOutcome::NotAnalysed);
  EXPECT_EQ(message, "W 44 x 335 is not in the properties table " + properties.path);

  Problem broken = textbook();
  broken.Fy = 0;
  EXPECT_EQ(selectByCriteria(broken, table, kAisc, rows, message, aiscCheckMethod(properties)),
            CriteriaOutcome::NotAnalysed);
  EXPECT_EQ(message, "the yield strength must be greater than zero for M 3 x 2.9");
}

// One section by the checks themselves, as an engineer would scan the table:
// the exact beam with the section's own weight, AISC 360 bending and shear,
// the web at every reaction and point load (unless switched off; bearing
// lengths in inches), and each deflection limit on each part of the beam.
bool scanPasses(const Problem& problem, const DesignCriteria& criteria, const BeamRecord& record,
                const SectionProperties& section) {
  float weight = 0;
  sectionWeight(sectionText(record.section), weight);
  const double EI = 29000.0 * record.Ix;
  BeamSolution total, entered;
  std::string message;
  EXPECT_TRUE(solveBeam(beamModelOf(problem, weight), EI, total, message)) << message;
  EXPECT_TRUE(solveBeam(beamModelOf(problem), EI, entered, message)) << message;
  const BeamExtremes extremes = beamExtremes(total);
  AiscBracing bracing;
  bracing.unbraced = unbracedInches(criteria, problem);
  bracing.Cb = criteria.cb;
  AiscSectionCheck check;
  EXPECT_TRUE(checkAisc360(section, problem.Fy, extremes.moment.largest().value,
                           extremes.shear.largest().value, &total, bracing, check, message))
      << message;
  bool passes = check.passes;
  // Braced throughout, the bottom flange over an interior support.
  if (!criteria.unbraced)
    passes = passes && bottomFlangePasses(total, record, &section, problem.Fy);
  if (criteria.webChecks.value_or(true)) {
    WebBearings bearings;
    bearings.support = criteria.bearing;
    bearings.load = criteria.loadBearing.value_or(0);
    BeamWebChecks web;
    EXPECT_TRUE(checkBeamWeb(section, problem.Fy, beamModelOf(problem, weight), total, bearings,
                             WebRules::Aisc360Asd, web, message))
        << message;
    passes = passes && web.passes;
  }
  const auto limit = [&](const BeamSolution& beam, double N, double share) {
    DeflectionCheck deflection;
    EXPECT_TRUE(checkDeflectionLimits(beam, N, share, deflection, message)) << message;
    for (const PartDeflection& part : deflection.parts) passes = passes && part.limit.passes;
  };
  if (criteria.liveLimit) {
    limit(problem.includeWeight == 1 ? entered : total, *criteria.liveLimit, criteria.liveShare);
  }
  if (criteria.totalLimit) limit(total, *criteria.totalLimit, 1);
  return passes;
}

// Random problems of every load type under random criteria: the first
// passing section is the lightest of the whole table (the larger Sx on a
// tie) that the filters allow and that the checks pass; the number of
// passing sections agrees; no passing section is outside the check.
TEST_F(AiscOnShippedTables, TheLightestPassingSectionAgainstAScanOfTheTable) {
  ProblemSampler sampler(20240612);
  std::mt19937 random(15);
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  int compared = 0, nonePassed = 0, outsideSeen = 0;
  for (int i = 0; i < 198; ++i) {
    const LoadType& type = allLoadTypes()[static_cast<std::size_t>(i % 33)];
    Problem problem = sampler.problemOf(type);
    const float scale = sampler.between(0.02f, 0.4f);
    for (float Problem::*load :
         {&Problem::w, &Problem::w1, &Problem::w2, &Problem::W, &Problem::P, &Problem::P1,
          &Problem::P2, &Problem::M, &Problem::M1, &Problem::M2}) {
      problem.*load = problem.*load * scale;
    }
    const float strengths[] = {36, 50, 65, 100};
    problem.Fy = strengths[std::uniform_int_distribution<int>(0, 3)(random)];
    problem.includeWeight = chance(0.5) ? 1 : 0;
    DesignCriteria criteria{.method = DesignMethod::Aisc360, .rejected = 3};
    if (chance(0.4)) criteria.liveLimit = chance(0.5) ? 360 : 240;
    if (criteria.liveLimit) criteria.liveShare = sampler.between(0.3f, 1);
    if (chance(0.3)) criteria.totalLimit = 240;
    if (chance(0.6)) criteria.unbraced = sampler.between(2, 20);
    if (criteria.unbraced && chance(0.3)) criteria.cb = sampler.between(1, 2.3f);
    for (const Shape shape : kAllShapes) {
      if (chance(0.3)) criteria.shapes.push_back(shape);
    }
    if (chance(0.3)) criteria.maxDepth = sampler.between(8, 30);
    if (chance(0.2)) criteria.webChecks = false;
    if (chance(0.3)) criteria.bearing = sampler.between(0.5f, 8);
    if (chance(0.3)) criteria.loadBearing = sampler.between(0, 8);
    SCOPED_TRACE("load type " + std::to_string(type.number) + ", problem " + std::to_string(i));

    CriteriaRows rows;
    std::string message;
    ASSERT_NE(
        selectByCriteria(problem, table, criteria, rows, message, aiscCheckMethod(properties)),
        CriteriaOutcome::NotAnalysed)
        << message;
    std::int16_t best = 0;
    double bestWeight = 0;
    std::size_t passing = 0;
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      const BeamRecord& record = readBeamRecord(table, r);
      if (!sectionAllowed(criteria, problem, record)) continue;
      const SectionProperties* section =
          findSectionProperties(properties, sectionText(record.section));
      ASSERT_NE(section, nullptr);
      if (!scanPasses(problem, criteria, record, *section)) continue;
      ++passing;
      double weight = 0;
      sectionPoundsPerFoot(sectionText(record.section), weight);
      if (best == 0 || weight < bestWeight ||
          (weight == bestWeight && record.Sx > readBeamRecord(table, best).Sx)) {
        best = r;
        bestWeight = weight;
      }
    }
    EXPECT_EQ(rows.passing.size(), passing);
    for (const CriteriaRow& row : rows.passing) {
      EXPECT_NE(row.evaluation.aisc->check.limit, AiscLimit::OutsideCheck);
    }
    for (const CriteriaRow& row : rows.passedOver) {
      if (row.evaluation.aisc->check.limit == AiscLimit::OutsideCheck) ++outsideSeen;
    }
    if (best == 0) {
      EXPECT_TRUE(rows.passing.empty());
      ++nonePassed;
      continue;
    }
    ASSERT_FALSE(rows.passing.empty());
    EXPECT_EQ(name(rows.passing[0].section), name(readBeamRecord(table, best).section));
    ++compared;
  }
  EXPECT_GT(compared, 150);   // the comparison is not empty
  EXPECT_GT(nonePassed, 0);   // nor is the case of no section
  EXPECT_GT(outsideSeen, 0);  // and sections outside the check were met
}

// A free end is no brace under this method too: the problems of the
// classic case (CriteriaSelectionTest.cpp), the tip's length Cb 1.0 unless
// braced. Braced at the tip, W 12 x 14 (g = 14/12000) under 4 kips at the
// tip of 96 in: M(x) = 4x + g x^2/2 from the tip, Mmax 389.376, MA 96.336,
// MB 193.344, MC 291.024: 4867.2 / 2908.896 = 1.673212. Braced 1.2 in from
// the tip: 1.2..96, quarter points 99.96167, 195.77781, 292.24925:
// 4867.2 / 2933.184 = 1.659357.
TEST_F(AiscOnShippedTables, AFreeEndIsNoBrace) {
  const Problem tipLoad{.includeWeight = 1, .loadType = 22, .Fy = 50, .l = 96, .P = 4};
  const Problem overhang{.includeWeight = 1, .loadType = 26, .Fy = 50, .l = 192, .P = 2, .a = 96};
  const struct {
    const char* what;
    const Problem& problem;
    double spacing;  // ft
    bool tipBraced;
    const char* section;
    double Lb;  // in, of the governing length
    double Cb;
  } cases[] = {
      {"22, spacing below the length", tipLoad, 7.9, false, "W 12 x 14", 94.8, 1.659357},
      {"22, spacing equal to the length", tipLoad, 8, false, "W 8 x 18", 96, 1},
      {"22, spacing above the length", tipLoad, 8.1, false, "W 8 x 18", 96, 1},
      {"22, tip braced", tipLoad, 8, true, "W 12 x 14", 96, 1.673212},
      {"26, spacing below the overhang", overhang, 7.9, false, "W 8 x 10", 94.8, 1.267504},
      {"26, spacing equal to the overhang", overhang, 8, false, "W 10 x 12", 96, 1},
      {"26, spacing above the overhang", overhang, 8.1, false, "W 10 x 12", 93.6, 1},
      {"26, tip braced", overhang, 8, true, "W 8 x 10", 96, 1.267711},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignCriteria criteria{.method = DesignMethod::Aisc360,
                                  .unbraced = c.spacing,
                                  .tipBraced = c.tipBraced,
                                  .shapes = {Shape::W}};
    const CriteriaRows rows = select(c.problem, criteria);
    ASSERT_FALSE(rows.passing.empty());
    const AiscSegmentCheck& governing = rows.passing[0].evaluation.aisc->check.governingSegment();
    EXPECT_EQ(name(rows.passing[0].section), c.section);
    EXPECT_NEAR(governing.Lb, c.Lb, 1e-9);
    EXPECT_NEAR(governing.Cb, c.Cb, 1e-6);
  }
}

}  // namespace
}  // namespace torva
