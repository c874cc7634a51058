// Everything the program knows of one of the 33 load types (the beam
// diagrams of the 1980 AISC Manual): its supports, the case title lines,
// the quantities asked and the rules they must meet, the closed-form design
// moment and shear, the maximum deflection formula if the diagram has one,
// the group by which the beam's own weight enters, and the beam itself as
// the exact beam model takes it. One table holds the 33 entries.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "analysis/BeamModel.h"
#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "analysis/Quantity.h"

namespace torva {

// The beam and its supports, as the first case title line names them. x
// runs from the left end: the coordinates of each beam's supports follow.
enum class Support {
  SimpleBeam,     // pinned at 0 and l
  Propped,        // pinned at 0, fixed at l ("fixed at one end, supported at other")
  FixedEnds,      // fixed at 0 and l
  Cantilever,     // free at 0, fixed at l
  Guided,         // guided at 0 (free to deflect, not to rotate), fixed at l
  Overhanging,    // pinned at 0 and l, overhang a beyond l
  TwoEqualSpans,  // pinned at 0, l and 2l, the load on the left span
  EndMoments,     // pinned at 0 and l, end moments M1 at 0 and M2 at l
};

// The group text of the first case title line: " - SIMPLE BEAM -".
std::string_view supportTitle(Support support);

// The simple formula by which the beam's own weight, a uniform load over
// the whole beam, enters the design moment and shear.
enum class OwnWeight {
  SimpleSpan,
  Propped,
  FixedEnds,
  Cantilever,
  Guided,
  Overhanging,  // over the span l and an overhang of the problem's a
  // Load type 28, whose overhang is not asked: the moment and shear terms of
  // Overhanging with the load's distance a taken as the overhang; the
  // deflection that of the simple span.
  OverhangNotAsked,
  TwoEqualSpans,  // over both spans
};

// What the value of one quantity must be. Every formula takes its loads as
// acting down: a load is entered as its magnitude, and a load of zero is a
// beam without it.
enum class Bound {
  Positive,     // greater than zero: a span, a loaded length, an overhang
  NotNegative,  // zero or more: a load; a distance to a load that may stand over a
                // support; an end moment whose formula holds only for tension at the top
  AnySign,      // either sign: a moment whose formula holds for both, or that plays no part
};

// How the distances of a load type must meet the span l, up to a rounding
// of the typed values of kSpanRounding times l (analysis/LoadRules.h).
enum class Geometry {
  None,            // no distances, or only an overhang
  InsideSpan,      // a <= l
  WithinHalfSpan,  // 2a <= l: each of two loads a from its nearer support
  LoadsInOrder,    // a + b <= l: a first load a from the left, a second b from the right
  TwoMakeSpan,     // a + b = l
  ThreeMakeSpan,   // a + b + c = l
};

inline constexpr double kSpanRounding = 1e-4;

struct AskedQuantity {
  Quantity quantity = Quantity::l;
  Bound bound = Bound::Positive;
};

// The quantities a load type asks, in the order asked.
struct AskedQuantities {
  std::array<AskedQuantity, 6> items{};
  std::size_t count = 0;
  const AskedQuantity* begin() const { return items.data(); }
  const AskedQuantity* end() const { return items.data() + count; }
};

constexpr AskedQuantities ask(std::initializer_list<AskedQuantity> list) {
  AskedQuantities asked{};
  for (const AskedQuantity& item : list) asked.items[asked.count++] = item;
  return asked;
}

// Mmax (kip-in) and Vmax (kip) of the applied loads, single precision in
// the order the diagram writes the formula. Validates nothing.
using DesignFormula = MomentShear (*)(const Problem& problem);
// The maximum deflection of the applied loads with E = 30,000,000 while
// loads are in kips (one thousandth of the deflection in inches), single
// precision in the diagram's order. Validates nothing.
using DeflectionFormula = float (*)(const Problem& problem, float Ix);
// The beam of the diagram: length, supports and the applied loads in terms
// of the quantities, in double precision.
using BeamDiagram = BeamDefinition (*)(const Problem& problem);

struct LoadType {
  int number = 0;
  Support support = Support::SimpleBeam;
  std::string_view supportLine{};  // the second case title line; empty but for 20 and 23
  std::string_view loadLine{};     // the third case title line
  AskedQuantities asked{};
  Geometry geometry = Geometry::None;
  DesignFormula design = nullptr;
  DeflectionFormula deflection = nullptr;  // null: the diagram gives no formula
  OwnWeight ownWeight = OwnWeight::SimpleSpan;
  BeamDiagram beam = nullptr;
};

// The entry of load type 1..33; null for any other number.
const LoadType* findLoadType(int number);

// All 33 entries, entry n - 1 holding load type n.
const std::array<LoadType, 33>& allLoadTypes();

// The beam of the problem's load type as the exact beam model takes it:
// its length, supports and applied loads (inches, kips, kip-in; loads down
// positive). With `beamWeight` > 0 and the weight included, the beam's own
// weight lies over its whole length as well. An unknown load type gives a
// beam of length 0, which the model refuses.
BeamDefinition beamModelOf(const Problem& problem, float beamWeight = 0);

// Lays the beam's own weight `beamWeight` (kip/in) over the whole length
// of `beam` as a uniform load; nothing when it is 0.
void addOwnWeight(BeamDefinition& beam, float beamWeight);

}  // namespace torva
