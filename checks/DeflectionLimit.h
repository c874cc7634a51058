// Deflection limits span/N: the deflection of each part of a beam against
// its length for the limit, the span between two supports, or twice the
// length of a cantilever or an overhang. Lengths and deflections in inches
// (any consistent unit works); double precision.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"

namespace torva {

// The ratio that stands for no deflection: a beam that does not deflect
// (no load on it, or a live share of 0) passes every limit span/N. Finite,
// so that a CSV or a spreadsheet reads it as a number.
inline constexpr double kNoDeflectionRatio = 1e300;

// The classic deflection is held in single precision: a span ratio within
// its rounding below a whole number shows that number (240 in over
// 0.47058824 in, 8/17 in rounded up, is 510, not 509). A ratio of such a
// deflection is shown times 1 + kSingleRounding; the deflection of a limit
// under criteria is the model's, in double precision, and shows as it is.
inline constexpr double kSingleRounding = 1e-6;

// length / |deflection|, at most kNoDeflectionRatio, which a deflection of
// zero (of either sign) or too small to divide by gives. Takes a length
// greater than zero and a finite deflection; otherwise (not a number, say)
// returns 0, a ratio every limit fails.
double spanRatio(double length, double deflection);

struct DeflectionLimit {
  double limitLength = 0;  // the span, or twice a cantilever's or an overhang's length
  double allowed = 0;      // limitLength / N
  double deflection = 0;   // as given, signed
  double ratio = 0;        // spanRatio(limitLength, deflection)
  bool passes = false;     // |deflection| <= allowed
};

// The limit span/N for a part of the beam `length` long, a span between two
// supports or (`overhang`) a cantilever or an overhang beyond the last
// support, and its `deflection`. Returns false, leaving `limit` zero, when
// length or N is not greater than zero or a value is not finite.
bool deflectionLimit(double length, bool overhang, double N, double deflection,
                     DeflectionLimit& limit);

// The ratio as the report shows it: "L/" and the ratio rounded down to a
// whole number ("L/412"), where L is the length for the limit; a ratio of
// 100000 or more shows "L/>99999", and kNoDeflectionRatio (no deflection)
// "none". A ratio within a part in 10^12 below a whole number shows that
// number, so that a deflection equal to span/N shows "L/N". A ratio that
// is not a number or below zero shows "L/0", as no beam passes.
std::string deflectionRatioText(double ratio);

// A part of the beam between two neighbouring supports that hold it up
// (pinned or fixed; a guided support lets the beam deflect and bounds no
// part), or beyond the outermost of them (an overhang; the whole of a
// cantilever).
struct BeamPart {
  double x0 = 0, x1 = 0;
  bool overhang = false;
};

// The parts of a solved beam, in order of x, from its reactions: none for a
// beam without a support that holds it up.
std::vector<BeamPart> beamParts(const BeamSolution& solution);

struct PartDeflection {
  BeamPart part;
  double x = 0;  // where the deflection largest in size is
  DeflectionLimit limit;
};

struct DeflectionCheck {
  std::vector<PartDeflection> parts;  // in order of x
  std::size_t governing = 0;  // the part of the largest |deflection| / allowed; the first on a
                              // tie (checks/Governing.h)
  bool passes = false;        // every part passes
};

// Each part of a solved beam against span/N, with the deflections of
// `solution` times `scale` (the live share of the entered loads, say; 1 for
// the loads as solved). The solution carries the stiffness: solve it with
// EI = 29,000 ksi times Ix. Returns false with a message, and no parts,
// when the beam has no part, N is not greater than zero or scale is
// negative, or a value is not finite.
bool checkDeflectionLimits(const BeamSolution& solution, double N, double scale,
                           DeflectionCheck& check, std::string& message);

}  // namespace torva
