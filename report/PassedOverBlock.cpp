#include "report/PassedOverBlock.h"

#include "analysis/Units.h"
#include "console/NumberText.h"
#include "report/DesignChecksBlock.h"

namespace torva {

std::string failureText(const SectionEvaluation& evaluation, bool metric) {
  CheckKind kind = CheckKind::Bending;
  const CheckResult* failure = firstFailure(evaluation, kind);
  if (failure == nullptr) return "";
  std::string text(checkName(kind));
  text += ' ';
  if (evaluation.aisc && evaluation.aisc->check.limit == AiscLimit::OutsideCheck &&
      kind == CheckKind::Bending) {
    return text +
           "outside this check: " + std::string(outsideReasonText(evaluation.aisc->check.outside));
  }
  if (failure->unit == CheckUnit::Deflection) {
    text += deflectionAgainstLimit(*failure);
  } else if (failure->unit == CheckUnit::Moment || failure->unit == CheckUnit::Force) {
    const bool bending = failure->unit == CheckUnit::Moment;
    float demand = static_cast<float>(failure->demand);
    float capacity = static_cast<float>(failure->capacity);
    if (metric) {
      const float factor = bending ? kKnMetresPerKipInch<float> : kKnPerKip<float>;
      demand = demand * factor;
      capacity = capacity * factor;
    }
    text += (bending ? "Ma " : "Va ") + fixedText(demand, 2) +
            (bending ? " > Mn/Ob " : " > Vn/Ov ") + fixedText(capacity, 2) +
            (bending ? (metric ? " kN-m" : " K-in") : (metric ? " kN" : " Kips"));
  } else {
    float demand = static_cast<float>(failure->demand);
    float capacity = static_cast<float>(failure->capacity);
    if (metric) {
      demand = demand * kMpaPerKsi<float>;
      capacity = capacity * kMpaPerKsi<float>;
    }
    const bool bending = kind == CheckKind::Bending;
    text += (bending ? "fb " : "fv ") + fixedText(demand, 2) + (bending ? " > Fb " : " > Fv ") +
            fixedText(capacity, 2) + (metric ? " MPa" : " Ksi");
  }
  return text + ", utilisation " + fixedText(static_cast<float>(failure->utilisation), 3);
}

std::vector<std::string> passedOverLines(const CriteriaRows& rows, int wanted, bool metric) {
  std::vector<std::string> lines;
  if (wanted <= 0) return lines;
  lines.emplace_back(kPassedOverHeading);
  if (rows.passedOver.empty()) lines.emplace_back("  none lighter");
  for (const CriteriaRow& row : rows.passedOver) {
    std::string line = "  ";
    line += sectionText(row.section);
    line += "  ";
    lines.push_back(line + failureText(row.evaluation, metric));
  }
  return lines;
}

}  // namespace torva
