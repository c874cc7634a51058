// The 33 load types, one entry each, read top to bottom: number, supports,
// case title lines, the quantities asked with their rules, the design
// moment and shear, the maximum deflection, the own-weight group and the
// beam of the diagram.
//
// The design and deflection formulas are the closed forms of the 1980 AISC
// beam diagrams, evaluated in single precision as they are written, left
// to right: a power is one factor (l² is l * l), products are formed in the
// order written and the quotient last, so w·l²/8 is w * (l * l) / 8.
// Nothing is guarded: a zero divisor gives infinity or not-a-number. Where
// a formula takes the larger of several candidates, the first stands
// unless a later one is strictly greater (LargerOf.h).
//
// The beams are in double precision, x from the left end; loads are down
// positive, and an end moment that puts the top in tension is a point
// moment of -M1 at the left end and +M2 at the right (BeamModel.h).

#include "analysis/LoadType.h"

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/LargerOf.h"
#include "analysis/Steel.h"
#include "analysis/UniformOverhang.h"

namespace torva {

namespace {

using enum Quantity;
using enum Bound;
using enum Geometry;
using enum SupportKind;

// The deflection coefficients, each one constant with E = 30,000,000, its
// decimal value beside it.
constexpr float k5Over384E = 5.0f / (384.0f * kClassicEPsi);     // 4.34028e-10
constexpr float kTriangleToEnd = 0.01304f / kClassicEPsi;        // 4.34667e-10
constexpr float k1Over60E = 1.0f / (60.0f * kClassicEPsi);       // 5.55556e-10
constexpr float k1Over48E = 1.0f / (48.0f * kClassicEPsi);       // 6.94444e-10
constexpr float k1Over27E = 1.0f / (27.0f * kClassicEPsi);       // 1.23457e-09
constexpr float k1Over24E = 1.0f / (24.0f * kClassicEPsi);       // 1.38889e-09
constexpr float k1Over185E = 1.0f / (185.0f * kClassicEPsi);     // 1.8018e-10
constexpr float kProppedCentreLoad = 0.009317f / kClassicEPsi;   // 3.10567e-10
constexpr float k1Over3E = 1.0f / (3.0f * kClassicEPsi);         // 1.11111e-08
constexpr float k1Over6E = 1.0f / (6.0f * kClassicEPsi);         // 5.55556e-09
constexpr float k1Over384E = 1.0f / (384.0f * kClassicEPsi);     // 8.68056e-11
constexpr float k1Over192E = 1.0f / (192.0f * kClassicEPsi);     // 1.73611e-10
constexpr float k2Over3E = 2.0f / (3.0f * kClassicEPsi);         // 2.22222e-08
constexpr float k1Over15E = 1.0f / (15.0f * kClassicEPsi);       // 2.22222e-09
constexpr float k1Over8E = 1.0f / (8.0f * kClassicEPsi);         // 4.16667e-09
constexpr float k1Over12E = 1.0f / (12.0f * kClassicEPsi);       // 2.77778e-09
constexpr float kOverhangUniformSpan = 0.03208f / kClassicEPsi;  // 1.06933e-09
constexpr float kOverhangPointSpan = 0.06415f / kClassicEPsi;    // 2.13833e-09
constexpr float kTwoSpanUniform = 0.0092f / kClassicEPsi;        // 3.06667e-10
constexpr float kTwoSpanPoint = 0.015f / kClassicEPsi;           // 5e-10
constexpr float kProppedSplit = 0.414f;  // where the propped beam's maximum changes form

float cube(float x) { return x * x * x; }
float fourth(float x) { return x * x * x * x; }

// The quantities in double precision, for the beams.
struct Exact {
  double l, w, w1, w2, W, P, P1, P2, M, M1, M2, a, b, c;
};

Exact exact(const Problem& p) {
  const auto d = [](float x) { return static_cast<double>(x); };
  return {d(p.l),  d(p.w), d(p.w1), d(p.w2), d(p.W), d(p.P), d(p.P1),
          d(p.P2), d(p.M), d(p.M1), d(p.M2), d(p.a), d(p.b), d(p.c)};
}

// The applied loads of a beam.
struct Loads {
  std::vector<PointLoad> points{};
  std::vector<PointMoment> moments{};
  std::vector<DistributedLoad> spread{};
};

// A load that distances meeting the span within the rounding the rules
// allow place just past an end of the beam stands at that end.
double ontoBeam(double x, double length) {
  const double rounding = kSpanRounding * length;
  if (x < 0 && x >= -rounding) return 0;
  if (x > length && x <= length + rounding) return length;
  return x;
}

BeamDefinition beamOf(double length, std::vector<BeamSupport> supports, Loads loads) {
  for (PointLoad& load : loads.points) load.x = ontoBeam(load.x, length);
  for (DistributedLoad& load : loads.spread) {
    load.x1 = ontoBeam(load.x1, length);
    load.x2 = ontoBeam(load.x2, length);
  }
  BeamDefinition beam;
  beam.length = length;
  beam.supports = std::move(supports);
  beam.pointLoads = std::move(loads.points);
  beam.pointMoments = std::move(loads.moments);
  beam.distributedLoads = std::move(loads.spread);
  return beam;
}

// Load types 8 and 28: a concentrated load P a from the left support and b
// from the right one of a simple span l.
MomentShear pointLoadOnSpan(const Problem& p) {
  const float R1 = p.P * p.b / p.l;
  const float R2 = p.P * p.a / p.l;
  return {p.P * p.a * p.b / p.l, largerOf(R2, R1)};
}

// The deflection of the same load. The formula holds for a >= b; the
// shorter side is mirrored.
float pointLoadOnSpanDeflection(const Problem& p, float Ix) {
  float a = p.a;
  float b = p.b;
  if (a < b) {
    std::swap(a, b);
  }
  const float a2b = a + 2.0f * b;
  return k1Over27E * p.P * a * b * a2b * std::sqrt(3.0f * a * a2b) / (p.l * Ix);
}

// Load types 25 and 26: the overhang's tip value stands against the value
// between the supports only when it is larger (and finite).
float largerOfTipAndSpan(float tip, float span) {
  if (!std::isfinite(tip)) {
    return tip;
  }
  return tip > span ? tip : span;
}

constexpr std::string_view kGuidedLine = "FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER";

// Entry n - 1 holds load type n.
constexpr std::array<LoadType, 33> kLoadTypes = {{
    // Simple beams: pinned at 0 and l.
    {.number = 1,
     .support = Support::SimpleBeam,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD",
     .asked = ask({{l, Positive}, {w, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 8.0f, p.w * p.l / 2.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return k5Over384E * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    {.number = 2,
     .support = Support::SimpleBeam,
     .loadLine = "LOAD INCREASING UNIFORMLY TO ONE END",
     .asked = ask({{l, Positive}, {W, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {0.1283f * p.W * p.l, 2.0f * p.W / 3.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return kTriangleToEnd * p.W * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);  // W in all, rising to the right end
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.spread = {{0, q.l, 0, 2 * q.W / q.l}}});
         }},

    {.number = 3,
     .support = Support::SimpleBeam,
     .loadLine = "LOAD INCREASING UNIFORMLY TO CENTER",
     .asked = ask({{l, Positive}, {W, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.W * p.l / 6.0f, p.W / 2.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over60E * p.W * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);  // W in all, highest at the center
           return beamOf(
               q.l, {{0, Pinned}, {q.l, Pinned}},
               {.spread = {{0, q.l / 2, 0, 2 * q.W / q.l}, {q.l / 2, q.l, 2 * q.W / q.l, 0}}});
         }},

    // a: left support to the load, b: loaded length, c: load to the right
    // support. The moment is taken at the point of zero shear, a + R1/w.
    {.number = 4,
     .support = Support::SimpleBeam,
     .loadLine = "UNIFORM LOAD PARTIALLY DISTRIBUTED",
     .asked =
         ask({{l, Positive}, {w, NotNegative}, {a, NotNegative}, {b, Positive}, {c, NotNegative}}),
     .geometry = ThreeMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.w * p.b * (2.0f * p.c + p.b) / (2.0f * p.l);
       const float R2 = p.w * p.b * (2.0f * p.a + p.b) / (2.0f * p.l);
       return {R1 * (p.a + R1 / (2.0f * p.w)), largerOf(R2, R1)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.spread = {{q.a, q.a + q.b, q.w, q.w}}});
         }},

    // a: loaded length from the left support. R2 = w·a²/(2l) is never the
    // larger for a <= l and is not formed.
    {.number = 5,
     .support = Support::SimpleBeam,
     .loadLine = "UNIFORM LOAD PARTIALLY DISTRIBUTED AT ONE END",
     .asked = ask({{l, Positive}, {w, NotNegative}, {a, Positive}}),
     .geometry = InsideSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.w * p.a * (2.0f * p.l - p.a) / (2.0f * p.l);
       return {(R1 * R1) / (2.0f * p.w), R1};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}}, {.spread = {{0, q.a, q.w, q.w}}});
         }},

    // w1 over a from the left support, w2 over c up to the right one, b
    // unloaded between them. Zero shear lies in the right-hand load when it
    // outweighs R2, otherwise in the left-hand one (the boundary gives the
    // same value either way).
    {.number = 6,
     .support = Support::SimpleBeam,
     .loadLine = "UNIFORM LOAD PARTIALLY DISTRIBUTED AT EACH END",
     .asked = ask({{l, Positive},
                   {w1, NotNegative},
                   {w2, NotNegative},
                   {a, Positive},
                   {b, NotNegative},
                   {c, Positive}}),
     .geometry = ThreeMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = (p.w1 * p.a * (2.0f * p.l - p.a) + p.w2 * (p.c * p.c)) / (2.0f * p.l);
       const float R2 = p.w1 * p.a + p.w2 * p.c - R1;
       const float moment = p.w2 * p.c > R2 ? (R2 * R2) / (2.0f * p.w2) : (R1 * R1) / (2.0f * p.w1);
       return {moment, largerOf(R2, R1)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.spread = {{0, q.a, q.w1, q.w1}, {q.l - q.c, q.l, q.w2, q.w2}}});
         }},

