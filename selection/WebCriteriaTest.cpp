// The web under reactions and point loads in the design, on the shipped
// tables: when it is in force and on which bearings, the check as the
// search counts it, the 6 ft beam with 100 kips at mid-span against hand
// values and a scan of the table, the lightest passing section of random
// point-loaded beams against a scan worked through the checks directly,
// and the warning of a classic design.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "BottomFlangeScan.h"
#include "ProblemSamples.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "checks/ClassicAllowable.h"
#include "checks/WebBearing.h"
#include "selection/AiscCriteria.h"
#include "selection/BeamDesign.h"
#include "selection/OwnWeight.h"
#include "selection/SectionCapacity.h"
#include "selection/WebCriteria.h"

namespace torva {
namespace {

TEST(WebCriteria, InForceUnderEachMethod) {
  const struct {
    DesignMethod method;
    std::optional<bool> webChecks;
    bool inForce, criteria;
    WebRules rules;
  } cases[] = {
      {DesignMethod::Classic, std::nullopt, false, false, WebRules::Classic1989},
      {DesignMethod::Classic, true, true, true, WebRules::Classic1989},
      {DesignMethod::Classic, false, false, false, WebRules::Classic1989},
      {DesignMethod::Aisc360, std::nullopt, true, true, WebRules::Aisc360Asd},
      {DesignMethod::Aisc360, false, false, true, WebRules::Aisc360Asd},
  };
  for (const auto& c : cases) {
    DesignCriteria criteria{.method = c.method};
    criteria.webChecks = c.webChecks;
    EXPECT_EQ(webChecksInForce(criteria), c.inForce);
    EXPECT_EQ(criteriaGiven(criteria), c.criteria);
    EXPECT_EQ(webRulesOf(criteria), c.rules);
  }
  DesignCriteria lrfd{.method = DesignMethod::Aisc360, .basis = DesignBasis::Lrfd};
  EXPECT_EQ(webRulesOf(lrfd), WebRules::Aisc360Lrfd);
}

// As typed: in, or mm in SI (100 mm = 3.937008 in); none at the supports
// stays none (k of each section), none under the loads is 0.
TEST(WebCriteria, BearingsInInches) {
  DesignCriteria criteria{.method = DesignMethod::Aisc360};
  const Problem english{.metric = 0}, si{.metric = 1};
  WebBearings bearings = webBearingsOf(criteria, english);
  EXPECT_FALSE(bearings.support);
  EXPECT_EQ(bearings.load, 0);
  criteria.bearing = 100;
  criteria.loadBearing = 50.8;
  bearings = webBearingsOf(criteria, si);
  ASSERT_TRUE(bearings.support);
  EXPECT_NEAR(*bearings.support, 3.937008, 1e-6);
  EXPECT_NEAR(bearings.load, 2, 1e-12);
  bearings = webBearingsOf(criteria, english);
  EXPECT_EQ(*bearings.support, 100);
  EXPECT_EQ(bearings.load, 50.8);
}

class WebOnShippedTables : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string message;
    ASSERT_TRUE(openBeamTableAt(table, TORVA_SHIPPED_TABLE, message)) << message;
    ASSERT_TRUE(loadBeamIndex(table, message)) << message;
    ASSERT_TRUE(loadSectionTableFor(table, properties, message)) << message;
  }
  static void TearDownTestSuite() { closeBeamTable(table); }

