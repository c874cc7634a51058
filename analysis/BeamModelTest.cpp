// The exact beam against the closed forms of the beam diagrams, worked out
// by hand (x measured from the left end; EI = 30000 ksi × 100 in⁴).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"

namespace torva {
namespace {

constexpr double kEI = 3.0e6;
constexpr double kL = 240;
constexpr double kW = 0.1;  // kip/in
constexpr double kP = 10;   // kip
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Within a few units in the last place of `scale`.
void expectClose(double actual, double expected, double scale, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(std::fabs(scale), 1.0)) << what;
}

BeamSupport pin(double x) { return {x, SupportKind::Pinned}; }
BeamSupport fixed(double x) { return {x, SupportKind::Fixed}; }
BeamSupport guided(double x) { return {x, SupportKind::Guided}; }
DistributedLoad uniform(double x1, double x2, double q) { return {x1, x2, q, q}; }

enum class Quantity { Shear, Moment, Deflection };
enum class Which { Max, Min, Largest };

// An extreme the case must have; a NaN x is not checked (a tie of equal
// values at two places).
struct ExpectedExtreme {
  Quantity quantity;
  Which which;
  double value, x;
};

struct ExpectedReaction {
  double force, moment;
};

struct ModelCase {
  const char* name;
  BeamDefinition beam;
  std::vector<ExpectedReaction> reactions;  // in order of x
  std::vector<ExpectedExtreme> extremes;
};

// Simple beam, point load P at a (b = l - a), a > b: largest deflection at
// √(a(a + 2b)/3), Pab(a + 2b)√(3a(a + 2b))/(27EIl).
const double kA = 160, kB = 80;
const double kPointX = std::sqrt(kA * (kA + 2 * kB) / 3);
const double kPointDeflection =
    kP * kA * kB * (kA + 2 * kB) * std::sqrt(3 * kA * (kA + 2 * kB)) / (27 * kEI * kL);
// The uplift of 10 kips at 60: the mirror image of a load at 180, up.
const double kUpliftX = kL - std::sqrt(180.0 * (180 + 2 * 60) / 3);
const double kUpliftDeflection =
    -kP * 60 * 180 * (180 + 2 * 60) * std::sqrt(3 * 180.0 * (180 + 2 * 60)) / (27 * kEI * kL);

// Propped cantilever under w, pinned end at the distance xp = l(1 + √33)/16
// from the largest deflection w·xp(l³ − 3l·xp² + 2xp³)/(48EI).
double proppedDeflection(double l, double xp) {
  return kW * xp * (l * l * l - 3 * l * xp * xp + 2 * xp * xp * xp) / (48 * kEI);
}
const double kProppedXp = kL * (1 + std::sqrt(33.0)) / 16;
const double kSpanXp = 120 * (1 + std::sqrt(33.0)) / 16;

// Simple beam, load rising from 0 to q at the right end, total W = ql/2:
// largest moment 2Wl/(9√3) at l/√3, largest deflection at l√(1 − √(8/15)),
// W·x(3x⁴ − 10l²x² + 7l⁴)/(180EIl²).
const double kTriangleW = kW * kL / 2;
const double kTriangleX = kL * std::sqrt(1 - std::sqrt(8.0 / 15));
const double kTriangleDeflection =
    kTriangleW * kTriangleX *
    (3 * std::pow(kTriangleX, 4) - 10 * kL * kL * kTriangleX * kTriangleX + 7 * std::pow(kL, 4)) /
    (180 * kEI * kL * kL);

const std::vector<ModelCase>& modelCases() {
  static const std::vector<ModelCase> cases = {
      {"simple span, uniform load",
       {kL, {pin(0), pin(kL)}, {}, {}, {uniform(0, kL, kW)}},
       {{kW * kL / 2, 0}, {kW * kL / 2, 0}},
       {{Quantity::Shear, Which::Max, kW * kL / 2, 0},
        {Quantity::Shear, Which::Min, -kW * kL / 2, kL},
        {Quantity::Moment, Which::Max, kW * kL * kL / 8, kL / 2},
        {Quantity::Deflection, Which::Largest, 5 * kW * std::pow(kL, 4) / (384 * kEI), kL / 2}}},
      {"simple span, point load past midspan",
       {kL, {pin(kL), pin(0)}, {{kA, kP}}, {}, {}},
       {{kP * kB / kL, 0}, {kP * kA / kL, 0}},
       {{Quantity::Shear, Which::Max, kP * kB / kL, 0},
        {Quantity::Shear, Which::Min, -kP * kA / kL, kA},
        {Quantity::Moment, Which::Max, kP * kA * kB / kL, kA},
        {Quantity::Deflection, Which::Largest, kPointDeflection, kPointX}}},
      {"simple span, uplift before midspan",
       {kL, {pin(0), pin(kL)}, {{60, -kP}}, {}, {}},
       {{-kP * 180 / kL, 0}, {-kP * 60 / kL, 0}},
       {{Quantity::Moment, Which::Min, -kP * 60 * 180 / kL, 60},
        {Quantity::Deflection, Which::Largest, kUpliftDeflection, kUpliftX}}},
      {"simple span, uniform load over the middle half",
       {kL, {pin(0), pin(kL)}, {}, {}, {uniform(60, 180, kW)}},
       {{6, 0}, {6, 0}},
       {{Quantity::Moment, Which::Max, 6 * (60 + 6 / (2 * kW)), kL / 2}}},
      {"simple span, load rising to the right end",
       {kL, {pin(0), pin(kL)}, {}, {}, {{0, kL, 0, kW}}},
       {{kTriangleW / 3, 0}, {2 * kTriangleW / 3, 0}},
       {{Quantity::Moment, Which::Max, 2 * kTriangleW * kL / (9 * std::sqrt(3.0)),
         kL / std::sqrt(3.0)},
        {Quantity::Deflection, Which::Largest, kTriangleDeflection, kTriangleX}}},
      {"simple span, hogging end moments 100 and 50",
       {kL, {pin(0), pin(kL)}, {}, {{0, -100}, {kL, 50}}, {}},
       {{50 / kL, 0}, {-50 / kL, 0}},
       // M = −100 + 50x/240; deflection from EI·y'' = −M (sympy, exact).
       {{Quantity::Shear, Which::Max, 50 / kL, kNaN},
        {Quantity::Moment, Which::Max, -50, kL},
        {Quantity::Moment, Which::Min, -100, 0},
        {Quantity::Deflection, Which::Largest, -0.18055217296678684608, 113.39394440353279947}}},
      {"propped cantilever, uniform load",
       {kL, {fixed(0), pin(kL)}, {}, {}, {uniform(0, kL, kW)}},
       {{5 * kW * kL / 8, -kW * kL * kL / 8}, {3 * kW * kL / 8, 0}},
       {{Quantity::Moment, Which::Max, 9 * kW * kL * kL / 128, 5 * kL / 8},
        {Quantity::Moment, Which::Min, -kW * kL * kL / 8, 0},
        {Quantity::Deflection, Which::Largest, proppedDeflection(kL, kProppedXp),
         kL - kProppedXp}}},
      {"fixed at both ends, uniform load",
       {kL, {fixed(0), fixed(kL)}, {}, {}, {uniform(0, kL, kW)}},
       {{kW * kL / 2, -kW * kL * kL / 12}, {kW * kL / 2, kW * kL * kL / 12}},
       {{Quantity::Moment, Which::Max, kW * kL * kL / 24, kL / 2},
        {Quantity::Moment, Which::Min, -kW * kL * kL / 12, kNaN},
        {Quantity::Deflection, Which::Largest, kW * std::pow(kL, 4) / (384 * kEI), kL / 2}}},
      {"cantilever, point load at the free end",
       {kL, {fixed(0)}, {{kL, kP}}, {}, {}},
       {{kP, -kP * kL}},
       {{Quantity::Moment, Which::Min, -kP * kL, 0},
        {Quantity::Deflection, Which::Largest, kP * kL * kL * kL / (3 * kEI), kL}}},
      {"cantilever fixed at the right end, uniform load",
       {kL, {fixed(kL)}, {}, {}, {uniform(0, kL, kW)}},
       {{kW * kL, kW * kL * kL / 2}},
       {{Quantity::Moment, Which::Min, -kW * kL * kL / 2, kL},
        {Quantity::Deflection, Which::Largest, kW * std::pow(kL, 4) / (8 * kEI), 0}}},
      {"fixed and guided, point load at the guided end",
       {kL, {fixed(0), guided(kL)}, {{kL, kP}}, {}, {}},
       {{kP, -kP * kL / 2}, {0, -kP * kL / 2}},
       {{Quantity::Moment, Which::Max, kP * kL / 2, kL},
        {Quantity::Moment, Which::Min, -kP * kL / 2, 0},
        {Quantity::Deflection, Which::Largest, kP * kL * kL * kL / (12 * kEI), kL}}},
      {"span of 180 overhanging by 60, uniform load",
       {kL, {pin(0), pin(180)}, {}, {}, {uniform(0, kL, kW)}},
       // R1 = w(l² − a²)/(2l), R2 = w(l + a)²/(2l); span moment
       // w(l + a)²(l − a)²/(8l²) at (l² − a²)/(2l); tip −0.216 in (up).
       {{8, 0}, {16, 0}},
       {{Quantity::Shear, Which::Max, 8, 0},
        {Quantity::Shear, Which::Min, -10, 180},
        {Quantity::Moment, Which::Max, 320, 80},
        {Quantity::Moment, Which::Min, -kW * 60 * 60 / 2, 180},
        {Quantity::Deflection, Which::Max, 0.33508541353009946217, 85.739011538464483299},
        {Quantity::Deflection, Which::Min, -0.216, kL}}},
      {"two equal spans, uniform load",
       {kL, {pin(0), pin(120), pin(kL)}, {}, {}, {uniform(0, kL, kW)}},
       {{3 * kW * 120 / 8, 0}, {1.25 * kW * 120, 0}, {3 * kW * 120 / 8, 0}},
       {{Quantity::Moment, Which::Min, -kW * 120 * 120 / 8, 120},
        {Quantity::Moment, Which::Max, 9 * kW * 120 * 120 / 128, kNaN},
        {Quantity::Deflection, Which::Largest, proppedDeflection(120, kSpanXp), kNaN}}},
      {"two equal spans, uniform load on the left span",
       {kL, {pin(0), pin(120), pin(kL)}, {}, {}, {uniform(0, 120, kW)}},
       {{7 * kW * 120 / 16, 0}, {5 * kW * 120 / 8, 0}, {-kW * 120 / 16, 0}},
       {{Quantity::Moment, Which::Max, 49 * kW * 120 * 120 / 512, 7 * 120.0 / 16},
        {Quantity::Moment, Which::Min, -kW * 120 * 120 / 16, 120},
        {Quantity::Deflection, Which::Largest, 0.063248643590685925788, 56.692586104162600449}}},
  };
  return cases;
}

const ExtremePair& pairOf(const BeamExtremes& extremes, Quantity quantity) {
  switch (quantity) {
    case Quantity::Shear:
      return extremes.shear;
    case Quantity::Moment:
      return extremes.moment;
    case Quantity::Deflection:
      return extremes.deflection;
  }
  return extremes.shear;
}

const Extreme& pick(const ExtremePair& pair, Which which) {
  switch (which) {
    case Which::Max:
      return pair.max;
    case Which::Min:
      return pair.min;
    case Which::Largest:
      return pair.largest();
  }
  return pair.max;
}

// The loads' total and their clockwise moment about x = 0.
void loadResultants(const BeamDefinition& beam, double& force, double& moment) {
  force = 0;
  moment = 0;
  for (const PointLoad& load : beam.pointLoads) {
    force += load.P;
    moment += load.P * load.x;
  }
  for (const PointMoment& load : beam.pointMoments) moment += load.C;
  for (const DistributedLoad& load : beam.distributedLoads) {
    const double span = load.x2 - load.x1;
    force += (load.q1 + load.q2) / 2 * span;
    // The trapezoid as a uniform part q1 and a triangle rising by q2 − q1.
    moment += load.q1 * span * (load.x1 + span / 2) +
              (load.q2 - load.q1) * span / 2 * (load.x1 + 2 * span / 3);
  }
}

TEST(BeamModel, DiagramsGiveTheirClosedForms) {
  for (const ModelCase& c : modelCases()) {
    SCOPED_TRACE(c.name);
    BeamSolution solution;
    std::string message = "stale";
    ASSERT_TRUE(solveBeam(c.beam, kEI, solution, message)) << message;
    EXPECT_EQ(message, "");

    ASSERT_EQ(solution.reactions.size(), c.reactions.size());
    double loadForce = 0, loadMoment = 0;
    loadResultants(c.beam, loadForce, loadMoment);
    double upward = 0, counter = 0;
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
      const SupportReaction& r = solution.reactions[i];
      if (i > 0) {
        EXPECT_LT(solution.reactions[i - 1].support.x, r.support.x);
      }
      expectClose(r.force, c.reactions[i].force, loadForce, "force " + std::to_string(i));
      expectClose(r.moment, c.reactions[i].moment, loadForce * kL, "moment " + std::to_string(i));
      upward += r.force;
      counter += r.force * r.support.x - r.moment;
      // The support conditions hold.
      if (r.support.kind != SupportKind::Guided) {
        EXPECT_NEAR(deflectionAt(solution, r.support.x), 0, 1e-14) << "deflection at support";
      }
      if (r.support.kind != SupportKind::Pinned) {
        EXPECT_NEAR(slopeAt(solution, r.support.x), 0, 1e-16) << "slope at support";
      }
    }
    // Statics: the reactions balance the loads, in force and in moment.
    expectClose(upward, loadForce, loadForce, "vertical equilibrium");
    expectClose(counter, loadMoment, loadForce * kL, "moment equilibrium");

    // Slope and deflection run on without a break from segment to segment.
    for (std::size_t i = 1; i < solution.segments.size(); ++i) {
      const BeamSegment& before = solution.segments[i - 1];
      const BeamSegment& after = solution.segments[i];
      EXPECT_EQ(before.x1, after.x0);
      const double h = before.x1 - before.x0;
      double slope = 0, deflection = 0;
      for (int k = 4; k >= 0; --k) slope = slope * h + before.slope[k];
      for (int k = 5; k >= 0; --k) deflection = deflection * h + before.deflection[k];
      EXPECT_NEAR(slope, after.slope[0], 1e-16);
      EXPECT_NEAR(deflection, after.deflection[0], 1e-14);
    }
    EXPECT_EQ(solution.segments.front().x0, 0);
    EXPECT_EQ(solution.segments.back().x1, kL);

    const BeamExtremes extremes = beamExtremes(solution);
    for (const ExpectedExtreme& e : c.extremes) {
      const Extreme& found = pick(pairOf(extremes, e.quantity), e.which);
      const std::string what = "quantity " + std::to_string(static_cast<int>(e.quantity)) +
                               " which " + std::to_string(static_cast<int>(e.which));
      expectClose(found.value, e.value, e.value, what);
      if (!std::isnan(e.x)) {
        EXPECT_NEAR(found.x, e.x, 1e-9) << what;
      }
    }
  }
}

