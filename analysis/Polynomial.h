// Polynomials of low degree in coefficient form, c[0] + c[1] t + ... +
// c[degree] t^degree, as the exact beam holds each quantity of a segment
// (analysis/BeamModel.h): their value, their sign-change roots on an
// interval, and the same polynomial about another origin. Double
// precision; degrees up to 5.
#pragma once

namespace torva {

inline constexpr int kMostPolynomialDegree = 5;

// The value at t (Horner's rule).
double polynomialAt(const double* c, int degree, double t);

// The roots in the open interval (lo, hi) at which the polynomial changes
// sign, in ascending order, into `roots` (room for `degree` of them);
// returns how many. A root where the polynomial touches zero without
// changing sign need not be found (it bounds no change of sign).
// Each root is polished to neighbouring doubles. Degree 0 to 5.
int signChangeRoots(const double* c, int degree, double lo, double hi, double* roots);

// The coefficients of the same polynomial about t0: out(s) = c(t0 + s).
// `out` may not be `c`.
void shiftedPolynomial(const double* c, int degree, double t0, double* out);

}  // namespace torva
