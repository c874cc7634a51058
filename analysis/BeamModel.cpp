// The exact beam, solved as a free beam integrated from the left end.
//
// Every reaction is an unknown point force or moment, and the deflection and
// slope at x = 0 are two more unknowns. Integrating the loads and the
// reactions segment by segment gives V, M, EI·slope and EI·deflection, each
// linear in the unknowns. Equilibrium (V and M zero past the right end) and
// the support conditions (deflection zero at a pinned or fixed support,
// slope zero at a fixed or guided one) give as many equations as unknowns.
// The loads alone are integrated once to give the right-hand side; the
// unknowns enter through closed-form influence terms; the small system is
// solved by Gaussian elimination with partial pivoting, and the loads and
// the reactions found are integrated once more to give the segments.
//
// The system is made dimensionless with the length L so that its entries
// are of order one: force unknowns as they are, moment unknowns divided by
// L, EI·slope at 0 by L², EI·deflection at 0 by L³; the moment equation is
// divided by L, the slope equations by L² and the deflection equations by L³.
#include "analysis/BeamModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "analysis/Polynomial.h"

namespace torva {

namespace {

// A pivot smaller than this, in the dimensionless system, means that the
// supports do not hold the beam.
constexpr double kSingularPivot = 1e-12;

// The inline capacity of the scratch arrays; larger beams use the heap.
constexpr std::size_t kInlineUnknowns = 16;
constexpr std::size_t kInlineBreakpoints = 64;

std::string number(double value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

bool fail(BeamSolution& solution, std::string& message, std::string text) {
  solution = BeamSolution{};
  message = std::move(text);
  return false;
}

bool onBeam(double x, double length) { return std::isfinite(x) && x >= 0 && x <= length; }

// The first fault of the definition, or an empty text.
std::string definitionFault(const BeamDefinition& beam, double EI) {
  const double L = beam.length;
  if (!std::isfinite(L) || L <= 0) {
    return "the beam length is " + number(L) + "; give a finite length greater than zero";
  }
  if (!std::isfinite(EI) || EI <= 0) {
    return "the flexural stiffness EI is " + number(EI) +
           "; give a finite stiffness greater than zero";
  }
  const auto outside = [L](const std::string& what) {
    return what + " lies outside the beam (0 to " + number(L) + "); place it on the beam";
  };
  for (const BeamSupport& support : beam.supports) {
    if (!onBeam(support.x, L)) return outside("the support at x = " + number(support.x));
    if (support.kind != SupportKind::Pinned && support.kind != SupportKind::Fixed &&
        support.kind != SupportKind::Guided) {
      return "the support at x = " + number(support.x) +
             " is of no known kind; make it pinned, fixed or guided";
    }
  }
  for (const PointLoad& load : beam.pointLoads) {
    if (!onBeam(load.x, L)) return outside("the point load at x = " + number(load.x));
    if (!std::isfinite(load.P)) {
      return "the point load at x = " + number(load.x) + " is " + number(load.P) +
             "; give a finite load";
    }
  }
  for (const PointMoment& load : beam.pointMoments) {
    if (!onBeam(load.x, L)) return outside("the point moment at x = " + number(load.x));
    if (!std::isfinite(load.C)) {
      return "the point moment at x = " + number(load.x) + " is " + number(load.C) +
             "; give a finite moment";
    }
  }
  for (const DistributedLoad& load : beam.distributedLoads) {
    const auto name = [&load] {
      return "the distributed load from x = " + number(load.x1) + " to " + number(load.x2);
    };
    if (!onBeam(load.x1, L) || !onBeam(load.x2, L)) return outside(name());
    if (load.x2 <= load.x1) return name() + " does not run forward; give x1 less than x2";
    if (!std::isfinite(load.q1) || !std::isfinite(load.q2)) {
      return name() + " has intensities " + number(load.q1) + " and " + number(load.q2) +
             "; give finite intensities";
    }
  }
  return {};
}

double evaluate(const double* c, int degree, double t) { return polynomialAt(c, degree, t); }

// The segment holding x: the one starting at x, or the last at the right end.
std::size_t segmentIndex(const BeamSolution& solution, double x) {
  const auto& segments = solution.segments;
  const auto after =
      std::upper_bound(segments.begin(), segments.end(), x,
                       [](double value, const BeamSegment& s) { return value < s.x0; });
  if (after == segments.begin()) return 0;
  return static_cast<std::size_t>(after - segments.begin()) - 1;
}

// The state carried from segment to segment: shear, moment, EI·slope and
// EI·deflection.
struct EndState {
  double V = 0, M = 0, T = 0, Y = 0;
};

void applyJumps(const BeamDefinition& beam, const BeamSolution& solution, double x,
                EndState& state) {
  for (const PointLoad& load : beam.pointLoads) {
    if (load.x == x) state.V -= load.P;
  }
  for (const PointMoment& load : beam.pointMoments) {
    if (load.x == x) state.M += load.C;
  }
  for (const SupportReaction& reaction : solution.reactions) {
    if (reaction.support.x == x) {
      state.V += reaction.force;
      state.M += reaction.moment;
    }
  }
}

// Integrates the loads and the reactions held in `solution` over its
// segments, from EI·slope T0 and EI·deflection Y0 at x = 0. The slope and
// deflection coefficients are left multiplied by EI. Returns the state just
// past the right end.
EndState integrate(const BeamDefinition& beam, BeamSolution& solution, double T0, double Y0) {
  EndState state;
  state.T = T0;
  state.Y = Y0;
  for (BeamSegment& segment : solution.segments) {
    applyJumps(beam, solution, segment.x0, state);
    double q0 = 0, q1 = 0;
    for (const DistributedLoad& load : beam.distributedLoads) {
      if (load.x1 <= segment.x0 && load.x2 >= segment.x1) {
        const double rate = (load.q2 - load.q1) / (load.x2 - load.x1);
        q0 += load.q1 + rate * (segment.x0 - load.x1);
        q1 += rate;
      }
    }
    segment.load[0] = q0;
    segment.load[1] = q1;
    segment.shear[0] = state.V;
    segment.shear[1] = -q0;
    segment.shear[2] = -q1 / 2;
    segment.moment[0] = state.M;
    segment.moment[1] = state.V;
    segment.moment[2] = -q0 / 2;
    segment.moment[3] = -q1 / 6;
    segment.slope[0] = state.T;
    segment.slope[1] = -state.M;
    segment.slope[2] = -state.V / 2;
    segment.slope[3] = q0 / 6;
    segment.slope[4] = q1 / 24;
    segment.deflection[0] = state.Y;
    segment.deflection[1] = state.T;
    segment.deflection[2] = -state.M / 2;
    segment.deflection[3] = -state.V / 6;
    segment.deflection[4] = q0 / 24;
    segment.deflection[5] = q1 / 120;
    const double h = segment.x1 - segment.x0;
    state.V = evaluate(segment.shear, 2, h);
    state.M = evaluate(segment.moment, 3, h);
    state.T = evaluate(segment.slope, 4, h);
    state.Y = evaluate(segment.deflection, 5, h);
  }
  applyJumps(beam, solution, solution.length, state);
  return state;
}

// Breaks the beam into segments at the ends, the supports and the loads.
void makeSegments(const BeamDefinition& beam, BeamSolution& solution) {
  const std::size_t count = 2 + beam.supports.size() + beam.pointLoads.size() +
                            beam.pointMoments.size() + 2 * beam.distributedLoads.size();
  std::array<double, kInlineBreakpoints> inlinePoints;
  std::vector<double> heapPoints;
  double* points = inlinePoints.data();
  if (count > inlinePoints.size()) {
    heapPoints.resize(count);
    points = heapPoints.data();
  }
  std::size_t n = 0;
  points[n++] = 0;
  points[n++] = beam.length;
  for (const BeamSupport& support : beam.supports) points[n++] = support.x;
  for (const PointLoad& load : beam.pointLoads) points[n++] = load.x;
  for (const PointMoment& load : beam.pointMoments) points[n++] = load.x;
  for (const DistributedLoad& load : beam.distributedLoads) {
    points[n++] = load.x1;
    points[n++] = load.x2;
  }
  std::sort(points, points + n);
  n = static_cast<std::size_t>(std::unique(points, points + n) - points);
  solution.segments.resize(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    solution.segments[i] = BeamSegment{};
    solution.segments[i].x0 = points[i];
    solution.segments[i].x1 = points[i + 1];
  }
}

// EI·slope and EI·deflection at a breakpoint x of the segments.
void slopeDeflectionAt(const BeamSolution& solution, double x, double& T, double& Y) {
  const BeamSegment& segment = solution.segments[segmentIndex(solution, x)];
  const double t = x - segment.x0;
  T = evaluate(segment.slope, 4, t);
  Y = evaluate(segment.deflection, 5, t);
}

// Solves the n-by-n system held row by row in a (n + 1 columns, the last the
// right-hand side) by elimination with partial pivoting; the solution is
// left in the last column. Returns false when a pivot is too small.
bool eliminate(double* a, std::size_t n) {
  const std::size_t width = n + 1;
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      if (std::fabs(a[row * width + col]) > std::fabs(a[pivot * width + col])) pivot = row;
    }
    if (!(std::fabs(a[pivot * width + col]) > kSingularPivot)) return false;
    if (pivot != col) {
      std::swap_ranges(a + pivot * width, a + pivot * width + width, a + col * width);
    }
    const double* top = a + col * width;
    for (std::size_t row = col + 1; row < n; ++row) {
      double* line = a + row * width;
      const double factor = line[col] / top[col];
      if (factor == 0) continue;
      for (std::size_t k = col; k < width; ++k) line[k] -= factor * top[k];
    }
  }
  for (std::size_t col = n; col-- > 0;) {
    double* line = a + col * width;
    double value = line[n];
    for (std::size_t k = col + 1; k < n; ++k) value -= line[k] * a[k * width + n];
    line[n] = value / line[col];
  }
  return true;
}

bool takesForce(SupportKind kind) { return kind != SupportKind::Guided; }
bool takesMoment(SupportKind kind) { return kind != SupportKind::Pinned; }

void consider(ExtremePair& pair, bool& seen, double value, double x) {
  if (!seen) {
    pair.max = {value, x};
    pair.min = {value, x};
    seen = true;
    return;
  }
  if (value > pair.max.value) pair.max = {value, x};
  if (value < pair.min.value) pair.min = {value, x};
}

// The extremes over xlo..xhi of a segment starting at x0 of the polynomial
// `value` whose derivative is the polynomial `rate`. The ends are reported
// at xlo and xhi themselves, so that a jump is placed exactly.
void considerPiece(ExtremePair& pair, bool& seen, const double* value, int degree,
                   const double* rate, int rateDegree, double x0, double xlo, double xhi) {
  const double tlo = xlo - x0, thi = xhi - x0;
  consider(pair, seen, evaluate(value, degree, tlo), xlo);
  std::array<double, 4> roots{};
  const int count = signChangeRoots(rate, rateDegree, tlo, thi, roots.data());
  for (int i = 0; i < count; ++i) {
    const double t = roots[static_cast<std::size_t>(i)];
    consider(pair, seen, evaluate(value, degree, t), x0 + t);
  }
  consider(pair, seen, evaluate(value, degree, thi), xhi);
}

// Fills the dimensionless system of the n unknowns (n + 1 columns, the last
// the right-hand side, every entry set): rows 0 and 1 the shear and the
// moment past the right end, then per support its deflection and slope
// conditions as its kind has them. `loads` is the state past the right end
// under the loads alone, whose slopes and deflections `solution` holds.
void assembleSystem(const BeamSolution& solution, const EndState& loads, double* a, std::size_t n) {
  const double L = solution.length;
  const std::size_t width = n + 1;
  std::fill(a, a + n * width, 0.0);
  const std::size_t slopeColumn = n - 2, deflectionColumn = n - 1;

  // Rows 0 and 1: shear and moment past the right end are zero.
  a[0 * width + n] = -loads.V;
  a[1 * width + n] = -loads.M / L;
  std::size_t row = 2;
  std::size_t column = 0;
  for (const SupportReaction& reaction : solution.reactions) {
    const double xa = reaction.support.x;
    if (takesForce(reaction.support.kind)) {
      a[0 * width + column] = 1;
      a[1 * width + column] = (L - xa) / L;
      ++column;
    }
    if (takesMoment(reaction.support.kind)) {
      a[1 * width + column] = 1;
      ++column;
    }
    // The conditions at this support; the unknowns at or right of it do not
    // reach it.
    double T = 0, Y = 0;
    slopeDeflectionAt(solution, xa, T, Y);
    const auto fillRow = [&](bool deflection, double rhs) {
      double* line = a + row * width;
      std::size_t k = 0;
      for (const SupportReaction& other : solution.reactions) {
        const double d = std::max(xa - other.support.x, 0.0) / L;
        if (takesForce(other.support.kind)) line[k++] = deflection ? -d * d * d / 6 : -d * d / 2;
        if (takesMoment(other.support.kind)) line[k++] = deflection ? -d * d / 2 : -d;
      }
      line[slopeColumn] = deflection ? xa / L : 1;
      line[deflectionColumn] = deflection ? 1 : 0;
      line[n] = rhs;
      ++row;
    };
    if (takesForce(reaction.support.kind)) fillRow(true, -Y / (L * L * L));
    if (takesMoment(reaction.support.kind)) fillRow(false, -T / (L * L));
  }
}

}  // namespace

