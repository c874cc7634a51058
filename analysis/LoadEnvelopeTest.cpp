// The envelope of a beam's cases: the anchors of continuous beams by hand
// (two and three equal spans, the span moment under pattern live load),
// and every curve against the cases themselves, each solved on its own for
// every subset of the parts loaded with L, at points all along the beam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/LoadEnvelope.h"

namespace torva {
namespace {

using enum SupportKind;
using enum LoadShape;
using enum LoadSource;

LoadEnvelope built(const LoadedBeam& beam, DesignBasis basis = DesignBasis::Asd) {
  LoadEnvelope envelope;
  std::string message;
  EXPECT_TRUE(buildLoadEnvelope(beam, basis, {false, true, false, false, false}, envelope, message))
      << message;
  return envelope;
}

BeamLoad uniform(double x, double x2, double w, LoadSource source) {
  return {Uniform, x, x2, w, w, {source, 1}};
}

// Equal spans of 240 in under w = 0.1 kip/in over the whole beam.
LoadedBeam equalSpans(int spans, LoadSource source) {
  LoadedBeam beam;
  beam.length = 240.0 * spans;
  for (int i = 0; i <= spans; ++i) beam.supports.push_back({240.0 * i, Pinned});
  beam.loads.push_back(uniform(0, beam.length, 0.1, source));
  return beam;
}

constexpr double kW = 0.1, kL = 240;

double greatestOf(const EnvelopeCurve& curve, double weight = 0) {
  BeamSolution solution;
  curveAt(curve, weight, solution);
  return beamExtremes(solution).moment.max.value;
}

double leastOf(const EnvelopeCurve& curve, double weight = 0) {
  BeamSolution solution;
  curveAt(curve, weight, solution);
  return beamExtremes(solution).moment.min.value;
}

TEST(LoadEnvelope, TwoEqualSpansFullyLoaded) {
  const LoadEnvelope envelope = built(equalSpans(2, D));
  EXPECT_FALSE(envelope.patterned);
  ASSERT_EQ(envelope.strength.size(), 1u);
  const CaseSet& set = envelope.strength[0];
  // Support moment w L^2 / 8 (hogging), span moment 9 w L^2 / 128.
  EXPECT_NEAR(leastOf(set.moment.least), -kW * kL * kL / 8, 1e-9);
  EXPECT_NEAR(greatestOf(set.moment.greatest), 9 * kW * kL * kL / 128, 1e-9);
  BeamSolution d;
  caseSolution(envelope, envelope.combinations[0].factors, 0, 1, 0, d);
  ASSERT_EQ(d.reactions.size(), 3u);
  EXPECT_NEAR(d.reactions[0].force, 0.375 * kW * kL, 1e-9);
  EXPECT_NEAR(d.reactions[1].force, 1.25 * kW * kL, 1e-9);
  EXPECT_NEAR(d.reactions[2].force, 0.375 * kW * kL, 1e-9);
}

// With the load live, the span moment rises to that of one span loaded
// alone, (7/16)^2 / 2 w L^2; the support moment stays that of both.
TEST(LoadEnvelope, TwoEqualSpansUnderPatternLiveLoad) {
  const LoadEnvelope envelope = built(equalSpans(2, L));
  EXPECT_TRUE(envelope.patterned);
  const CaseSet& set = envelope.strength[0];
  BeamSolution greatest, least;
  curveAt(set.moment.greatest, 0, greatest);
  curveAt(set.moment.least, 0, least);
  const BeamExtremes up = beamExtremes(greatest);
  const BeamExtremes down = beamExtremes(least);
  EXPECT_NEAR(up.moment.max.value, 49.0 / 512 * kW * kL * kL, 1e-9);
  EXPECT_NEAR(up.moment.max.x, 7.0 / 16 * kL, 1e-6);
  EXPECT_NEAR(down.moment.min.value, -kW * kL * kL / 8, 1e-9);
  EXPECT_EQ(
      strengthCaseName(envelope, set, set.moment.greatest, pieceAt(greatest, up.moment.max.x)),
      "D + L with L on span 1");
  EXPECT_EQ(strengthCaseName(envelope, set, set.moment.least, pieceAt(least, kL)),
            "D + L with L on every span");
  // The greatest moment of the right span is the mirror image.
  EXPECT_NEAR(beamExtremes(greatest, kL, 2 * kL).moment.max.value, 49.0 / 512 * kW * kL * kL, 1e-9);
  EXPECT_EQ(strengthCaseName(envelope, set, set.moment.greatest,
                             pieceAt(greatest, 2 * kL - 7.0 / 16 * kL)),
            "D + L with L on span 2");
}

// Three equal spans loaded throughout: support moment 0.100 w L^2, end
// reaction 0.400 w L.
TEST(LoadEnvelope, ThreeEqualSpans) {
  const LoadEnvelope envelope = built(equalSpans(3, D));
  EXPECT_NEAR(leastOf(envelope.strength[0].moment.least), -0.1 * kW * kL * kL, 1e-9);
  BeamSolution d;
  caseSolution(envelope, envelope.combinations[0].factors, 0, 1, 0, d);
  EXPECT_NEAR(d.reactions[0].force, 0.4 * kW * kL, 1e-9);
  EXPECT_NEAR(d.reactions[1].force, 1.1 * kW * kL, 1e-9);
}

// The own weight enters every case of a set by its factor: one solve of a
// unit load, summed.
TEST(LoadEnvelope, OwnWeightByTheFactorOfEachSet) {
  LoadedBeam beam = equalSpans(1, L);
  beam.loads.push_back(uniform(0, 240, 0.05, D));
  const LoadEnvelope envelope = built(beam, DesignBasis::Lrfd);
  ASSERT_EQ(envelope.strength.size(), 2u);  // 1.4D, and 1.2D + 1.6L
  EXPECT_DOUBLE_EQ(envelope.strength[0].weightFactor, 1.4);
  EXPECT_DOUBLE_EQ(envelope.strength[1].weightFactor, 1.2);
  const double weight = 0.01;
  const double span2 = kL * kL / 8;
  EXPECT_NEAR(greatestOf(envelope.strength[0].moment.greatest, weight),
              1.4 * (0.05 + weight) * span2, 1e-9);
  EXPECT_NEAR(greatestOf(envelope.strength[1].moment.greatest, weight),
              (1.2 * (0.05 + weight) + 1.6 * 0.1) * span2, 1e-9);
}

// A beam of three parts (two spans and an overhang) with loads of three
// sources; each L load lies on one part.
LoadedBeam threeParts() {
  LoadedBeam beam;
  beam.length = 520;
  beam.supports = {{0, Pinned}, {200, Pinned}, {450, Pinned}};
  beam.loads = {
      uniform(0, 520, 0.04, D),          uniform(20, 180, 0.08, L),
      {Point, 310, 0, 9, 0, {L, 1}},     {Linear, 455, 520, 0.02, 0.1, {L, 1}},
      {Moment, 120, 0, -150, 0, {S, 1}}, uniform(210, 440, 0.03, S),
      {Point, 480, 0, 2, 0, {D, 1}},
  };
  return beam;
}

// The case of `factors` with the L loads on the parts of `pattern`, and
// the own weight times its factor: solved directly from the loads.
BeamSolution solvedCase(const LoadedBeam& beam, const SourceFactors& factors, LivePattern pattern,
                        double weight) {
  const std::vector<PartOfBeam> parts = partsOf(beam.supports, beam.length);
  BeamDefinition definition;
  definition.length = beam.length;
  definition.supports = beam.supports;
  for (const BeamLoad& load : beam.loads) {
    double k = factors[sourceIndex(*load.sourcing.source)];
    if (*load.sourcing.source == L) {
      std::size_t part = 0;
      while (part + 1 < parts.size() && load.x >= parts[part].x1) ++part;
      if (!((pattern >> part) & 1U)) k = 0;
    }
    if (load.shape == Point) definition.pointLoads.push_back({load.x, k * load.value});
    if (load.shape == Moment) definition.pointMoments.push_back({load.x, k * load.value});
    if (load.shape == Uniform || load.shape == Linear) {
      definition.distributedLoads.push_back(
          {load.x, load.x2, k * load.value,
           k * (load.shape == Uniform ? load.value : load.value2)});
    }
  }
  const double g = factors[sourceIndex(D)] * weight;
  definition.distributedLoads.push_back({0, beam.length, g, g});
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(definition, 1.0, solution, message)) << message;
  return solution;
}

TEST(LoadEnvelope, CurvesAreTheExtremesOfEveryCaseAndSubset) {
  const LoadedBeam beam = threeParts();
  for (const DesignBasis basis : {DesignBasis::Asd, DesignBasis::Lrfd}) {
    const LoadEnvelope envelope = built(beam, basis);
    ASSERT_TRUE(envelope.patterned);
    const double weight = 0.013;
    for (const CaseSet& set : envelope.strength) {
      std::vector<BeamSolution> cases;
      std::vector<std::string> names;
      for (const std::size_t c : set.combinations) {
        const LoadCombination& combination = envelope.combinations[c];
        for (LivePattern pattern = 0; pattern < 8; ++pattern) {
          if (combination.factors[sourceIndex(L)] == 0 && pattern != 7) continue;
          cases.push_back(solvedCase(beam, combination.factors, pattern, weight));
        }
      }
      BeamSolution mUp, mDown, vUp, vDown;
      curveAt(set.moment.greatest, weight, mUp);
      curveAt(set.moment.least, weight, mDown);
      curveAt(set.shear.greatest, weight, vUp);
      curveAt(set.shear.least, weight, vDown);
      for (int i = 0; i < 1000; ++i) {
        const double x = (i + 0.37) * beam.length / 1000;
        double mMax = -1e300, mMin = 1e300, vMax = -1e300, vMin = 1e300;
        for (const BeamSolution& s : cases) {
          mMax = std::max(mMax, momentAt(s, x));
          mMin = std::min(mMin, momentAt(s, x));
          vMax = std::max(vMax, shearAt(s, x));
          vMin = std::min(vMin, shearAt(s, x));
        }
        EXPECT_NEAR(momentAt(mUp, x), mMax, 1e-9 * 2000) << x;
        EXPECT_NEAR(momentAt(mDown, x), mMin, 1e-9 * 2000) << x;
        EXPECT_NEAR(shearAt(vUp, x), vMax, 1e-9 * 100) << x;
        EXPECT_NEAR(shearAt(vDown, x), vMin, 1e-9 * 100) << x;
      }
    }
    // The deflection cases: live without the own weight, total with it.
    const struct {
      const QuantityEnvelope& curves;
      const LoadCombination& deflectionCase;
      double weightFactor;
    } deflections[] = {{envelope.liveDeflection, envelope.live, 0},
                       {envelope.totalDeflection, envelope.total, 1}};
    // And what the diagrams draw: the moment and the shear of the total
    // case, every load at its full value with the own weight.
    const QuantityEnvelope serviceMoment = serviceEnvelope(envelope, BeamQuantity::Moment);
    const QuantityEnvelope serviceShear = serviceEnvelope(envelope, BeamQuantity::Shear);
    for (const auto& d : deflections) {
      std::vector<BeamSolution> cases;
      for (LivePattern pattern = 0; pattern < 8; ++pattern) {
        SourceFactors factors = d.deflectionCase.factors;
        factors[sourceIndex(D)] = d.weightFactor == 0 ? 0 : factors[sourceIndex(D)];
        cases.push_back(solvedCase(beam, factors, pattern, d.weightFactor == 0 ? 0 : weight));
      }
      BeamSolution up, down, mUp, mDown, vUp, vDown;
      curveAt(d.curves.greatest, weight, up);
      curveAt(d.curves.least, weight, down);
      curveAt(serviceMoment.greatest, weight, mUp);
      curveAt(serviceMoment.least, weight, mDown);
      curveAt(serviceShear.greatest, weight, vUp);
      curveAt(serviceShear.least, weight, vDown);
      const bool total = d.weightFactor != 0;
      for (int i = 0; i < 1000; ++i) {
        const double x = (i + 0.37) * beam.length / 1000;
        double most = -1e300, least = 1e300;
        double mMax = -1e300, mMin = 1e300, vMax = -1e300, vMin = 1e300;
        for (const BeamSolution& s : cases) {
          most = std::max(most, deflectionAt(s, x));
          least = std::min(least, deflectionAt(s, x));
          mMax = std::max(mMax, momentAt(s, x));
          mMin = std::min(mMin, momentAt(s, x));
          vMax = std::max(vMax, shearAt(s, x));
          vMin = std::min(vMin, shearAt(s, x));
        }
        EXPECT_NEAR(deflectionAt(up, x), most, 1e-9 * 1e6) << x;
        EXPECT_NEAR(deflectionAt(down, x), least, 1e-9 * 1e6) << x;
        if (!total) continue;
        EXPECT_NEAR(momentAt(mUp, x), mMax, 1e-9 * 2000) << x;
        EXPECT_NEAR(momentAt(mDown, x), mMin, 1e-9 * 2000) << x;
        EXPECT_NEAR(shearAt(vUp, x), vMax, 1e-9 * 100) << x;
        EXPECT_NEAR(shearAt(vDown, x), vMin, 1e-9 * 100) << x;
      }
    }
  }
}

TEST(LoadEnvelope, PatternsNamed) {
  const LoadEnvelope envelope = built(threeParts());
  const struct {
    LivePattern pattern;
    const char* text;
  } cases[] = {
      {0, "no L"},
      {1, "L on span 1"},
      {3, "L on spans 1 and 2"},
      {4, "L on the right overhang"},
      {5, "L on span 1 and the right overhang"},
      {7, "L on every span and overhang"},
  };
  for (const auto& c : cases) EXPECT_EQ(patternText(envelope, c.pattern), c.text);
  EXPECT_EQ(envelope.live.name, "L");
  EXPECT_EQ(envelope.total.name, "D + L + S");
}

// The case of each support's largest reaction, as the web checks name it:
// two equal spans under live load have the end reaction largest with L on
// its own span alone (7/16 w l against 3/8 w l with both), the middle one
// with both spans loaded. A case named so and one never met alike.
TEST(LoadEnvelope, TheCaseOfEachLargestReactionNamed) {
  const LoadEnvelope envelope = built(equalSpans(2, L));
  const struct {
    std::size_t support;
    double force;
    const char* name;
  } cases[] = {
      {0, 7.0 / 16 * kW * kL, "D + L with L on span 1"},
      {1, 1.25 * kW * kL, "D + L with L on every span"},
      {2, 7.0 / 16 * kW * kL, "D + L with L on span 2"},
  };
  for (const auto& c : cases) {
    const ReactionExtreme largest = largestReaction(envelope, c.support, 0);
    EXPECT_NEAR(largest.force, c.force, 1e-9) << c.support;
    EXPECT_EQ(caseName(envelope, largest.combination, largest.pattern), c.name) << c.support;
  }
  EXPECT_EQ(caseName(envelope, 1, 0), "D + L with no L");
}

}  // namespace
}  // namespace torva

