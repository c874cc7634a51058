// The closed-form formulas of the load types against the exact beam model
// of their diagrams, over many random geometries within each load type's
// rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ProblemSamples.h"
#include "analysis/BeamModel.h"
#include "analysis/LoadAnalysis.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"

namespace torva {
namespace {

// With E = 30,000,000 and loads in kips the model's deflections are, like
// the formulas', thousandths of an inch.
constexpr double kIx = 500;
constexpr double kEI = double{kClassicEPsi} * kIx;
constexpr int kSamples = 200;

BeamSolution solved(const BeamDefinition& beam) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beam, kEI, solution, message)) << message;
  return solution;
}

// The applied load of each load type in all, from its quantities.
double totalLoad(const Problem& p) {
  const double l = p.l, w = p.w, W = p.W, P = p.P;
  switch (p.loadType) {
    case 1:
    case 12:
    case 15:
    case 19:
    case 20:
    case 27:
    case 29:
    case 32:
      return w * l;
    case 2:
    case 3:
    case 18:
      return W;
    case 4:
      return w * p.b;
    case 5:
    case 25:
      return w * p.a;
    case 6:
      return double{p.w1} * p.a + double{p.w2} * p.c;
    case 9:
    case 10:
      return 2 * P;
    case 11:
      return double{p.P1} + p.P2;
    case 24:
      return w * (l + p.a);
    default:  // one concentrated load
      return P;
  }
}

// The moment about the left end of the loads, clockwise positive.
double loadMomentAboutLeftEnd(const BeamDefinition& beam) {
  double moment = 0;
  for (const PointLoad& load : beam.pointLoads) moment += load.P * load.x;
  for (const PointMoment& couple : beam.pointMoments) moment += couple.C;
  for (const DistributedLoad& load : beam.distributedLoads) {
    const double length = load.x2 - load.x1;
    moment += length * (load.q1 * (2 * load.x1 + load.x2) + load.q2 * (load.x1 + 2 * load.x2)) / 6;
  }
  return moment;
}

TEST(LoadTypeModel, ReactionsBalanceTheAppliedLoads) {
  ProblemSampler sampler(17);
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(testing::Message() << "load type " << type.number);
    for (int sample = 0; sample < kSamples / 4; ++sample) {
      const Problem p = sampler.problemOf(type);
      const BeamDefinition beam = beamModelOf(p);
      const BeamSolution solution = solved(beam);
      double force = 0, moment = loadMomentAboutLeftEnd(beam);
      for (const SupportReaction& reaction : solution.reactions) {
        force += reaction.force;
        moment += reaction.moment - reaction.force * reaction.support.x;
      }
      const double load = totalLoad(p);
      EXPECT_NEAR(force, load, 1e-9 * std::abs(load));
      EXPECT_NEAR(moment, 0, 1e-9 * std::abs(load) * beam.length);
    }
  }
}

// The larger in size of a maximum and a minimum.
double largest(const ExtremePair& pair) { return std::abs(pair.largest().value); }

double relative(double formula, double exact) { return formula / exact - 1; }

// What the model says of a formula that is not the exact maximum, and why.
enum class Result { Moment, Shear, Deflection };
struct KnownDifference {
  int loadType;
  Result result;
  double low, high;  // the relative difference formula/model - 1 lies between
  const char* reason;
};

// Inside the rules every other formula agrees with the model to a few
// units of single precision, but for deflection coefficients the diagrams
// tabulate to three or four digits: 0.01304 (2) is 0.034% low, 0.009317
// (13) 0.0006% high, 0.03208 (25, between the supports) 0.016% high and
// 0.015 (30) 0.080% low, all well inside the 0.2% allowed.
const KnownDifference kKnownDifferences[] = {
    {12, Result::Deflection, -0.00200, -0.00196,
     "1/185 is 0.198% below the exact (39 + 55 sqrt 33)/65536 = 1/184.64"},
    {29, Result::Deflection, 0.0050, 0.0058,
     "the tabulated coefficient 0.0092 is 0.54% above the exact 0.0091505"},
};

