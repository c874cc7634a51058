/*
 * Works out whether a beam section's web can carry the reactions and point loads, and records the
 * result as one more check in the section's evaluation. The central routine takes one of two
 * paths: entered loads are checked on one solved beam, while a beam by source gets a made-up set
 * of forces, each the largest over its cases. Both end in checkBeamWeb, whose result goes either
 * into a SectionEvaluation, which is then settled again, or into the standalone warning of a
 * classic design. The small functions ahead of it turn the criteria into a yes or no, a set of
 * rules and bearing lengths in inches.
 */
#include "selection/WebCriteria.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/LoadEnvelope.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "analysis/Units.h"
#include "checks/Governing.h"
#include "selection/ClassicCriteria.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

double inches(double typed, const Problem& problem) {
  // With metric at 1, a typed 100 becomes 100 / 25.4 = 3.937 in; otherwise the value passes
  // through unchanged.
  return problem.metric == 1 ? typed / kMillimetresPerInch<double> : typed;
}

// Condenses the force at checks.governing into one CheckResult, starting from a fresh one so that
// nothing of an earlier check survives.
void setWebCheck(CheckResult& check, const BeamWebChecks& checks) {
  check = CheckResult{};
  check.asked = true;
  check.unit = CheckUnit::Force;
  check.passes = checks.passes;
  // With no force there is nothing for governing to index: the check stays asked with zero demand
  // and utilisation.
  if (checks.forces.empty()) return;
  const BeamWebForce& force = checks.forces[checks.governing];
  const WebBearingCheck& governing = force.check;
  // Demand is the same for both limits, so the larger ratio marks the smaller strength; yielding
  // wins a tie. For 100 kips against 41.35 in yielding and 51.60 in crippling the ratios are 2.418
  // and 1.938, so the capacity reported is 41.35.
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
  // An explicit choice wins over the method's default in either direction.
  return criteria.webChecks.value_or(criteria.method == DesignMethod::Aisc360);
}

// Differs from webChecksInForce only for the classic method with no choice given: false there,
// true here, which leaves the web to the warning.
bool webChecksAsked(const DesignCriteria& criteria) { return criteria.webChecks.value_or(true); }

WebRules webRulesOf(const DesignCriteria& criteria) {
  // The basis is read only under AISC 360; the classic method has a single set of rules.
  if (criteria.method != DesignMethod::Aisc360) return WebRules::Classic1989;
  return criteria.basis == DesignBasis::Lrfd ? WebRules::Aisc360Lrfd : WebRules::Aisc360Asd;
}

WebBearings webBearingsOf(const DesignCriteria& criteria, const Problem& problem) {
  WebBearings bearings;
  // A typed 0 counts as given and is kept as a bearing of zero length, unlike an absent value,
  // which leaves support unset.
  if (criteria.bearing) bearings.support = inches(*criteria.bearing, problem);
  if (criteria.loadBearing) bearings.load = inches(*criteria.loadBearing, problem);
  return bearings;
}

