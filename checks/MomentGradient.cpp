/*
 * Cuts a beam into its unbraced lengths and works out Cb for each by two rules. unbracedSegments
 * gathers the supports, the grid points and the extra braces in one sorted list, drops those that
 * fall together or on an end of the beam, and reads the moments of each remaining segment from the
 * solution for classicCb and aiscCb. A segment at an unbraced free end gets 1.0 under both, and
 * segmentCb holds it there.
 */
#include "checks/MomentGradient.h"

#include <algorithm>
#include <cmath>

#include "analysis/LoadType.h"

namespace torva {

namespace {

constexpr std::size_t kMostSegments = 10000;
constexpr double kSamePoint = 1e-9;  // of the length
// A bracing point this close to a free end (of the length) is that end:
// the span is typed in single precision and the spacing in double, so that
// a spacing typed equal to a cantilever's length (3 m, 118.11 in) lands a
// hair inside its tip.
constexpr double kFreeEndRounding = kSpanRounding;

// The moment just left of x, from the piece of the solution that reaches x
// from the left (momentAt gives the value just right of a jump).
double momentJustLeft(const BeamSolution& solution, double x) {
  for (const BeamSegment& piece : solution.segments) {
    // Open on the left and closed on the right, so that x on a joint picks the piece that ends
    // there. At x = 0 no piece matches and momentAt answers.
    if (piece.x0 < x && x <= piece.x1) {
      const double t = x - piece.x0;
      const double* m = piece.moment;
      return m[0] + t * (m[1] + t * (m[2] + t * m[3]));
    }
  }
  return momentAt(solution, x);
}

}  // namespace

double classicCb(double Mleft, double Mright, bool interiorExceeds) {
  const double M2 = std::max(std::abs(Mleft), std::abs(Mright));
  if (interiorExceeds || M2 == 0) return 1.0;
  const double M1 = std::min(std::abs(Mleft), std::abs(Mright));
  const bool reverse = (Mleft < 0) != (Mright < 0) && M1 != 0;
  // End moments of 100 and -50 give +0.5 and 2.35, cut to 2.3; 100 and 50 give -0.5 and 1.3.
  const double ratio = reverse ? M1 / M2 : -M1 / M2;
  return std::min(2.3, 1.75 + 1.05 * ratio + 0.3 * ratio * ratio);
}

double aiscCb(double Mmax, double MA, double MB, double MC) {
  const double m = std::abs(Mmax);
  // The weights add up to 12.5, so a uniform moment gives exactly 1.0.
  const double denominator = 2.5 * m + 3 * std::abs(MA) + 4 * std::abs(MB) + 3 * std::abs(MC);
  if (denominator == 0) return 1.0;
  return 12.5 * m / denominator;
}

double segmentCb(const UnbracedSegment& segment, std::optional<double> given, double own) {
  if (segment.cantilever) return 1.0;
  return given.value_or(own);
}

bool unbracedSegments(const BeamSolution& solution, double spacing, bool freeEndsBraced,
                      std::vector<UnbracedSegment>& segments, std::string& message,
                      std::span<const double> braces) {
  segments.clear();
  const double length = solution.length;
  if (solution.reactions.empty() || solution.segments.empty() || !(length > 0)) {
    message = "the beam is not solved or has no support - nothing braces it";
    return false;
  }
  if (!(spacing > 0)) {
    message = "the bracing spacing must be greater than zero";
    return false;
  }
  const double leftSupport = solution.reactions.front().support.x;
  // Tested before the grid is laid, as it bounds the loop below. An infinite spacing skips both.
  if (std::isfinite(spacing) &&
      (length / spacing > static_cast<double>(kMostSegments) || !std::isfinite(length / spacing))) {
    message = "a bracing spacing this small would make more than " + std::to_string(kMostSegments) +
              " unbraced segments - give a larger spacing";
    return false;
  }

  const double near = kSamePoint * length;
  std::vector<double> supports;
  for (const SupportReaction& reaction : solution.reactions) supports.push_back(reaction.support.x);
  const auto supportNear = [&](double x) {
    return std::any_of(supports.begin(), supports.end(),
                       [&](double s) { return std::abs(s - x) <= near; });
  };
  const bool leftFree = !supportNear(0);
  const bool rightFree = !supportNear(length);

  // A grid point on a free end braces nothing; one beside an end is that end.
  const double lowest = leftFree ? kFreeEndRounding * length : near;
  const double highest = length - (rightFree ? kFreeEndRounding * length : near);
  std::vector<double> points = supports;
  if (std::isfinite(spacing)) {
    // Steps outward on both sides of the leftmost support until both have left the beam.
    for (double k = 1;; ++k) {
      const double right = leftSupport + k * spacing;
      const double left = leftSupport - k * spacing;
      if (right > length + near && left < -near) break;
      if (right <= length + near) points.push_back(std::min(right, length));
      if (left >= -near) points.push_back(std::max(left, 0.0));
    }
  }
  points.insert(points.end(), braces.begin(), braces.end());
  std::sort(points.begin(), points.end());
  std::vector<double> ends{0};
  for (const double x : points) {
    // Also drops braces given outside the beam. Each point is compared with the last one kept, so
    // of a close group the first stays.
    if (x > lowest && x < highest && x - ends.back() > near) ends.push_back(x);
  }
  ends.push_back(length);
  const bool leftUnbraced = leftFree && !freeEndsBraced;
  const bool rightUnbraced = rightFree && !freeEndsBraced;

  // Without this margin, rounding could put a largest moment that sits at an end above that end's
  // own value and wrongly drop the classic Cb to 1.0.
  const double tolerance =
      kSamePoint * std::abs(quantityExtremes(solution, BeamQuantity::Moment).largest().value);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    UnbracedSegment s;
    s.x0 = ends[i - 1];
    s.x1 = ends[i];
    s.Lb = s.x1 - s.x0;
    // A beam with one segment is both first and last here, so either free end makes it a
    // cantilever.
    s.cantilever = (i == 1 && leftUnbraced) || (i + 1 == ends.size() && rightUnbraced);
    s.Mleft = momentAt(solution, s.x0);
    // Taken from the left, since momentAt would include a point moment applied at x1, which
    // belongs to the next segment.
    s.Mright = momentJustLeft(solution, s.x1);
    s.Mmax = quantityExtremes(solution, BeamQuantity::Moment, s.x0, s.x1).largest();
    s.MA = momentAt(solution, s.x0 + s.Lb / 4);
    s.MB = momentAt(solution, s.x0 + s.Lb / 2);
    s.MC = momentAt(solution, s.x0 + 3 * s.Lb / 4);
    s.interiorExceeds =
        std::abs(s.Mmax.value) > std::max(std::abs(s.Mleft), std::abs(s.Mright)) + tolerance;
    s.classicCb = s.cantilever ? 1.0 : classicCb(s.Mleft, s.Mright, s.interiorExceeds);
    s.aiscCb = s.cantilever ? 1.0 : aiscCb(s.Mmax.value, s.MA, s.MB, s.MC);
    segments.push_back(s);
  }
  message.clear();
  return true;
}

}  // namespace torva
