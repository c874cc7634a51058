// The combinations of a beam against hand values: each combination's
// largest moment, and the one that governs, for the worked beams of the
// combinations and beams on either side of where one takes over from
// another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/CaseEnvelope.h"

namespace torva {
namespace {

struct SourcedUniform {
  LoadSource source;
  double w;  // kip/ft
};

// A simple span of `feet` carrying each uniform load by its source.
SourceBeams simpleSpan(double feet, const std::vector<SourcedUniform>& loads) {
  std::vector<SourcedLoads> rows;
  const double l = feet * 12;
  for (const SourcedUniform& load : loads) {
    SourcedLoads row;
    row.beam.length = l;
    row.beam.supports = {{0, SupportKind::Pinned}, {l, SupportKind::Pinned}};
    row.beam.distributedLoads = {{0, l, load.w / 12, load.w / 12}};
    row.sourcing.source = load.source;
    rows.push_back(row);
  }
  return splitBySource(rows);
}

using enum LoadSource;

// M = w l^2 / 8 of each combination's w, kip-ft; V = w l / 2.
TEST(CaseEnvelope, CombinationsAgainstHandValues) {
  const struct {
    const char* what;
    DesignBasis basis;
    double feet;
    std::vector<SourcedUniform> loads;
    double weight;                // own weight, kip/ft
    std::vector<double> moments;  // of each case in order, kip-ft
    const char* governing;
    double V;  // kips
  } cases[] = {
      // D 0.50, L 0.80, S 0.30 on 30 ft: w = 0.50, 1.30, 0.80 and 1.325;
      // 1.325 * 900 / 8 = 149.0625 governs over 1.30 * 900 / 8 = 146.25.
      {"snow roof with live load",
       DesignBasis::Asd,
       30,
       {{D, 0.50}, {L, 0.80}, {S, 0.30}},
       0,
       {56.25, 146.25, 90.0, 149.0625},
       "D + 0.75L + 0.75S",
       19.875},
      // F.1-1A: D 0.45 and L 0.75 on 35 ft: 1225 / 8 = 153.125 times w.
      {"F.1-1A by ASD",
       DesignBasis::Asd,
       35,
       {{D, 0.45}, {L, 0.75}},
       0,
       {68.90625, 183.75, 155.0390625},
       "D + L",
       21.0},
      {"F.1-1A by LRFD",
       DesignBasis::Lrfd,
       35,
       {{D, 0.45}, {L, 0.75}},
       0,
       {96.46875, 266.4375, 197.53125},
       "1.2D + 1.6L",
       30.45},
      // With the W 18 x 50's 0.050 kip/ft as D: 1.2 * 0.50 + 1.6 * 0.75 = 1.80.
      {"F.1-1A by LRFD with the own weight",
       DesignBasis::Lrfd,
       35,
       {{D, 0.45}, {L, 0.75}},
       0.05,
       {107.1875, 275.625, 206.71875},
       "1.2D + 1.6L",
       31.5},
      // Only D and S: D 0.5, D + S 0.8, D + 0.75S 0.725.
      {"dead and snow",
       DesignBasis::Asd,
       30,
       {{D, 0.50}, {S, 0.30}},
       0,
       {56.25, 90, 81.5625},
       "D + S",
       12.0},
      // D, L and Lr: D + L governs where 0.25 L > 0.75 Lr, L > 3 Lr = 0.9.
      {"D + 0.75L + 0.75Lr well below",
       DesignBasis::Asd,
       30,
       {{D, 0.5}, {L, 0.8}, {Lr, 0.3}},
       0,
       {56.25, 146.25, 90, 149.0625},
       "D + 0.75L + 0.75Lr",
       19.875},
      {"just below",
       DesignBasis::Asd,
       30,
       {{D, 0.5}, {L, 0.88}, {Lr, 0.3}},
       0,
       {56.25, 155.25, 90, 155.8125},
       "D + 0.75L + 0.75Lr",
       20.775},
      {"just above: D + L",
       DesignBasis::Asd,
       30,
       {{D, 0.5}, {L, 0.92}, {Lr, 0.3}},
       0,
       {56.25, 159.75, 90, 159.1875},
       "D + L",
       21.3},
      {"well above",
       DesignBasis::Asd,
       30,
       {{D, 0.5}, {L, 1.0}, {Lr, 0.3}},
       0,
       {56.25, 168.75, 90, 165.9375},
       "D + L",
       22.5},
      // LRFD, D 0.5, L 0.3, S 0.6: 1.4D 0.70; 1.2D + 1.6L + 0.5S 1.38;
      // 1.2D + 1.6S + L 1.86.
      {"snow governs by LRFD",
       DesignBasis::Lrfd,
       30,
       {{D, 0.5}, {L, 0.3}, {S, 0.6}},
       0,
       {78.75, 155.25, 209.25},
       "1.2D + 1.6S + L",
       27.9},
      // Without D loads the own weight alone is D.
      {"live load and the own weight",
       DesignBasis::Asd,
       30,
       {{L, 1.0}},
       0.04,
       {4.5, 117.0, 88.875},
       "D + L",
       15.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LoadCase> loadCases = combinationCases(simpleSpan(c.feet, c.loads), c.basis);
    CaseEnvelope envelope;
    std::string message;
    ASSERT_TRUE(solveCases(loadCases, c.weight / 12, envelope, message)) << message;
    ASSERT_EQ(envelope.extremes.size(), c.moments.size());
    for (std::size_t i = 0; i < c.moments.size(); ++i) {
      SCOPED_TRACE(loadCases[i].name);
      EXPECT_NEAR(envelope.extremes[i].moment.largest().value / 12, c.moments[i], 1e-9);
    }
    EXPECT_EQ(loadCases[envelope.moment].name, c.governing);
    EXPECT_EQ(loadCases[envelope.shear].name, c.governing);
    EXPECT_EQ(loadCases[envelope.deflection].name, c.governing);
    EXPECT_NEAR(envelope.M / 12, c.moments[envelope.moment], 1e-9);
    EXPECT_NEAR(envelope.V, c.V, 1e-9);
  }
}

// On a tie the first case governs; an unsolvable case is named.
TEST(CaseEnvelope, TiesAndFaults) {
  SourceBeams beams = simpleSpan(20, {{D, 0.0}, {L, 0.0}});
  const std::vector<LoadCase> cases = combinationCases(beams, DesignBasis::Asd);
  CaseEnvelope envelope;
  std::string message;
  ASSERT_TRUE(solveCases(cases, 0, envelope, message));
  EXPECT_EQ(envelope.moment, 0u);
  EXPECT_EQ(envelope.M, 0);

  for (BeamDefinition& beam : beams.beams) beam.supports.resize(1);  // a mechanism
  const std::vector<LoadCase> loose = combinationCases(beams, DesignBasis::Asd);
  EXPECT_FALSE(solveCases(loose, 0, envelope, message));
  EXPECT_EQ(message.rfind("D: ", 0), 0u) << message;
}

}  // namespace
}  // namespace torva
