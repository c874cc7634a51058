// The physical range checks of a section's properties: each property the
// beam table does not hold must lie near what the section's plates make of
// it, so that a damaged or mistyped value (a Zx sixteen times too large, a
// J of the neighbouring section) is refused instead of designed with.
//
// The references come from d, bf, tf and tw (the values the beam table
// holds too, so that they are checked against it), from Sx, and from
// properties checked before them: the area of the plates, 2 bf tf + (d -
// 2tf) tw; rx = sqrt(Ix/A); Zx against Sx and against the plates; Iy
// against the flanges (and the web of a channel, about the centroid of the
// plates); J against the plates' (2 bf tf^3 + (d - tf) tw^3)/3; Cw from
// Iy ho^2/4 (I-shapes) or the channel's thin-walled formula; rts^2 =
// sqrt(Iy Cw)/Sx; ho = d - tf. Each band holds every rolled W, M, S, C and
// MC shape of the shipped list with room (the fillets add area, Zx and J
// to the plates' values).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "table/SectionProperties.h"

namespace torva {

enum class ShapeKind { Any, IShape, Channel };

// One rule: `field` / reference(section) must lie within least..most for
// the sections of `kind`.
struct SectionShapeRule {
  std::string_view field;      // "Zx"
  std::string_view reference;  // "Sx", "the area of its plates, 2 bf tf + (d - 2tf) tw"
  ShapeKind kind = ShapeKind::Any;
  double least = 0, most = 0;
  float SectionProperties::*value = nullptr;
  double (*of)(const SectionProperties&) = nullptr;  // the reference
};

// The rules in the order they are checked: a rule's reference uses only
// d, bf, tf, tw, Ix, Sx and the fields of the rules before it.
std::span<const SectionShapeRule> sectionShapeRules();

// The first fault of `section` against the rules, or "" when there is none:
//   "Zx is 201.6, 16.000 times Sx - rolled I-shapes have 1.05 to 1.40 times"
// Before the rules, W must be the weight written in the designation:
//   "W is 13 - the designation "W 10 x 12" gives 12 lb/ft".
// `channel` says which rules apply. Every value must be finite and
// positive where a rule uses it (sectionPropertiesFault checks that first).
std::string sectionShapeFault(const SectionProperties& section, bool channel);

}  // namespace torva