namespace torva {
namespace {

// The extremes found without making the curve, from the bounds of its
// pieces, against those of the curve made: over the whole beam, a part,
// stretches that cut pieces and a single point, for several own weights
// and load factors; and the largest size over runs of whole pieces.
TEST(LoadEnvelope, ExtremesFromTheBoundsAreThoseOfTheCurve) {
  const LoadEnvelope envelope = built(threeParts(), DesignBasis::Lrfd);
  std::vector<const EnvelopeCurve*> curves;
  for (const CaseSet& set : envelope.strength) {
    for (const EnvelopeCurve* c :
         {&set.moment.greatest, &set.moment.least, &set.shear.greatest, &set.shear.least}) {
      curves.push_back(c);
    }
  }
  for (const QuantityEnvelope* q : {&envelope.liveDeflection, &envelope.totalDeflection}) {
    curves.push_back(&q->greatest);
    curves.push_back(&q->least);
  }
  const double ranges[][2] = {{0, 520}, {0, 200}, {200, 450}, {37, 301}, {455, 455}, {123, 124}};
  for (const EnvelopeCurve* curve : curves) {
    for (const double weight : {0.0, 0.011, 0.2}) {
      for (const double factor : {1.0, 0.37, 3.0}) {
        BeamSolution made;
        curveAt(*curve, weight, made, factor);
        const double scale =
            std::abs(quantityExtremes(made, curve->quantity).largest().value) + 1e-300;
        for (const auto& range : ranges) {
          const ExtremePair exact = quantityExtremes(made, curve->quantity, range[0], range[1]);
          const CurveExtreme found = curveExtreme(*curve, weight, range[0], range[1], factor);
          EXPECT_NEAR(found.value, curve->greatest ? exact.max.value : exact.min.value,
                      1e-12 * scale)
              << range[0] << ".." << range[1];
        }
        if (factor != 1.0) continue;
        const std::size_t n = curve->unit.size();
        for (std::size_t first = 0; first < n; first += 3) {
          const std::size_t end = std::min(n, first + 4);
          const ExtremePair exact = quantityExtremes(made, curve->quantity, made.segments[first].x0,
                                                     made.segments[end - 1].x1);
          EXPECT_NEAR(largestInSize(*curve, weight, first, end).value, exact.largest().value,
                      1e-12 * scale);
        }
      }
    }
  }
}

}  // namespace
}  // namespace torva