// The independent solver's figures for the same beams (load types 24 with
// l = 180, w = 0.1, a = 60 and 29 with l = 120, w = 0.1; Ix 100): values to
// its printed digits, places to the spacing at which it looks for them (its
// 56.700 is 56.6926 exactly): a check that the exact figures above describe
// the beams intended.
TEST(BeamModel, AgreesWithTheIndependentSolver) {
  struct Check {
    const char* name;
    double maxMoment, maxMomentX, maxDeflection, maxDeflectionX;
  };
  const Check checks[] = {
      {"span of 180 overhanging by 60, uniform load", 320.0, 80.0, 0.335085, 85.740},
      {"two equal spans, uniform load on the left span", 137.81250, 52.5, 0.063249, 56.700},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.name);
    const ModelCase* found = nullptr;
    for (const ModelCase& c : modelCases()) {
      if (std::string(c.name) == check.name) found = &c;
    }
    ASSERT_NE(found, nullptr);
    BeamSolution solution;
    std::string message;
    ASSERT_TRUE(solveBeam(found->beam, kEI, solution, message)) << message;
    const BeamExtremes extremes = beamExtremes(solution);
    EXPECT_NEAR(extremes.moment.largest().value, check.maxMoment, 5e-6);
    EXPECT_NEAR(extremes.moment.largest().x, check.maxMomentX, 5e-4);
    EXPECT_NEAR(extremes.deflection.largest().value, check.maxDeflection, 5e-7);
    EXPECT_NEAR(extremes.deflection.largest().x, check.maxDeflectionX, 0.01);
  }
}

