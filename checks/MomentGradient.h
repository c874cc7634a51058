// The moment gradient factor Cb of a segment of the compression flange
// between two bracing points, by the classic allowable-stress rule and by
// AISC 360. Moments are bending moments as the beam model gives them
// (kip-in, positive sagging); double precision.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"

namespace torva {

// The classic Cb = 1.75 + 1.05 (M1/M2) + 0.3 (M1/M2)^2, at most 2.3, from
// the bending moments at the two ends of the segment: M1 the smaller and M2
// the larger in size. M1/M2 is positive when the segment is bent into
// reverse curvature, that is when the two bending moments have opposite
// signs, and negative in single curvature (the same sign); an end moment of
// zero gives 0. Returns 1.0 when the moment inside the segment exceeds both
// end moments (`interiorExceeds`) and when both end moments are zero.
double classicCb(double Mleft, double Mright, bool interiorExceeds);

// AISC 360: Cb = 12.5 Mmax / (2.5 Mmax + 3 MA + 4 MB + 3 MC), of the sizes of
// the largest moment in the segment and of those at its quarter, half and
// three-quarter points (signs are ignored). Returns 1.0 when every moment is
// zero.
double aiscCb(double Mmax, double MA, double MB, double MC);

// One unbraced length of the compression flange, x0..x1 along the beam.
struct UnbracedSegment {
  double x0 = 0, x1 = 0;
  double Lb = 0;                  // x1 - x0
  bool cantilever = false;        // one end is a free end of the beam, unbraced: Cb is 1.0
  double Mleft = 0, Mright = 0;   // at the ends, as seen from inside the segment
  Extreme Mmax;                   // the largest moment in size, signed, and where
  double MA = 0, MB = 0, MC = 0;  // at the quarter, half and three-quarter points
  bool interiorExceeds = false;   // |Mmax| above both end moments
  double classicCb = 1;           // classicCb(Mleft, Mright, interiorExceeds); 1 for a cantilever
  double aiscCb = 1;              // aiscCb(Mmax, MA, MB, MC); 1 for a cantilever
};

// The unbraced segments of a solved beam whose compression flange is
// braced at every support and at the points `spacing` apart from the
// leftmost support, on both sides of it, as far as the ends of the beam;
// `spacing` infinity braces the supports alone. A free end (an end of the
// beam without a support: a cantilever's tip, an overhang's end) is braced
// only when `freeEndsBraced` says so: a point of the grid that falls on it
// braces nothing, and the segment that ends there is a cantilever, Cb 1.0
// under either rule. Points closer than 1e-9 of the length to another, or
// to a supported end of the beam, count as one; a point within 1e-4 of the
// length of a free end (the rounding of typed values) is that end. The segments run in order of x
// and cover the whole beam; the end moments are those inside the segment, so that a point moment at
// a bracing point counts on the side of each segment. An interior moment exceeds the end moments
// when it is larger by more than 1e-9 of the beam's largest moment. Returns false with a message
// (and no segments) when the beam has no support or segments, the spacing
// is not greater than zero or is not a number, or it would make more than
// 10000 segments. `braces` are more points that brace it (a bracing layout,
// in any order), counted as the grid's are.
bool unbracedSegments(const BeamSolution& solution, double spacing, bool freeEndsBraced,
                      std::vector<UnbracedSegment>& segments, std::string& message,
                      std::span<const double> braces = {});

// The Cb a segment is checked with: 1.0 on a cantilever (a free end is no
// brace, and a Cb given for every length does not raise it there), else
// `given` when one is given for every length, else the segment's own
// (`own`, its classicCb or aiscCb).
double segmentCb(const UnbracedSegment& segment, std::optional<double> given, double own);

}  // namespace torva
