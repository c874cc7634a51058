// The cases of a beam as factored sums of its source beams: the factors on
// the loads and on the own weight, and the exact superposition that makes
// a case's beam the factored sum of the source beams' solutions.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ProblemSamples.h"
#include "analysis/LoadCase.h"
#include "analysis/LoadType.h"

namespace torva {
namespace {

BeamDefinition uniformSpan(double length, double w) {
  BeamDefinition beam;
  beam.length = length;
  beam.supports = {{0, SupportKind::Pinned}, {length, SupportKind::Pinned}};
  beam.distributedLoads = {{0, length, w, w}};
  return beam;
}

double totalLoad(const BeamDefinition& beam) {
  double total = 0;
  for (const DistributedLoad& q : beam.distributedLoads) total += (q.q1 + q.q2) / 2 * (q.x2 - q.x1);
  for (const PointLoad& p : beam.pointLoads) total += p.P;
  return total;
}

// F.1-1A: D 0.45 and L 0.75 kip/ft on 35 ft, by LRFD: wu = 1.2 * 0.45 +
// 1.6 * 0.75 = 1.74 kip/ft, and with a W 18 x 50 (0.050 kip/ft) as D
// 1.74 + 1.2 * 0.05 = 1.80.
TEST(LoadCase, FactorsOnTheLoadsAndTheOwnWeight) {
  const std::vector<SourcedLoads> rows = {{uniformSpan(420, 0.45 / 12), {LoadSource::D}},
                                          {uniformSpan(420, 0.75 / 12), {LoadSource::L}}};
  const SourceBeams split = splitBySource(rows);
  const struct {
    DesignBasis basis;
    std::size_t index;
    const char* name;
    double weightFactor, w, withWeight;  // kip/ft
  } cases[] = {
      {DesignBasis::Asd, 0, "D", 1.0, 0.45, 0.50},
      {DesignBasis::Asd, 1, "D + L", 1.0, 1.20, 1.25},
      {DesignBasis::Asd, 2, "D + 0.75L", 1.0, 1.0125, 1.0625},
      {DesignBasis::Lrfd, 0, "1.4D", 1.4, 0.63, 0.70},
      {DesignBasis::Lrfd, 1, "1.2D + 1.6L", 1.2, 1.74, 1.80},
      {DesignBasis::Lrfd, 2, "1.2D + L", 1.2, 1.29, 1.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LoadCase> loadCases = combinationCases(split, c.basis);
    ASSERT_EQ(loadCases.size(), 3u);
    const LoadCase& loadCase = loadCases[c.index];
    EXPECT_EQ(loadCase.name, c.name);
    EXPECT_EQ(loadCase.weightFactor, c.weightFactor);
    EXPECT_NEAR(totalLoad(loadCase.applied) / 35, c.w, 1e-12);
    EXPECT_NEAR(totalLoad(caseBeam(loadCase, 0.05 / 12)) / 35, c.withWeight, 1e-12);
    EXPECT_EQ(caseBeam(loadCase, 0).distributedLoads.size(),
              loadCase.applied.distributedLoads.size());
    EXPECT_EQ(loadCase.applied.length, 420);
    EXPECT_EQ(loadCase.applied.supports.size(), 2u);
  }
}

// A factor of 1 copies every bit; a source of factor 0 adds nothing.
TEST(LoadCase, FactorOneIsAnExactCopy) {
  const double w = 0.1 / 3;
  const std::vector<SourcedLoads> rows = {{uniformSpan(360, w), {LoadSource::L}},
                                          {uniformSpan(360, 2 * w), {LoadSource::S}}};
  const LoadCase live = factoredCase(splitBySource(rows), "L", {0, 1, 0, 0, 0});
  ASSERT_EQ(live.applied.distributedLoads.size(), 1u);
  EXPECT_EQ(live.applied.distributedLoads[0].q1, w);
  EXPECT_EQ(live.weightFactor, 0);
  EXPECT_EQ(caseBeam(live, 1.0).distributedLoads.size(), 1u);  // no own weight without D
}

// The deflection cases hold their sources at factor 1; the live one no own
// weight, the total one all of it.
TEST(LoadCase, DeflectionCases) {
  const std::vector<SourcedLoads> rows = {{uniformSpan(360, 0.5 / 12), {LoadSource::D}},
                                          {uniformSpan(360, 0.8 / 12), {LoadSource::L}},
                                          {uniformSpan(360, 0.3 / 12), {LoadSource::S}}};
  const SourceBeams split = splitBySource(rows);
  const struct {
    const char* what;
    SourceSet live;
    const char* name;
    double w;  // kip/ft
  } cases[] = {
      {"live load alone", {false, true, false, false, false}, "L", 0.8},
      {"live and snow", {false, true, false, true, false}, "L + S", 1.1},
      {"a roof source the beam lacks", {false, true, true, false, false}, "L", 0.8},
      {"snow alone", {false, false, false, true, false}, "S", 0.3},
      {"D is never live", {true, true, false, false, false}, "L", 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadCase live = liveDeflectionCase(split, c.live);
    EXPECT_EQ(live.name, c.name);
    EXPECT_EQ(live.weightFactor, 0);
    EXPECT_NEAR(totalLoad(caseBeam(live, 0.05 / 12)) / 30, c.w, 1e-12);
  }
  const LoadCase total = totalDeflectionCase(split);
  EXPECT_EQ(total.name, "D + L + S");
  EXPECT_EQ(total.weightFactor, 1);
  EXPECT_NEAR(totalLoad(caseBeam(total, 0.05 / 12)) / 30, 1.65, 1e-12);
  EXPECT_EQ(totalDeflectionCase(splitBySource({})).name, "D");
}

// Beams of several rows of random load types on one support layout, each
// row of a random source: every combination's solution equals the
// factored sum of the source beams' solutions, at every point.
TEST(LoadCase, CombinationIsTheFactoredSumOfItsSources) {
  ProblemSampler sampler(2028);
  std::mt19937 random(28);
  const int simpleSpanTypes[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33};
  const int proppedTypes[] = {12, 13, 14};
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE(trial);
    const bool propped = trial % 3 == 2;
    const float l = sampler.between(120, 480);
    std::vector<SourcedLoads> rows;
    const int count = 2 + trial % 4;
    for (int k = 0; k < count; ++k) {
      const int type = propped ? proppedTypes[random() % 3] : simpleSpanTypes[random() % 11];
      Problem p = sampler.problemOf(*findLoadType(type));
      const float scale = l / p.l;  // the same span for every row, distances kept in proportion
      p.l = l;
      p.a *= scale;
      p.b *= scale;
      p.c *= scale;
      LoadSourcing sourcing;
      if (random() % 4 != 0) {
        sourcing.source = kAllLoadSources[random() % kLoadSourceCount];
      } else {
        sourcing.liveShare = static_cast<double>(random() % 9) / 8;
      }
      rows.push_back({beamModelOf(p), sourcing});
    }
    const SourceBeams split = splitBySource(rows);
    std::array<BeamSolution, kLoadSourceCount> bySource;
    std::string message;
    for (const LoadSource s : kAllLoadSources) {
      ASSERT_TRUE(solveBeam(split.beams[sourceIndex(s)], 1.0, bySource[sourceIndex(s)], message))
          << message;
    }
    const double weight = 0.004;
    BeamSolution ownWeight;
    BeamDefinition weightOnly = split.beams[0];
    weightOnly.pointLoads.clear();
    weightOnly.pointMoments.clear();
    weightOnly.distributedLoads = {{0, weightOnly.length, weight, weight}};
    ASSERT_TRUE(solveBeam(weightOnly, 1.0, ownWeight, message));

    for (const DesignBasis basis : {DesignBasis::Asd, DesignBasis::Lrfd}) {
      for (const LoadCase& loadCase : combinationCases(split, basis)) {
        SCOPED_TRACE(loadCase.name);
        BeamSolution whole;
        ASSERT_TRUE(solveBeam(caseBeam(loadCase, weight), 1.0, whole, message)) << message;
        double size = 1e-9;
        for (int i = 0; i <= 40; ++i) size = std::max(size, std::abs(momentAt(whole, l * i / 40)));
        for (int i = 0; i <= 40; ++i) {
          const double x = l * (i + 0.37) / 41;
          double M = loadCase.weightFactor * momentAt(ownWeight, x);
          double d = loadCase.weightFactor * deflectionAt(ownWeight, x);
          for (const LoadSource s : kAllLoadSources) {
            M += loadCase.factors[sourceIndex(s)] * momentAt(bySource[sourceIndex(s)], x);
            d += loadCase.factors[sourceIndex(s)] * deflectionAt(bySource[sourceIndex(s)], x);
          }
          EXPECT_NEAR(momentAt(whole, x), M, size * 1e-11);
          EXPECT_NEAR(deflectionAt(whole, x), d,
                      std::abs(deflectionAt(whole, x)) * 1e-9 + size * l * l * 1e-13);
        }
      }
    }
  }
}

}  // namespace
}  // namespace torva