// A point load of 10 at 160 and a clockwise point moment of 100 at 120 on a
// simple span: the shear jumps at the load, the moment at the couple.
TEST(BeamModel, JumpsCountOnBothSides) {
  BeamSolution load, couple;
  std::string message;
  ASSERT_TRUE(solveBeam({kL, {pin(0), pin(kL)}, {{kA, kP}}, {}, {}}, kEI, load, message));
  ASSERT_TRUE(solveBeam({kL, {pin(0), pin(kL)}, {}, {{120, 100}}, {}}, kEI, couple, message));

  // Values at a jump are those just right of it; at the right end just left.
  struct Point {
    const BeamSolution* solution;
    double x, shear, moment;
  };
  const Point points[] = {
      {&load, -5, kP * kB / kL, 0},  // clamped to the left end
      {&load, 0, kP * kB / kL, 0},
      {&load, kA, -kP * kA / kL, kP * kA * kB / kL},
      {&load, kL, -kP * kA / kL, 0},
      {&load, 300, -kP * kA / kL, 0},  // clamped to the right end
      {&couple, 120, -100 / kL, 50},
      {&couple, 119.5, -100 / kL, -119.5 * 100 / kL},
      {&couple, 120.5, -100 / kL, 50 - 0.5 * 100 / kL},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.x);
    expectClose(shearAt(*p.solution, p.x), p.shear, kP, "shear");
    expectClose(momentAt(*p.solution, p.x), p.moment, kP * kL, "moment");
  }
  EXPECT_EQ(deflectionAt(load, 300), deflectionAt(load, kL));

  // Over one point at the jump, both sides are the extremes.
  const BeamExtremes atLoad = beamExtremes(load, kA, kA);
  expectClose(atLoad.shear.max.value, kP * kB / kL, kP, "left of the load");
  expectClose(atLoad.shear.min.value, -kP * kA / kL, kP, "right of the load");
  EXPECT_EQ(atLoad.shear.max.x, kA);
  EXPECT_EQ(atLoad.shear.min.x, kA);

  const BeamExtremes whole = beamExtremes(couple);
  expectClose(whole.moment.max.value, 50, kP * kL, "right of the couple");
  expectClose(whole.moment.min.value, -50, kP * kL, "left of the couple");
  EXPECT_EQ(whole.moment.max.x, 120);
  EXPECT_EQ(whole.moment.min.x, 120);
  // Equal in size: the maximum is the larger.
  EXPECT_EQ(whole.moment.largest().value, whole.moment.max.value);
}

