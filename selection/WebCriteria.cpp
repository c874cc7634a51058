#include "selection/WebCriteria.h"

#include "analysis/LoadCase.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "analysis/Units.h"
#include "checks/WebEnvelope.h"
#include "selection/ClassicCriteria.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

double inches(double typed, const Problem& problem) {
  return problem.metric == 1 ? typed / kMillimetresPerInch<double> : typed;
}

void setWebCheck(CheckResult& check, const BeamWebChecks& checks) {
  check = CheckResult{};
  check.asked = true;
  check.unit = CheckUnit::Force;
  check.passes = checks.passes;
  if (checks.forces.empty()) return;
  const BeamWebForce& force = checks.forces[checks.governing];
  const WebBearingCheck& governing = force.check;
  const WebLimit& limit = governing.yielding.ratio >= governing.crippling.ratio
                              ? governing.yielding
                              : governing.crippling;
  check.combination = force.combination;
  check.demand = force.force.R;
  check.capacity = limit.available;
  check.utilisation = checks.ratio;
}

}  // namespace

bool webChecksInForce(const DesignCriteria& criteria) {
  return criteria.webChecks.value_or(criteria.method == DesignMethod::Aisc360);
}

bool webChecksAsked(const DesignCriteria& criteria) { return criteria.webChecks.value_or(true); }

WebRules webRulesOf(const DesignCriteria& criteria) {
  if (criteria.method != DesignMethod::Aisc360) return WebRules::Classic1989;
  return criteria.basis == DesignBasis::Lrfd ? WebRules::Aisc360Lrfd : WebRules::Aisc360Asd;
}

WebBearings webBearingsOf(const DesignCriteria& criteria, const Problem& problem) {
  WebBearings bearings;
  if (criteria.bearing) bearings.support = inches(*criteria.bearing, problem);
  if (criteria.loadBearing) bearings.load = inches(*criteria.loadBearing, problem);
  return bearings;
}

SolvedCase webCaseChecks(const SectionProperties& found, double Fy, const BeamRecord& section,
                         const WebBearings& bearings, WebRules rules, BeamWebChecks& envelope) {
  envelope = BeamWebChecks{};
  return [&found, Fy, &section, bearings, rules, &envelope](
             const LoadCase* loadCase, const BeamDefinition& loaded, const BeamSolution& solved,
             std::string& message) {
    BeamWebChecks one;
    if (!checkBeamWeb(found, Fy, loaded, solved, bearings, rules, one, message)) {
      message += " of " + std::string(trimmedDesignation(section.section));
      if (loadCase != nullptr) message += " under " + loadCase->name;
      return false;
    }
    addWebCase(one, loadCase == nullptr ? std::string_view() : loadCase->name, envelope);
    return true;
  };
}

bool sectionWebChecks(const SectionProperties& found, const CheckedBeam& beam,
                      const BeamRecord& section, const WebBearings& bearings, WebRules rules,
                      BeamWebChecks& checks, std::string& message) {
  const SolvedCase each = webCaseChecks(found, beam.lead->Fy, section, bearings, rules, checks);
  BeamSolution solved;
  return forEachSolvedCase(beam, includedOwnWeight(*beam.lead, section), kChecksE * section.Ix,
                           each, solved, message);
}

void addWebCheck(const BeamWebChecks& checks, WebRules rules, SectionEvaluation& evaluation) {
  setWebCheck(checkOf(evaluation, CheckKind::Web), checks);
  evaluation.web = WebDetail{checks, rules};
  settleEvaluation(evaluation);
}

CheckMethod classicWebCheckMethod(const SectionTable& properties) {
  return [&properties](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                       const BeamRecord& section, SectionEvaluation& evaluation,
                       std::string& message) {
    if (!evaluateClassicCriteria(beam, criteria, row, section, evaluation, message)) return false;
    const SectionProperties* found =
        findSectionProperties(properties, sectionText(section.section));
    if (found == nullptr) {
      message = std::string(trimmedDesignation(section.section)) +
                " is not in the properties table " + properties.path;
      return false;
    }
    BeamWebChecks checks;
    if (!sectionWebChecks(*found, beam, section, webBearingsOf(criteria, *beam.lead),
                          WebRules::Classic1989, checks, message)) {
      return false;
    }
    addWebCheck(checks, WebRules::Classic1989, evaluation);
    return true;
  };
}

ClassicWebWarning classicWebWarning(const SectionTable* properties, const CheckedBeam& beam,
                                    const DesignCriteria& criteria, const BeamRecord& section) {
  ClassicWebWarning warning;
  warning.section = std::string(trimmedDesignation(section.section));
  const SectionProperties* found =
      properties == nullptr ? nullptr
                            : findSectionProperties(*properties, sectionText(section.section));
  std::string message;
  if (!webChecksAsked(criteria)) {
    warning.state = ClassicWebState::SwitchedOff;
  } else if (found == nullptr) {
    warning.state = ClassicWebState::NoPropertiesTable;
  } else {
    warning.state =
        sectionWebChecks(*found, beam, section, {}, WebRules::Classic1989, warning.checks, message)
            ? ClassicWebState::Made
            : ClassicWebState::NotSolved;
  }
  return warning;
}

}  // namespace torva
