/*
 * Judges one rolled section on one beam by AISC 360 and fills a SectionEvaluation for the search.
 * evaluateAiscCriteria finds the section's properties, solves the beam with that section's weight
 * and stiffness, then runs strengthChecks on each moment diagram and keeps the result with the
 * largest bending ratio. Deflection, settling and the web checks follow on that kept result, so
 * their order after the loop matters. A false return means the check could not be made and message
 * says why; a section that merely fails returns true. aiscCheckMethod wraps this for the search.
 */
#include "selection/AiscCriteria.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/BeamModel.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/AiscSectionCheck.h"
#include "checks/Governing.h"
#include "selection/DeflectionCriteria.h"
#include "selection/OwnWeight.h"
#include "selection/SectionDiagrams.h"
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

// Flexure of the section on one diagram and the shear Va, with the check in
// full in evaluation.aisc.
bool strengthChecks(const SectionProperties& found, const CheckedBeam& beam,
                    const DesignCriteria& criteria, const MomentDiagram& diagram, double Va,
                    const BeamRecord& section, SectionEvaluation& evaluation,
                    std::string& message) {
  const Problem& problem = *beam.lead;
  std::vector<AiscSegmentCheck> lengths;
  double Ma = 0;
  for (const UnbracedSegment& s : diagram.lengths) {
    AiscSegmentCheck length;
    length.x0 = s.x0;
    length.x1 = s.x1;
    length.Lb = s.Lb;
    length.cantilever = s.cantilever;
    // Braced throughout, there is no length to take a gradient from, so Cb is the entered value or
    // 1.0.
    length.Cb =
        diagram.throughout ? criteria.cb.value_or(1.0) : segmentCb(s, criteria.cb, s.aiscCb);
    // The size is taken because a hogging moment is negative; Ma gathers the largest over the
    // lengths.
    length.Ma = std::abs(s.Mmax.value);
    Ma = std::max(Ma, length.Ma);
    lengths.push_back(length);
  }
  AiscSectionCheck check;
  // lengths is moved from here; later code reads the lengths through check.
  if (!checkAisc360Lengths(found, problem.Fy, Ma, Va, std::move(lengths), check, message,
                           criteria.basis)) {
    message += " for " + std::string(trimmedDesignation(section.section));
    return false;
  }
  const AiscSegmentCheck& governing = check.governingSegment();
  CheckResult& bending = checkOf(evaluation, CheckKind::Bending);
  // Outside the check there is no capacity to divide by, so the demand is the largest moment of
  // all lengths and the infinite ratio outranks any finite one.
  if (check.limit == AiscLimit::OutsideCheck) {
    setCheck(bending, CheckUnit::Moment, Ma, 0, std::numeric_limits<double>::infinity(), false);
  } else {
    // W 18 x 40 at Fy 50 under 2205 kip-in has 2347.305 available, a ratio of 0.939, and passes;
    // exactly 1 passes too.
    setCheck(bending, CheckUnit::Moment, governing.Ma,
             availableFlexure(governing.flexure, criteria.basis), check.flexureRatio,
             check.flexureRatio <= 1);
  }
  setCheck(checkOf(evaluation, CheckKind::Shear), CheckUnit::Force, check.Va,
           availableShear(check.shear, criteria.basis), check.shearRatio, check.shearRatio <= 1);
  // These come from the governing length, which need not hold the largest moment: a longer
  // unbraced length with less moment can have the higher ratio.
  evaluation.bending.Lb = governing.Lb;
  evaluation.bending.Cb = governing.Cb;
  evaluation.bending.M = governing.Ma;
  evaluation.V = check.Va;
  // The case that gives the governing length's moment.
  bending.combination = momentCase(beam, diagram, check.governing);
  // The metric name stays empty until evaluateAiscCriteria fills it in.
  evaluation.aisc = AiscDetail{check, ""};
  return true;
}

// The properties of beam row `row`, whose record is `section`: the table's
// record of that row when it holds the section (a table matched with the
// beam table row by row, as a run loads it), else the one of its name.
const SectionProperties* propertiesOf(const SectionTable& properties, std::int16_t row,
                                      const BeamRecord& section) {
  // The row is only a shortcut: its designation must match, or a table in another order would give
  // another section's properties.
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
  // Clears whatever a reused evaluation held from an earlier section.
  evaluation = SectionEvaluation{};
  const SectionProperties* found = propertiesOf(properties, row, section);
  if (found == nullptr) {
    message = std::string(trimmedDesignation(section.section)) +
              " is not in the properties table " + properties.path;
    return false;
  }
  const float weight = includedOwnWeight(problem, section);
  // Ix comes from the beam table's record, not from the properties table.
  const double EI = kChecksE * section.Ix;
  const std::string metric(trimmedDesignation(found->metric));

  SectionDiagrams diagrams;
  if (!sectionDiagrams(beam, criteria, weight, EI, diagrams, message)) return false;
  // Flexure on each diagram, the largest ratio governing (the first on a
  // tie); the shear is the same in each.
  bool first = true;
  for (const MomentDiagram& diagram : diagrams.moments) {
    SectionEvaluation one;
    if (!strengthChecks(*found, beam, criteria, diagram, diagrams.V, section, one, message)) {
      return false;
    }
    // Ratios of 0.80, 0.92 and 0.92 keep the second diagram; first lets the opening one in, as
    // evaluation is still empty then.
    if (!first && !governsOver(checkOf(one, CheckKind::Bending).utilisation,
                               checkOf(evaluation, CheckKind::Bending).utilisation)) {
      continue;
    }
    first = false;
    evaluation = std::move(one);
  }
  // Set after the loop, since each move above replaces the whole evaluation.
  checkOf(evaluation, CheckKind::Shear).combination = diagrams.shearCase;
  evaluation.cases = diagrams.cases;

  const BeamSolution& total = diagrams.solved;
  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }
  settleEvaluation(evaluation);
  // aisc is filled by strengthChecks, so this relies on at least one diagram.
  evaluation.aisc->metric = metric;
  if (webChecksInForce(criteria)) {
    BeamWebChecks web;
    // The solved beam is handed on only when there is no envelope of load cases; otherwise the
    // pointer is null.
    if (!sectionWebChecks(*found, beam, section, webBearingsOf(criteria, problem),
                          webRulesOf(criteria),
                          beam.envelope == nullptr ? &diagrams.solved : nullptr, web, message)) {
      return false;
    }
    addWebCheck(web, webRulesOf(criteria), evaluation);
  }
  return true;
}

CheckMethod aiscCheckMethod(const SectionTable& properties) {
  // The table is captured by reference, not copied.
  return [&properties](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                       const BeamRecord& section, SectionEvaluation& evaluation,
                       std::string& message) {
    return evaluateAiscCriteria(properties, beam, criteria, row, section, evaluation, message);
  };
}

}  // namespace torva
