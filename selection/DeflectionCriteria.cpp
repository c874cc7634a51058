#include "selection/DeflectionCriteria.h"

#include <cmath>
#include <vector>

#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/DeflectionLimit.h"
#include "checks/Governing.h"
#include "selection/SectionDiagrams.h"

namespace torva {

namespace {

// The check of a limit span/N by the part that governs: its demand and
// capacity, and whether every part passes.
void setGoverning(const DeflectionLimit& governing, bool passes, double N, CheckResult& check) {
  check.asked = true;
  check.unit = CheckUnit::Deflection;
  check.demand = std::abs(governing.deflection);
  check.capacity = governing.allowed;
  check.utilisation = check.demand / check.capacity;
  check.passes = passes;
  check.N = N;
  check.limitLength = governing.limitLength;
}

void setDeflection(const DeflectionCheck& limits, double N, CheckResult& check) {
  setGoverning(limits.parts[limits.governing].limit, limits.passes, N, check);
}

// The check of `unit`, made at EI = 1, for a stiffness EI: each part's
// deflection over EI against the same allowed deflection, the part of the
// largest deflection over allowed governing (the first on a tie).
void setOverStiffness(const DeflectionCheck& unit, double EI, double N, CheckResult& check) {
  DeflectionLimit governing;
  bool passes = true;
  double worst = -1;
  for (const PartDeflection& part : unit.parts) {
    DeflectionLimit limit = part.limit;
    limit.deflection /= EI;
    limit.ratio = spanRatio(limit.limitLength, limit.deflection);
    limit.passes = std::abs(limit.deflection) <= limit.allowed;
    passes = passes && limit.passes;
    const double use = std::abs(limit.deflection) / limit.allowed;
    if (governsOver(use, worst)) {
      worst = use;
      governing = limit;
    }
  }
  setGoverning(governing, passes, N, check);
}

// Each part of the beam against span/N.
bool checkDeflection(const BeamSolution& beam, double N, double share, CheckResult& check,
                     std::string& message) {
  DeflectionCheck limits;
  if (!checkDeflectionLimits(beam, N, share, limits, message)) return false;
  setDeflection(limits, N, check);
  return true;
}

}  // namespace

bool checkDeflectionCriteria(const CheckedBeam& beam, const DesignCriteria& criteria,
                             const BeamRecord& section, float weight, const BeamSolution& total,
                             SectionEvaluation& evaluation, std::string& message) {
  const Problem& problem = *beam.lead;
  if (beam.envelope != nullptr) {
    // By source: the live case without the own weight, the total case with
    // it, each part against its limit under the greatest and the least
    // deflection of the envelope.
    const LoadEnvelope& envelope = *beam.envelope;
    const double EI = kChecksE * section.Ix;
    const struct {
      const std::optional<double>& N;
      const std::vector<QuantityEnvelope>& byPart;
      const LoadCombination& deflectionCase;
      CheckKind kind;
    } limits[] = {
        {criteria.liveLimit, envelope.liveByPart, envelope.live, CheckKind::LiveDeflection},
        {criteria.totalLimit, envelope.totalByPart, envelope.total, CheckKind::TotalDeflection}};
    for (const auto& limit : limits) {
      if (!limit.N) continue;
      // Each part against its limit, the larger of its greatest deflection
      // down and its greatest up over every case.
      DeflectionCheck found;
      std::vector<const EnvelopeCurve*> from;
      std::vector<std::size_t> pieces;
      double worst = -1;
      found.passes = true;
      for (std::size_t p = 0; p < envelope.parts.size(); ++p) {
        const PartOfBeam& part = envelope.parts[p];
        const QuantityEnvelope& curves = limit.byPart[p];
        const CurveExtreme down = curveExtreme(curves.greatest, weight, part.x0, part.x1);
        // Up matters only where it is larger than down.
        const CurveExtreme up =
            curveExtreme(curves.least, weight, part.x0, part.x1, 1.0, -std::abs(down.value));
        const bool isDown = std::abs(down.value) >= std::abs(up.value);
        const CurveExtreme& largest = isDown ? down : up;
        PartDeflection checked{{part.x0, part.x1, part.overhang}, largest.x, {}};
        if (!deflectionLimit(part.x1 - part.x0, part.overhang, *limit.N, largest.value / EI,
                             checked.limit)) {
          message = "the deflection is not a finite number";
          return false;
        }
        const double use = std::abs(checked.limit.deflection) / checked.limit.allowed;
        if (governsOver(use, worst)) {
          worst = use;
          found.governing = found.parts.size();
        }
        found.passes = found.passes && checked.limit.passes;
        found.parts.push_back(checked);
        from.push_back(isDown ? &curves.greatest : &curves.least);
        pieces.push_back(largest.piece);
      }
      if (found.parts.empty()) {
        message = "the beam has no support that holds it up - no span to take a limit on";
        return false;
      }
      CheckResult& check = checkOf(evaluation, limit.kind);
      setDeflection(found, *limit.N, check);
      const EnvelopeCurve& curve = *from[found.governing];
      check.combination =
          deflectionCaseName(envelope, limit.deflectionCase, curve,
                             pieceAt(curve.applied, found.parts[found.governing].x));
    }
    return true;
  }
  if (beam.plan != nullptr) {
    // Planned once: the live check at EI = 1 over this section's EI, the
    // total check by the sums of the deflection's curve.
    const SuperposedPlan& plan = *beam.plan;
    const double EI = kChecksE * section.Ix;
    if (criteria.liveLimit && plan.live) {
      setOverStiffness(*plan.live, EI, *criteria.liveLimit,
                       checkOf(evaluation, CheckKind::LiveDeflection));
    }
    if (criteria.totalLimit) {
      PlannedDeflection found;
      if (!plannedDeflection(plan, weight, EI, *criteria.totalLimit, found, message)) return false;
      setGoverning(found.governing, found.passes, *criteria.totalLimit,
                   checkOf(evaluation, CheckKind::TotalDeflection));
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