// A simple span under w: the moment wx(l − x)/2, the deflection
// wx(l³ − 2lx² + x³)/(24EI).
TEST(BeamModel, ExtremesOverPartOfTheBeam) {
  BeamSolution solution;
  std::string message;
  ASSERT_TRUE(
      solveBeam({kL, {pin(0), pin(kL)}, {}, {}, {uniform(0, kL, kW)}}, kEI, solution, message));
  const auto moment = [](double x) { return kW * x * (kL - x) / 2; };
  const auto deflection = [](double x) {
    return kW * x * (kL * kL * kL - 2 * kL * x * x + x * x * x) / (24 * kEI);
  };
  struct Interval {
    double from, to;
    double maxMoment, maxMomentX, minMoment, minMomentX;
    double maxShear, maxShearX, maxDeflection, maxDeflectionX;
  };
  const Interval intervals[] = {
      {0, 60, moment(60), 60, 0, 0, kW * kL / 2, 0, deflection(60), 60},
      {60, 0, moment(60), 60, 0, 0, kW * kL / 2, 0, deflection(60), 60},  // ends swapped
      {50, 170, moment(120), 120, moment(50), 50, kW * 70, 50, deflection(120), 120},
      {200, 400, moment(200), 200, 0, kL, -kW * 80, 200, deflection(200), 200},  // clamped
      {90, 90, moment(90), 90, moment(90), 90, kW * 30, 90, deflection(90), 90},
  };
  for (const Interval& i : intervals) {
    SCOPED_TRACE(std::to_string(i.from) + " to " + std::to_string(i.to));
    const BeamExtremes e = beamExtremes(solution, i.from, i.to);
    expectClose(e.moment.max.value, i.maxMoment, 720, "largest moment");
    EXPECT_NEAR(e.moment.max.x, i.maxMomentX, 1e-9);
    expectClose(e.moment.min.value, i.minMoment, 720, "smallest moment");
    EXPECT_NEAR(e.moment.min.x, i.minMomentX, 1e-9);
    expectClose(e.shear.max.value, i.maxShear, 12, "largest shear");
    EXPECT_NEAR(e.shear.max.x, i.maxShearX, 1e-9);
    expectClose(e.deflection.max.value, i.maxDeflection, 1.44, "largest deflection");
    EXPECT_NEAR(e.deflection.max.x, i.maxDeflectionX, 1e-9);
  }
}

