#include "selection/ClassicCriteria.h"

#include <cmath>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/ClassicAllowable.h"
#include "checks/ClassicShear.h"
#include "checks/Governing.h"
#include "checks/MomentGradient.h"
#include "selection/CaseChecks.h"
#include "selection/DeflectionCriteria.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

bool fault(std::string& message, std::string_view what, const BeamRecord& section) {
  message = std::string(what) + " for " + std::string(trimmedDesignation(section.section));
  return false;
}

void setCheck(CheckResult& check, CheckUnit unit, double demand, double capacity, bool passes) {
  check.asked = true;
  check.unit = unit;
  check.demand = demand;
  check.capacity = capacity;
  check.utilisation = demand / capacity;
  check.passes = passes;
}

// fb <= Fb on the unbraced length where fb / Fb is largest (the first on
// a tie, checks/Governing.h).
bool checkBending(const Problem& problem, const DesignCriteria& criteria, const BeamRecord& section,
                  const BeamSolution& beam, SectionEvaluation& evaluation, std::string& message) {
  const double Fy = problem.Fy;
  const double Sx = section.Sx;
  const std::optional<double> spacing = unbracedInches(criteria, problem);

  struct Length {
    double Lb, Cb, M;
  };
  std::vector<Length> lengths;
  if (spacing) {
    std::vector<UnbracedSegment> segments;
    if (!unbracedSegments(beam, *spacing, criteria.tipBraced, segments, message)) return false;
    for (const UnbracedSegment& s : segments) {
      lengths.push_back({s.Lb, segmentCb(s, criteria.cb, s.classicCb), std::abs(s.Mmax.value)});
    }
  } else {
    lengths.push_back({0, 1, std::abs(beamExtremes(beam).moment.largest().value)});
  }

  double worst = -1;
  for (const Length& length : lengths) {
    ClassicAllowableStress allowable;
    if (!classicAllowableStress(section, Fy, length.Lb, length.Cb, allowable)) {
      return fault(message, "no allowable bending stress", section);
    }
    const double fb = length.M / Sx;
    const double use = fb / allowable.Fb;
    if (!governsOver(use, worst)) continue;
    worst = use;
    setCheck(checkOf(evaluation, CheckKind::Bending), CheckUnit::Stress, fb, allowable.Fb,
             fb <= allowable.Fb);
    evaluation.bending = {length.Lb, allowable.Lc,
                          length.Cb, allowable.rule,
                          length.M,  requiredSectionModulus(length.M, allowable.Fb)};
  }
  if (worst < 0) return fault(message, "the bending stress comes out not finite", section);
  return true;
}

}  // namespace

namespace {

// Bending and shear of the section on the solved beam.
bool strengthChecks(const Problem& problem, const DesignCriteria& criteria,
                    const BeamRecord& section, const BeamSolution& solved,
                    SectionEvaluation& evaluation, std::string& message) {
  if (!checkBending(problem, criteria, section, solved, evaluation, message)) return false;
  evaluation.V = std::abs(beamExtremes(solved).shear.largest().value);
  const double fv = evaluation.V / (section.d * section.tw);
  const double Fv = classicShearAllowable(double{problem.Fy}, double{webSlenderness(section)});
  setCheck(checkOf(evaluation, CheckKind::Shear), CheckUnit::Stress, fv, Fv, fv <= Fv);
  return true;
}

}  // namespace

bool evaluateClassicCriteria(const CheckedBeam& beam, const DesignCriteria& criteria,
                             std::int16_t /*row*/, const BeamRecord& section,
                             SectionEvaluation& evaluation, std::string& message) {
  const Problem& problem = *beam.lead;
  evaluation = SectionEvaluation{};
  const float weight = includedOwnWeight(problem, section);
  const double EI = kChecksE * section.Ix;

  const StrengthOfBeam strength = [&](const BeamSolution& solved, SectionEvaluation& one,
                                      std::string& why) {
    return strengthChecks(problem, criteria, section, solved, one, why);
  };
  BeamSolution total;
  if (!strengthOnCases(beam, weight, EI, strength, nullptr, evaluation, total, message)) {
    return false;
  }

  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }

  for (const CheckResult& check : evaluation.checks) {
    if (check.asked && !(std::isfinite(check.utilisation) && check.capacity > 0)) {
      return fault(message, "a check comes out not finite", section);
    }
  }
  settleEvaluation(evaluation);
  return true;
}

}  // namespace torva
