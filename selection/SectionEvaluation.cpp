/*
 * Settles a section's verdict from its separate checks, merges the results of several load
 * combinations into one, and solves the beam under a section's own weight. takeEnvelope folds in
 * one combination at a time and leaves the overall verdict alone, so settleEvaluation has to run
 * after the checks are in place. firstFailure then reads the same array of checks, in CheckKind
 * order.
 */
#include "selection/SectionEvaluation.h"

#include "analysis/LoadType.h"
#include "checks/Governing.h"

namespace torva {

std::string_view checkName(CheckKind kind) {
  switch (kind) {
    case CheckKind::Bending:
      return "bending";
    case CheckKind::Shear:
      return "shear";
    case CheckKind::LiveDeflection:
      return "live deflection";
    case CheckKind::TotalDeflection:
      return "total deflection";
    case CheckKind::Web:
      return "web";
  }
  return "";
}

void settleEvaluation(SectionEvaluation& evaluation) {
  evaluation.passes = true;
  // Below any real ratio, so that an asked check of utilisation 0 can still govern; if none is
  // asked, it ends as 0, passing, with `governing` left as it was.
  evaluation.utilisation = -1;
  for (std::size_t i = 0; i < kCheckKinds; ++i) {
    const CheckResult& check = evaluation.checks[i];
    if (!check.asked) continue;
    evaluation.passes = evaluation.passes && check.passes;
    if (governsOver(check.utilisation, evaluation.utilisation)) {
      evaluation.utilisation = check.utilisation;
      evaluation.governing = static_cast<CheckKind>(i);
    }
  }
  if (evaluation.utilisation < 0) evaluation.utilisation = 0;
}

// Bending and shear are kept independently: ratios of 0.9 and 0.3, then 0.7 and 0.5, leave bending
// 0.9 from the first combination and shear 0.5 from the second. On a tie the earlier combination
// stays. The first call must pass `first`, which overwrites whatever `into` held.
void takeEnvelope(const SectionEvaluation& one, const std::string& combination, bool first,
                  SectionEvaluation& into) {
  const CheckResult& bending = checkOf(one, CheckKind::Bending);
  if (first || bending.utilisation > checkOf(into, CheckKind::Bending).utilisation) {
    checkOf(into, CheckKind::Bending) = bending;
    checkOf(into, CheckKind::Bending).combination = combination;
    into.bending = one.bending;
    if (one.aisc) {
      // The shear of the check stays that of the envelope's shear case.
      const std::optional<AiscDetail> before = into.aisc;
      into.aisc = one.aisc;
      if (!first && before) {
        into.aisc->check.Va = before->check.Va;
        into.aisc->check.shear = before->check.shear;
        into.aisc->check.shearRatio = before->check.shearRatio;
      }
    }
  }
  const CheckResult& shear = checkOf(one, CheckKind::Shear);
  if (first || shear.utilisation > checkOf(into, CheckKind::Shear).utilisation) {
    checkOf(into, CheckKind::Shear) = shear;
    checkOf(into, CheckKind::Shear).combination = combination;
    into.V = one.V;
    if (one.aisc && into.aisc) {
      into.aisc->check.Va = one.aisc->check.Va;
      into.aisc->check.shear = one.aisc->check.shear;
      into.aisc->check.shearRatio = one.aisc->check.shearRatio;
    }
  }
  if (into.aisc) {
    // The limit state, utilisation and passing of the composed check.
    AiscSectionCheck& check = into.aisc->check;
    // The parts may now come from different combinations, so the summary is derived again: flexure
    // 0.6 with shear 0.8 gives Shear at 0.8, while equal ratios leave the flexural limit. An
    // OutsideCheck result stays as copied.
    if (check.limit != AiscLimit::OutsideCheck) {
      const AiscSegmentCheck& segment = check.governingSegment();
      check.limit = segment.flexure.limit == FlexureLimit::Yielding ? AiscLimit::Yielding
                    : segment.flexure.limit == FlexureLimit::LateralTorsionalBuckling
                        ? AiscLimit::LateralTorsionalBuckling
                        : AiscLimit::FlangeLocalBuckling;
      check.utilisation = check.flexureRatio;
      if (check.shearRatio > check.flexureRatio) {
        check.limit = AiscLimit::Shear;
        check.utilisation = check.shearRatio;
      }
      check.passes = check.flexureRatio <= 1 && check.shearRatio <= 1;
    }
  }
}

// `kind` is written only when a failure is found, and the pointer returned points into
// `evaluation`.
const CheckResult* firstFailure(const SectionEvaluation& evaluation, CheckKind& kind) {
  for (std::size_t i = 0; i < kCheckKinds; ++i) {
    const CheckResult& check = evaluation.checks[i];
    if (check.asked && !check.passes) {
      kind = static_cast<CheckKind>(i);
      return &check;
    }
  }
  return nullptr;
}

// Keeps the address of `problem`, which must outlive the beam returned.
CheckedBeam checkedBeamOf(const Problem& problem) { return {&problem, beamModelOf(problem)}; }

bool solveWithWeight(const CheckedBeam& beam, float weight, double EI, BeamSolution& solution,
                     std::string& message) {
  if (beam.superposed != nullptr) {
    beamWithWeight(*beam.superposed, weight, EI, solution);
    return true;
  }
  // A copy, so that one section's weight never builds up on the shared beam.
  BeamDefinition loaded = beam.applied;
  addOwnWeight(loaded, weight);
  if (!solveBeam(loaded, EI, solution, message)) {
    message = "the beam cannot be solved: " + message;
    return false;
  }
  return true;
}

}  // namespace torva
