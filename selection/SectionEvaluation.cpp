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
  }
  return "";
}

void settleEvaluation(SectionEvaluation& evaluation) {
  evaluation.passes = true;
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

CheckedBeam checkedBeamOf(const Problem& problem) { return {&problem, beamModelOf(problem)}; }

}  // namespace torva
