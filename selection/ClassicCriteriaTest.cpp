// The classic method under criteria, one section at a time: the textbook
// beam, each rule of the allowable bending stress reached through the
// bracing, Cb from the moments of the exact beam, and the deflection limits
// of spans, cantilevers and overhangs. Hand values beside each case.
#include <gtest/gtest.h>

#include <string>

#include "selection/ClassicCriteria.h"

namespace torva {
namespace {

using Rule = ClassicBending;

BeamRecord section(const char* name, float d, float bf, float tf, float tw, float Ix, float Sx,
                   float hOverTw) {
  return BeamRecord{' ', sectionField(name), d, bf, tf, tw, Ix, Sx, hOverTw};
}

// As in data/sections.csv, with the h/tw of the properties table, as a run
// has it.
const BeamRecord kW21x44 = section("W 21 x 44", 20.7f, 6.5f, 0.45f, 0.35f, 843, 81.6f, 53.6f);
const BeamRecord kW18x40 = section("W 18 x 40", 17.9f, 6.02f, 0.525f, 0.315f, 612, 68.4f, 50.9f);
const BeamRecord kW18x50 = section("W 18 x 50", 18, 7.5f, 0.57f, 0.355f, 800, 88.9f, 45.2f);
const BeamRecord kW24x55 = section("W 24 x 55", 23.6f, 7.01f, 0.505f, 0.395f, 1350, 114, 54.6f);
const BeamRecord kW6x15 = section("W 6 x 15", 5.99f, 5.99f, 0.26f, 0.23f, 29.1f, 9.72f, 21.6f);
const BeamRecord kM12x11 =
    section("M 12.5 x 11.6", 12.5f, 3.5f, 0.211f, 0.155f, 80.3f, 12.8f, 74.8f);
const BeamRecord kC10x15 = section("C 10 x 15.3", 10, 2.6f, 0.436f, 0.24f, 67.3f, 13.5f, 35.3f);
const BeamRecord kS3x7 = section("S 3 x 7.5", 3, 2.51f, 0.26f, 0.349f, 2.91f, 1.94f, 5.38f);

Problem simpleSpan(float l, float w, float Fy, std::int16_t includeWeight = 0) {
  return Problem{.includeWeight = includeWeight, .loadType = 1, .Fy = Fy, .l = l, .w = w};
}

SectionEvaluation evaluated(const Problem& problem, const DesignCriteria& criteria,
                            const BeamRecord& record) {
  SectionEvaluation evaluation;
  std::string message;
  EXPECT_TRUE(
      evaluateClassicCriteria(checkedBeamOf(problem), criteria, 1, record, evaluation, message))
      << message;
  return evaluation;
}

// 35 ft simple span, 0.45 + 0.75 = 1.2 kip/ft (0.1 kip/in), Fy 50, own
// weight left out; live deflection span/360 on 0.625 of the load.
// M = 0.1 * 420^2 / 8 = 2205 kip-in, V = 21 kip; live deflection
// 0.625 * 5 * 0.1 * 420^4 / (384 * 29000 Ix).
TEST(ClassicCriteria, TheTextbookBeam) {
  const Problem problem = simpleSpan(420, 0.1f, 50);
  const DesignCriteria criteria{.liveLimit = 360, .liveShare = 0.625};

  // W 21 x 44: fb = 2205 / 81.6 = 27.0221 <= 33; fv = 21 / (20.7 * 0.35) =
  // 2.89855 <= 20; live 1.03583 in = span/405.47 against 420 / 360 = 1.16667.
  const SectionEvaluation w21 = evaluated(problem, criteria, kW21x44);
  const CheckResult& bending = checkOf(w21, CheckKind::Bending);
  EXPECT_NEAR(bending.demand, 27.02206, 1e-4);
  EXPECT_NEAR(bending.capacity, 33.0, 1e-9);
  EXPECT_EQ(w21.bending.rule, Rule::Compact);
  EXPECT_NEAR(w21.bending.M, 2205.0, 1e-3);
  EXPECT_NEAR(w21.bending.Sxreq, 66.81818, 1e-4);
  EXPECT_EQ(w21.bending.Lb, 0.0);
  const CheckResult& shear = checkOf(w21, CheckKind::Shear);
  EXPECT_NEAR(shear.demand, 2.898551, 1e-5);
  EXPECT_NEAR(shear.capacity, 20.0, 1e-9);
  EXPECT_NEAR(w21.V, 21.0, 1e-5);
  const CheckResult& live = checkOf(w21, CheckKind::LiveDeflection);
  EXPECT_TRUE(live.asked);
  EXPECT_NEAR(live.demand, 1.035835, 1e-5);
  EXPECT_NEAR(live.capacity, 420.0 / 360, 1e-9);
  EXPECT_EQ(live.limitLength, 420.0);
  EXPECT_EQ(live.N, 360.0);
  EXPECT_FALSE(checkOf(w21, CheckKind::TotalDeflection).asked);
  EXPECT_TRUE(w21.passes);
  EXPECT_EQ(w21.governing, CheckKind::LiveDeflection);
  EXPECT_NEAR(w21.utilisation, 0.887858, 1e-5);

  // W 18 x 40 is strong enough (fb 32.2368) but deflects 1.42681 in =
  // span/294.36.
  const SectionEvaluation w18 = evaluated(problem, criteria, kW18x40);
  EXPECT_NEAR(checkOf(w18, CheckKind::Bending).demand, 32.23684, 1e-4);
  EXPECT_NEAR(checkOf(w18, CheckKind::LiveDeflection).demand, 1.426811, 1e-5);
  EXPECT_FALSE(w18.passes);
  CheckKind failing = CheckKind::Bending;
  ASSERT_NE(firstFailure(w18, failing), nullptr);
  EXPECT_EQ(failing, CheckKind::LiveDeflection);
  EXPECT_NEAR(w18.utilisation, 1.222981, 1e-5);

  // Read with the own weight included, W 18 x 40 fails its strength first:
  // (0.1 + 40 / 12000) * 420^2 / 8 = 2278.5 kip-in, fb = 33.3114 > 33.
  const SectionEvaluation weighed = evaluated(simpleSpan(420, 0.1f, 50, 1), criteria, kW18x40);
  ASSERT_NE(firstFailure(weighed, failing), nullptr);
  EXPECT_EQ(failing, CheckKind::Bending);
  EXPECT_NEAR(checkOf(weighed, CheckKind::Bending).demand, 33.31140, 1e-4);
  // The own weight is dead load: the live deflection stays that of the entered load.
  EXPECT_NEAR(checkOf(weighed, CheckKind::LiveDeflection).demand, 1.426811, 1e-5);
}

// Simple spans of w = 0.01 kip/in whose flange is braced at the supports
// alone (a spacing longer than the span), so that Lb = l and Cb = 1 (no
// end moment); without a spacing Lb = 0. M = 0.01 l^2 / 8. The allowable
// stresses are those of checks/ClassicAllowableTest.cpp, worked out there.
TEST(ClassicCriteria, EachRuleOfTheAllowableStress) {
  struct Case {
    const char* what;
    BeamRecord record;
    float Fy, l;
    bool braced;  // throughout
    double Fb;
    Rule rule;
    double fb;  // M / Sx
  };
  const Case cases[] = {
      {"compact", kW18x50, 36, 240, true, 23.76, Rule::Compact, 72 / 88.9},
      {"partially compact flange", kW6x15, 36, 240, true, 23.4637, Rule::PartiallyCompactFlange,
       72 / 9.72},
      {"non-compact web", kM12x11, 65, 240, true, 39.0, Rule::Noncompact, 72 / 12.8},
      {"Lb just over Lc, capped", kW18x50, 36, 96, false, 21.6, Rule::UnbracedCap, 11.52 / 88.9},
      {"Lb/rT inelastic", kW18x50, 36, 200, false, 15.0898, Rule::InelasticBuckling, 50 / 88.9},
      {"d/Af beats Lb/rT", kW18x50, 36, 300, false, 9.5, Rule::FlangeAreaBuckling, 112.5 / 88.9},
      {"Lb/rT elastic", kW24x55, 36, 240, false, 8.52199, Rule::ElasticBuckling, 72.0 / 114},
      {"channel, d/Af alone", kC10x15, 36, 70, false, 19.4331, Rule::FlangeAreaBuckling,
       6.125 / 13.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignCriteria criteria;
    if (!c.braced) criteria.unbraced = 100;  // ft
    const SectionEvaluation e = evaluated(simpleSpan(c.l, 0.01f, c.Fy), criteria, c.record);
    const CheckResult& bending = checkOf(e, CheckKind::Bending);
    EXPECT_EQ(e.bending.rule, c.rule);
    EXPECT_NEAR(bending.capacity, c.Fb, 5e-5);
    EXPECT_NEAR(bending.demand, c.fb, 1e-6 * c.fb);
    EXPECT_NEAR(bending.utilisation, c.fb / c.Fb, 1e-5 * c.fb / c.Fb);
    EXPECT_NEAR(e.bending.Lb, c.braced ? 0.0 : c.l, 1e-9);
    EXPECT_EQ(e.bending.Cb, 1.0);
    EXPECT_NEAR(e.bending.Sxreq, e.bending.M / c.Fb, 1e-4);
  }
}

// W 18 x 50 at Fy 36. Cb = 1.75 + 1.05 r + 0.3 r^2 <= 2.3 with r = M1/M2,
// positive in reverse curvature.
TEST(ClassicCriteria, CbFromTheMomentsOfEachUnbracedLength) {
  struct Case {
    const char* what;
    Problem problem;
    DesignCriteria criteria;
    double Cb, Lb;
  };
  // Load type 33 with P = 0: end moments alone, M(0) = -M1, M(l) = -M2.
  const auto endMoments = [](float M1, float M2) {
    return Problem{.loadType = 33, .Fy = 36, .l = 240, .M1 = M1, .M2 = M2};
  };
  const DesignCriteria supportsOnly{.unbraced = 100};
  const Case cases[] = {
      // Uniform load braced at midspan: end moments 0 and w l^2 / 8, r = 0.
      {"uniform load, braced at midspan", simpleSpan(240, 0.1f, 36), {.unbraced = 10}, 1.75, 120},
      {"uniform moment, single curvature", endMoments(100, 100), supportsOnly, 1.0, 240},
      {"single curvature, r = -0.5", endMoments(100, 50), supportsOnly, 1.3, 240},
      {"one end moment, r = 0", endMoments(100, 0), supportsOnly, 1.75, 240},
      {"reverse curvature, r = 0.25", endMoments(100, -25), supportsOnly, 2.03125, 240},
      {"reverse curvature of the other sign", endMoments(-100, 25), supportsOnly, 2.03125, 240},
      {"reverse curvature, r = 0.5, capped", endMoments(100, -50), supportsOnly, 2.3, 240},
      {"given by --cb", endMoments(100, 50), {.unbraced = 100, .cb = 1.2}, 1.2, 240},
      // Cantilever of 120 in, load type 19: the free end is unbraced, Cb = 1.
      {"cantilever", Problem{.loadType = 19, .Fy = 36, .l = 120, .w = 0.1f}, supportsOnly, 1.0,
       120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SectionEvaluation e = evaluated(c.problem, c.criteria, kW18x50);
    EXPECT_NEAR(e.bending.Cb, c.Cb, 1e-9);
    EXPECT_NEAR(e.bending.Lb, c.Lb, 1e-9);
    ClassicAllowableStress allowable;
    ASSERT_TRUE(classicAllowableStress(kW18x50, 36, c.Lb, c.Cb, allowable));
    EXPECT_NEAR(checkOf(e, CheckKind::Bending).capacity, allowable.Fb, 1e-12);
  }
}

// W 18 x 50 (Ix 800), E = 29000 ksi.
TEST(ClassicCriteria, DeflectionLimitOfEachPart) {
  struct Case {
    const char* what;
    Problem problem;
    DesignCriteria criteria;
    CheckKind kind;
    double deflection, limitLength;
  };
  const Case cases[] = {
      // P l^3 / (3 EI) = 10 * 120^3 / (3 * 29000 * 800), held to twice the length.
      {"cantilever, load at the free end",
       Problem{.loadType = 22, .Fy = 36, .l = 120, .P = 10},
       {.totalLimit = 360},
       CheckKind::TotalDeflection,
       0.2482759,
       240},
      // The tip of the overhang, P a^2 (l + a) / (3 EI) = 10 * 60^2 * 300 /
      // (3 * 29000 * 800), governs the span's 0.0956 in of 240 / 360.
      {"overhang, load at its end",
       Problem{.loadType = 26, .Fy = 36, .l = 240, .P = 10, .a = 60},
       {.totalLimit = 360},
       CheckKind::TotalDeflection,
       0.1551724,
       120},
      // 5 (w + g) l^4 / (384 EI), g = 50 / 12000 kip/in.
      {"total with the own weight",
       simpleSpan(240, 0.1f, 36, 1),
       {.totalLimit = 240},
       CheckKind::TotalDeflection,
       0.1939655,
       240},
      // 0.5 * 5 w l^4 / (384 EI): the own weight is no live load.
      {"live share of the entered load",
       simpleSpan(240, 0.1f, 36, 1),
       {.liveLimit = 360, .liveShare = 0.5},
       CheckKind::LiveDeflection,
       0.0931034,
       240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SectionEvaluation e = evaluated(c.problem, c.criteria, kW18x50);
    const CheckResult& check = checkOf(e, c.kind);
    EXPECT_TRUE(check.asked);
    EXPECT_EQ(check.unit, CheckUnit::Deflection);
    EXPECT_NEAR(check.demand, c.deflection, 1e-6);
    EXPECT_NEAR(check.limitLength, c.limitLength, 1e-9);
    const double N =
        c.kind == CheckKind::LiveDeflection ? *c.criteria.liveLimit : *c.criteria.totalLimit;
    EXPECT_NEAR(check.capacity, c.limitLength / N, 1e-12);
    EXPECT_NEAR(check.utilisation, c.deflection * N / c.limitLength, 1e-5);
  }
}

TEST(ClassicCriteria, RefusesWhatCannotBeJudged) {
  SectionEvaluation e;
  std::string message;
  EXPECT_FALSE(
      evaluateClassicCriteria(checkedBeamOf(simpleSpan(240, 0.1f, 0)), {}, 1, kW18x50, e, message));
  EXPECT_EQ(message, "no allowable bending stress for W 18 x 50");
  BeamRecord flat = kW18x50;
  flat.d = 0;
  EXPECT_FALSE(
      evaluateClassicCriteria(checkedBeamOf(simpleSpan(240, 0.1f, 36)), {}, 1, flat, e, message));
  EXPECT_EQ(message, "no allowable bending stress for W 18 x 50");
  EXPECT_FALSE(
      evaluateClassicCriteria(checkedBeamOf(simpleSpan(0, 0.1f, 36)), {}, 1, kW18x50, e, message));
  EXPECT_EQ(message.rfind("the beam cannot be solved: ", 0), 0u) << message;
}

// Two unbraced lengths of the same utilisation in exact arithmetic: the
// first governs, whatever the last bits say. Load type 25, l = 264, a = 36,
// w = 0.0142411552 on the overhang, Fy 36, braced every 4 ft, S 3 x 7.5
// (Lc 2.65 ft): the span's moment falls linearly to the support's w a^2/2 =
// 9.2282686. 192..240 carries 240/264 of it, 8.3893351, at Fb = 0.60 Fy
// (Lb 48 > Lc); 240..264 the whole of it at Fb = 0.66 Fy (Lb 24 <= Lc,
// Cb 1.04); 0.66 / 0.60 = 264 / 240. The rounding
// made the later, 24 in one govern.
TEST(ClassicCriteria, OfEqualUtilisationsTheFirstLengthGoverns) {
  const Problem problem{.loadType = 25, .Fy = 36, .l = 264, .w = 0.0142411552f, .a = 36};
  const SectionEvaluation e = evaluated(problem, DesignCriteria{.unbraced = 4}, kS3x7);
  EXPECT_NEAR(e.bending.Lb, 48, 1e-9);
  EXPECT_NEAR(e.bending.Cb, 1.75 - 1.05 * 0.8 + 0.3 * 0.64, 1e-9);
  EXPECT_EQ(e.bending.rule, Rule::UnbracedCap);
  EXPECT_NEAR(e.bending.M, 0.0142411552 * 36 * 36 / 2 * 240 / 264, 1e-6);
  const CheckResult& bending = checkOf(e, CheckKind::Bending);
  EXPECT_NEAR(bending.capacity, 21.6, 1e-9);
  EXPECT_NEAR(bending.utilisation, 9.2282686 / 1.94 / 23.76, 1e-7);
}

}  // namespace
}  // namespace torva
