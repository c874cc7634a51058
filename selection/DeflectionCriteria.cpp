#include "selection/DeflectionCriteria.h"

#include <cmath>
#include <vector>

#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/DeflectionLimit.h"
#include "checks/Governing.h"

namespace torva {

namespace {

// The check of the limits of each part: the part that governs gives the
// demand and the capacity.
void setDeflection(const DeflectionCheck& limits, double N, CheckResult& check) {
  const DeflectionLimit& governing = limits.parts[limits.governing].limit;
  check.asked = true;
  check.unit = CheckUnit::Deflection;
  check.demand = std::abs(governing.deflection);
  check.capacity = governing.allowed;
  check.utilisation = check.demand / check.capacity;
  check.passes = limits.passes;
  check.N = N;
  check.limitLength = governing.limitLength;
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
      const QuantityEnvelope& curves;
      const LoadCombination& deflectionCase;
      CheckKind kind;
    } limits[] = {
        {criteria.liveLimit, envelope.liveDeflection, envelope.live, CheckKind::LiveDeflection},
        {criteria.totalLimit, envelope.totalDeflection, envelope.total,
         CheckKind::TotalDeflection}};
    BeamSolution solved;
    for (const auto& limit : limits) {
      if (!limit.N) continue;
      const EnvelopeCurve* curves[] = {&limit.curves.greatest, &limit.curves.least};
      DeflectionCheck checks[2];
      for (int i = 0; i < 2; ++i) {
        curveAt(*curves[i], weight, solved);
        if (!checkDeflectionLimits(solved, *limit.N, 1 / EI, checks[i], message)) return false;
      }
      // Part by part the larger deflection of the two, down or up.
      DeflectionCheck worst = checks[0];
      std::vector<int> from(worst.parts.size(), 0);
      worst.passes = true;
      worst.governing = 0;
      for (std::size_t p = 0; p < worst.parts.size(); ++p) {
        if (std::abs(checks[1].parts[p].limit.deflection) >
            std::abs(worst.parts[p].limit.deflection)) {
          worst.parts[p] = checks[1].parts[p];
          from[p] = 1;
        }
        const DeflectionLimit& part = worst.parts[p].limit;
        worst.passes = worst.passes && part.passes;
        const DeflectionLimit& governing = worst.parts[worst.governing].limit;
        if (p > 0 && governsOver(std::abs(part.deflection) / part.allowed,
                                 std::abs(governing.deflection) / governing.allowed)) {
          worst.governing = p;
        }
      }
      const EnvelopeCurve* worstCurve = curves[from[worst.governing]];
      CheckResult& check = checkOf(evaluation, limit.kind);
      setDeflection(worst, *limit.N, check);
      const PartDeflection& governing = worst.parts[worst.governing];
      check.combination = deflectionCaseName(envelope, limit.deflectionCase, *worstCurve,
                                             pieceAt(worstCurve->applied, governing.x));
    }
    return true;
  }
  if (criteria.liveLimit) {
    // The own weight is dead load: the live load is a share of the entered loads alone.
    BeamSolution entered;
    const bool ownWeight = problem.includeWeight == 1 && weight != 0.0f;
    if (ownWeight && !solveBeam(beam.applied, kChecksE * section.Ix, entered, message)) {
      message = "the beam cannot be solved: " + message;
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
