// The beams overhanging one support (load types 24 to 27): the rise of the
// unloaded overhang's tip in 27, the back span's shear of long overhangs in
// 25 and 26, and every formula of the group against the exact beam for
// overhangs up to three spans long.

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

const LoadType& entry(int number) { return *findLoadType(number); }

// Each case sits where the mended candidate starts to govern or on either
// side of it; the examples with the section they were found on.
// Deflections are thousandths of an inch, E = 30,000 ksi.
struct OverhangCase {
  const char* what;
  Problem in;
  float Ix;
  double Vmax, Mmax, deflection;
};

const OverhangCase kOverhangCases[] = {
    // 27: the span's 5w·l⁴/384EI against the tip's w·l³·a/24EI, equal at
    // a = 5l/16 = 75.
    {"27 W 16 x 26, a = l/2: the tip rises 0.765 in, the span sags 0.478",
     {.loadType = 27, .l = 240, .w = 0.1f, .a = 120},
     301,
     12,
     720,
     0.1 * 240 * 240 * 240 * 120 / (24 * 3e7 * 301)},
    {"27 a = 70, short of 5l/16: the span",
     {.loadType = 27, .l = 240, .w = 0.1f, .a = 70},
     500,
     12,
     720,
     0.000288},
    {"27 a = 75 = 5l/16: both",
     {.loadType = 27, .l = 240, .w = 0.1f, .a = 75},
     500,
     12,
     720,
     0.000288},
    {"27 a = 80, past 5l/16: the tip",
     {.loadType = 27, .l = 240, .w = 0.1f, .a = 80},
     500,
     12,
     720,
     0.0003072},
    // 26: P on the overhang against the back span's P·a/l, equal at a = l.
    {"26 a = 1.5 l: the back span carries 15 kip",
     {.loadType = 26, .l = 96, .P = 10, .a = 144},
     500,
     15,
     1440,
     10.0 * 144 * 144 * 240 / (3 * 3e7 * 500)},
    {"26 a = 90, short of l: P",
     {.loadType = 26, .l = 96, .P = 10, .a = 90},
     500,
     10,
     900,
     10.0 * 90 * 90 * 186 / (3 * 3e7 * 500)},
    {"26 a = l: both",
     {.loadType = 26, .l = 96, .P = 10, .a = 96},
     500,
     10,
     960,
     10.0 * 96 * 96 * 192 / (3 * 3e7 * 500)},
    {"26 a = 100, past l: the back span",
     {.loadType = 26, .l = 96, .P = 10, .a = 100},
     500,
     10.0 * 100 / 96,
     1000,
     10.0 * 100 * 100 * 196 / (3 * 3e7 * 500)},
    // 25: w·a on the overhang against the back span's w·a²/(2l), equal at
    // a = 2l.
    {"25 a = 2.5 l: the back span carries 18.75 kip",
     {.loadType = 25, .l = 60, .w = 0.1f, .a = 150},
     500,
     18.75,
     1125,
     0.1 * 150 * 150 * 150 * (4 * 60 + 3 * 150) / (24 * 3e7 * 500)},
    {"25 a = 110, short of 2l: w a",
     {.loadType = 25, .l = 60, .w = 0.1f, .a = 110},
     500,
     11,
     605,
     0.1 * 110 * 110 * 110 * (4 * 60 + 3 * 110) / (24 * 3e7 * 500)},
    {"25 a = 2l: both",
     {.loadType = 25, .l = 60, .w = 0.1f, .a = 120},
     500,
     12,
     720,
     0.1 * 120 * 120 * 120 * (4 * 60 + 3 * 120) / (24 * 3e7 * 500)},
    {"25 a = 130, past 2l: the back span",
     {.loadType = 25, .l = 60, .w = 0.1f, .a = 130},
     500,
     0.1 * 130 * 130 / 120,
     845,
     0.1 * 130 * 130 * 130 * (4 * 60 + 3 * 130) / (24 * 3e7 * 500)},
};

