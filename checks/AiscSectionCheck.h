// One section checked for one problem by AISC 360-16 (checks/Aisc360.h):
// by allowable strength design the moment Ma against Mn / Omega_b over
// every unbraced segment of the compression flange and the shear Va
// against Vn / Omega_v; by load and resistance factor design the factored
// Mu and Vu against phi_b Mn and phi_v Vn in the same way. The ratios, the
// limit state that governs, and whether the section lies outside the
// check. Double precision; kip-in, kips, in, ksi. Below, Ma and Va stand
// for the demand of either basis.
//
// Bracing. Without an unbraced length or a layout the flange is braced
// throughout: one segment, the whole beam, with Lb = 0. With one, the
// segments are those of unbracedSegments (checks/MomentGradient.h) on the
// solved beam: braced at the supports, at every `unbraced` from the
// leftmost support and at the points of the layout, each
// segment with its own Lb and its AISC Cb, or the given Cb for all of
// them; a segment that ends at a free end not braced takes 1.0 either way.
//
// Demand in a segment. The design moment Ma (the classic M of the row, or
// the model's own largest moment) is spread over the segments as the model
// spreads its moments: a segment carries Ma * |Mmax of the segment| /
// |Mmax of the beam|, so that the segment of the largest moment carries Ma
// itself; when the model has no moment at all every segment carries Ma.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BeamModel.h"
#include "checks/Aisc360.h"
#include "table/SectionProperties.h"

namespace torva {

// What governs a section under this check.
enum class AiscLimit {
  Yielding,
  LateralTorsionalBuckling,
  FlangeLocalBuckling,
  Shear,
  OutsideCheck,
};

// "yielding", "lateral-torsional buckling", "flange local buckling",
// "shear", "outside this check".
std::string_view aiscLimitText(AiscLimit limit);

struct AiscBracing {
  std::optional<double> unbraced{};  // bracing spacing, in; none: braced throughout
  // A bracing layout: points that brace the flange besides the supports
  // (empty: the supports alone), with the spacing's points when both are
  // given; none: no layout.
  std::optional<std::vector<double>> braces{};
  std::optional<double> Cb{};  // for every segment; none: from the model
  bool tipBraced = false;      // free ends braced too (unbracedSegments)
};

struct AiscSegmentCheck {
  double x0 = 0, x1 = 0;  // in, along the beam
  double Lb = 0;          // in; 0 braced throughout
  double Cb = 1;
  bool cantilever = false;
  double Ma = 0;  // the demand of this segment, kip-in
  AiscFlexure flexure;
  double ratio = 0;  // Ma / (Mn / Omega_b), or Mu / (phi_b Mn); 0 outside the check
};

struct AiscSectionCheck {
  DesignBasis basis = DesignBasis::Asd;
  double Ma = 0, Va = 0;                   // the design moment and shear, sizes
  std::vector<AiscSegmentCheck> segments;  // in order of x
  std::size_t governing = 0;  // the segment of the largest ratio; the first on a tie (Governing.h)
  AiscShear shear;
  double flexureRatio = 0;  // of the governing segment
  double shearRatio = 0;    // Va / (Vn / Omega_v), or Vu / (phi_v Vn)
  AiscLimit limit = AiscLimit::Yielding;
  OutsideReason outside = OutsideReason::None;
  double utilisation = 0;  // the larger ratio; infinity outside the check
  bool passes = false;     // inside the check and both ratios at most 1

  // The governing segment; only of a check that succeeded (segments not empty).
  const AiscSegmentCheck& governingSegment() const { return segments[governing]; }
};

// Checks `section` at yield strength Fy for the design moment Ma and shear
// Va (their sizes count) against the available strengths of `basis` on the beam `solution` of the
// problem solved with this section (its own weight included as the problem asks). The solution may
// be null when no unbraced length is given; otherwise it gives the segments and their moments. The
// limit state that governs is that of the governing segment, or shear when the shear ratio is
// larger. A section outside the check (slender flange, or h/tw above 3.76 sqrt(E/Fy)) is no
// failure: it returns true with limit OutsideCheck, ratios 0 and passes
// false. Returns false with a message when Fy, Cb or the spacing is not
// greater than zero, Ma or Va is not finite, an unbraced length is given
// without a solution, the segments cannot be found, or the section's
// values give no strength.
bool checkAisc360(const SectionProperties& section, double Fy, double Ma, double Va,
                  const BeamSolution* solution, const AiscBracing& bracing, AiscSectionCheck& check,
                  std::string& message, DesignBasis basis = DesignBasis::Asd);

// The same on unbraced lengths found already: each of `lengths` with its
// x0, x1, Lb, Cb, cantilever and its demand Ma set (a length with Lb 0 is
// braced throughout); Ma is the design moment of the beam. Returns false
// with a message when Fy is not greater than zero, a Cb is not, a value is
// not finite, there is no length, or the section's values give no
// strength.
bool checkAisc360Lengths(const SectionProperties& section, double Fy, double Ma, double Va,
                         std::vector<AiscSegmentCheck> lengths, AiscSectionCheck& check,
                         std::string& message, DesignBasis basis = DesignBasis::Asd);

}  // namespace torva
