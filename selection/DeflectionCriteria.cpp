#include "selection/DeflectionCriteria.h"

#include <cmath>

#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/DeflectionLimit.h"

namespace torva {

namespace {

// Each part of the beam against span/N; the part that governs gives the
// demand and the capacity.
bool checkDeflection(const BeamSolution& beam, double N, double share, CheckResult& check,
                     std::string& message) {
  DeflectionCheck limits;
  if (!checkDeflectionLimits(beam, N, share, limits, message)) return false;
  const DeflectionLimit& governing = limits.parts[limits.governing].limit;
  check.asked = true;
  check.unit = CheckUnit::Deflection;
  check.demand = std::abs(governing.deflection);
  check.capacity = governing.allowed;
  check.utilisation = check.demand / check.capacity;
  check.passes = limits.passes;
  check.N = N;
  check.limitLength = governing.limitLength;
  return true;
}

}  // namespace

bool checkDeflectionCriteria(const CheckedBeam& beam, const DesignCriteria& criteria,
                             const BeamRecord& section, float weight, const BeamSolution& total,
                             SectionEvaluation& evaluation, std::string& message) {
  const Problem& problem = *beam.lead;
  if (beam.cases != nullptr) {
    // By source: the live case without the own weight, the total case with it.
    const double EI = kChecksE * section.Ix;
    const double ownWeight = weight;
    BeamSolution solved;
    const struct {
      const std::optional<double>& N;
      const LoadCase& loadCase;
      CheckKind kind;
    } limits[] = {{criteria.liveLimit, beam.cases->live, CheckKind::LiveDeflection},
                  {criteria.totalLimit, beam.cases->total, CheckKind::TotalDeflection}};
    for (const auto& limit : limits) {
      if (!limit.N) continue;
      if (!solveBeam(caseBeam(limit.loadCase, ownWeight), EI, solved, message)) {
        message = "the beam cannot be solved: " + message;
        return false;
      }
      CheckResult& check = checkOf(evaluation, limit.kind);
      if (!checkDeflection(solved, *limit.N, 1, check, message)) return false;
      check.combination = limit.loadCase.name;
    }
    return true;
  }
  if (criteria.liveLimit) {
    // The own weight is dead load: the live load is a share of the entered loads alone.
    BeamSolution entered;
    const bool ownWeight = problem.includeWeight == 1 && weight != 0.0f;
    if (ownWeight && !solveWithWeight(beam, 0.0f, kChecksE * section.Ix, entered, message)) {
      return false;
    }
    if (!checkDeflection(ownWeight ? entered : total, *criteria.liveLimit, criteria.liveShare,
                         checkOf(evaluation, CheckKind::LiveDeflection), message)) {
      return false;
    }
  }
  return !criteria.totalLimit ||
         checkDeflection(total, *criteria.totalLimit, 1,
                         checkOf(evaluation, CheckKind::TotalDeflection), message);
}

}  // namespace torva
