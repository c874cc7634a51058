#include "selection/AiscCriteria.h"

#include <cmath>
#include <limits>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "selection/CaseChecks.h"
#include "selection/DeflectionCriteria.h"
#include "selection/OwnWeight.h"
#include "selection/WebCriteria.h"
#include "table/MetricDesignation.h"

namespace torva {

namespace {

void setCheck(CheckResult& check, CheckUnit unit, double demand, double capacity,
              double utilisation, bool passes) {
  check.asked = true;
  check.unit = unit;
  check.demand = demand;
  check.capacity = capacity;
  check.utilisation = utilisation;
  check.passes = passes;
}

// Flexure and shear of the section on the solved beam, with the check in
// full in evaluation.aisc.
bool strengthChecks(const SectionProperties& found, const Problem& problem,
                    const AiscBracing& bracing, DesignBasis basis, const BeamSolution& solved,
                    const BeamRecord& section, SectionEvaluation& evaluation,
                    std::string& message) {
  const BeamExtremes extremes = beamExtremes(solved);
  const double Ma = std::abs(extremes.moment.largest().value);
  const double Va = std::abs(extremes.shear.largest().value);
  AiscSectionCheck check;
  if (!checkAisc360(found, problem.Fy, Ma, Va, &solved, bracing, check, message, basis)) {
    message += " for " + std::string(trimmedDesignation(section.section));
    return false;
  }
  const AiscSegmentCheck& governing = check.governingSegment();
  CheckResult& bending = checkOf(evaluation, CheckKind::Bending);
  if (check.limit == AiscLimit::OutsideCheck) {
    setCheck(bending, CheckUnit::Moment, Ma, 0, std::numeric_limits<double>::infinity(), false);
  } else {
    setCheck(bending, CheckUnit::Moment, governing.Ma, availableFlexure(governing.flexure, basis),
             check.flexureRatio, check.flexureRatio <= 1);
  }
  setCheck(checkOf(evaluation, CheckKind::Shear), CheckUnit::Force, check.Va,
           availableShear(check.shear, basis), check.shearRatio, check.shearRatio <= 1);
  evaluation.bending.Lb = governing.Lb;
  evaluation.bending.Cb = governing.Cb;
  evaluation.bending.M = governing.Ma;
  evaluation.V = check.Va;
  evaluation.aisc = AiscDetail{check, ""};
  return true;
}

}  // namespace

bool evaluateAiscCriteria(const SectionTable& properties, const CheckedBeam& beam,
                          const DesignCriteria& criteria, std::int16_t /*row*/,
                          const BeamRecord& section, SectionEvaluation& evaluation,
                          std::string& message) {
  const Problem& problem = *beam.lead;
  evaluation = SectionEvaluation{};
  const SectionProperties* found = findSectionProperties(properties, sectionText(section.section));
  if (found == nullptr) {
    message = std::string(trimmedDesignation(section.section)) +
              " is not in the properties table " + properties.path;
    return false;
  }
  const float weight = includedOwnWeight(problem, section);
  const double EI = kChecksE * section.Ix;
  AiscBracing bracing;
  bracing.unbraced = unbracedInches(criteria, problem);
  bracing.Cb = criteria.cb;
  bracing.tipBraced = criteria.tipBraced;
  const std::string metric = metricDesignation(properties, sectionText(section.section));

  const StrengthOfBeam strength = [&](const BeamSolution& solved, SectionEvaluation& one,
                                      std::string& why) {
    return strengthChecks(*found, problem, bracing, criteria.basis, solved, section, one, why);
  };
  // The web of each solved beam, when it is checked, into its envelope.
  const bool web = webChecksInForce(criteria);
  const WebRules rules = webRulesOf(criteria);
  BeamWebChecks webChecks;
  const SolvedCase webCase = webCaseChecks(*found, problem.Fy, section,
                                           webBearingsOf(criteria, problem), rules, webChecks);
  BeamSolution total;
  if (!strengthOnCases(beam, weight, EI, strength, web ? &webCase : nullptr, evaluation, total,
                       message)) {
    return false;
  }
  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }
  settleEvaluation(evaluation);
  evaluation.aisc->metric = metric;
  if (web) addWebCheck(webChecks, rules, evaluation);
  return true;
}

CheckMethod aiscCheckMethod(const SectionTable& properties) {
  return [&properties](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                       const BeamRecord& section, SectionEvaluation& evaluation,
                       std::string& message) {
    return evaluateAiscCriteria(properties, beam, criteria, row, section, evaluation, message);
  };
}

}  // namespace torva