bool solveBeam(const BeamDefinition& beam, double EI, BeamSolution& solution,
               std::string& message) {
  const std::string fault = definitionFault(beam, EI);
  if (!fault.empty()) return fail(solution, message, fault);
  const double L = beam.length;

  solution.length = L;
  solution.EI = EI;
  solution.reactions.resize(beam.supports.size());
  for (std::size_t i = 0; i < beam.supports.size(); ++i) {
    solution.reactions[i] = SupportReaction{beam.supports[i], 0, 0};
  }
  std::sort(
      solution.reactions.begin(), solution.reactions.end(),
      [](const SupportReaction& a, const SupportReaction& b) { return a.support.x < b.support.x; });
  for (std::size_t i = 1; i < solution.reactions.size(); ++i) {
    if (solution.reactions[i].support.x == solution.reactions[i - 1].support.x) {
      return fail(solution, message,
                  "two supports stand at x = " + number(solution.reactions[i].support.x) +
                      "; give one support per point");
    }
  }
  makeSegments(beam, solution);

  // The loads alone, on a free beam with no deflection or slope at x = 0.
  const EndState loads = integrate(beam, solution, 0, 0);

  // Unknowns: per support its force and then its moment, as its kind takes
  // them; then EI·slope and EI·deflection at x = 0.
  std::size_t n = 2;
  for (const SupportReaction& reaction : solution.reactions) {
    n += (takesForce(reaction.support.kind) ? 1 : 0) + (takesMoment(reaction.support.kind) ? 1 : 0);
  }
  const std::size_t width = n + 1;
  std::array<double, kInlineUnknowns*(kInlineUnknowns + 1)> inlineSystem;
  std::vector<double> heapSystem;
  double* a = inlineSystem.data();
  if (n > kInlineUnknowns) {
    heapSystem.resize(n * width);
    a = heapSystem.data();
  }
  assembleSystem(solution, loads, a, n);

  if (!eliminate(a, n)) {
    return fail(solution, message,
                "the supports leave the beam free to move (a mechanism); add a support or make "
                "one fixed");
  }

  std::size_t column = 0;
  for (SupportReaction& reaction : solution.reactions) {
    if (takesForce(reaction.support.kind)) reaction.force = a[column++ * width + n];
    if (takesMoment(reaction.support.kind)) reaction.moment = a[column++ * width + n] * L;
  }
  const double T0 = a[(n - 2) * width + n] * L * L;
  const double Y0 = a[(n - 1) * width + n] * L * L * L;
  integrate(beam, solution, T0, Y0);
  for (BeamSegment& segment : solution.segments) {
    for (double& c : segment.slope) c /= EI;
    for (double& c : segment.deflection) c /= EI;
  }
  message.clear();
  return true;
}