  static std::string name(const std::array<char, 13>& section) {
    return std::string(trimmedDesignation(section));
  }
  static std::int16_t rowOf(const std::string& section) {
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      if (name(readBeamRecord(table, r).section) == section) return r;
    }
    return 0;
  }
  static const SectionProperties& propertiesOf(const BeamRecord& record) {
    return *findSectionProperties(properties, sectionText(record.section));
  }
  static BeamDesign design(const Problem& problem, const DesignCriteria& criteria) {
    return designBeam(beamOf(problem), {&table, &properties}, criteria);
  }

  // One section as an engineer would scan the table, braced throughout:
  // bending and shear by AISC 360 (ASD) or by the classic allowable
  // stresses (Fb of the section at Lb = 0, fv = V / (d tw) at most 0.40
  // Fy), and the web at every reaction and point load by the rules of the
  // method, on the exact beam with the section's own weight.
  static bool scanPasses(const Problem& problem, const DesignCriteria& criteria,
                         const BeamRecord& record, bool& webFails) {
    const SectionProperties& section = propertiesOf(record);
    const BeamDefinition loaded = beamModelOf(problem, includedOwnWeight(problem, record));
    BeamSolution solution;
    std::string message;
    EXPECT_TRUE(solveBeam(loaded, kChecksE * record.Ix, solution, message)) << message;
    const BeamExtremes extremes = beamExtremes(solution);
    const double M = std::abs(extremes.moment.largest().value);
    const double V = std::abs(extremes.shear.largest().value);
    bool strength = false;
    if (criteria.method == DesignMethod::Aisc360) {
      AiscSectionCheck check;
      EXPECT_TRUE(checkAisc360(section, problem.Fy, M, V, &solution, {}, check, message))
          << message;
      strength = check.passes;
    } else {
      ClassicAllowableStress allowable;
      EXPECT_TRUE(classicAllowableStress(record, problem.Fy, 0, 1, allowable));
      strength = M / record.Sx <= allowable.Fb && V / (record.d * record.tw) <= 0.40 * problem.Fy;
    }
    strength = strength &&
               bottomFlangePasses(solution, record,
                                  criteria.method == DesignMethod::Aisc360 ? &section : nullptr,
                                  problem.Fy);
    WebBearings bearings;
    bearings.support = criteria.bearing;
    bearings.load = criteria.loadBearing.value_or(0);
    BeamWebChecks web;
    EXPECT_TRUE(checkBeamWeb(
        section, problem.Fy, loaded, solution, bearings,
        criteria.method == DesignMethod::Aisc360 ? WebRules::Aisc360Asd : WebRules::Classic1989,
        web, message))
        << message;
    webFails = !web.passes;
    return strength && web.passes;
  }

  // The lightest section the scan passes (the larger Sx on a tie); 0 for
  // none. `webOnly` counts the sections lighter than it that fail the web
  // alone.
  static std::int16_t scanLightest(const Problem& problem, const DesignCriteria& criteria,
                                   int* webOnly = nullptr) {
    std::int16_t best = 0;
    double bestWeight = 0;
    std::vector<std::pair<double, bool>> failing;
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      const BeamRecord& record = readBeamRecord(table, r);
      if (!sectionAllowed(criteria, problem, record)) continue;
      double weight = 0;
      sectionPoundsPerFoot(sectionText(record.section), weight);
      bool webFails = false;
      if (!scanPasses(problem, criteria, record, webFails)) {
        failing.push_back({weight, webFails});
        continue;
      }
      if (best == 0 || weight < bestWeight ||
          (weight == bestWeight && record.Sx > readBeamRecord(table, best).Sx)) {
        best = r;
        bestWeight = weight;
      }
    }
    if (webOnly != nullptr) {
      *webOnly = 0;
      for (const auto& [weight, web] : failing) *webOnly += web && weight < bestWeight ? 1 : 0;
    }
    return best;
  }

  static BeamTable table;
  static SectionTable properties;
};
BeamTable WebOnShippedTables::table;
SectionTable WebOnShippedTables::properties;

