#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ProblemSamples.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "selection/ScaledProblem.h"
#include "selection/SectionCapacity.h"
#include "selection/SectionChecks.h"

namespace torva {
namespace {

BeamRecord section(const char* name, float d, float tw, float Sx) {
  BeamRecord record;
  record.section = sectionField(name);
  record.d = d;
  record.bf = 6;
  record.tf = 0.5f;
  record.tw = tw;
  record.Ix = 500;
  record.Sx = Sx;
  return record;
}

// Three rolled sections as the shipped table gives them.
const BeamRecord kW16x26 = section("W 16 x 26", 15.7f, 0.25f, 38.4f);
const BeamRecord kW18x40 = section("W 18 x 40", 17.9f, 0.315f, 68.4f);
const BeamRecord kW21x44 = section("W 21 x 44", 20.7f, 0.35f, 81.6f);

Problem problemOf(std::int16_t type, float Fy, bool weight, float l) {
  Problem p;
  p.loadType = type;
  p.Fy = Fy;
  p.includeWeight = weight ? 1 : 0;
  p.l = l;
  return p;
}

Problem uniform(float Fy, bool weight, float l, float w) {
  Problem p = problemOf(1, Fy, weight, l);
  p.w = w;
  return p;
}

Problem pointAtCentre(float Fy, bool weight, float l, float P) {
  Problem p = problemOf(7, Fy, weight, l);
  p.P = P;
  return p;
}

Problem pointAnywhere(float l, float P, float a, float b) {
  Problem p = problemOf(8, 36, false, l);
  p.P = P;
  p.a = a;
  p.b = b;
  return p;
}

Problem endLoadOnCantilever(float l, float P) {
  Problem p = problemOf(22, 36, false, l);
  p.P = P;
  return p;
}

constexpr auto Limited = CapacityReach::Limited;
constexpr auto Unlimited = CapacityReach::Unlimited;
constexpr auto None = CapacityReach::None;
constexpr auto Bending = CapacityCheck::Bending;
constexpr auto Shear = CapacityCheck::Shear;

struct CapacityCase {
  const char* what;
  Problem problem;
  BeamRecord section;
  CapacityReach multipleReach;
  double multiple;
  CapacityCheck multipleGoverns;
  CapacityReach spanReach;
  double span;  // in
  CapacityCheck spanGoverns;
};

// By hand, with Mc = Sx 0.66 Fy (912.384 kip-in for W 16 x 26 at 36 ksi,
// 2257.2 for W 18 x 40 at 50 ksi) and Vc = 0.4 Fy d tw (56.52 and 112.77
// kips); g = 26/12000 and 40/12000 kip/in.
const CapacityCase kCapacityCases[] = {
    // w l^2/8 = 720, w l/2 = 12; the span from w l^2/8 = Mc.
    {"the worked example", uniform(36, false, 240, 0.1f), kW16x26, Limited, 912.384 / 720, Bending,
     Limited, std::sqrt(8 * 912.384 / 0.1), Bending},
    // (Mc - g l^2/8) / (w l^2/8) = (2257.2 - 73.5) / 2205; span from
    // (w + g) l^2/8 = Mc.
    {"uniform load and own weight", uniform(50, true, 420, 0.1f), kW18x40, Limited,
     (2257.2 - 73.5) / 2205, Bending, Limited, std::sqrt(8 * 2257.2 / (0.1 + 40.0 / 12000)),
     Bending},
    // P l/4 = 600 < Mc, P/2 = 50 < Vc: the web governs the multiple
    // (56.52 / 50); the span from P l/4 = Mc, the shear P/2 not growing.
    {"short heavy point load", pointAtCentre(36, false, 24, 100), kW16x26, Limited, 56.52 / 50,
     Shear, Limited, 4 * 912.384 / 100, Bending},
    // P/2 = 60 > Vc at every span.
    {"a web too thin at any span", pointAtCentre(36, false, 24, 120), kW16x26, Limited, 56.52 / 60,
     Shear, None, 0, Shear},
    // The span from the quadratic g/8 l^2 + P/4 l - Mc = 0.
    {"point load and own weight", pointAtCentre(36, true, 240, 10), kW16x26, Limited,
     (912.384 - (26.0 / 12000) * 240 * 240 / 8) / 600, Bending, Limited,
     (-2.5 + std::sqrt(2.5 * 2.5 + 4 * (26.0 / 12000 / 8) * 912.384)) / (2 * (26.0 / 12000 / 8)),
     Bending},
    // P a b / l = 450; at a = l/4, b = 3l/4 the moment is 1.875 l.
    {"a load a quarter in", pointAnywhere(240, 10, 60, 180), kW16x26, Limited, 912.384 / 450,
     Bending, Limited, 912.384 / 1.875, Bending},
    // M = P l, V = P.
    {"cantilever", endLoadOnCantilever(120, 5), kW21x44, Limited, 81.6 * 36 * 0.66 / 600, Bending,
     Limited, 81.6 * 36 * 0.66 / 5, Bending},
    // g l^2/8 = 1083.3 > Mc: not even the own weight.
    {"own weight alone too much", uniform(36, true, 2000, 0.1f), kW16x26, None, 0, Bending, Limited,
     std::sqrt(8 * 912.384 / (0.1 + 26.0 / 12000)), Bending},
    {"no load", uniform(36, false, 240, 0), kW16x26, Unlimited, kLargestFactor, Bending, Unlimited,
     240 * kLargestFactor, Bending},
};

TEST(SectionCapacity, ClassicChecksByHand) {
  for (const CapacityCase& c : kCapacityCases) {
    SCOPED_TRACE(c.what);
    SectionCapacity capacity;
    std::string message;
    ASSERT_TRUE(sectionCapacity(c.problem, c.section, capacity, message)) << message;
    const CapacityLimit& multiple = capacity.loadMultiple;
    EXPECT_EQ(multiple.reach, c.multipleReach);
    EXPECT_NEAR(multiple.value, c.multiple, 1e-6 * c.multiple);
    EXPECT_TRUE(multiple.exact);
    const CapacityLimit& span = capacity.longestSpan;
    EXPECT_EQ(span.reach, c.spanReach);
    EXPECT_NEAR(span.value, c.span, 1e-6 * c.span);
    EXPECT_FALSE(span.exact);
    if (c.multipleReach != Unlimited) {
      EXPECT_EQ(multiple.governing, c.multipleGoverns);
    }
    if (c.spanReach != Unlimited) {
      EXPECT_EQ(span.governing, c.spanGoverns);
    }
  }
}

TEST(SectionCapacity, ChecksThatCannotBeWorkedOutAreSaid) {
  struct Fault {
    const char* what;
    Problem problem;
  };
  Problem unknownType = uniform(36, false, 240, 0.1f);
  unknownType.loadType = 34;
  const Fault faults[] = {
      {"Fy of zero", uniform(0, false, 240, 0.1f)},
      {"negative Fy", uniform(-36, false, 240, 0.1f)},
      {"load type 34", unknownType},
      {"a load beyond single precision", uniform(36, false, 240, 1e38f)},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    SectionCapacity capacity;
    std::string message;
    EXPECT_FALSE(sectionCapacity(fault.problem, kW16x26, capacity, message));
    EXPECT_EQ(message.rfind("W 16 x 26: the checks ", 0), 0u) << message;
    EXPECT_NE(message.find("come out not finite, so no capacity can be given"), std::string::npos);
  }
}

// Whether the classic checks pass for `problem` as the program lists a row.
bool classicPasses(const Problem& problem, const BeamRecord& record) {
  DesignLoads loads;
  loads.beamWeight = 0;
  if (problem.includeWeight == 1) sectionWeight(sectionText(record.section), loads.beamWeight);
  analyseLoads(problem, loads);
  CandidateRow row;
  row.Sx = record.Sx;
  checkSection(row, record, loads, problem.Fy);
  return record.Sx >= loads.Sxreq && row.note.empty();
}

// For every load type: the formulas are proportional to the loads, which
// is why the multiple is exact; and the multiple and the span found are the
// ends of what the program itself passes.
TEST(SectionCapacity, EveryLoadTypeAtTheEdgeOfWhatPasses) {
  ProblemSampler sampler(16);
  for (const LoadType& type : allLoadTypes()) {
    for (int draw = 0; draw < 40; ++draw) {
      SCOPED_TRACE("load type " + std::to_string(type.number) + ", draw " + std::to_string(draw));
      Problem p = sampler.problemOf(type);
      p.Fy = draw % 2 == 0 ? 36.0f : 50.0f;
      p.includeWeight = draw % 3 == 0 ? 0 : 1;
      const BeamRecord& record = draw % 4 == 0 ? kW16x26 : kW21x44;

      const MomentShear one = designMomentShear(p);
      const MomentShear times = designMomentShear(loadsTimes(p, 2.75));
      EXPECT_NEAR(times.moment, 2.75f * one.moment, 2e-5f * std::fabs(times.moment));
      EXPECT_NEAR(times.shear, 2.75f * one.shear, 2e-5f * std::fabs(times.shear));

      SectionCapacity capacity;
      std::string message;
      ASSERT_TRUE(sectionCapacity(p, record, capacity, message)) << message;
      const CapacityLimit& multiple = capacity.loadMultiple;
      if (multiple.reach == Limited) {
        EXPECT_TRUE(classicPasses(loadsTimes(p, multiple.value * (1 - 1e-5)), record));
        EXPECT_FALSE(classicPasses(loadsTimes(p, multiple.value * (1 + 1e-5)), record));
      }
      const CapacityLimit& span = capacity.longestSpan;
      if (span.reach == Limited) {
        const double factor = span.value / static_cast<double>(p.l);
        EXPECT_TRUE(classicPasses(spanTimes(p, factor), record));
        EXPECT_FALSE(classicPasses(spanTimes(p, factor * (1 + 1e-5)), record));
      }
      EXPECT_NE(span.reach, Unlimited);  // every load type's demand grows with its span
    }
  }
}

}  // namespace
}  // namespace torva