bool sectionWebChecks(const SectionProperties& found, const CheckedBeam& beam,
                      const BeamRecord& section, const WebBearings& bearings, WebRules rules,
                      const BeamSolution* solved, BeamWebChecks& checks, std::string& message) {
  const std::string name(trimmedDesignation(section.section));
  const float weight = includedOwnWeight(*beam.lead, section);
  const double EI = kChecksE * section.Ix;
  const double Fy = beam.lead->Fy;
  if (beam.envelope == nullptr) {
    // The web reads the point loads of the beam and the reactions, which
    // hold the own weight.
    BeamSolution own;
    if (solved == nullptr) {
      if (!solveWithWeight(beam, weight, EI, own, message)) return false;
      // Points at the local solution, which lives until the end of this branch and so outlasts the
      // check below. A solution passed in must already include the same own weight.
      solved = &own;
    }
    if (!checkBeamWeb(found, Fy, beam.applied, *solved, bearings, rules, checks, message)) {
      message += " of " + name;
      return false;
    }
    return true;
  }
  // By source: the force at each support and under each point load that
  // is largest over the strength cases, pattern live load among them, each
  // a force of its own case.
  const LoadEnvelope& envelope = *beam.envelope;
  BeamDefinition loads;
  loads.length = envelope.length;
  loads.supports = envelope.supports;
  // Not the solution of any one loading: it holds only the length and the reactions, each possibly
  // from a different case, so the forces need not balance and no diagram can be read from it.
  BeamSolution reactions;
  reactions.length = envelope.length;
  std::vector<std::string> cases;
  for (std::size_t r = 0; r < envelope.supports.size(); ++r) {
    // The own weight goes in here, since the point loads gathered below do not contain it.
    const ReactionExtreme largest = largestReaction(envelope, r, weight);
    reactions.reactions.push_back({envelope.supports[r], largest.force, 0});
    cases.push_back(caseName(envelope, largest.combination, largest.pattern));
  }
  // Under a point load every load there counts in full: none acts up.
  std::vector<double> places;
  for (const LoadEnvelope::PointLoadTerm& load : envelope.pointLoads) {
    // Loads at exactly the same x share one place and are summed there, so that the web sees their
    // total as one force.
    if (std::find(places.begin(), places.end(), load.x) == places.end()) places.push_back(load.x);
  }
  std::sort(places.begin(), places.end());
  for (const double x : places) {
    double most = 0;
    std::size_t best = 0;
    for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
      double P = 0;
      for (const LoadEnvelope::PointLoadTerm& load : envelope.pointLoads) {
        // Exact comparison is sound because places holds copies of these same x values.
        if (load.x != x) continue;
        for (const LoadSource source : kAllLoadSources) {
          // Each source's share of the load is scaled by the combination's factor. A 10 kip load,
          // 0.4 dead and 0.6 live, gives 4 + 0.75 * 6 = 8.5 under D + 0.75L and 10 under D + L.
          P += envelope.combinations[c].factors[sourceIndex(source)] *
               load.shares[sourceIndex(source)] * load.P;
        }
      }
      // The largest size, of either sense: an upward load bears too.
      if (c == 0 || std::abs(P) > std::abs(most)) {
        // Keeps the sign of the force; a later combination must be strictly larger in size, so the
        // earlier one names a tie.
        most = P;
        best = c;
      }
    }
    loads.pointLoads.push_back({x, most});
    // Appended after all the reactions and in the order of places, which the index arithmetic at
    // the end relies on.
    cases.push_back(envelope.combinations[best].name);
  }
  if (!checkBeamWeb(found, Fy, loads, reactions, bearings, rules, checks, message)) {
    message += " of " + name;
    return false;
  }
  // Each force named by its own case: the reactions in order, then the
  // loads in order; a reaction of zero brings none.
  for (BeamWebForce& force : checks.forces) {
    // Support numbers count from 1, and 0 marks a point load. Going by the number rather than by
    // position in checks.forces keeps the names right when a zero reaction has been left out.
    if (force.support > 0) {
      force.combination = cases[static_cast<std::size_t>(force.support - 1)];
    } else {
      // Needs the force's x to come back exactly as it was passed in, or the search finds no
      // place.
      const auto at = std::find(places.begin(), places.end(), force.x);
      force.combination =
          cases[envelope.supports.size() + static_cast<std::size_t>(at - places.begin())];
    }
  }
  return true;
}

// The web result must be stored before settling, because settling derives the governing check and
// the pass from the stored checks.
void addWebCheck(const BeamWebChecks& checks, WebRules rules, SectionEvaluation& evaluation) {
  setWebCheck(checkOf(evaluation, CheckKind::Web), checks);
  evaluation.web = WebDetail{checks, rules};
  settleEvaluation(evaluation);
}

CheckMethod classicWebCheckMethod(const SectionTable& properties) {
  return [&properties](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                       const BeamRecord& section, SectionEvaluation& evaluation,
                       std::string& message) {
    // False here means the section could not be judged; one that merely fails bending or shear
    // goes on, so its web is still reported.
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
                          WebRules::Classic1989, nullptr, checks, message)) {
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
  // Tested before the table, so a run with the checks switched off reports that even when it has
  // no properties table. A table that lacks this section counts as no table.
  if (!webChecksAsked(criteria)) {
    warning.state = ClassicWebState::SwitchedOff;
  } else if (found == nullptr) {
    warning.state = ClassicWebState::NoPropertiesTable;
  } else {
    // The empty bearings ignore any lengths in the criteria, and the message of a failed check is
    // dropped: the caller sees only NotSolved.
    warning.state = sectionWebChecks(*found, beam, section, {}, WebRules::Classic1989, nullptr,
                                     warning.checks, message)
                        ? ClassicWebState::Made
                        : ClassicWebState::NotSolved;
  }
  return warning;
}

}  // namespace torva
