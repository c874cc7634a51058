/*
 * Judges one section by allowable stress and deflection limits. The own weight and EI are settled
 * first, because the solved moments, shear and deflections depend on them. Bending is then tried
 * on each moment diagram and the worst kept, shear is taken once from the largest V, and the
 * deflection checks reuse the same solution. The results gather in one evaluation, which is
 * settled only after its checks are known to be finite. A failure on the way returns false with a
 * message.
 */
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
#include "selection/DeflectionCriteria.h"
#include "selection/OwnWeight.h"
#include "selection/SectionDiagrams.h"

namespace torva {

namespace {

// Returns false so that a caller can write the message and give up in one statement.
bool fault(std::string& message, std::string_view what, const BeamRecord& section) {
  message = std::string(what) + " for " + std::string(trimmedDesignation(section.section));
  return false;
}

// The caller decides `passes` by comparing stresses, not from the utilisation. A zero capacity is
// not stopped here: the division then gives a value that is not finite, which
// evaluateClassicCriteria looks for at the end.
void setCheck(CheckResult& check, CheckUnit unit, double demand, double capacity, bool passes) {
  check.asked = true;
  check.unit = unit;
  check.demand = demand;
  check.capacity = capacity;
  check.utilisation = demand / capacity;
  check.passes = passes;
}

// fb <= Fb on the unbraced length of `diagram` where fb / Fb is largest
// (the first on a tie, checks/Governing.h), `governing`.
bool checkBending(const CheckedBeam& beam, const DesignCriteria& criteria,
                  const BeamRecord& section, const MomentDiagram& diagram, CheckResult& check,
                  ClassicBendingDetail& detail, std::size_t& governing, std::string& message) {
  const ClassicSectionBending constants = classicSectionBending(section, beam.lead->Fy);
  const double Sx = section.Sx;
  // Below any real utilisation, so that a length without moment (use 0) can still govern. If it is
  // still negative after the loop, no length gave a usable value.
  double worst = -1;
  for (std::size_t i = 0; i < diagram.lengths.size(); ++i) {
    const UnbracedSegment& length = diagram.lengths[i];
    // A Cb given in the criteria replaces the one from the moments: 1.2 instead of 1.3 for end
    // moments of 100 and 50.
    const double Cb = diagram.throughout ? 1.0 : segmentCb(length, criteria.cb, length.classicCb);
    ClassicAllowableStress allowable;
    if (!classicAllowableStress(constants, length.Lb, Cb, allowable)) {
      return fault(message, "no allowable bending stress", section);
    }
    // The sign tells only which flange is in compression; the stress is judged by size.
    const double M = std::abs(length.Mmax.value);
    const double fb = M / Sx;
    const double use = fb / allowable.Fb;
    if (!governsOver(use, worst)) continue;
    worst = use;
    governing = i;
    setCheck(check, CheckUnit::Stress, fb, allowable.Fb, fb <= allowable.Fb);
    detail = {
        length.Lb, allowable.Lc, Cb, allowable.rule, M, requiredSectionModulus(M, allowable.Fb)};
  }
  if (worst < 0) return fault(message, "the bending stress comes out not finite", section);
  return true;
}

// Bending on each diagram, the one of the largest utilisation governing
// (the first on a tie), and the shear of the largest V.
bool strengthChecks(const CheckedBeam& beam, const DesignCriteria& criteria,
                    const BeamRecord& section, const SectionDiagrams& diagrams,
                    SectionEvaluation& evaluation, std::string& message) {
  // A fresh evaluation holds no bending result to compare with, so the first diagram is taken
  // without comparison.
  bool first = true;
  for (const MomentDiagram& diagram : diagrams.moments) {
    CheckResult bending;
    ClassicBendingDetail detail;
    std::size_t governing = 0;
    if (!checkBending(beam, criteria, section, diagram, bending, detail, governing, message)) {
      return false;
    }
    if (!first &&
        !governsOver(bending.utilisation, checkOf(evaluation, CheckKind::Bending).utilisation)) {
      continue;
    }
    first = false;
    checkOf(evaluation, CheckKind::Bending) = bending;
    // Must follow the copy above, which overwrites the whole result. `governing` is the index of
    // the length within this diagram, from which the load case is found.
    checkOf(evaluation, CheckKind::Bending).combination = momentCase(beam, diagram, governing);
    evaluation.bending = detail;
  }
  evaluation.V = diagrams.V;
  // V is spread over the full depth times the web: 21 kips on a W 18 x 40 give 21 / (17.9 * 0.315)
  // = 3.72 ksi.
  const double fv = evaluation.V / (section.d * section.tw);
  const double Fv = classicShearAllowable(double{beam.lead->Fy}, double{webSlenderness(section)});
  setCheck(checkOf(evaluation, CheckKind::Shear), CheckUnit::Stress, fv, Fv, fv <= Fv);
  checkOf(evaluation, CheckKind::Shear).combination = diagrams.shearCase;
  evaluation.cases = diagrams.cases;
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

  SectionDiagrams diagrams;
  if (!sectionDiagrams(beam, criteria, weight, EI, diagrams, message)) return false;
  if (!strengthChecks(beam, criteria, section, diagrams, evaluation, message)) return false;
  const BeamSolution& total = diagrams.solved;
  if (!checkDeflectionCriteria(beam, criteria, section, weight, total, evaluation, message)) {
    return false;
  }

  // Checks not asked for are skipped. The capacity is tested as well because a negative one would
  // give a finite utilisation.
  for (const CheckResult& check : evaluation.checks) {
    if (check.asked && !(std::isfinite(check.utilisation) && check.capacity > 0)) {
      return fault(message, "a check comes out not finite", section);
    }
  }
  settleEvaluation(evaluation);
  return true;
}

}  // namespace torva
