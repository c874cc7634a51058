// The design of a beam whose loads have sources, on the shipped tables: the
// worked beams of the load combinations through the whole design, the
// combination each check names, a beam without sources unchanged, and the
// lightest section passing every combination against a scan of the table
// worked through the checks directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ShippedTable.h"
#include "analysis/LoadCombination.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "checks/ClassicAllowable.h"
#include "checks/DeflectionLimit.h"
#include "checks/MomentGradient.h"
#include "checks/WebBearing.h"
#include "selection/BeamDesign.h"
#include "selection/OwnWeight.h"

namespace torva {
namespace {

using enum LoadSource;

class DesignBySource : public testing::Test {
 protected:
  static std::string name(const std::array<char, 13>& section) {
    return std::string(trimmedDesignation(section));
  }
  static BeamDesign design(const std::vector<Problem>& rows,
                           const std::vector<std::optional<LoadSource>>& sources,
                           const DesignCriteria& criteria) {
    return designBeam({rows, sources}, {&table, &properties}, criteria);
  }

  static inline const BeamTable& table = shippedTable();
  static inline const SectionTable& properties = shippedProperties();
};

// A uniform load of w kip/ft over a simple span of `feet`, Fy 50.
Problem uniform(double feet, double w, float Fy = 50) {
  return Problem{
      .loadType = 1, .Fy = Fy, .l = static_cast<float>(feet * 12), .w = static_cast<float>(w / 12)};
}

// The beam of the rows, each of its source, under `factors`, with the own
// weight `ownWeight` per inch times the factor of D: built here from each
// row's load type beam, not from the design's cases.
BeamDefinition factoredBeam(const std::vector<Problem>& rows,
                            const std::vector<std::optional<LoadSource>>& sources,
                            const SourceFactors& factors, double ownWeight) {
  BeamDefinition beam = beamModelOf(rows[0]);
  beam.distributedLoads.clear();
  beam.pointLoads.clear();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double f = factors[sourceIndex(*sources[k])];
    const BeamDefinition row = beamModelOf(rows[k]);
    for (DistributedLoad q : row.distributedLoads) {
      q.q1 *= f;
      q.q2 *= f;
      beam.distributedLoads.push_back(q);
    }
    for (PointLoad p : row.pointLoads) {
      p.P *= f;
      beam.pointLoads.push_back(p);
    }
  }
  const double g = factors[sourceIndex(D)] * ownWeight;
  if (g != 0) beam.distributedLoads.push_back({0, beam.length, g, g});
  return beam;
}

std::string caseNames(const SectionEvaluation& e) {
  std::string text;
  for (const CaseDemand& c : e.cases) text += (text.empty() ? "" : " | ") + c.name;
  return text;
}

// F.1-1A, D 0.45 and L 0.75 kip/ft on 35 ft, Fy 50, own weight left out.
// ASD: Ma = 1.2 / 12 * 420^2 / 8 = 2205 kip-in under D + L, W 18 x 40 at
// 3920 / 1.67 = 2347.305: 0.939375. LRFD: Mu = 1.74 / 12 * 420^2 / 8 =
// 3197.25 under 1.2D + 1.6L, W 18 x 40 at 0.9 * 3920 = 3528: 0.906250 (W 18
// x 35 at 0.9 * 3325 = 2992.5 fails, 1.068421); Vu = 30.45 against
// 1.00 * 0.6 * 50 * 17.9 * 0.315 = 169.155. The required modulus of the
// method: by ASD Sx req = Ma / (0.66 Fy) = 2205 / 33 = 66.818 in^3; by LRFD
// Zx req = Mu / (phi_b Fy) = 3197.25 / 45 = 71.050 in^3 (Zx 78.4 of W 18 x
// 40 carries it; Mu / (0.66 Fy) = 96.89 would mix the methods).
TEST_F(DesignBySource, TheTextbookBeamByAsdAndLrfd) {
  const std::vector<Problem> rows = {uniform(35, 0.45), uniform(35, 0.75)};
  const struct {
    DesignBasis basis;
    const char* cases;
    const char* governing;
    double Mu, capacity, shearCapacity, required;
    bool factored;
  } cases[] = {
      {DesignBasis::Asd, "D | D + L | D + 0.75L", "D + L", 2205, 3920 / 1.67, 169.155 / 1.5,
       66.818, false},
      {DesignBasis::Lrfd, "1.4D | 1.2D + 1.6L | 1.2D + L", "1.2D + 1.6L", 3197.25, 3528, 169.155,
       71.050, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(designBasisName(c.basis));
    const BeamDesign d = design(rows, {D, L}, {.method = DesignMethod::Aisc360, .basis = c.basis});
    ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
    const CriteriaRow& first = d.criteriaRows.passing.front();
    EXPECT_EQ(name(first.section), "W 18 x 40");
    const SectionEvaluation& e = first.evaluation;
    EXPECT_EQ(caseNames(e), c.cases);
    const CheckResult& bending = checkOf(e, CheckKind::Bending);
    EXPECT_EQ(bending.combination, c.governing);
    EXPECT_NEAR(bending.demand, c.Mu, 1e-3);
    EXPECT_NEAR(bending.capacity, c.capacity, 1e-3);
    EXPECT_EQ(checkOf(e, CheckKind::Shear).combination, c.governing);
    EXPECT_NEAR(checkOf(e, CheckKind::Shear).capacity, c.shearCapacity, 1e-3);
    ASSERT_TRUE(e.aisc);
    EXPECT_EQ(e.aisc->check.basis, c.basis);
    EXPECT_NEAR(first.classic.Sxreq, c.required, 1e-3);
    EXPECT_EQ(first.classic.factored, c.factored);
  }
  const BeamDesign lrfd =
      design(rows, {D, L}, {.method = DesignMethod::Aisc360, .basis = DesignBasis::Lrfd});
  EXPECT_NEAR(checkOf(lrfd.criteriaRows.passing.front().evaluation, CheckKind::Bending).utilisation,
              0.906250, 1e-5);
}

// With L/360 on the L loads alone the textbook beam keeps the choice of
// today's --live-share 0.625 run of its 1.2 kip/ft: W 21 x 44 of the W
// shapes, at the same live deflection.
TEST_F(DesignBySource, LiveLimitOnTheLiveLoadAsTheLiveShareDid) {
  const DesignCriteria bySource{.liveLimit = 360, .shapes = {Shape::W}};
  DesignCriteria byShare = bySource;
  byShare.liveShare = 0.625;
  for (const DesignMethod method : {DesignMethod::Classic, DesignMethod::Aisc360}) {
    DesignCriteria a = bySource, b = byShare;
    a.method = b.method = method;
    const BeamDesign sourced = design({uniform(35, 0.45), uniform(35, 0.75)}, {D, L}, a);
    const BeamDesign shared = design({uniform(35, 1.2)}, {}, b);
    ASSERT_EQ(sourced.outcome, DesignOutcome::Selected) << sourced.fault;
    ASSERT_EQ(shared.outcome, DesignOutcome::Selected) << shared.fault;
    const CriteriaRow& x = sourced.criteriaRows.passing.front();
    const CriteriaRow& y = shared.criteriaRows.passing.front();
    EXPECT_EQ(name(x.section), "W 21 x 44");
    EXPECT_EQ(name(y.section), "W 21 x 44");
    const CheckResult& live = checkOf(x.evaluation, CheckKind::LiveDeflection);
    EXPECT_EQ(live.combination, "L");
    EXPECT_NEAR(live.demand, checkOf(y.evaluation, CheckKind::LiveDeflection).demand, 1e-6);
    EXPECT_EQ(checkOf(y.evaluation, CheckKind::LiveDeflection).combination, "");
  }
}

// D 0.50, L 0.80, S 0.30 kip/ft on 30 ft, Fy 36: D + 0.75L + 0.75S =
// 1.325 kip/ft governs, Ma = 149.0625 kip-ft = 1788.75 kip-in, V = 19.875;
// the classic search on it lists what the classic search of one row of
// 1.325 kip/ft lists. Only D and S: D + S = 0.80 governs.
TEST_F(DesignBySource, TheClassicSearchOnTheEnvelope) {
  const std::vector<Problem> rows = {uniform(30, 0.5, 36), uniform(30, 0.8, 36),
                                     uniform(30, 0.3, 36)};
  const BeamDesign sourced = design(rows, {D, L, S}, {});
  ASSERT_EQ(sourced.outcome, DesignOutcome::Selected);
  EXPECT_NEAR(sourced.loads.Mmax, 1788.75f, 1e-3f);
  EXPECT_NEAR(sourced.loads.Vmax, 19.875f, 1e-4f);
  const BeamDesign one = design({uniform(30, 1.325, 36)}, {}, {});
  ASSERT_EQ(one.outcome, DesignOutcome::Selected);
  ASSERT_EQ(sourced.candidates.shownCount, one.candidates.shownCount);
  for (int j = 1; j <= one.candidates.shownCount; ++j) {
    EXPECT_EQ(sourced.candidates.rows[j].section, one.candidates.rows[j].section) << j;
    // Each listed row keeps the combination of its M and of its V.
    const ClassicCombinations c = classicCombinations(sourced, sourced.candidates.rows[j]);
    EXPECT_EQ(c.moment, "D + 0.75L + 0.75S") << j;
    EXPECT_EQ(c.shear, "D + 0.75L + 0.75S") << j;
  }
  EXPECT_EQ(sourced.combinations,
            (std::vector<std::string>{"D", "D + L", "D + S", "D + 0.75L + 0.75S"}));
  EXPECT_TRUE(one.combinations.empty());
  EXPECT_EQ(classicCombinations(one, one.candidates.rows[1]).moment, "");

  const BeamDesign criteria = design(rows, {D, L, S}, {.liveLimit = 360});
  ASSERT_EQ(criteria.outcome, DesignOutcome::Selected);
  const SectionEvaluation& e = criteria.criteriaRows.passing.front().evaluation;
  EXPECT_EQ(checkOf(e, CheckKind::Bending).combination, "D + 0.75L + 0.75S");
  EXPECT_NEAR(e.bending.M, 1788.75, 1e-3);  // the loads are typed in single precision
  ASSERT_EQ(e.cases.size(), 4u);
  const double M[] = {675, 1755, 1080, 1788.75};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(e.cases[i].M, M[i], 1e-3) << i;

  const BeamDesign snow =
      design({uniform(30, 0.5, 36), uniform(30, 0.3, 36)}, {D, S}, {.liveLimit = 360});
  ASSERT_EQ(snow.outcome, DesignOutcome::Selected);
  EXPECT_EQ(checkOf(snow.criteriaRows.passing.front().evaluation, CheckKind::Bending).combination,
            "D + S");
}

// Without any source a beam is designed by ASD exactly as before: the same
// sections, and no combination named.
TEST_F(DesignBySource, NoSourceIsTheEnteredLoadsAsTheyStand) {
  const std::vector<Problem> rows = {uniform(35, 0.45), uniform(35, 0.75)};
  for (const DesignCriteria& criteria :
       {DesignCriteria{}, DesignCriteria{.liveLimit = 360, .liveShare = 0.625},
        DesignCriteria{.method = DesignMethod::Aisc360}}) {
    const BeamDesign none = design(rows, {}, criteria);
    const BeamDesign empty = design(rows, {std::nullopt, std::nullopt}, criteria);
    ASSERT_EQ(none.outcome, DesignOutcome::Selected);
    ASSERT_EQ(empty.outcome, DesignOutcome::Selected);
    ASSERT_EQ(none.candidates.shownCount, empty.candidates.shownCount);
    for (int j = 1; j <= none.candidates.shownCount; ++j) {
      EXPECT_EQ(std::memcmp(&none.candidates.rows[j], &empty.candidates.rows[j],
                            sizeof none.candidates.rows[j]),
                0);
    }
    for (const CriteriaRow& row : none.criteriaRows.passing) {
      EXPECT_TRUE(row.evaluation.cases.empty());
      EXPECT_EQ(checkOf(row.evaluation, CheckKind::Bending).combination, "");
    }
  }
}

// Random beams of two to four rows, each of a random source, under AISC 360
// by ASD or LRFD with random bracing and deflection limits (the live one on
// L, and at random on a roof source too), or under the classic method with
// the flange braced throughout (fb = M / Sx against the section's Fb at
// Lb = 0, fv = V / (d tw) against 0.4 Fy): the first passing section is
// the lightest of the table (the larger Sx on a tie) that passes every
// combination, each combination's beam built here from the rows and their
// factors and checked directly, the web under its point loads and
// reactions among the checks of AISC 360.
TEST_F(DesignBySource, TheLightestPassingEveryCombinationAgainstAScan) {
  std::mt19937 random(2822);
  const auto between = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  int compared = 0, nonePassed = 0, roofLimits = 0;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const float l = static_cast<float>(between(120, 480));
    const float Fy = chance(0.5) ? 50.0f : 36.0f;
    const std::int16_t weight = chance(0.5) ? 1 : 0;
    std::vector<Problem> rows;
    std::vector<std::optional<LoadSource>> sources;
    SourceSet present{};
    const int count = 2 + trial % 3;
    for (int k = 0; k < count; ++k) {
      Problem p{.includeWeight = weight, .Fy = Fy, .l = l};
      const int kind = static_cast<int>(random() % 3);
      if (kind == 0) {
        p.loadType = 1;
        p.w = static_cast<float>(between(0.005, 0.12));
      } else if (kind == 1) {
        p.loadType = 7;
        p.P = static_cast<float>(between(1, 25));
      } else {
        p.loadType = 8;
        p.P = static_cast<float>(between(1, 25));
        p.a = static_cast<float>(between(0.1, 0.9)) * l;
        p.b = l - p.a;
      }
      rows.push_back(p);
      const LoadSource source = kAllLoadSources[random() % kLoadSourceCount];
      sources.push_back(source);
      present[sourceIndex(source)] = true;
    }
    const bool classic = trial % 4 == 3;
    DesignCriteria criteria{.method = classic ? DesignMethod::Classic : DesignMethod::Aisc360,
                            .basis = !classic && chance(0.5) ? DesignBasis::Lrfd : DesignBasis::Asd,
                            .rejected = 5};
    if (chance(0.5)) criteria.liveLimit = 360;
    if (chance(0.3)) criteria.totalLimit = 240;
    if (!classic && chance(0.5)) criteria.unbraced = between(3, 15);
    if (chance(0.5)) criteria.shapes = {Shape::W};
    // The live limit on a roof source of the beam too, half the time.
    SourceFactors live = {0, 1, 0, 0, 0};
    for (const LoadSource roof : {Lr, S, R}) {
      if (!criteria.liveLimit || !present[sourceIndex(roof)] || !chance(0.5)) continue;
      criteria.liveSources[sourceIndex(roof)] = true;
      live[sourceIndex(roof)] = 1;
      ++roofLimits;
      break;
    }

    const BeamDesign d = design(rows, sources, criteria);
    ASSERT_NE(d.outcome, DesignOutcome::NotFinite) << d.fault;

    const std::vector<LoadCombination> combinations = loadCombinations(criteria.basis, present);
    const auto beamOf = [&](const SourceFactors& factors, double ownWeight) {
      return factoredBeam(rows, sources, factors, ownWeight);
    };
    const auto passes = [&](const BeamRecord& record, const SectionProperties& section) {
      const double g = includedOwnWeight(rows[0], record);
      const double EI = kChecksE * record.Ix;
      std::string message;
      // AISC 360 bending on each unbraced length of the moment envelope:
      // its largest moment in size over the combinations, Cb from the
      // largest sizes over them at its quarter points.
      if (!classic) {
        std::vector<BeamSolution> solutions;
        for (const LoadCombination& c : combinations) {
          EXPECT_TRUE(solveBeam(beamOf(c.factors, g), EI, solutions.emplace_back(), message));
        }
        std::vector<UnbracedSegment> lengths;
        if (criteria.unbraced) {
          EXPECT_TRUE(
              unbracedSegments(solutions[0], *criteria.unbraced * 12, false, lengths, message));
        } else {
          UnbracedSegment whole;
          whole.x1 = l;
          lengths.push_back(whole);
        }
        for (const UnbracedSegment& length : lengths) {
          double Ma = 0, MA = 0, MB = 0, MC = 0;
          for (const BeamSolution& solution : solutions) {
            Ma = std::max(
                Ma, std::abs(beamExtremes(solution, length.x0, length.x1).moment.largest().value));
            MA = std::max(MA, std::abs(momentAt(solution, length.x0 + length.Lb / 4)));
            MB = std::max(MB, std::abs(momentAt(solution, length.x0 + length.Lb / 2)));
            MC = std::max(MC, std::abs(momentAt(solution, length.x0 + 3 * length.Lb / 4)));
          }
          AiscFlexure flexure;
          EXPECT_TRUE(aiscFlexure(section, Fy, length.Lb, aiscCb(Ma, MA, MB, MC), flexure));
          if (flexure.limit == FlexureLimit::OutsideCheck ||
              Ma > availableFlexure(flexure, criteria.basis)) {
            return false;
          }
        }
      }
      for (const LoadCombination& c : combinations) {
        BeamSolution solution;
        EXPECT_TRUE(solveBeam(beamOf(c.factors, g), EI, solution, message)) << message;
        const BeamExtremes e = beamExtremes(solution);
        if (classic) {
          ClassicAllowableStress allowable;
          EXPECT_TRUE(classicAllowableStress(record, Fy, 0, 1, allowable));
          const double fb = std::abs(e.moment.largest().value) / record.Sx;
          const double fv = std::abs(e.shear.largest().value) / (record.d * record.tw);
          if (!(fb <= allowable.Fb && fv <= kShearShare * Fy)) return false;
          continue;
        }
        AiscShear shear;
        EXPECT_TRUE(aiscShear(section, Fy, shear));
        if (std::abs(e.shear.largest().value) > availableShear(shear, criteria.basis)) return false;
        // The web at every reaction and point load: k at the supports,
        // no bearing under the loads; phi by LRFD, Omega by ASD.
        BeamWebChecks web;
        EXPECT_TRUE(checkBeamWeb(
            section, Fy, beamOf(c.factors, g), solution, {},
            criteria.basis == DesignBasis::Lrfd ? WebRules::Aisc360Lrfd : WebRules::Aisc360Asd, web,
            message))
            << message;
        if (!web.passes) return false;
      }
      const struct {
        std::optional<double> N;
        SourceFactors factors;
        double ownWeight;
      } limits[] = {{criteria.liveLimit, live, 0}, {criteria.totalLimit, {1, 1, 1, 1, 1}, g}};
      for (const auto& limit : limits) {
        if (!limit.N) continue;
        BeamSolution solution;
        EXPECT_TRUE(solveBeam(beamOf(limit.factors, limit.ownWeight), EI, solution, message));
        DeflectionCheck deflection;
        EXPECT_TRUE(checkDeflectionLimits(solution, *limit.N, 1, deflection, message)) << message;
        if (!deflection.passes) return false;
      }
      return true;
    };

    std::int16_t best = 0;
    double bestWeight = 0;
    std::vector<std::int16_t> passing;
    for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
      const BeamRecord& record = readBeamRecord(table, r);
      if (!sectionAllowed(criteria, rows[0], record)) continue;
      const SectionProperties* section =
          findSectionProperties(properties, sectionText(record.section));
      ASSERT_TRUE(classic || section != nullptr);
      if (!passes(record, section == nullptr ? SectionProperties{} : *section)) continue;
      passing.push_back(r);
      double pounds = 0;
      sectionPoundsPerFoot(sectionText(record.section), pounds);
      if (best == 0 || pounds < bestWeight ||
          (pounds == bestWeight && record.Sx > readBeamRecord(table, best).Sx)) {
        best = r;
        bestWeight = pounds;
      }
    }
    if (best == 0) {
      EXPECT_EQ(d.outcome, DesignOutcome::NonePasses);
      ++nonePassed;
      continue;
    }
    ASSERT_EQ(d.outcome, DesignOutcome::Selected);
    EXPECT_EQ(name(d.criteriaRows.passing.front().section),
              name(readBeamRecord(table, best).section));
    // And every other section passes or fails as the scan finds.
    std::vector<std::int16_t> found;
    for (const CriteriaRow& row : d.criteriaRows.passing) found.push_back(row.tableRow);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, passing);
    ++compared;
  }
  EXPECT_GT(compared, 30);
  EXPECT_GT(roofLimits, 3);
}