// A beam twice as stiff deflects half as much; the forces do not change.
TEST(BeamModel, DeflectionScalesAsOneOverEI) {
  const BeamDefinition beam{kL, {fixed(0), pin(150)}, {{200, kP}}, {}, {{20, 120, 0.05, 0.2}}};
  BeamSolution soft, stiff;
  std::string message;
  ASSERT_TRUE(solveBeam(beam, kEI, soft, message)) << message;
  ASSERT_TRUE(solveBeam(beam, 2 * kEI, stiff, message)) << message;
  for (double x : {0.0, 40.0, 150.0, 199.0, 240.0}) {
    SCOPED_TRACE(x);
    expectClose(momentAt(stiff, x), momentAt(soft, x), 2000, "moment");
    expectClose(2 * deflectionAt(stiff, x), deflectionAt(soft, x), 1, "deflection");
  }
}

// More supports and loads than the solver holds without the heap: a
// symmetric beam on 9 fixed supports 30 apart, with 71 equal point loads 3
// apart and a uniform load, has symmetric reactions that balance the
// loads, and every support holds. The spans from 30 to 210 are alike
// (nine loads within, one on each support, 3 kips of the uniform load), so
// the supports from 60 to 180 between two of them take 12/2 + 12/2 + 1 = 13
// kips and no moment. Integrated from the left, the many spans
// cost some digits: about eleven are left.
TEST(BeamModel, ManySupportsAndLoads) {
  BeamDefinition beam{kL, {}, {}, {}, {uniform(0, kL, kW)}};
  for (int i = 0; i <= 8; ++i) beam.supports.push_back(fixed(30.0 * i));
  for (int i = 0; i < 71; ++i) beam.pointLoads.push_back({15 + 3.0 * i, 1});
  BeamSolution solution;
  std::string message;
  ASSERT_TRUE(solveBeam(beam, kEI, solution, message)) << message;
  ASSERT_EQ(solution.reactions.size(), 9u);
  double upward = 0;
  for (std::size_t i = 0; i < solution.reactions.size(); ++i) {
    const SupportReaction& r = solution.reactions[i];
    const SupportReaction& mirror = solution.reactions[solution.reactions.size() - 1 - i];
    SCOPED_TRACE(r.support.x);
    upward += r.force;
    EXPECT_NEAR(r.force, mirror.force, 1e-10);
    EXPECT_NEAR(r.moment, -mirror.moment, 1e-9);
    EXPECT_NEAR(deflectionAt(solution, r.support.x), 0, 1e-14);
    EXPECT_NEAR(slopeAt(solution, r.support.x), 0, 1e-15);
    if (i >= 2 && i <= 6) {
      EXPECT_NEAR(r.force, 13, 1e-10);
      EXPECT_NEAR(r.moment, 0, 1e-9);
    }
  }
  EXPECT_NEAR(upward, 71 + kW * kL, 1e-11);
}

