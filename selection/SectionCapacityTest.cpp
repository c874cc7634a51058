#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ProblemSamples.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "checks/ClassicAllowable.h"
#include "selection/ScaledProblem.h"
#include "selection/SectionCapacity.h"
#include "selection/SectionChecks.h"

namespace torva {
namespace {

// Three rolled sections as the shipped table gives them: d, bf, tf, tw, Ix,
// Sx. All three are compact at 36 and 50 ksi.
const BeamRecord kW16x26 = {' ', sectionField("W 16 x 26"), 15.7f, 5.5f, 0.345f, 0.25f, 301, 38.4f};
const BeamRecord kW18x40 = {'*',  sectionField("W 18 x 40"), 17.9f, 6.02f, 0.525f, 0.315f, 612,
                            68.4f};
const BeamRecord kW21x44 = {'*', sectionField("W 21 x 44"), 20.7f, 6.5f, 0.45f, 0.35f, 843, 81.6f};
// A made-up section of 6000 lb/ft (g = 0.5 kip/in) on a web of 12 x 0.25
// in (Vc = 43.2 kips at 36 ksi), of Sx 100 (Mc = 2376 kip-in) or 140
// (3326.4 kip-in).
const BeamRecord kHeavy100 = {' ', sectionField("W 12 x 6000"), 12, 6.5f, 0.4f, 0.25f, 1000, 100};
const BeamRecord kHeavy140 = {' ', sectionField("W 12 x 6000"), 12, 6.5f, 0.4f, 0.25f, 1000, 140};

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
constexpr auto Bending = CheckKind::Bending;
constexpr auto Shear = CheckKind::Shear;
constexpr auto LiveDeflection = CheckKind::LiveDeflection;
constexpr auto TotalDeflection = CheckKind::TotalDeflection;

struct CapacityCase {
  const char* what;
  Problem problem;
  BeamRecord section;
  CapacityReach multipleReach;
  double multiple;
  CheckKind multipleGoverns;
  CapacityReach spanReach;
  double span;  // in
  CheckKind spanGoverns;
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
    // The own weight alone fails both checks, g l^2/8 = 3600 kip-in and
    // g l/2 = 60 kips over 240 in: the check it overstresses more is named,
    // bending at 3600 / 2376 = 1.52 against 60 / 43.2 = 1.39, shear against
    // 3600 / 3326.4 = 1.08. The span from (w + g) l/2 = Vc, 144 in.
    {"own weight alone fails both, bending more", uniform(36, true, 240, 0.1f), kHeavy100, None, 0,
     Bending, Limited, 144, Shear},
    {"own weight alone fails both, shear more", uniform(36, true, 240, 0.1f), kHeavy140, None, 0,
     Shear, Limited, 144, Shear},
};

TEST(SectionCapacity, ClassicChecksByHand) {
  for (const CapacityCase& c : kCapacityCases) {
    SCOPED_TRACE(c.what);
    SectionCapacity capacity;
    std::string message;
    ASSERT_TRUE(classicCapacity(c.problem, c.section, capacity, message)) << message;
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

// A section exactly on a classic limit at the span as entered carries that
// span (Sx equal to Sx req, fv equal to Fv pass, as the program lists
// them): the longest span is the span itself (or the longest that rounds
// to it); one step less of Sx, or of the web, and it is shorter. At 30 ksi, Fv = 0.4 Fy is 12 ksi
// to single precision, and 0.1 kip/in over 240 in gives V = 12 kips, on a web of 8 x 0.125 in
// exactly 12 ksi.
TEST(SectionCapacity, ExactlyOnAClassicLimitTheSpanIsCarried) {
  const Problem bending = uniform(36, false, 240, 0.1f);
  const Problem shear = uniform(30, false, 240, 0.1f);
  DesignLoads loads;
  analyseLoads(bending, loads);
  BeamRecord onBending = kW16x26;
  onBending.Sx = loads.Sxreq;
  onBending.tw = 1;  // the web far from its limit
  analyseLoads(shear, loads);
  ASSERT_EQ(loads.Vmax, 12.0f);
  ASSERT_EQ(30 * 0.4f, 12.0f);
  BeamRecord onShear = kW16x26;
  onShear.Sx = 1000;  // far from its Sx req
  onShear.d = 8;
  onShear.tw = 0.125f;
  BeamRecord belowBending = onBending;
  belowBending.Sx = std::nextafter(belowBending.Sx, 0.0f);
  BeamRecord belowShear = onShear;
  belowShear.tw = std::nextafter(belowShear.tw, 0.0f);
  const struct {
    const char* what;
    Problem problem;
    BeamRecord on, below;
    CheckKind governs;
  } cases[] = {
      {"Sx equal to Sx req", bending, onBending, belowBending, Bending},
      {"fv equal to Fv", shear, onShear, belowShear, Shear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SectionCapacity on, below;
    std::string message;
    ASSERT_TRUE(classicCapacity(c.problem, c.on, on, message)) << message;
    ASSERT_TRUE(classicCapacity(c.problem, c.below, below, message)) << message;
    EXPECT_EQ(on.longestSpan.reach, Limited);
    // Spans that round to 240 in in single precision pass as it does.
    EXPECT_GE(on.longestSpan.value, 240.0);
    EXPECT_LT(on.longestSpan.value, 240.0 * (1 + 1e-6));
    EXPECT_EQ(on.longestSpan.governing, c.governs);
    EXPECT_LT(below.longestSpan.value, 240.0);
    EXPECT_GT(below.longestSpan.value, 240.0 * (1 - 1e-5));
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
    EXPECT_FALSE(classicCapacity(fault.problem, kW16x26, capacity, message));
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
      ASSERT_TRUE(classicCapacity(p, record, capacity, message)) << message;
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

namespace torva {
namespace {

// The textbook beam: 35 ft simple span, 0.1 kip/in, Fy 50 ksi.
Problem textbook(bool weight) { return uniform(50, weight, 420, 0.1f); }

DesignCriteria liveLimit() {
  DesignCriteria criteria;
  criteria.liveLimit = 360;
  criteria.liveShare = 0.625;
  return criteria;
}

DesignCriteria totalLimit() {
  DesignCriteria criteria;
  criteria.totalLimit = 240;
  return criteria;
}

struct CriteriaCase {
  const char* what;
  Problem problem;
  DesignCriteria criteria;
  bool exact;
  double multiple;
  CheckKind multipleGoverns;
  double span;  // in
  CheckKind spanGoverns;
};

// W 21 x 44 by hand, E = 29,000 ksi, Ix = 843 in^4, braced throughout
// (Fb = 0.66 Fy = 33 ksi): the live deflection 0.625 x 5 w l^4 / (384 E I)
// = 1.03583 in against l/360 = 1.16667 in, so u = 0.887858 and, since it
// grows with l^3, the span 420 / u^(1/3). The own weight is dead load: it
// leaves the live deflection as it is, and the multiple is 1 / u with it
// too, found then by the search. The total deflection 5 (lambda w + g)
// l^4 / (384 E I) = l / 240 with g = 44/12000 kip/in gives lambda = (384 E
// I / (1200 l^3) - g) / w and l^3 = 384 E I / (1200 (w + g)).
const CriteriaCase kCriteriaCases[] = {
    {"live limit, no own weight", textbook(false), liveLimit(), true, 1 / 0.887858, LiveDeflection,
     420 / std::cbrt(0.887858), LiveDeflection},
    {"live limit with the own weight", textbook(true), liveLimit(), false, 1 / 0.887858,
     LiveDeflection, 420 / std::cbrt(0.887858), LiveDeflection},
    {"total limit with the own weight", textbook(true), totalLimit(), false,
     (384.0 * 29000 * 843 / (1200.0 * 420 * 420 * 420) - 44.0 / 12000) / 0.1, TotalDeflection,
     std::cbrt(384.0 * 29000 * 843 / (1200 * (0.1 + 44.0 / 12000))), TotalDeflection},
    // Bending alone: 81.6 x 33 / 2205 and sqrt(8 x 2692.8 / 0.1), as in
    // the classic checks (Mc = Sx Fb).
    {"a shape filter: bending governs", textbook(false), DesignCriteria{.shapes = {Shape::W}}, true,
     81.6 * 33 / 2205, Bending, std::sqrt(8 * 81.6 * 33 / 0.1), Bending},
};

TEST(SectionCapacity, CriteriaChecksByHand) {
  for (const CriteriaCase& c : kCriteriaCases) {
    SCOPED_TRACE(c.what);
    SectionCapacity capacity;
    std::string message;
    ASSERT_TRUE(sectionCapacity(c.problem, c.criteria, 3, kW21x44, capacity, message)) << message;
    EXPECT_EQ(capacity.loadMultiple.reach, Limited);
    EXPECT_NEAR(capacity.loadMultiple.value, c.multiple, 2e-6 * c.multiple);
    EXPECT_EQ(capacity.loadMultiple.exact, c.exact);
    EXPECT_EQ(capacity.loadMultiple.governing, c.multipleGoverns);
    EXPECT_EQ(capacity.longestSpan.reach, Limited);
    EXPECT_NEAR(capacity.longestSpan.value, c.span, 2e-6 * c.span);
    EXPECT_FALSE(capacity.longestSpan.exact);
    EXPECT_EQ(capacity.longestSpan.governing, c.spanGoverns);
  }
}

// The method's utilisation at a multiple or a span.
SectionEvaluation judged(const Problem& problem, const DesignCriteria& criteria,
                         const BeamRecord& record) {
  SectionEvaluation evaluation;
  std::string message;
  EXPECT_TRUE(
      evaluateClassicCriteria(checkedBeamOf(problem), criteria, 1, record, evaluation, message))
      << message;
  return evaluation;
}

// Braced at the supports and every 35 ft: on the textbook span the flange
// is unbraced over its whole length (Cb 1 under the uniform load), so Fb
// is below 0.66 Fy and the multiple is Fb Sx / (w l^2 / 8). A longer span
// gains a bracing point at 35 ft, where the search still finds the edge.
TEST(SectionCapacity, AnUnbracedFlangeKeepsItsSpacingAsTheSpanGrows) {
  DesignCriteria criteria;
  criteria.unbraced = 35;
  ClassicAllowableStress allowable;
  ASSERT_TRUE(classicAllowableStress(kW21x44, 50, 420, 1, allowable));
  ASSERT_LT(allowable.Fb, 33);
  for (const bool weight : {false, true}) {
    SCOPED_TRACE(weight ? "own weight" : "no own weight");
    const Problem p = textbook(weight);
    SectionCapacity capacity;
    std::string message;
    ASSERT_TRUE(sectionCapacity(p, criteria, 3, kW21x44, capacity, message)) << message;
    const double g = weight ? 44.0 / 12000 : 0;
    EXPECT_NEAR(capacity.loadMultiple.value,
                (allowable.Fb * 81.6 - g * 420 * 420 / 8) / (0.1 * 420 * 420 / 8), 1e-5);
    EXPECT_EQ(capacity.loadMultiple.governing, Bending);
    const double factor = capacity.longestSpan.value / 420;
    EXPECT_TRUE(judged(spanTimes(p, factor), criteria, kW21x44).passes);
    EXPECT_FALSE(judged(spanTimes(p, factor * (1 + 1e-5)), criteria, kW21x44).passes);
  }
}

// For every load type, with and without the own weight, under both
// deflection limits: the multiple and the span found are the ends of what
// the method passes.
TEST(SectionCapacity, CriteriaAtTheEdgeOfWhatPassesForEveryLoadType) {
  DesignCriteria criteria;
  criteria.liveLimit = 360;
  criteria.liveShare = 0.6;
  criteria.totalLimit = 240;
  ProblemSampler sampler(14);
  for (const LoadType& type : allLoadTypes()) {
    for (int draw = 0; draw < 8; ++draw) {
      SCOPED_TRACE("load type " + std::to_string(type.number) + ", draw " + std::to_string(draw));
      Problem p = sampler.problemOf(type);
      p.Fy = 50;
      p.includeWeight = draw % 2;
      const BeamRecord& record = draw % 4 < 2 ? kW18x40 : kW21x44;
      SectionCapacity capacity;
      std::string message;
      ASSERT_TRUE(sectionCapacity(p, criteria, 2, record, capacity, message)) << message;
      const CapacityLimit& multiple = capacity.loadMultiple;
      EXPECT_EQ(multiple.exact, p.includeWeight == 0);
      if (multiple.reach == Limited) {
        const SectionEvaluation below =
            judged(loadsTimes(p, multiple.value * (1 - 1e-5)), criteria, record);
        const SectionEvaluation above =
            judged(loadsTimes(p, multiple.value * (1 + 1e-5)), criteria, record);
        EXPECT_TRUE(below.passes);
        EXPECT_FALSE(above.passes);
        EXPECT_EQ(above.governing, multiple.governing);
      }
      // End moments that no span carries give none (load types 32, 33).
      const CapacityLimit& span = capacity.longestSpan;
      EXPECT_NE(span.reach, Unlimited);
      if (span.reach == Limited) {
        const double factor = span.value / static_cast<double>(p.l);
        EXPECT_TRUE(judged(spanTimes(p, factor), criteria, record).passes);
        const SectionEvaluation beyond =
            judged(spanTimes(p, factor * (1 + 1e-5)), criteria, record);
        EXPECT_FALSE(beyond.passes);
        EXPECT_EQ(beyond.governing, span.governing);
      } else {
        EXPECT_FALSE(judged(spanTimes(p, kSmallestFactor), criteria, record).passes);
      }
    }
  }
}

TEST(SectionCapacity, WithoutCriteriaTheClassicChecksHold) {
  const Problem p = textbook(true);
  SectionCapacity classic, inForce;
  std::string message;
  ASSERT_TRUE(classicCapacity(p, kW21x44, classic, message));
  ASSERT_TRUE(sectionCapacity(p, DesignCriteria{}, 3, kW21x44, inForce, message));
  EXPECT_EQ(inForce.loadMultiple.value, classic.loadMultiple.value);
  EXPECT_EQ(inForce.longestSpan.value, classic.longestSpan.value);
  EXPECT_TRUE(inForce.loadMultiple.exact);
}

// Without the own weight the multiple is 1 / the largest utilisation, and
// a utilisation of 1 / kLargestFactor or less is no limit: on it, no limit;
// just above it, the limit 1 / u.
TEST(SectionCapacity, AUtilisationOnTheSmallestThatCountsIsNoLimit) {
  for (const double u : {1 / kLargestFactor, std::nextafter(1 / kLargestFactor, 1.0)}) {
    const CheckMethod method = [u](const CheckedBeam&, const DesignCriteria&, std::int16_t,
                                   const BeamRecord&, SectionEvaluation& evaluation, std::string&) {
      evaluation = {};
      CheckResult& live = checkOf(evaluation, LiveDeflection);
      live = {.asked = true, .demand = u, .capacity = 1, .utilisation = u, .passes = true};
      settleEvaluation(evaluation);
      return true;
    };
    SectionCapacity capacity;
    std::string message;
    ASSERT_TRUE(
        sectionCapacity(textbook(false), liveLimit(), 3, kW21x44, capacity, message, method));
    const CapacityLimit& multiple = capacity.loadMultiple;
    EXPECT_TRUE(multiple.exact);
    if (u == 1 / kLargestFactor) {
      EXPECT_EQ(multiple.reach, Unlimited);
      EXPECT_EQ(multiple.value, kLargestFactor);
    } else {
      EXPECT_EQ(multiple.reach, Limited);
      EXPECT_EQ(multiple.value, 1 / u);
      EXPECT_LT(multiple.value, kLargestFactor);
      EXPECT_EQ(multiple.governing, LiveDeflection);
    }
  }
}

TEST(SectionCapacity, AJudgementThatFailsNamesTheSectionAndWhere) {
  const CheckMethod failing = [](const CheckedBeam& beam, const DesignCriteria&, std::int16_t,
                                 const BeamRecord&, SectionEvaluation& evaluation,
                                 std::string& message) {
    evaluation = {};
    evaluation.passes = true;
    if (beam.lead->l < 1000) return true;
    message = "the beam cannot be solved";
    return false;
  };
  SectionCapacity capacity;
  std::string message;
  EXPECT_FALSE(
      sectionCapacity(textbook(false), liveLimit(), 3, kW21x44, capacity, message, failing));
  EXPECT_EQ(message,
            "W 21 x 44: no capacity at a span of 1680.000000 in: the beam cannot be solved");
  EXPECT_FALSE(sectionCapacity(uniform(50, true, 1200, 0.1f), liveLimit(), 3, kW21x44, capacity,
                               message, failing));
  EXPECT_EQ(message,
            "W 21 x 44: no capacity at 1.000000 times the loads: the beam cannot be solved");
}

}  // namespace
}  // namespace torva
