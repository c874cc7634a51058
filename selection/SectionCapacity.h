// The capacity of one section for a problem: the largest multiple of the
// entered loads it carries, and the longest span it carries at the loads as
// entered, each with the check that governs it.
//
// The own weight is never multiplied: it is the section's own, from its
// designation, and counts only when the problem includes it. For the span,
// the diagram keeps its proportions: a, b and c grow with l (a/l, b/l, c/l
// as entered), the loads stay as entered (a uniform load per inch, a
// concentrated load in kips).
//
// The classic checks are those by which the program lists a section:
//   bending  Sx >= Sx req = M / (0.66 Fy), M the design moment of the load
//            type's formula plus that of the own weight;
//   shear    fv = V / (d tw) <= 0.4 Fy, V likewise; the classic table lists a
//            section whose web is overstressed with the note "Shear
//            Critical", and the capacity does not count such a web as
//            carrying the load.
// The multiple is exact: every design formula is proportional to the
// loads, so each check gives lambda = (capacity - own-weight effect) / load
// effect, and the smaller one governs. The longest span comes from the
// bracketed search of CapacitySearch.h on the checks of the problem with
// l, a, b, c scaled; the demands of loads acting down grow with the span.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Problem.h"
#include "selection/CapacitySearch.h"
#include "table/BeamTable.h"

namespace torva {

// The checks of the classic capacity, in the order in which a tie is
// settled.
enum class CapacityCheck { Bending, Shear };

// "bending", "shear".
std::string_view capacityCheckName(CapacityCheck check);

struct CapacityLimit {
  CapacityReach reach = CapacityReach::Limited;
  // Limited: the load multiple, or the span in inches. Unlimited: the
  // largest factor tried (kLargestFactor) times 1 or the span. None: 0.
  double value = 0;
  // Limited: the check that fails just beyond `value`. None: the check that
  // fails at the smallest multiple (the own weight alone) or span tried.
  // Unlimited: Bending, and it means nothing.
  CapacityCheck governing = CapacityCheck::Bending;
  bool exact = false;  // a closed form, not the bracketed search
};

struct SectionCapacity {
  CapacityLimit loadMultiple;
  CapacityLimit longestSpan;
};

// The capacity of `section` (its Sx, d and tw, and the weight in its
// designation) for `problem` (internal units, Fy in ksi) under the classic
// checks. Returns false with a message naming the section when its checks
// come out not finite (a zero or negative Fy, a load type outside 1 to 33,
// loads too large for single precision).
bool sectionCapacity(const Problem& problem, const BeamRecord& section, SectionCapacity& capacity,
                     std::string& message);

}  // namespace torva
