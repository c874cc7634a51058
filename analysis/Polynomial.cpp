#include "analysis/Polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace torva {

namespace {

// The root of c in the bracket (a, b), where c(a) has the sign of fa and c
// is monotone: Newton steps kept inside the bracket, bisection otherwise.
double polishRoot(const double* c, const double* d, int degree, double a, double b, double fa) {
  const bool lowNegative = fa < 0;
  double x = a + (b - a) / 2;
  for (int step = 0; step < 200; ++step) {
    const double f = polynomialAt(c, degree, x);
    if (f == 0) return x;
    if ((f < 0) == lowNegative) {
      a = x;
    } else {
      b = x;
    }
    const double slope = polynomialAt(d, degree - 1, x);
    double next = slope != 0 ? x - f / slope : x;
    if (!(next > a && next < b) || next == x) next = a + (b - a) / 2;
    if (!(next > a && next < b)) return x;  // the bracket is down to neighbouring doubles
    x = next;
  }
  return x;
}

// The sign-change roots in (lo, hi) of a quadratic (c[2] not zero): the
// stable closed form, each root polished by Newton steps.
int quadraticRoots(const double* c, double lo, double hi, double* roots) {
  const double a = c[2], b = c[1];
  const double discriminant = b * b - 4 * a * c[0];
  if (!(discriminant > 0)) return 0;  // no root, or one where it touches zero
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  double found[2] = {q / a, q != 0 ? c[0] / q : q / a};
  if (found[0] > found[1]) std::swap(found[0], found[1]);
  int count = 0;
  for (double t : found) {
    for (int step = 0; step < 2; ++step) {
      const double slope = 2 * a * t + b;
      if (slope == 0) break;
      const double next = t - (c[0] + t * (b + t * a)) / slope;
      if (next == t) break;
      t = next;
    }
    if (t > lo && t < hi && (count == 0 || t > roots[count - 1])) roots[count++] = t;
  }
  return count;
}

}  // namespace

double polynomialAt(const double* c, int degree, double t) {
  double value = c[degree];
  for (int k = degree - 1; k >= 0; --k) value = value * t + c[k];
  return value;
}

int signChangeRoots(const double* c, int degree, double lo, double hi, double* roots) {
  if (degree <= 0) return 0;
  if (degree == 1) {
    if (c[1] == 0) return 0;
    const double t = -c[0] / c[1];
    if (!(t > lo && t < hi)) return 0;
    roots[0] = t;
    return 1;
  }
  if (degree == 2 && c[2] != 0) return quadraticRoots(c, lo, hi, roots);
  std::array<double, kMostPolynomialDegree> d{};
  for (int k = 1; k <= degree; ++k) d[static_cast<std::size_t>(k - 1)] = k * c[k];
  std::array<double, kMostPolynomialDegree> turns{};
  const int turnCount = signChangeRoots(d.data(), degree - 1, lo, hi, turns.data());
  int count = 0;
  double a = lo;
  double fa = polynomialAt(c, degree, a);
  for (int i = 0; i <= turnCount; ++i) {
    const double b = i < turnCount ? turns[static_cast<std::size_t>(i)] : hi;
    const double fb = polynomialAt(c, degree, b);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      roots[count++] = polishRoot(c, d.data(), degree, a, b, fa);
    } else if (fb == 0 && i < turnCount) {
      roots[count++] = b;
    }
    a = b;
    fa = fb;
  }
  return count;
}

void shiftedPolynomial(const double* c, int degree, double t0, double* out) {
  for (int k = 0; k <= degree; ++k) out[k] = c[k];
  if (t0 == 0) return;
  // Repeated synthetic division by (t - t0).
  for (int j = 0; j < degree; ++j) {
    for (int k = degree - 1; k >= j; --k) out[k] += t0 * out[k + 1];
  }
}

}  // namespace torva
