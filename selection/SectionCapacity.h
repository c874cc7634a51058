// The capacity of one section for a problem: the largest multiple of the
// entered loads it carries, and the longest span it carries at the loads as
// entered, each with the check that governs it, under the checks in force.
//
// The own weight is never multiplied: it is the section's own, from its
// designation, and counts only when the problem includes it. For the span,
// the diagram keeps its proportions: a, b and c grow with l (a/l, b/l, c/l
// as entered), the loads stay as entered (a uniform load per inch, a
// concentrated load in kips), and so do the criteria (a bracing spacing
// stays as given, a deflection limit span/N follows the span).
//
// Without criteria the checks are the classic ones by which the program
// lists a section:
//   bending  Sx >= Sx req = M / (0.66 Fy), M the design moment of the load
//            type's formula plus that of the own weight;
//   shear    fv = V / (d tw) <= 0.4 Fy, V likewise; the classic table lists a
//            section whose web is overstressed with the note "Shear
//            Critical", and the capacity does not count such a web as
//            carrying the load.
// The multiple is exact there: every design formula is proportional to the
// loads, so each check gives lambda = (capacity - own-weight effect) / load
// effect, and the smaller one governs.
//
// With criteria the checks are every check of the method (ClassicCriteria.h
// unless another is given): bending with the section's own Fb, web shear,
// and the deflection limits asked. Without the own weight each of them is
// proportional to the loads (Cb and Fb do not change with them), so the
// multiple is exactly 1 / the largest utilisation - a method given instead
// must hold to that too: demands in proportion to the loads, capacities
// that do not depend on their size, as the AISC 360 strengths do. With the
// own weight, the moments of
// the loads and of the weight peak at different points and Cb moves with
// their ratio, and the multiple comes from the bracketed search of
// CapacitySearch.h on the method's checks of the problem with the loads
// scaled (down to 0, the own weight alone).
//
// The longest span always comes from that search, on the checks of the
// problem with l, a, b, c scaled; the moments, shears and deflections of
// loads acting down grow with the span.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Problem.h"
#include "selection/CapacitySearch.h"
#include "selection/ClassicCriteria.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"

namespace torva {

struct CapacityLimit {
  CapacityReach reach = CapacityReach::Limited;
  // Limited: the load multiple, or the span in inches. Unlimited: the
  // largest factor tried (kLargestFactor) times 1 or the span. None: 0.
  double value = 0;
  // Limited: the check that fails just beyond `value`. None: the check that
  // fails at the smallest multiple (the own weight alone) or span tried.
  // Unlimited: Bending, and it means nothing. The classic checks are
  // Bending and Shear.
  CheckKind governing = CheckKind::Bending;
  bool exact = false;  // a closed form, not the bracketed search
  // For a beam by source, the load combination (or deflection case) the
  // governing check governs under ("D + 0.75L + 0.75S"); empty otherwise
  // and for Unlimited.
  std::string combination{};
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
bool classicCapacity(const Problem& problem, const BeamRecord& section, SectionCapacity& capacity,
                     std::string& message);

// The capacity under the checks in force: classicCapacity when no
// criterion is given (criteriaGiven), otherwise every check of `method`
// for `section`, table row `row`, under `criteria`. Returns false with the
// message of the method, or of classicCapacity, when a judgement fails
// (the beam cannot be solved, a check is not finite, too many unbraced
// lengths on a long span).
bool sectionCapacity(const Problem& problem, const DesignCriteria& criteria, std::int16_t row,
                     const BeamRecord& section, SectionCapacity& capacity, std::string& message,
                     const CheckMethod& method = evaluateClassicCriteria);

// What every capacity takes of a search and of a judgement: the limit the
// bracketed search `found` gives, its value `unit` times the factor (1 for
// a multiple, the span for a span), the check and combination of the
// search; and the checks of a section judged by a method, as the search
// reads them (whether it passes, its governing check as a CheckKind and
// that check's combination).
CapacityLimit capacityLimitOf(const FactorLimit& found, double unit);
FactorChecks factorChecksOf(const SectionEvaluation& evaluation);

}  // namespace torva