namespace {

// One of a segment's polynomials (its member `field`, of degree N - 1) at x.
template <std::size_t N>
double valueAt(const BeamSolution& solution, double x, double (BeamSegment::*field)[N]) {
  if (solution.segments.empty()) return 0;
  x = std::clamp(x, 0.0, solution.length);
  const BeamSegment& segment = solution.segments[segmentIndex(solution, x)];
  return evaluate(segment.*field, static_cast<int>(N) - 1, x - segment.x0);
}

}  // namespace

double shearAt(const BeamSolution& solution, double x) {
  return valueAt(solution, x, &BeamSegment::shear);
}

double momentAt(const BeamSolution& solution, double x) {
  return valueAt(solution, x, &BeamSegment::moment);
}

double slopeAt(const BeamSolution& solution, double x) {
  return valueAt(solution, x, &BeamSegment::slope);
}

double deflectionAt(const BeamSolution& solution, double x) {
  return valueAt(solution, x, &BeamSegment::deflection);
}

const Extreme& ExtremePair::largest() const {
  return std::fabs(max.value) >= std::fabs(min.value) ? max : min;
}

namespace {

void considerQuantity(ExtremePair& extremes, bool& seen, const BeamSegment& segment,
                      BeamQuantity quantity, double xlo, double xhi) {
  switch (quantity) {
    case BeamQuantity::Shear:
      considerPiece(extremes, seen, segment.shear, 2, segment.load, 1, segment.x0, xlo, xhi);
      break;
    case BeamQuantity::Moment:
      considerPiece(extremes, seen, segment.moment, 3, segment.shear, 2, segment.x0, xlo, xhi);
      break;
    case BeamQuantity::Deflection:
      considerPiece(extremes, seen, segment.deflection, 5, segment.slope, 4, segment.x0, xlo, xhi);
      break;
  }
}

}  // namespace

