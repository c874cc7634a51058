#include "selection/AiscCriteria.h"

#include <cmath>
#include <limits>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "selection/DeflectionCriteria.h"
#include "selection/OwnWeight.h"
#include "selection/WebCriteria.h"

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

// The properties of beam row `row`, whose record is `section`: the table's
// record of that row when it holds the section (a table matched with the
// beam table row by row, as a run loads it), else the one of its name.
const SectionProperties* propertiesOf(const SectionTable& properties, std::int16_t row,
                                      const BeamRecord& section) {
  const SectionProperties* byRow = sectionPropertiesOfRow(properties, row);
  if (byRow != nullptr && byRow->section == section.section) return byRow;
  return findSectionProperties(properties, sectionText(section.section));
}

}  // namespace

bool evaluateAiscCriteria(const SectionTable& properties, const CheckedBeam& beam,
                          const DesignCriteria& criteria, std::int16_t row,
                          const BeamRecord& section, SectionEvaluation& evaluation,
                          std::string& message) {
  const Problem& problem = *beam.lead;
  evaluation = SectionEvaluation{};
  const SectionProperties* found = propertiesOf(properties, row, section);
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
  const std::string metric(trimmedDesignation(found->metric));

  BeamSolution total;
  if (beam.cases == nullptr) {
    if (!solveWithWeight(beam, weight, EI, total, message)) return false;
    if (!strengthChecks(*found, problem, bracing, criteria.basis, total, section, evaluation,
                        message)) {
      return false;
    }
  } else {
    // The envelope of the load combinations, check by check.
    const double ownWeight = weight;
    for (std::size_t i = 0; i < beam.cases->strength.size(); ++i) {
      const LoadCase& loadCase = beam.cases->strength[i];
      if (!solveBeam(caseBeam(loadCase, ownWeight), EI, total, message)) {
        message = "the beam cannot be solved under " + loadCase.name + ": " + message;
        return false;
      }
      SectionEvaluation one;
      if (!strengthChecks(*found, problem, bracing, criteria.basis, total, section, one, message)) {
        return false;
      }
      takeEnvelope(one, loadCase.name, i == 0, evaluation);
      const BeamExtremes extremes = beamExtremes(total);
      evaluation.cases.push_back({loadCase.name, std::abs(extremes.moment.largest().value),
                                  std::abs(extremes.shear.largest().value)});
    }
  }

  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }
  settleEvaluation(evaluation);
  evaluation.aisc->metric = metric;
  if (webChecksInForce(criteria)) {
    BeamWebChecks web;
    std::string combination;
    if (!sectionWebChecks(*found, beam, section, webBearingsOf(criteria, problem),
                          webRulesOf(criteria), beam.cases == nullptr ? &total : nullptr, web,
                          combination, message)) {
      return false;
    }
    addWebCheck(web, webRulesOf(criteria), combination, evaluation);
  }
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