// 100 kips at mid-span of 6 ft, Fy 50, own weight left out, W shapes: the
// reactions are 50 kips. W 18 x 35 (tw 0.300, tf 0.425, kdes 0.827, d 17.7)
// by hand on no bearing at all: under the load J10-2 50 * 0.3 * 5 * 0.827 /
// 1.50 = 41.35 and J10-4 0.80 * 0.09 * sqrt(29000 * 50 * 0.425 / 0.3) /
// 2.00 = 51.60; at each reaction J10-3 20.675 and J10-5a 25.80. On 6 in
// everywhere: J10-2 101.35, J10-4 82.71 (100 kips still cripple it),
// J10-3 80.675, J10-5b 43.48. The section chosen instead is the lightest
// that passes the scan: W 8 x 67 on the defaults (k at the supports, none
// under the load), W 21 x 44 on 6 in. On no bearing at the supports no
// section passes: a reaction bears on at least k.
TEST_F(WebOnShippedTables, TheSixFootBeamWithAHundredKipsAtMidSpan) {
  const Problem problem{.loadType = 7, .Fy = 50, .l = 72, .P = 100};
  const std::int16_t w18 = rowOf("W 18 x 35");
  ASSERT_GT(w18, 0);
  const struct {
    const char* what;
    double bearing;
    double loadYielding, loadCrippling, endYielding, endCrippling;
    const char* chosen;
  } cases[] = {
      {"no bearing", 0, 41.35, 51.5965, 20.675, 25.7983, "W 8 x 67"},
      {"6 in", 6, 101.35, 82.7150, 80.675, 43.4839, "W 21 x 44"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignCriteria criteria{.method = DesignMethod::Aisc360, .shapes = {Shape::W}};
    criteria.bearing = c.bearing;
    criteria.loadBearing = c.bearing;
    SectionEvaluation e;
    std::string message;
    ASSERT_TRUE(aiscCheckMethod(properties)(checkedBeamOf(problem), criteria, w18,
                                            readBeamRecord(table, w18), e, message))
        << message;
    ASSERT_TRUE(e.web);
    const BeamWebChecks& web = e.web->checks;
    ASSERT_EQ(web.forces.size(), 3u);  // R1, R2, the load
    EXPECT_NEAR(web.forces[2].check.yielding.available, c.loadYielding, 1e-3);
    EXPECT_NEAR(web.forces[2].check.crippling.available, c.loadCrippling, 1e-3);
    EXPECT_NEAR(web.forces[0].check.yielding.available, c.endYielding, 1e-3);
    EXPECT_NEAR(web.forces[0].check.crippling.available, c.endCrippling, 1e-3);
    EXPECT_FALSE(e.passes);
    EXPECT_EQ(e.governing, CheckKind::Web);

    // No section bears on less than k at a support: the design takes k
    // there when no bearing is given.
    if (c.bearing == 0) criteria.bearing.reset();
    const BeamDesign d = design(problem, criteria);
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    const std::int16_t best = scanLightest(problem, criteria);
    ASSERT_GT(best, 0);
    EXPECT_EQ(name(d.criteriaRows.passing.front().section),
              name(readBeamRecord(table, best).section));
    EXPECT_EQ(name(d.criteriaRows.passing.front().section), c.chosen);
  }
  const DesignCriteria none{
      .method = DesignMethod::Aisc360, .shapes = {Shape::W}, .bearing = 0, .loadBearing = 0};
  EXPECT_EQ(design(problem, none).outcome, DesignOutcome::NonePasses);
}

// The check as the search counts it: the force of the largest ratio
// against the strength of its larger limit, passing only when every force
// passes, governing when it is the largest utilisation. W 18 x 35 under 100
// kips: the load, 100 against J10-2 41.35, 2.418.
TEST_F(WebOnShippedTables, TheCheckAsTheSearchCountsIt) {
  const Problem problem{.loadType = 7, .Fy = 50, .l = 72, .P = 100};
  const std::int16_t w18 = rowOf("W 18 x 35");
  SectionEvaluation e;
  std::string message;
  ASSERT_TRUE(aiscCheckMethod(properties)(checkedBeamOf(problem), {.method = DesignMethod::Aisc360},
                                          w18, readBeamRecord(table, w18), e, message));
  const CheckResult& web = checkOf(e, CheckKind::Web);
  EXPECT_TRUE(web.asked);
  EXPECT_EQ(web.unit, CheckUnit::Force);
  EXPECT_NEAR(web.demand, 100, 1e-9);
  EXPECT_NEAR(web.capacity, 41.35, 1e-4);
  EXPECT_NEAR(web.utilisation, 100 / 41.35, 1e-5);
  EXPECT_FALSE(web.passes);
  EXPECT_EQ(e.governing, CheckKind::Web);
  CheckKind first = CheckKind::Bending;
  ASSERT_NE(firstFailure(e, first), nullptr);
  EXPECT_EQ(first, CheckKind::Web);

  // Switched off the web is not asked, and the section passes: bending
  // 1800 / (50 * 66.5 / 1.67) = 0.904.
  ASSERT_TRUE(aiscCheckMethod(properties)(checkedBeamOf(problem),
                                          {.method = DesignMethod::Aisc360, .webChecks = false},
                                          w18, readBeamRecord(table, w18), e, message));
  EXPECT_FALSE(checkOf(e, CheckKind::Web).asked);
  EXPECT_FALSE(e.web);
  EXPECT_TRUE(e.passes);
  EXPECT_NEAR(e.utilisation, 0.90400, 1e-4);
}

// Random beams with point loads, under AISC 360 or the classic criteria
// with --web-checks, on random bearing lengths: the first passing section
// is the lightest of the table that passes the scan, and the web makes the
// difference often enough to show.
TEST_F(WebOnShippedTables, TheLightestPassingPointLoadedBeamAgainstAScan) {
  std::vector<const LoadType*> pointLoaded;
  for (const LoadType& type : allLoadTypes()) {
    for (const AskedQuantity& asked : type.asked) {
      if (asked.quantity == Quantity::P || asked.quantity == Quantity::P1) {
        pointLoaded.push_back(&type);
        break;
      }
    }
  }
  ASSERT_GE(pointLoaded.size(), 10u);
  ProblemSampler sampler(20240722);
  std::mt19937 random(22);
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  int compared = 0, webDecided = 0;
  for (int i = 0; i < 120; ++i) {
    const LoadType& type = *pointLoaded[static_cast<std::size_t>(i) % pointLoaded.size()];
    Problem problem = sampler.problemOf(type);
    // Shorter spans, so that the forces are large for the sections chosen.
    const float shorter = sampler.between(0.2f, 0.7f);
    for (float Problem::*length : {&Problem::l, &Problem::a, &Problem::b, &Problem::c}) {
      problem.*length = problem.*length * shorter;
    }
    problem.Fy = chance(0.5) ? 50 : 36;
    problem.includeWeight = chance(0.5) ? 1 : 0;
    DesignCriteria criteria;
    criteria.method = chance(0.6) ? DesignMethod::Aisc360 : DesignMethod::Classic;
    if (criteria.method == DesignMethod::Classic) criteria.webChecks = true;
    if (chance(0.4)) criteria.bearing = sampler.between(0, 8);
    if (chance(0.5)) criteria.loadBearing = sampler.between(0, 10);
    if (chance(0.3)) criteria.shapes = {Shape::W};
    SCOPED_TRACE("load type " + std::to_string(type.number) + ", problem " + std::to_string(i));

    const BeamDesign d = design(problem, criteria);
    ASSERT_NE(d.outcome, DesignOutcome::NotFinite) << d.fault;
    int webOnly = 0;
    const std::int16_t best = scanLightest(problem, criteria, &webOnly);
    if (best == 0) {
      EXPECT_EQ(d.outcome, DesignOutcome::NonePasses);
      continue;
    }
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    EXPECT_EQ(name(d.criteriaRows.passing.front().section),
              name(readBeamRecord(table, best).section));
    ++compared;
    if (webOnly > 0) ++webDecided;
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(webDecided, 30);  // lighter sections failed their web in many of them
}

// --capacity counts the web where it is checked: W 18 x 35 under the 100
// kip load carries 41.35 / 100 = 0.4135 times it, governed by the web; and
// no span carries it, for the load's force does not fall with the span.
TEST_F(WebOnShippedTables, TheCapacityCountsTheWeb) {
  const Problem problem{.loadType = 7, .Fy = 50, .l = 72, .P = 100};
  const std::int16_t w18 = rowOf("W 18 x 35");
  const DesignCriteria criteria{.method = DesignMethod::Aisc360};
  SectionCapacity capacity;
  std::string message;
  ASSERT_TRUE(sectionCapacity(problem, criteria, w18, readBeamRecord(table, w18), capacity, message,
                              aiscCheckMethod(properties)))
      << message;
  EXPECT_EQ(capacity.loadMultiple.reach, CapacityReach::Limited);
  EXPECT_NEAR(capacity.loadMultiple.value, 0.4135, 1e-6);
  EXPECT_EQ(capacity.loadMultiple.governing, CheckKind::Web);
  EXPECT_EQ(capacity.longestSpan.reach, CapacityReach::None);
  EXPECT_EQ(capacity.longestSpan.governing, CheckKind::Web);
}

// The warning of a classic design: the 6 ft beam by the 1989 rules on k at
// the supports and no bearing under the load (W 18 x 35, K1-2 0.66 * 50 *
// 0.3 * 4.135 = 40.94 against 100); not made without the properties table
// or under --no-web-checks; a light load passes.
TEST_F(WebOnShippedTables, TheWarningOfAClassicDesign) {
  const Problem heavy{.loadType = 7, .Fy = 50, .l = 72, .P = 100};
  const BeamDesign d = design(heavy, {});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  EXPECT_EQ(d.classicWeb.state, ClassicWebState::Made);
  EXPECT_EQ(d.classicWeb.section, "W 18 x 35");
  EXPECT_FALSE(d.classicWeb.checks.passes);
  ASSERT_EQ(d.classicWeb.checks.forces.size(), 3u);
  EXPECT_EQ(d.classicWeb.checks.governing, 2u);
  EXPECT_NEAR(d.classicWeb.checks.forces[2].check.yielding.available, 40.9365, 1e-3);
  EXPECT_EQ(d.classicWeb.checks.forces[2].check.yielding.equation, WebEquation::K1_2);

  const BeamDesign without = designBeam(beamOf(heavy), {&table, nullptr}, {});
  EXPECT_EQ(without.classicWeb.state, ClassicWebState::NoPropertiesTable);
  const BeamDesign off = design(heavy, {.webChecks = false});
  EXPECT_EQ(off.outcome, DesignOutcome::Selected);
  EXPECT_EQ(off.classicWeb.state, ClassicWebState::SwitchedOff);

  // 0.1 kip/in over 20 ft on W 16 x 26: 12 kips against K1-3 0.66 * 36 *
  // 0.25 * 3.5 * 0.747 = 15.53.
  const Problem light{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const BeamDesign passes = design(light, {});
  EXPECT_EQ(passes.classicWeb.state, ClassicWebState::Made);
  EXPECT_EQ(passes.classicWeb.section, "W 16 x 26");
  EXPECT_TRUE(passes.classicWeb.checks.passes);
  EXPECT_NEAR(passes.classicWeb.checks.ratio, 12 / 15.5301, 1e-4);

  // The next group: the web of its first section.
  BeamDesign next = d;
  ASSERT_EQ(designMoreBeams(beamOf(heavy), {&table, &properties}, next), DesignOutcome::Selected);
  EXPECT_EQ(next.classicWeb.state, ClassicWebState::Made);
  EXPECT_EQ(next.classicWeb.section, name(readBeamRecord(table, listedTableRow(next, 1)).section));
  EXPECT_NE(next.classicWeb.section, "W 18 x 35");
  // A schedule may choose another section of the list: its own web.
  const ClassicWebWarning other =
      classicWebOf(beamOf(heavy), {&table, &properties}, {}, rowOf("W 14 x 38"));
  EXPECT_EQ(other.section, "W 14 x 38");
  EXPECT_EQ(other.state, ClassicWebState::Made);
}

}  // namespace
}  // namespace torva