BeamExtremes beamExtremes(const BeamSolution& solution) {
  return beamExtremes(solution, 0, solution.length);
}

BeamExtremes beamExtremes(const BeamSolution& solution, double from, double to) {
  return {quantityExtremes(solution, BeamQuantity::Shear, from, to),
          quantityExtremes(solution, BeamQuantity::Moment, from, to),
          quantityExtremes(solution, BeamQuantity::Deflection, from, to)};
}

ExtremePair quantityExtremes(const BeamSolution& solution, BeamQuantity quantity) {
  return quantityExtremes(solution, quantity, 0, solution.length);
}

ExtremePair quantityExtremes(const BeamSolution& solution, BeamQuantity quantity, double from,
                             double to) {
  ExtremePair extremes;
  if (solution.segments.empty()) return extremes;
  from = std::clamp(from, 0.0, solution.length);
  to = std::clamp(to, 0.0, solution.length);
  if (from > to) std::swap(from, to);
  bool seen = false;
  // The segments from the one that holds `from` on.
  const auto first =
      std::upper_bound(solution.segments.begin(), solution.segments.end(), from,
                       [](double value, const BeamSegment& s) { return value < s.x1; });
  for (auto it = first == solution.segments.begin() ? first : std::prev(first);
       it != solution.segments.end() && it->x0 <= to; ++it) {
    const BeamSegment& segment = *it;
    // A segment counts when it overlaps the interval over a length, or, for
    // an interval of one point, when it touches that point (both sides of a
    // jump).
    const bool counts =
        from < to ? segment.x1 > from && segment.x0 < to : segment.x0 <= from && from <= segment.x1;
    if (!counts) continue;
    const double xlo = std::max(from, segment.x0);
    const double xhi = std::min(to, segment.x1);
    considerQuantity(extremes, seen, segment, quantity, xlo, xhi);
  }
  return extremes;
}

ExtremePair segmentExtremes(const BeamSegment& segment, BeamQuantity quantity, double from,
                            double to) {
  ExtremePair extremes;
  bool seen = false;
  considerQuantity(extremes, seen, segment, quantity, from, to);
  return extremes;
}

}  // namespace torva