TEST(Overhang, TheTipAndTheBackSpanGovernWhereTheyAreLarger) {
  for (const OverhangCase& c : kOverhangCases) {
    SCOPED_TRACE(c.what);
    const LoadType& type = entry(c.in.loadType);
    const MomentShear design = type.design(c.in);
    EXPECT_NEAR(design.shear, c.Vmax, 2e-6 * c.Vmax);
    EXPECT_NEAR(design.moment, c.Mmax, 2e-6 * c.Mmax);
    EXPECT_NEAR(type.deflection(c.in, c.Ix), c.deflection, 2e-6 * c.deflection);
  }
  // The numbers as the screen rounds them.
  const Problem tip{.loadType = 27, .l = 240, .w = 0.1f, .a = 120};
  EXPECT_EQ(std::round(entry(27).deflection(tip, 301) * 1e6f), 765);
}

// The exact beam of the diagram, EI = 30,000 ksi × 500 in⁴.
constexpr float kIx = 500;

BeamExtremes exactExtremes(const Problem& p, float beamWeight = 0) {
  BeamSolution solution;
  std::string message;
  EXPECT_TRUE(solveBeam(beamModelOf(p, beamWeight), double{kClassicEPsi} * kIx, solution, message))
      << message;
  return beamExtremes(solution);
}

double largest(const ExtremePair& pair) { return std::abs(pair.largest().value); }

// The only formula of the group that differs from the beam by more than
// single precision: the span moment of a uniform load over span and
// overhang, w(l + a)²(l − a)²/(8l²), is the peak of a parabola that lies
// beyond the left support once a > l. It stands above the true largest
// moment, the support's w·a²/2, once a > (1 + √2) l: on the safe side,
// by (a² − l²)²/(4a²l²) − 1 (78% at a = 3l).
double spanMomentOverReach(const Problem& p) {
  const double l = p.l, a = p.a;
  const double ratio = (a * a - l * l) * (a * a - l * l) / (4 * a * a * l * l);
  return a > l ? std::max(ratio - 1, 0.0) : 0.0;
}

void expectWithin(double formula, double exact, double over, const char* what) {
  const double difference = formula / exact - 1;
  EXPECT_GE(difference, over - 1e-5) << what << ": formula " << formula << ", beam " << exact;
  EXPECT_LE(difference, over + 1e-5) << what << ": formula " << formula << ", beam " << exact;
}

TEST(Overhang, FormulasAgainstTheBeamForOverhangsUpToThreeSpans) {
  ProblemSampler sampler(41);
  for (int number = 24; number <= 27; ++number) {
    const LoadType& type = entry(number);
    for (int sample = 0; sample < 300; ++sample) {
      Problem p = sampler.problemOf(type);
      p.a = p.l * sampler.between(0.05f, 3);
      SCOPED_TRACE(testing::Message() << "load type " << number << ", l " << p.l << ", a " << p.a);
      const BeamExtremes exact = exactExtremes(p);
      const MomentShear design = type.design(p);
      expectWithin(design.moment, largest(exact.moment), number == 24 ? spanMomentOverReach(p) : 0,
                   "moment");
      expectWithin(design.shear, largest(exact.shear), 0, "shear");
      if (type.deflection != nullptr) {
        // 25 tabulates its span coefficient as 0.03208, 0.016% above the
        // exact 1/(18√3).
        const double over = number == 25 ? 1.6e-4 : 0;
        const double difference = type.deflection(p, kIx) / largest(exact.deflection) - 1;
        EXPECT_GE(difference, -1e-5);
        EXPECT_LE(difference, over + 1e-5);
      }

      // The own weight over span and overhang, which every load type of the
      // group takes.
      constexpr float g = 0.025f;
      Problem weight{.includeWeight = 1, .loadType = p.loadType, .l = p.l, .a = p.a};
      const BeamExtremes own = exactExtremes(weight, g);
      const MomentShear terms = selfWeightMomentShear(weight, g);
      expectWithin(terms.moment, largest(own.moment), spanMomentOverReach(p), "own-weight moment");
      expectWithin(terms.shear, largest(own.shear), 0, "own-weight shear");
    }
  }
}

}  // namespace
}  // namespace torva