// The web of a beam by source shows each force in its own worst
// combination. 100 kips of L at mid-span of 6 ft and 2.5 kip/in of S, Fy
// 50, no own weight: the reactions are 50 under D + L, 90 under D + S and
// 0.75 x 50 + 0.75 x 90 = 105 under D + 0.75L + 0.75S; the load is 100
// under D + L, 75 under D + 0.75L + 0.75S.
//
// --check aisc360 --shapes W --bearing 30 --load-bearing 2 chooses W 21 x 57
// (tw 0.405, tf 0.650, kdes 1.15, d 21.1). Each reaction of 105 on 30 in:
// J10-3 50 x 0.405 x (2.875 + 30) / 1.50 = 443.81 (0.237), J10-5b with
// 0.40 tw^2 sqrt(29000 x 50 x 0.65 / 0.405) = 100.0883 and s = 0.491827,
// 100.0883 x (1 + (4 x 30 / 21.1 - 0.2) x 0.491827) / 2 = 185.10 (0.567);
// it needs ((210 / 100.0883 - 1) / 0.491827 + 0.2) / 4 x 21.1 = 12.833 in.
// The load of 100 on 2 in: J10-2 50 x 0.405 x (5.75 + 2) / 1.50 = 104.625
// (0.956, governing), needs 100 x 1.5 / 20.25 - 5.75 = 1.657 in; J10-4
// 200.1766 x (1 + 3 x 2 / 21.1 x 0.491827) / 2 = 114.085.
//
// The classic design chooses W 21 x 44 (tw 0.35, tf 0.45, kdes 0.95, d
// 20.7), its web by the 1989 rules on k at the supports and none under the
// load. The load of 100 under D + L: K1-2 0.66 x 50 x 0.35 x 4.75 =
// 54.8625 (1.823), K1-4 67.5 x 0.1225 x sqrt(50 x 0.45 / 0.35) = 66.2975,
// needing (100 / 66.2975 - 1) / (3 x 0.685936 / 20.7) = 5.114 in, longer
// than K1-2's 100 / 11.55 - 4.75 = 3.908. Each reaction of 105: K1-3
// 11.55 x (2.375 + 0.95) = 38.40375 (2.734), K1-5 34 x
// 0.1225 x 8.017837 = 33.3943 x (1 + 3 x 0.95 / 20.7 x 0.685937) = 36.548
// (2.873), needing (105 / 33.3943 - 1) / 0.0994113 = 21.57 in.
TEST_F(DesignBySource, EachForceOfTheWebInItsOwnCombination) {
  const std::vector<Problem> rows = {Problem{.loadType = 7, .Fy = 50, .l = 72, .P = 100},
                                     Problem{.loadType = 1, .Fy = 50, .l = 72, .w = 2.5f}};
  const struct {
    const char* what;
    DesignCriteria criteria;
    const char* section;
    // R1, R2, the load: size, combination, needed bearing.
    double R[3];
    const char* combination[3];
    double neededLb[3];
    double yieldingRatio[3], cripplingRatio[3];
  } cases[] = {
      {"aisc360 on 30 in and 2 in",
       {.method = DesignMethod::Aisc360, .shapes = {Shape::W}, .bearing = 30, .loadBearing = 2},
       "W 21 x 57",
       {105, 105, 100},
       {"D + 0.75L + 0.75S", "D + 0.75L + 0.75S", "D + L"},
       {12.833, 12.833, 1.657},
       {105 / 443.8125, 105 / 443.8125, 100 / 104.625},
       {105 / 185.101, 105 / 185.101, 100 / 114.085}},
      {"classic",
       {},
       "W 21 x 44",
       {105, 105, 100},
       {"D + 0.75L + 0.75S", "D + 0.75L + 0.75S", "D + L"},
       {21.57, 21.57, 5.114},
       {105 / 38.40375, 105 / 38.40375, 100 / 54.8625},
       {105 / 36.548, 105 / 36.548, 100 / 66.2975}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BeamDesign d = design(rows, {L, S}, c.criteria);
    ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
    const BeamWebChecks* web = nullptr;
    if (d.underCriteria) {
      const CriteriaRow& first = d.criteriaRows.passing.front();
      EXPECT_EQ(name(first.section), c.section);
      ASSERT_TRUE(first.evaluation.web);
      web = &first.evaluation.web->checks;
      const CheckResult& check = checkOf(first.evaluation, CheckKind::Web);
      EXPECT_EQ(check.combination, "D + L");
      EXPECT_NEAR(check.demand, 100, 1e-9);
    } else {
      EXPECT_EQ(d.classicWeb.section, c.section);
      ASSERT_EQ(d.classicWeb.state, ClassicWebState::Made);
      web = &d.classicWeb.checks;
      EXPECT_FALSE(web->passes);
    }
    ASSERT_EQ(web->forces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const BeamWebForce& force = web->forces[i];
      EXPECT_NEAR(force.force.R, c.R[i], 1e-9);
      EXPECT_EQ(force.combination, c.combination[i]);
      EXPECT_NEAR(force.check.neededLb, c.neededLb[i], 5e-3);
      EXPECT_NEAR(force.check.yielding.ratio, c.yieldingRatio[i], 1e-4);
      EXPECT_NEAR(force.check.crippling.ratio, c.cripplingRatio[i], 1e-4);
    }
  }
}

// Random beams of a point load of L and a uniform load of S (a short span,
// so that the forces are large for the sections chosen), under AISC 360 by
// ASD or LRFD on random bearings or the classic method with its warning:
// every force of the chosen section's web as the design shows it is, for
// each limit state, the worst of that force over every combination,
// worked here on each combination's beam built from the rows; its size
// and needed bearing are those of the combination named; and the web fails
// where any force fails in any combination.
TEST_F(DesignBySource, EachForceOfTheWebAgainstEveryCombination) {
  std::mt19937 random(2228);
  const auto between = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  int compared = 0, ownCase = 0, failing = 0;
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE(trial);
    const float l = static_cast<float>(between(48, 180));
    const float Fy = chance(0.5) ? 50.0f : 36.0f;
    const std::int16_t weight = chance(0.5) ? 1 : 0;
    Problem point{.includeWeight = weight, .Fy = Fy, .l = l};
    point.P = static_cast<float>(between(10, 120));
    if (chance(0.5)) {
      point.loadType = 7;
    } else {
      point.loadType = 8;
      point.a = static_cast<float>(between(0.1, 0.9)) * l;
      point.b = l - point.a;
    }
    const Problem uniform{.includeWeight = weight,
                          .loadType = 1,
                          .Fy = Fy,
                          .l = l,
                          .w = static_cast<float>(between(0.1, 2.5))};
    const std::vector<Problem> rows = {point, uniform};
    const std::vector<std::optional<LoadSource>> sources = {L, S};
    const bool classic = trial % 3 == 2;
    DesignCriteria criteria;
    if (!classic) {
      criteria.method = DesignMethod::Aisc360;
      criteria.basis = chance(0.5) ? DesignBasis::Lrfd : DesignBasis::Asd;
      criteria.shapes = {Shape::W};
      criteria.bearing = between(1, 30);
      criteria.loadBearing = between(0, 8);
    }
    const BeamDesign d = design(rows, sources, criteria);
    ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
    const BeamWebChecks* shown = nullptr;
    std::int16_t tableRow = 0;
    if (classic) {
      ASSERT_EQ(d.classicWeb.state, ClassicWebState::Made);
      shown = &d.classicWeb.checks;
      tableRow = listedTableRow(d, 1);
    } else {
      const CriteriaRow& first = d.criteriaRows.passing.front();
      ASSERT_TRUE(first.evaluation.web);
      shown = &first.evaluation.web->checks;
      tableRow = first.tableRow;
    }
    const BeamRecord& record = readBeamRecord(table, tableRow);
    const SectionProperties& section =
        *findSectionProperties(properties, sectionText(record.section));
    const WebRules rules = classic                               ? WebRules::Classic1989
                           : criteria.basis == DesignBasis::Lrfd ? WebRules::Aisc360Lrfd
                                                                 : WebRules::Aisc360Asd;
    WebBearings bearings;
    bearings.support = criteria.bearing;
    bearings.load = criteria.loadBearing.value_or(0);

    // Each force over every combination: its largest size and the first
    // combination of it, and each limit's largest ratio and need.
    struct Worst {
      int support = 0;
      double x = 0, R = -1, yielding = 0, crippling = 0, neededLb = 0;
      std::string combination;
      bool fails = false;
    };
    std::vector<Worst> worst;
    const SourceSet present = {false, true, false, true, false};
    const double g = includedOwnWeight(rows[0], record);
    for (const LoadCombination& c : loadCombinations(criteria.basis, present)) {
      const BeamDefinition beam = factoredBeam(rows, sources, c.factors, g);
      BeamSolution solution;
      std::string message;
      ASSERT_TRUE(solveBeam(beam, kChecksE * record.Ix, solution, message)) << message;
      BeamWebChecks web;
      ASSERT_TRUE(checkBeamWeb(section, Fy, beam, solution, bearings, rules, web, message))
          << message;
      for (const BeamWebForce& force : web.forces) {
        auto at = std::find_if(worst.begin(), worst.end(), [&](const Worst& w) {
          return w.support == force.support && (force.support > 0 || w.x == force.x);
        });
        if (at == worst.end()) {
          Worst added;
          added.support = force.support;
          added.x = force.x;
          at = worst.insert(worst.end(), added);
        }
        if (force.force.R > at->R) {
          at->R = force.force.R;
          at->combination = c.name;
        }
        at->yielding = std::max(at->yielding, force.check.yielding.ratio);
        at->crippling = std::max(at->crippling, force.check.crippling.ratio);
        at->neededLb = std::max(at->neededLb, force.check.neededLb);
        at->fails = at->fails || !force.check.passes;
      }
    }
    ASSERT_EQ(shown->forces.size(), worst.size());
    bool anyFails = false;
    for (const BeamWebForce& force : shown->forces) {
      const auto at = std::find_if(worst.begin(), worst.end(), [&](const Worst& w) {
        return w.support == force.support && (force.support > 0 || w.x == force.x);
      });
      ASSERT_NE(at, worst.end()) << force.support << " " << force.x;
      EXPECT_NEAR(force.force.R, at->R, 1e-9 * at->R);
      EXPECT_EQ(force.combination, at->combination);
      EXPECT_NEAR(force.check.yielding.ratio, at->yielding, 1e-9 * at->yielding);
      EXPECT_NEAR(force.check.crippling.ratio, at->crippling, 1e-9 * at->crippling);
      EXPECT_NEAR(force.check.neededLb, at->neededLb, 1e-9 * (1 + at->neededLb));
      EXPECT_EQ(!force.check.passes, at->fails);
      anyFails = anyFails || at->fails;
      if (force.combination != shown->forces[shown->governing].combination) ++ownCase;
    }
    EXPECT_EQ(shown->passes, !anyFails);
    if (anyFails) ++failing;
    ++compared;
  }
  EXPECT_EQ(compared, 60);
  EXPECT_GT(ownCase, 40);  // forces worst in another combination than the one that governs
  EXPECT_GT(failing, 10);  // classic warnings, and sections the search passed over
}

}  // namespace
}  // namespace torva
