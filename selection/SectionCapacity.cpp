/*
 * Works out the load multiple and the longest span of one section. sectionCapacity takes the
 * classic route when no criterion is given and the method's route otherwise. For a search, either
 * route wraps its checks in a lambda that scales a copy of the entered problem and fills a
 * FactorChecks; largestPassingFactor calls it, and capacityLimitOf turns the factor found into a
 * multiple or a span. The multiple is settled before the span, so after a failure on the span the
 * capacity already holds a multiple and must not be read as complete.
 */
#include "selection/SectionCapacity.h"

#include <array>
#include <cmath>

#include "analysis/LoadAnalysis.h"
#include "analysis/Steel.h"
#include "checks/ClassicShear.h"
#include "selection/OwnWeight.h"
#include "selection/ScaledProblem.h"
#include "selection/SectionChecks.h"

namespace torva {

namespace {

// Index 0 is bending and 1 is shear in every array of this size. The index is cast straight to
// CheckKind, so the order must match that enumeration.
constexpr std::size_t kChecks = 2;

double wide(float value) { return static_cast<double>(value); }

std::string notFinite(const BeamRecord& section, std::string_view what) {
  return std::string(trimmedDesignation(section.section)) + ": the checks " + std::string(what) +
         " come out not finite, so no capacity can be given";
}

std::string spanText(const Problem& problem, double factor) {
  return std::to_string(wide(problem.l) * factor) + " in";
}

// One check as a straight line in the multiple lambda of the loads: the
// demand lambda * effect + own against the capacity.
struct LinearCheck {
  // The demand of the entered loads alone, at a multiple of 1.
  double effect = 0;
  // The demand of the own weight, which lambda does not touch.
  double own = 0;
  double capacity = 0;
};

// The classic checks of the section for `problem` as it stands: the
// utilisations Sx req / Sx and fv / Fv, and whether the section passes as
// the program lists it (Sx >= Sx req, fv <= Fv). False when a value is not
// finite.
bool classicChecks(const Problem& problem, const BeamRecord& section, float weight,
                   FactorChecks& checks) {
  DesignLoads loads;
  loads.beamWeight = weight;
  analyseLoads(problem, loads);
  CandidateRow row;
  row.Sx = section.Sx;
  // Values that are not finite return false, which callers report as an error and not as a section
  // that fails.
  if (!loadsAreFinite(loads) || !checkSection(row, section, loads, problem.Fy)) return false;
  const std::array<double, kChecks> utilisation = {wide(loads.Sxreq) / wide(section.Sx),
                                                   wide(row.fv) / wide(row.FvAllow)};
  // Judged on the single-precision values themselves, not on the ratios, so a section exactly on a
  // limit passes. The negated comparison would let a NaN through, but the finite test below then
  // returns false.
  checks.passes = section.Sx >= loads.Sxreq && !(row.fv > row.FvAllow);
  // On equal utilisations bending is named.
  checks.governing = utilisation[1] > utilisation[0] ? 1 : 0;
  return std::isfinite(utilisation[0]) && std::isfinite(utilisation[1]);
}

// The largest multiple of the loads under straight-line checks.
CapacityLimit exactMultiple(const std::array<LinearCheck, kChecks>& checks) {
  CapacityLimit limit;
  limit.exact = true;
  // The own weight alone: the check it overstresses most governs.
  double worst = 1;
  bool fails = false;
  for (std::size_t i = 0; i < kChecks; ++i) {
    const double share = checks[i].own / checks[i].capacity;
    // The first overstressed check is taken as it is; a later one replaces it only with a larger
    // share, so a tie stays with bending.
    if (checks[i].own > checks[i].capacity && (!fails || share > worst)) {
      fails = true;
      worst = share;
      limit.governing = static_cast<CheckKind>(i);
    }
  }
  // The value stays 0. Going on would give a negative multiple, as the own weight already exceeds
  // a capacity.
  if (fails) {
    limit.reach = CapacityReach::None;
    return limit;
  }
  limit.reach = CapacityReach::Unlimited;
  // Starting from the largest factor means that a check counts as a limit only if it fails before
  // that factor.
  limit.value = kLargestFactor;
  for (std::size_t i = 0; i < kChecks; ++i) {
    if (!(checks[i].effect > 0)) continue;  // the loads take nothing from this check
    // For W 18 x 40 at 50 ksi over 420 in with 0.1 kip/in and its own weight, bending gives
    // (2257.2 - 73.5) / 2205 = 0.990 and shear (112.77 - 0.7) / 21 = 5.34, so bending governs.
    const double lambda = (checks[i].capacity - checks[i].own) / checks[i].effect;
    if (lambda < limit.value) {
      limit.reach = CapacityReach::Limited;
      limit.value = lambda;
      limit.governing = static_cast<CheckKind>(i);
    }
  }
  return limit;
}

// The checks of `method` as the search reads them.
bool methodChecks(const Problem& problem, const DesignCriteria& criteria, std::int16_t row,
                  const BeamRecord& section, const CheckMethod& method, FactorChecks& checks,
                  std::string& message) {
  SectionEvaluation evaluation;
  if (!method(checkedBeamOf(problem), criteria, row, section, evaluation, message)) return false;
  checks = factorChecksOf(evaluation);
  return true;
}

// Settles the multiple, then the span, and stops at the first judgement that fails. The method's
// own reason is collected in `why` and wrapped by `fault` with the section and the factor or span
// being tried.
bool criteriaCapacity(const Problem& problem, const DesignCriteria& criteria, std::int16_t row,
                      const BeamRecord& section, const CheckMethod& method,
                      SectionCapacity& capacity, std::string& message) {
  const auto fault = [&](std::string_view at, const std::string& why) {
    return std::string(trimmedDesignation(section.section)) + ": no capacity " + std::string(at) +
           ": " + why;
  };

  // The multiple.
  std::string why;
  // The comparison with zero is meant to be exact: any own weight, however small, breaks the
  // proportion on which 1 / utilisation rests.
  if (includedOwnWeight(problem, section) == 0.0f) {
    // Every check is proportional to the loads.
    SectionEvaluation evaluation;
    if (!method(checkedBeamOf(problem), criteria, row, section, evaluation, why)) {
      message = fault("at the loads as entered", why);
      return false;
    }
    CapacityLimit& multiple = capacity.loadMultiple;
    multiple.exact = true;
    multiple.governing = evaluation.governing;
    multiple.combination = checkOf(evaluation, evaluation.governing).combination;
    // A utilisation of 0.887858 gives a multiple of 1.1263. The test also keeps a utilisation of
    // 0, as with no loads, away from the division.
    if (evaluation.utilisation > 1 / kLargestFactor) {
      multiple.value = 1 / evaluation.utilisation;
    } else {
      multiple.reach = CapacityReach::Unlimited;
      multiple.value = kLargestFactor;
      // Puts back the check and combination set above, since nothing governs when there is no
      // limit.
      multiple.governing = CheckKind::Bending;
      multiple.combination.clear();
    }
  } else {
    const ChecksAtFactor atLoads = [&](double factor, FactorChecks& checks, std::string& text) {
      if (methodChecks(loadsTimes(problem, factor), criteria, row, section, method, checks, why)) {
        return true;
      }
      text = fault("at " + std::to_string(factor) + " times the loads", why);
      return false;
    };
    FactorLimit found;
    // The flag is true for the multiple, where a factor of 0 still has a meaning, the own weight
    // alone; the span searches pass false, as a beam of no length cannot be judged.
    if (!largestPassingFactor(atLoads, true, found, message)) return false;
    capacity.loadMultiple = capacityLimitOf(found, 1);
  }

  // The span.
  const ChecksAtFactor atSpan = [&](double factor, FactorChecks& checks, std::string& text) {
    // Only the problem is scaled; the criteria go in as given, so a bracing spacing does not
    // stretch with the span.
    if (methodChecks(spanTimes(problem, factor), criteria, row, section, method, checks, why)) {
      return true;
    }
    text = fault("at a span of " + spanText(problem, factor), why);
    return false;
  };
  FactorLimit found;
  if (!largestPassingFactor(atSpan, false, found, message)) return false;
  // The search works in factors of the entered span, so a factor of 4 on 420 in is reported as
  // 1680 in.
  capacity.longestSpan = capacityLimitOf(found, wide(problem.l));
  return true;
}

}  // namespace

bool classicCapacity(const Problem& problem, const BeamRecord& section, SectionCapacity& capacity,
                     std::string& message) {
  capacity = {};
  // Taken once, since it is a weight per length: the span search reuses it while its moment and
  // shear grow with the scaled span.
  const float weight = includedOwnWeight(problem, section);

  // The multiple: each formula is proportional to the loads.
  const MomentShear applied = designMomentShear(problem);
  MomentShear own;
  if (problem.includeWeight == 1) own = selfWeightMomentShear(problem, weight);
  const float Fv = classicShearAllowable(problem.Fy, webSlenderness(section));
  // Bending first, then shear, as the index order requires. For W 16 x 26 at 36 ksi the moment
  // capacity is 38.4 x 0.66 x 36 = 912.384 kip-in.
  const std::array<LinearCheck, kChecks> linear = {{
      {wide(applied.moment), wide(own.moment),
       wide(section.Sx) * wide(problem.Fy) / wide(kClassicOverCompactBending)},
      {wide(applied.shear), wide(own.shear), wide(Fv) * wide(section.tw * section.d)},
  }};
  // exactMultiple divides by the capacity and relies on its sign, so a zero or negative one, as
  // from an Fy of 0, must be turned away here.
  for (const LinearCheck& check : linear) {
    if (!std::isfinite(check.effect) || !std::isfinite(check.own) ||
        !std::isfinite(check.capacity) || !(check.capacity > 0)) {
      message = notFinite(section, "of the loads as entered");
      return false;
    }
  }
  capacity.loadMultiple = exactMultiple(linear);

  // The span: a bracketed search on the checks of the scaled diagram.
  const ChecksAtFactor atSpan = [&](double factor, FactorChecks& checks, std::string& fault) {
    if (classicChecks(spanTimes(problem, factor), section, weight, checks)) return true;
    fault = notFinite(section, "at a span of " + spanText(problem, factor));
    return false;
  };
  FactorLimit span;
  if (!largestPassingFactor(atSpan, false, span, message)) return false;
  capacity.longestSpan = capacityLimitOf(span, wide(problem.l));
  return true;
}

// Leaves `exact` false, which marks the value as found by search.
CapacityLimit capacityLimitOf(const FactorLimit& found, double unit) {
  CapacityLimit limit;
  limit.reach = found.reach;
  limit.value = unit * found.factor;
  limit.governing = static_cast<CheckKind>(found.governing);
  if (found.reach != CapacityReach::Unlimited) limit.combination = found.combination;
  return limit;
}

FactorChecks factorChecksOf(const SectionEvaluation& evaluation) {
  FactorChecks checks;
  checks.passes = evaluation.passes;
  // Kept as a plain index for the search; capacityLimitOf casts it back to a CheckKind.
  checks.governing = static_cast<std::size_t>(evaluation.governing);
  checks.combination = checkOf(evaluation, evaluation.governing).combination;
  return checks;
}

bool sectionCapacity(const Problem& problem, const DesignCriteria& criteria, std::int16_t row,
                     const BeamRecord& section, SectionCapacity& capacity, std::string& message,
                     const CheckMethod& method) {
  // Without criteria `row` and `method` play no part, even when a method is given.
  if (!criteriaGiven(criteria)) return classicCapacity(problem, section, capacity, message);
  capacity = {};
  return criteriaCapacity(problem, criteria, row, section, method, capacity, message);
}

}  // namespace torva