const KnownDifference* knownDifference(int loadType, Result result) {
  for (const KnownDifference& item : kKnownDifferences) {
    if (item.loadType == loadType && item.result == result) return &item;
  }
  return nullptr;
}

void expectAgreement(int loadType, Result result, double formula, double exact, double tolerance) {
  const double difference = relative(formula, exact);
  if (const KnownDifference* known = knownDifference(loadType, result)) {
    EXPECT_GE(difference, known->low) << known->reason;
    EXPECT_LE(difference, known->high) << known->reason;
  } else {
    EXPECT_LE(std::abs(difference), tolerance) << "formula " << formula << ", model " << exact;
  }
}

TEST(LoadTypeModel, FormulasGiveTheMaximaOfTheBeam) {
  ProblemSampler sampler(23);
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(testing::Message() << "load type " << type.number);
    for (int sample = 0; sample < kSamples; ++sample) {
      const Problem p = sampler.problemOf(type);
      SCOPED_TRACE(testing::Message() << "l " << p.l << " a " << p.a << " b " << p.b << " c " << p.c
                                      << " M1 " << p.M1 << " M2 " << p.M2);
      const BeamSolution solution = solved(beamModelOf(p));
      const BeamExtremes extremes = beamExtremes(solution);
      const MomentShear design = type.design(p);
      expectAgreement(type.number, Result::Moment, design.moment, largest(extremes.moment), 0.001);
      expectAgreement(type.number, Result::Shear, design.shear, largest(extremes.shear), 0.001);
      if (type.deflection == nullptr) continue;
      const float deflection = type.deflection(p, static_cast<float>(kIx));
      expectAgreement(type.number, Result::Deflection, deflection, largest(extremes.deflection),
                      0.002);
    }
  }
}

// The own-weight terms of each group against the beam under its own weight
// alone, g over the whole beam.
struct OwnWeightDifference {
  OwnWeight group;
  int loadType;  // 0: every load type of the group
  double momentLow, momentHigh, shearLow, shearHigh;
  const char* reason;
};

const OwnWeightDifference kOwnWeightDifferences[] = {
    {OwnWeight::OverhangNotAsked, 28, -1, 3, 0, 1,
     "the terms take the load's distance a as an overhang the beam does not have: the shear is "
     "a^2/l^2 high, the moment (1 - a^2/l^2)^2 or 4 a^2/l^2 times the exact"},
};

const OwnWeightDifference* ownWeightDifference(const LoadType& type) {
  for (const OwnWeightDifference& item : kOwnWeightDifferences) {
    if (item.group == type.ownWeight && (item.loadType == 0 || item.loadType == type.number)) {
      return &item;
    }
  }
  return nullptr;
}

TEST(LoadTypeModel, OwnWeightTermsAgainstTheBeamUnderItsWeight) {
  constexpr float g = 0.025f;
  ProblemSampler sampler(29);
  for (const LoadType& type : allLoadTypes()) {
    SCOPED_TRACE(testing::Message() << "load type " << type.number);
    for (int sample = 0; sample < kSamples / 4; ++sample) {
      Problem p = sampler.problemOf(type);
      for (Quantity load : {Quantity::w, Quantity::w1, Quantity::w2, Quantity::W, Quantity::P,
                            Quantity::P1, Quantity::P2, Quantity::M, Quantity::M1, Quantity::M2}) {
        quantityField(p, load) = 0;
      }
      p.includeWeight = 1;
      const BeamExtremes extremes = beamExtremes(solved(beamModelOf(p, g)));
      const MomentShear weight = selfWeightMomentShear(p, g);
      const double moment = relative(weight.moment, largest(extremes.moment));
      const double shear = relative(weight.shear, largest(extremes.shear));
      if (const OwnWeightDifference* known = ownWeightDifference(type)) {
        EXPECT_TRUE(moment >= known->momentLow && moment <= known->momentHigh) << known->reason;
        EXPECT_TRUE(shear >= known->shearLow && shear <= known->shearHigh) << known->reason;
      } else {
        EXPECT_LE(std::abs(moment), 0.001);
        EXPECT_LE(std::abs(shear), 0.001);
      }
    }
  }
}

}  // namespace
}  // namespace torva