    {.number = 7,
     .support = Support::SimpleBeam,
     .loadLine = "CONCENTRATED LOAD AT CENTER",
     .asked = ask({{l, Positive}, {P, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.l / 4.0f, p.P / 2.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over48E * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}}, {.points = {{q.l / 2, q.P}}});
         }},

    // a: left support to the load, b: load to the right support.
    {.number = 8,
     .support = Support::SimpleBeam,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = pointLoadOnSpan,
     .deflection = pointLoadOnSpanDeflection,
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}}, {.points = {{q.a, q.P}}});
         }},

    // a: each load to its nearer support.
    {.number = 9,
     .support = Support::SimpleBeam,
     .loadLine = "TWO EQUAL CONCENTRATED LOADS SYMMETRICALLY PLACED",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}}),
     .geometry = WithinHalfSpan,
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.a, p.P};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           return k1Over24E * p.P * p.a * (3.0f * p.l * p.l - 4.0f * p.a * p.a) / Ix;
         },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.points = {{q.a, q.P}, {q.l - q.a, q.P}}});
         }},

    // a: left support to the first load, b: second load to the right support.
    {.number = 10,
     .support = Support::SimpleBeam,
     .loadLine = "TWO EQUAL CONCENTRATED LOADS UNSYMMETRICALLY PLACED",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = LoadsInOrder,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.P * (p.l - p.a + p.b) / p.l;
       const float R2 = p.P * (p.l - p.b + p.a) / p.l;
       return {largerOf(R2 * p.b, R1 * p.a), largerOf(R1, R2)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.points = {{q.a, q.P}, {q.l - q.b, q.P}}});
         }},

    // a: left support to P1, b: P2 to the right support.
    {.number = 11,
     .support = Support::SimpleBeam,
     .loadLine = "TWO UNEQUAL CONCENTRATED LOADS UNSYMMETRICALLY PLACED",
     .asked = ask(
         {{l, Positive}, {P1, NotNegative}, {P2, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = LoadsInOrder,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = (p.P1 * (p.l - p.a) + p.P2 * p.b) / p.l;
       const float R2 = (p.P1 * p.a + p.P2 * (p.l - p.b)) / p.l;
       return {largerOf(R1 * p.a, R2 * p.b), largerOf(R1, R2)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.points = {{q.a, q.P1}, {q.l - q.b, q.P2}}});
         }},

    // Fixed at one end, supported at the other: pinned at 0, fixed at l.
    // The shear and moment at the fixed end unless stated.
    {.number = 12,
     .support = Support::Propped,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD",
     .asked = ask({{l, Positive}, {w, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 8.0f, 0.625f * p.w * p.l};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over185E * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::Propped,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Fixed}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    {.number = 13,
     .support = Support::Propped,
     .loadLine = "CONCENTRATED LOAD AT CENTER",
     .asked = ask({{l, Positive}, {P, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {0.1875f * p.P * p.l, 0.6875f * p.P};
     },
     .deflection = [](const Problem& p,
                      float Ix) { return kProppedCentreLoad * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::Propped,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Fixed}}, {.points = {{q.l / 2, q.P}}});
         }},

    // a: supported end to the load, b: load to the fixed end. The moment
    // candidates are at the load and at the fixed end. The deflection takes
    // one of two forms as a is up to 0.414 l or beyond.
    {.number = 14,
     .support = Support::Propped,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.P * (p.b * p.b) * (2.0f * p.l + p.a) / (2.0f * (p.l * p.l * p.l));
       const float R2 = p.P * p.a * (3.0f * (p.l * p.l) - (p.a * p.a)) / (2.0f * (p.l * p.l * p.l));
       const float atLoad = R1 * p.a;
       const float atFixedEnd = p.P * p.a * p.b * (p.a + p.l) / (2.0f * (p.l * p.l));
       return {largerOf(atLoad, atFixedEnd), largerOf(R1, R2)};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           const float l = p.l;
           const float a = p.a;
           const float b = p.b;
           if (a <= l * kProppedSplit) {
             const float spread = l * l - a * a;
             const float base = 3.0f * l * l - a * a;
             return k1Over3E * p.P * a * cube(spread) / (base * base * Ix);
           }
           return k1Over6E * p.P * a * (b * b) * std::sqrt(a / (2.0f * l + a)) / Ix;
         },
     .ownWeight = OwnWeight::Propped,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Fixed}}, {.points = {{q.a, q.P}}});
         }},

    // Fixed at both ends.
    {.number = 15,
     .support = Support::FixedEnds,
     .loadLine = "UNIFORMLY DISTRIBUTED LOADS",
     .asked = ask({{l, Positive}, {w, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 12.0f, p.w * p.l / 2.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over384E * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::FixedEnds,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Fixed}, {q.l, Fixed}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    {.number = 16,
     .support = Support::FixedEnds,
     .loadLine = "CONCENTRATED LOAD AT CENTER",
     .asked = ask({{l, Positive}, {P, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.l / 8.0f, p.P / 2.0f};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over192E * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::FixedEnds,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Fixed}, {q.l, Fixed}}, {.points = {{q.l / 2, q.P}}});
         }},

    // a: left end to the load, b: load to the right end. The moment
    // candidates are at the left end, at the right end and at the load. The
    // deflection formula holds for a >= b and is mirrored otherwise.
    {.number = 17,
     .support = Support::FixedEnds,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.P * (p.b * p.b) * (3.0f * p.a + p.b) / (p.l * p.l * p.l);
       const float R2 = p.P * (p.a * p.a) * (p.a + 3.0f * p.b) / (p.l * p.l * p.l);
       const float atLeftEnd = p.P * p.a * (p.b * p.b) / (p.l * p.l);
       const float atRightEnd = p.P * (p.a * p.a) * p.b / (p.l * p.l);
       const float atLoad = 2.0f * p.P * (p.a * p.a) * (p.b * p.b) / (p.l * p.l * p.l);
       return {largestOf(atLeftEnd, atRightEnd, atLoad), largerOf(R1, R2)};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           const float longer = p.a < p.b ? p.b : p.a;
           const float shorter = p.a < p.b ? p.a : p.b;
           const float base = 3.0f * longer + shorter;
           return k2Over3E * p.P * cube(longer) * (shorter * shorter) / (base * base * Ix);
         },
     .ownWeight = OwnWeight::FixedEnds,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Fixed}, {q.l, Fixed}}, {.points = {{q.a, q.P}}});
         }},

    // Cantilevers: free at 0, fixed at l.
    {.number = 18,
     .support = Support::Cantilever,
     .loadLine = "LOAD INCREASING UNIFORMLY TO FIXED END",
     .asked = ask({{l, Positive}, {W, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.W * p.l / 3.0f, p.W};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over15E * p.W * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::Cantilever,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);  // W in all, rising to the fixed end
           return beamOf(q.l, {{q.l, Fixed}}, {.spread = {{0, q.l, 0, 2 * q.W / q.l}}});
         }},

    {.number = 19,
     .support = Support::Cantilever,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD",
     .asked = ask({{l, Positive}, {w, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 2.0f, p.w * p.l};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over8E * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::Cantilever,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{q.l, Fixed}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    // Fixed at l, free to deflect but not to rotate at 0. The diagram names
    // the moment M at the guided end; it is asked and printed, and plays no
    // part in the results.
    {.number = 20,
     .support = Support::Guided,
     .supportLine = kGuidedLine,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD",
     .asked = ask({{l, Positive}, {w, NotNegative}, {M, AnySign}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 3.0f, p.w * p.l};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over24E * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::Guided,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Guided}, {q.l, Fixed}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    // a: free end to the load, b: load to the fixed end; the formulas take b.
    {.number = 21,
     .support = Support::Cantilever,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.b, p.P};
     },
     .deflection = [](const Problem& p,
                      float Ix) { return k1Over6E * p.P * (p.b * p.b) * (3.0f * p.l - p.b) / Ix; },
     .ownWeight = OwnWeight::Cantilever,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{q.l, Fixed}}, {.points = {{q.l - q.b, q.P}}});
         }},

    {.number = 22,
     .support = Support::Cantilever,
     .loadLine = "CONCENTRATED LOAD AT FREE END",
     .asked = ask({{l, Positive}, {P, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.l, p.P};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over3E * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::Cantilever,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{q.l, Fixed}}, {.points = {{0, q.P}}});
         }},

    // As 20, the load at the guided end.
    {.number = 23,
     .support = Support::Guided,
     .supportLine = kGuidedLine,
     .loadLine = "CONCENTRATED LOAD AT DEFLECTED ENS",
     .asked = ask({{l, Positive}, {P, NotNegative}, {M, AnySign}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.l / 2.0f, p.P};
     },
     .deflection = [](const Problem& p, float Ix) { return k1Over12E * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::Guided,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Guided}, {q.l, Fixed}}, {.points = {{0, q.P}}});
         }},

    // Overhanging one support: l between the supports at 0 and l, a the
    // overhang beyond l.
    {.number = 24,
     .support = Support::Overhanging,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD",
     .asked = ask({{l, Positive}, {w, NotNegative}, {a, Positive}}),
     .design = [](const Problem& p) { return uniformOverhangMomentShear(p.w, p.l, p.a); },
     .ownWeight = OwnWeight::Overhanging,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l + q.a, {{0, Pinned}, {q.l, Pinned}},
                         {.spread = {{0, q.l + q.a, q.w, q.w}}});
         }},

    // The moment is the one at the support next to the overhang. The shear
    // is the larger of the one on the overhang side of that support, w·a,
    // and the one of the back span, the far reaction w·a²/(2l), which
    // governs once the overhang is longer than twice the span.
    {.number = 25,
     .support = Support::Overhanging,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD ON OVERHANG",
     .asked = ask({{l, Positive}, {w, NotNegative}, {a, Positive}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.a * p.a) / 2.0f, largerOf(p.w * p.a, p.w * (p.a * p.a) / (2.0f * p.l))};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           const float tip = k1Over24E * p.w * cube(p.a) * (4.0f * p.l + 3.0f * p.a) / Ix;
           const float span = kOverhangUniformSpan * p.w * (p.a * p.a) * (p.l * p.l) / Ix;
           return largerOfTipAndSpan(tip, span);
         },
     .ownWeight = OwnWeight::Overhanging,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l + q.a, {{0, Pinned}, {q.l, Pinned}},
                         {.spread = {{q.l, q.l + q.a, q.w, q.w}}});
         }},

    // The moment is the one at the support next to the overhang. The shear
    // is the larger of the one on the overhang, P, and the one of the back
    // span, the far reaction P·a/l, which governs once the overhang is
    // longer than the span.
    {.number = 26,
     .support = Support::Overhanging,
     .loadLine = "CONCENTRATED LOAD AT END OF OVERHANG",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, Positive}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.P * p.a, largerOf(p.P, p.P * p.a / p.l)};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           const float tip = k1Over3E * p.P * (p.a * p.a) * (p.l + p.a) / Ix;
           const float span = kOverhangPointSpan * p.P * p.a * (p.l * p.l) / Ix;
           return largerOfTipAndSpan(tip, span);
         },
     .ownWeight = OwnWeight::Overhanging,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l + q.a, {{0, Pinned}, {q.l, Pinned}}, {.points = {{q.l + q.a, q.P}}});
         }},

    // The overhang a is unloaded: the moment and shear are those of the
    // simple span. The deflection is the larger of the span's, 5w·l⁴/384EI,
    // and the rise of the overhang's tip, w·l³·a/24EI, which governs once
    // the overhang is longer than 5l/16. The own weight lies on the
    // overhang too.
    {.number = 27,
     .support = Support::Overhanging,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD BETWEEN SUPPORTS",
     .asked = ask({{l, Positive}, {w, NotNegative}, {a, Positive}}),
     .design = [](const Problem& p) -> MomentShear {
       return {p.w * (p.l * p.l) / 8.0f, p.w * p.l / 2.0f};
     },
     .deflection =
         [](const Problem& p, float Ix) {
           const float tip = k1Over24E * p.w * cube(p.l) * p.a / Ix;
           const float span = k5Over384E * p.w * fourth(p.l) / Ix;
           return largerOfTipAndSpan(tip, span);
         },
     .ownWeight = OwnWeight::Overhanging,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l + q.a, {{0, Pinned}, {q.l, Pinned}}, {.spread = {{0, q.l, q.w, q.w}}});
         }},

    // a: left support to the load, b: load to the right support next to the
    // overhang. The overhang carries nothing and its length is not asked, so
    // the beam ends at the right support; the own-weight moment and shear
    // take a as the overhang all the same, the own-weight deflection is the
    // simple span's.
    {.number = 28,
     .support = Support::Overhanging,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT BETWEEN SUPPORTS",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = pointLoadOnSpan,
     .deflection = pointLoadOnSpanDeflection,
     .ownWeight = OwnWeight::OverhangNotAsked,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}}, {.points = {{q.a, q.P}}});
         }},

    // Continuous over two equal spans l (supports at 0, l and 2l), the
    // load on the left span. The shear is the one at the middle support on
    // the loaded span.
    {.number = 29,
     .support = Support::TwoEqualSpans,
     .loadLine = "UNIFORM LOAD ON ONE SPAN",
     .asked = ask({{l, Positive}, {w, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {0.095703125f * p.w * (p.l * p.l), 0.5625f * p.w * p.l};
     },
     .deflection = [](const Problem& p,
                      float Ix) { return kTwoSpanUniform * p.w * fourth(p.l) / Ix; },
     .ownWeight = OwnWeight::TwoEqualSpans,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(2 * q.l, {{0, Pinned}, {q.l, Pinned}, {2 * q.l, Pinned}},
                         {.spread = {{0, q.l, q.w, q.w}}});
         }},

    {.number = 30,
     .support = Support::TwoEqualSpans,
     .loadLine = "CONCENTRATED LOAD AT CENTER OF ONE SPAN",
     .asked = ask({{l, Positive}, {P, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       return {0.203125f * p.P * p.l, 0.59375f * p.P};
     },
     .deflection = [](const Problem& p, float Ix) { return kTwoSpanPoint * p.P * cube(p.l) / Ix; },
     .ownWeight = OwnWeight::TwoEqualSpans,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(2 * q.l, {{0, Pinned}, {q.l, Pinned}, {2 * q.l, Pinned}},
                         {.points = {{q.l / 2, q.P}}});
         }},

    // a: end support to the load, b: load to the middle support. R1 is the
    // shear at the end support, V2 the one at the middle support on the
    // loaded span; the moment is the one at the load (the one at the middle
    // support, P·a·b·(l + a)/(4l²), is smaller and not formed).
    {.number = 31,
     .support = Support::TwoEqualSpans,
     .loadLine = "CONCENTRATED LOAD AT ANY POINT",
     .asked = ask({{l, Positive}, {P, NotNegative}, {a, NotNegative}, {b, NotNegative}}),
     .geometry = TwoMakeSpan,
     .design = [](const Problem& p) -> MomentShear {
       const float R1 =
           p.P * p.b * (4.0f * (p.l * p.l) - p.a * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
       const float V2 =
           p.P * p.a * (4.0f * (p.l * p.l) + p.b * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
       const float atLoad =
           p.P * p.a * p.b * (4.0f * (p.l * p.l) - p.a * (p.l + p.a)) / (4.0f * (p.l * p.l * p.l));
       return {atLoad, largerOf(V2, R1)};
     },
     .ownWeight = OwnWeight::TwoEqualSpans,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(2 * q.l, {{0, Pinned}, {q.l, Pinned}, {2 * q.l, Pinned}},
                         {.points = {{q.a, q.P}}});
         }},

    // End moments M1 (left) and M2 (right), positive for tension at the
    // top; they compete with the span moment M3 as entered. M3 is the peak
    // of the moment's parabola: with end moments of either sign it is the
    // span's largest moment, or more than it when the point of zero shear
    // lies beyond an end (|M1 - M2| > w·l²/2), so either sign is taken.
    {.number = 32,
     .support = Support::EndMoments,
     .loadLine = "UNIFORMLY DISTRIBUTED LOAD AND VARIABLE END MOMENTS",
     .asked = ask({{l, Positive}, {w, NotNegative}, {M1, AnySign}, {M2, AnySign}}),
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.w * p.l / 2.0f + (p.M1 - p.M2) / p.l;
       const float R2 = p.w * p.l / 2.0f - (p.M1 - p.M2) / p.l;
       const float M3 = p.w * (p.l * p.l) / 8.0f - (p.M1 + p.M2) / 2.0f +
                        ((p.M1 - p.M2) * (p.M1 - p.M2)) / (2.0f * p.w * (p.l * p.l));
       return {largestOf(M3, p.M1, p.M2), largerOf(R2, R1)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.moments = {{0, -q.M1}, {q.l, q.M2}}, .spread = {{0, q.l, q.w, q.w}}});
         }},

    // As 32, P at the center. The moment runs straight from -M1 to M3 at
    // the load and on to -M2: an end moment that put the bottom in tension
    // could be larger than M3, and the signed comparison would not see it,
    // so the end moments must not be negative.
    {.number = 33,
     .support = Support::EndMoments,
     .loadLine = "CONCENTRATED LOAD AT CENTER AND VARIABLE END MOMENTS",
     .asked = ask({{l, Positive}, {P, NotNegative}, {M1, NotNegative}, {M2, NotNegative}}),
     .design = [](const Problem& p) -> MomentShear {
       const float R1 = p.P / 2.0f + (p.M1 - p.M2) / p.l;
       const float R2 = p.P / 2.0f - (p.M1 - p.M2) / p.l;
       const float M3 = p.P * p.l / 4.0f - (p.M1 + p.M2) / 2.0f;
       return {largestOf(M3, p.M1, p.M2), largerOf(R2, R1)};
     },
     .ownWeight = OwnWeight::SimpleSpan,
     .beam =
         [](const Problem& p) {
           const Exact q = exact(p);
           return beamOf(q.l, {{0, Pinned}, {q.l, Pinned}},
                         {.points = {{q.l / 2, q.P}}, .moments = {{0, -q.M1}, {q.l, q.M2}}});
         }},
}};

}  // namespace

