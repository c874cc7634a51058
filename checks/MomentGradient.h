// The moment gradient factor Cb of a segment of the compression flange
// between two bracing points, by the classic allowable-stress rule and by
// AISC 360. Moments are bending moments as the beam model gives them
// (kip-in, positive sagging); double precision.
#pragma once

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

}  // namespace torva
