// The beam of any own weight and stiffness as the sum of the two beams
// solved once, against the exact beam solved whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ProblemSamples.h"
#include "analysis/LoadType.h"
#include "analysis/SuperposedBeam.h"

namespace torva {
namespace {

// The quantity of `field` of each segment at its ends and thirds, against
// the whole beam's, within 1e-12 of its largest size at those points.
template <std::size_t N>
void expectSameValues(const BeamSolution& sum, const BeamSolution& whole,
                      double (BeamSegment::*field)[N], const std::string& what) {
  const auto at = [field](const BeamSegment& segment, double t) {
    double value = 0;
    for (std::size_t k = N; k-- > 0;) value = value * t + (segment.*field)[k];
    return value;
  };
  double size = 0;
  for (const BeamSegment& segment : whole.segments) {
    for (int j = 0; j <= 3; ++j)
      size = std::max(size, std::abs(at(segment, (segment.x1 - segment.x0) * j / 3)));
  }
  for (std::size_t i = 0; i < whole.segments.size(); ++i) {
    const double h = whole.segments[i].x1 - whole.segments[i].x0;
    for (int j = 0; j <= 3; ++j) {
      EXPECT_NEAR(at(sum.segments[i], h * j / 3), at(whole.segments[i], h * j / 3), 1e-12 * size)
          << what << ", segment " << i << " at " << j << "/3";
    }
  }
}

// Every load type, a few problems of each, an own weight of nothing, of a
// light and of a heavy section, each at two stiffnesses: the same segments
// and reactions as the whole beam solved, and every quantity within 1e-12
// of its largest size.
TEST(SuperposedBeam, TheSumIsTheWholeBeamSolved) {
  ProblemSampler sampler(29);
  for (int number = 1; number <= 33; ++number) {
    const LoadType& type = *findLoadType(number);
    for (int sample = 0; sample < 4; ++sample) {
      const Problem problem = sampler.problemOf(type);
      const BeamDefinition applied = beamModelOf(problem);
      SuperposedBeam superposed;
      std::string message;
      ASSERT_TRUE(superposeBeam(applied, superposed, message)) << number << ": " << message;
      for (const float weight : {0.0f, 0.0012f, 0.0583f}) {
        for (const double EI : {29000.0 * 98.0, 29000.0 * 14000.0}) {
          BeamDefinition loaded = applied;
          addOwnWeight(loaded, weight);
          BeamSolution whole;
          ASSERT_TRUE(solveBeam(loaded, EI, whole, message)) << message;
          BeamSolution sum;
          beamWithWeight(superposed, weight, EI, sum);
          const std::string what = "load type " + std::to_string(number) + ", weight " +
                                   std::to_string(weight) + ", EI " + std::to_string(EI);
          ASSERT_EQ(sum.segments.size(), whole.segments.size()) << what;
          for (std::size_t i = 0; i < whole.segments.size(); ++i) {
            EXPECT_EQ(sum.segments[i].x0, whole.segments[i].x0) << what;
            EXPECT_EQ(sum.segments[i].x1, whole.segments[i].x1) << what;
          }
          EXPECT_EQ(sum.EI, EI);
          expectSameValues(sum, whole, &BeamSegment::load, what + ", load");
          expectSameValues(sum, whole, &BeamSegment::shear, what + ", shear");
          expectSameValues(sum, whole, &BeamSegment::moment, what + ", moment");
          expectSameValues(sum, whole, &BeamSegment::slope, what + ", slope");
          expectSameValues(sum, whole, &BeamSegment::deflection, what + ", deflection");
          ASSERT_EQ(sum.reactions.size(), whole.reactions.size()) << what;
          double force = 0, moment = 0;
          for (const SupportReaction& r : whole.reactions) {
            force = std::max(force, std::abs(r.force));
            moment = std::max(moment, std::abs(r.moment));
          }
          for (std::size_t i = 0; i < whole.reactions.size(); ++i) {
            EXPECT_EQ(sum.reactions[i].support.x, whole.reactions[i].support.x) << what;
            EXPECT_EQ(sum.reactions[i].support.kind, whole.reactions[i].support.kind) << what;
            EXPECT_NEAR(sum.reactions[i].force, whole.reactions[i].force, 1e-12 * force) << what;
            EXPECT_NEAR(sum.reactions[i].moment, whole.reactions[i].moment, 1e-12 * moment) << what;
          }
        }
      }
    }
  }
}

// A beam that cannot be solved is said as the model says it.
TEST(SuperposedBeam, ABeamThatCannotBeSolved) {
  BeamDefinition beam;
  beam.length = 240;
  beam.supports = {{120, SupportKind::Pinned}};
  beam.distributedLoads = {{0, 240, 0.1, 0.1}};
  SuperposedBeam superposed;
  std::string message;
  EXPECT_FALSE(superposeBeam(beam, superposed, message));
  EXPECT_EQ(message,
            "the supports leave the beam free to move (a mechanism); add a support or make one "
            "fixed");
}

}  // namespace
}  // namespace torva