TEST(BeamModel, FailuresNameTheFault) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<BeamSupport> simple = {pin(0), pin(kL)};
  struct Failure {
    BeamDefinition beam;
    double EI;
    std::string message;
  };
  const std::string mechanism =
      "the supports leave the beam free to move (a mechanism); add a support or make one fixed";
  const Failure failures[] = {
      {{0, simple, {}, {}, {}},
       kEI,
       "the beam length is 0; give a finite length greater than zero"},
      {{-12.5, simple, {}, {}, {}},
       kEI,
       "the beam length is -12.5; give a finite length greater than zero"},
      {{kNaN, simple, {}, {}, {}},
       kEI,
       "the beam length is nan; give a finite length greater than zero"},
      {{inf, simple, {}, {}, {}},
       kEI,
       "the beam length is inf; give a finite length greater than zero"},
      {{kL, simple, {}, {}, {}},
       0,
       "the flexural stiffness EI is 0; give a finite stiffness greater than zero"},
      {{kL, simple, {}, {}, {}},
       -inf,
       "the flexural stiffness EI is -inf; give a finite stiffness greater than zero"},
      {{kL, {pin(0), pin(240.5)}, {}, {}, {}},
       kEI,
       "the support at x = 240.5 lies outside the beam (0 to 240); place it on the beam"},
      {{kL, {pin(0), pin(kL), pin(0)}, {}, {}, {}},
       kEI,
       "two supports stand at x = 0; give one support per point"},
      {{kL, {pin(0), {kL, static_cast<SupportKind>(7)}}, {}, {}, {}},
       kEI,
       "the support at x = 240 is of no known kind; make it pinned, fixed or guided"},
      {{kL, simple, {{-1, kP}}, {}, {}},
       kEI,
       "the point load at x = -1 lies outside the beam (0 to 240); place it on the beam"},
      {{kL, simple, {{kNaN, kP}}, {}, {}},
       kEI,
       "the point load at x = nan lies outside the beam (0 to 240); place it on the beam"},
      {{kL, simple, {{100, inf}}, {}, {}},
       kEI,
       "the point load at x = 100 is inf; give a finite load"},
      {{kL, simple, {}, {{250, 1}}, {}},
       kEI,
       "the point moment at x = 250 lies outside the beam (0 to 240); place it on the beam"},
      {{kL, simple, {}, {{10, kNaN}}, {}},
       kEI,
       "the point moment at x = 10 is nan; give a finite moment"},
      {{kL, simple, {}, {}, {uniform(100, 300, kW)}},
       kEI,
       "the distributed load from x = 100 to 300 lies outside the beam (0 to 240); place it on "
       "the beam"},
      {{kL, simple, {}, {}, {uniform(100, 100, kW)}},
       kEI,
       "the distributed load from x = 100 to 100 does not run forward; give x1 less than x2"},
      {{kL, simple, {}, {}, {uniform(120, 60, kW)}},
       kEI,
       "the distributed load from x = 120 to 60 does not run forward; give x1 less than x2"},
      {{kL, simple, {}, {}, {{0, kL, kW, -inf}}},
       kEI,
       "the distributed load from x = 0 to 240 has intensities 0.1 and -inf; give finite "
       "intensities"},
      {{kL, {}, {{100, kP}}, {}, {}}, kEI, mechanism},
      {{kL, {pin(120)}, {}, {}, {uniform(0, kL, kW)}}, kEI, mechanism},
      {{kL, {guided(0), guided(kL)}, {}, {}, {}}, kEI, mechanism},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.message);
    // A solution of an earlier beam is not left behind.
    BeamSolution solution;
    std::string message;
    ASSERT_TRUE(solveBeam({kL, simple, {{kA, kP}}, {}, {}}, kEI, solution, message));
    EXPECT_FALSE(solveBeam(f.beam, f.EI, solution, message));
    EXPECT_EQ(message, f.message);
    EXPECT_TRUE(solution.segments.empty());
    EXPECT_TRUE(solution.reactions.empty());
    EXPECT_EQ(solution.length, 0);
    EXPECT_EQ(shearAt(solution, 10), 0);
    EXPECT_EQ(beamExtremes(solution).moment.max.value, 0);
  }
}

}  // namespace
}  // namespace torva
