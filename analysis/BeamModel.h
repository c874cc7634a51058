// The exact beam: a straight prismatic beam of constant EI on any supports
// of the beam diagrams, carrying point loads, point moments and linearly
// varying loads over any part of its length, of either sign.
//
// The solution is exact per segment: between two neighbouring breakpoints
// (the ends, supports, point loads and moments, the ends of distributed
// loads) the load is linear, so the shear is a polynomial of degree 2, the
// moment of degree 3, the slope of degree 4 and the deflection of degree 5,
// held by their coefficients. The redundant reactions come from one small
// linear system of the support conditions (direct elimination); nothing is
// sampled, and no iteration finds the solution. Double precision: the model
// checks the classic single-precision formulas and is the source of the
// results they do not give.
//
// Coordinates and signs. x runs from 0 at the left end to `length` at the
// right end, in inches (any consistent units work). Loads are positive
// acting down. Reactions are positive acting up; a support moment is
// positive when it acts on the beam clockwise. A point moment is positive
// clockwise, so that the bending moment rises by its value when passing its
// point from left to right. Shear V(x) is the sum of the upward forces left
// of x; the bending moment M(x) is positive sagging (tension at the bottom).
// Deflection is positive down; slope is d(deflection)/dx.
#pragma once

#include <string>
#include <vector>

namespace torva {

enum class SupportKind {
  Pinned,  // deflection zero, free to rotate
  Fixed,   // deflection and slope zero
  Guided,  // slope zero, free to deflect (a sliding clamp): a moment, no force
};

struct BeamSupport {
  double x = 0;
  SupportKind kind = SupportKind::Pinned;
};

struct PointLoad {
  double x = 0;
  double P = 0;  // down positive
};

struct PointMoment {
  double x = 0;
  double C = 0;  // clockwise positive
};

// A load varying linearly from q1 at x1 to q2 at x2 (x1 < x2); a uniform
// load has q1 == q2. Intensities per unit length, down positive.
struct DistributedLoad {
  double x1 = 0, x2 = 0;
  double q1 = 0, q2 = 0;
};

struct BeamDefinition {
  double length = 0;
  std::vector<BeamSupport> supports;  // any order; at most one per point
  std::vector<PointLoad> pointLoads;
  std::vector<PointMoment> pointMoments;
  std::vector<DistributedLoad> distributedLoads;
};

// One segment of the solution: for x0 <= x <= x1, with t = x - x0, each
// quantity is sum over k of coefficient[k] * t^k.
struct BeamSegment {
  double x0 = 0, x1 = 0;
  double load[2] = {};        // q(t), down positive
  double shear[3] = {};       // V(t)
  double moment[4] = {};      // M(t)
  double slope[5] = {};       // d(deflection)/dx
  double deflection[6] = {};  // down positive
};

struct SupportReaction {
  BeamSupport support;
  double force = 0;   // up positive; 0 at a guided support
  double moment = 0;  // clockwise positive; 0 at a pinned support
};

struct BeamSolution {
  double length = 0;
  double EI = 0;
  std::vector<BeamSegment> segments;       // in order of x, covering 0..length
  std::vector<SupportReaction> reactions;  // in order of x
};

// Solves `beam` with flexural stiffness EI (> 0; deflections scale as 1/EI).
// Returns false with a message, leaving `solution` empty, when the beam
// cannot be solved: a length not greater than zero or not finite, a support
// or load outside 0..length, a distributed load with x2 <= x1, a
// non-finite value, or supports that leave the beam free to move (a
// mechanism, such as a single pinned support).
bool solveBeam(const BeamDefinition& beam, double EI, BeamSolution& solution, std::string& message);

// Values at x (0..length; clamped outside). At a point where the shear or
// moment jumps (a point load or moment, a support), shearAt and momentAt
// give the value just right of x (just left of it at x = length).
double shearAt(const BeamSolution& solution, double x);
double momentAt(const BeamSolution& solution, double x);
double slopeAt(const BeamSolution& solution, double x);
double deflectionAt(const BeamSolution& solution, double x);

// The largest and smallest value of a quantity over an interval, with where
// each occurs. At a jump both sides count, with x the point of the jump.
struct Extreme {
  double value = 0;
  double x = 0;
};
struct ExtremePair {
  Extreme max, min;
  // The one larger in size (max on a tie).
  const Extreme& largest() const;
};
struct BeamExtremes {
  ExtremePair shear, moment, deflection;
};

// Extremes over the whole beam, or over from..to (clamped to the beam).
// Exact: the interior extremes of each segment are the roots of the
// derivative polynomial, found to full double precision.
BeamExtremes beamExtremes(const BeamSolution& solution);
BeamExtremes beamExtremes(const BeamSolution& solution, double from, double to);

// The extremes of one quantity alone, as beamExtremes finds them, for a
// caller that needs no other (the deflection's roots cost the most).
enum class BeamQuantity { Shear, Moment, Deflection };
ExtremePair quantityExtremes(const BeamSolution& solution, BeamQuantity quantity);
ExtremePair quantityExtremes(const BeamSolution& solution, BeamQuantity quantity, double from,
                             double to);

// The extremes of one quantity of one segment over from..to (within the
// segment), ends included.
ExtremePair segmentExtremes(const BeamSegment& segment, BeamQuantity quantity, double from,
                            double to);

}  // namespace torva
