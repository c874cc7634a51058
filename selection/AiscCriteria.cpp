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
  BeamDefinition loaded = beam.applied;
  addOwnWeight(loaded, weight);
  BeamSolution total;
  if (!solveBeam(loaded, kChecksE * section.Ix, total, message)) {
    message = "the beam cannot be solved: " + message;
    return false;
  }
  const BeamExtremes extremes = beamExtremes(total);
  const double Ma = std::abs(extremes.moment.largest().value);
  const double Va = std::abs(extremes.shear.largest().value);

  AiscBracing bracing;
  bracing.unbraced = unbracedInches(criteria, problem);
  bracing.Cb = criteria.cb;
  bracing.tipBraced = criteria.tipBraced;
  AiscSectionCheck check;
  if (!checkAisc360(*found, problem.Fy, Ma, Va, &total, bracing, check, message)) {
    message += " for " + std::string(trimmedDesignation(section.section));
    return false;
  }

  const AiscSegmentCheck& governing = check.governingSegment();
  CheckResult& bending = checkOf(evaluation, CheckKind::Bending);
  if (check.limit == AiscLimit::OutsideCheck) {
    setCheck(bending, CheckUnit::Moment, Ma, 0, std::numeric_limits<double>::infinity(), false);
  } else {
    setCheck(bending, CheckUnit::Moment, governing.Ma, governing.flexure.allowable,
             check.flexureRatio, check.flexureRatio <= 1);
  }
  setCheck(checkOf(evaluation, CheckKind::Shear), CheckUnit::Force, check.Va, check.shear.allowable,
           check.shearRatio, check.shearRatio <= 1);
  evaluation.bending.Lb = governing.Lb;
  evaluation.bending.Cb = governing.Cb;
  evaluation.bending.M = governing.Ma;
  evaluation.V = check.Va;

  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }
  settleEvaluation(evaluation);
  evaluation.aisc = AiscDetail{check, metricDesignation(properties, sectionText(section.section))};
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