std::string_view supportTitle(Support support) {
  switch (support) {
    case Support::SimpleBeam:
      return " - SIMPLE BEAM -";
    case Support::Propped:
      return " - BEAM FIXED AT ONE END, SUPP. AT OTHER -";
    case Support::FixedEnds:
      return " - BEAM FIXED AT BOTH ENDS -";
    case Support::Cantilever:
      return " - CANTILEVER BEAM -";
    case Support::Guided:
      return " - BEAM FIXED AT ONE END -";
    case Support::Overhanging:
      return " - BEAM OVERHANGING ONE SUPPORT -";
    case Support::TwoEqualSpans:
      return " - CONTINUOUS BEAM - TWO EQUAL SPANS-";
    case Support::EndMoments:
      return " - BEAM -";
  }
  return "";
}

const LoadType* findLoadType(int number) {
  if (number < 1 || number > static_cast<int>(kLoadTypes.size())) return nullptr;
  return &kLoadTypes[static_cast<std::size_t>(number - 1)];
}

const std::array<LoadType, 33>& allLoadTypes() { return kLoadTypes; }

BeamDefinition beamModelOf(const Problem& problem, float beamWeight) {
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) return {};
  BeamDefinition beam = type->beam(problem);
  if (problem.includeWeight == 1) addOwnWeight(beam, beamWeight);
  return beam;
}

void addOwnWeight(BeamDefinition& beam, float beamWeight) {
  if (beamWeight == 0.0f) return;
  const double g = static_cast<double>(beamWeight);
  beam.distributedLoads.push_back({0, beam.length, g, g});
}

}  // namespace torva
