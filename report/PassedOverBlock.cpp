/*
 * Turns the evaluations of rejected beam sections into report lines: a heading, then for each
 * section its first failing check with demand, capacity and utilisation. passedOverLines first
 * walks the lighter sections and then the rival choices, keeping the table rows already printed so
 * that no rival is printed twice. Both passes word the failure through failureText and wrap it
 * through addSectionLines. addWebPlace then adds its line, and the role from rivalRole comes last.
 */
#include "report/PassedOverBlock.h"

#include <algorithm>

#include "analysis/Units.h"
#include "console/NumberText.h"
#include "report/DesignChecksBlock.h"
#include "report/WebBearingText.h"
#include "report/WrappedLines.h"

namespace torva {

std::string failureText(const SectionEvaluation& evaluation, bool metric) {
  CheckKind kind = CheckKind::Bending;
  // firstFailure also sets `kind`, so `kind` must be read only after this call; the Bending it
  // starts with is no finding. A null result means no check failed and gives an empty text.
  const CheckResult* failure = firstFailure(evaluation, kind);
  if (failure == nullptr) return "";
  if (kind == CheckKind::Web && evaluation.web) {
    return webFailureText(evaluation.web->checks, evaluation.web->rules, metric);
  }
  std::string text(checkName(kind));
  if (!failure->combination.empty()) text += " under " + failure->combination;
  text += ' ';
  // Returns before the demand and capacity are worded, so this text ends with the reason and
  // carries no utilisation.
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
    // Demand and capacity take the same factor, so the utilisation printed below holds in either
    // unit system: 144.00 > 127.80 Kips becomes 640.54 > 568.48 kN, both 1.127.
    if (metric) {
      const float factor = bending ? kKnMetresPerKipInch<float> : kKnPerKip<float>;
      demand = demand * factor;
      capacity = capacity * factor;
    }
    const bool lrfd = evaluation.aisc && evaluation.aisc->check.basis == DesignBasis::Lrfd;
    text += (bending ? (lrfd ? "Mu " : "Ma ") : (lrfd ? "Vu " : "Va ")) + fixedText(demand, 2) +
            (bending ? (lrfd ? " > phiMn " : " > Mn/Ob ") : (lrfd ? " > phiVn " : " > Vn/Ov ")) +
            fixedText(capacity, 2) +
            (bending ? (metric ? " kN-m" : " K-in") : (metric ? " kN" : " Kips"));
  } else {
    float demand = static_cast<float>(failure->demand);
    float capacity = static_cast<float>(failure->capacity);
    if (metric) {
      demand = demand * kMpaPerKsi<float>;
      capacity = capacity * kMpaPerKsi<float>;
    }
    // The unit is a stress for bending and shear alike, so here the kind of check, not the unit,
    // picks fb or fv.
    const bool bending = kind == CheckKind::Bending;
    text += (bending ? "fb " : "fv ") + fixedText(demand, 2) + (bending ? " > Fb " : " > Fv ") +
            fixedText(capacity, 2) + (metric ? " MPa" : " Ksi");
  }
  return text + ", utilisation " + fixedText(static_cast<float>(failure->utilisation), 3);
}

std::string rivalRole(const RivalChoices& rivals, std::int16_t tableRow) {
  const bool strength = rivals.strength && rivals.strength->tableRow == tableRow;
  const bool classic = rivals.classic && rivals.classic->tableRow == tableRow;
  if (strength && classic) return "the strength checks' choice and the classic choice";
  if (strength) return "the strength checks' choice";
  if (classic) return "the classic choice";
  return "";
}

namespace {

// 17 blanks, so that continued failures, web places and roles start at column 18, under the
// failure text.
constexpr std::string_view kRoleIndent = "                 ";

// The section and what it fails by, within 79 columns: a failure too long
// for one line (one that names its combination) goes on under the first.
void addSectionLines(const CriteriaRow& row, std::string_view what,
                     std::vector<std::string>& lines) {
  std::string line = "  ";
  line += sectionText(row.section);
  line += "  ";
  for (std::string& cut : hangingLines(line + std::string(what), "", kRoleIndent)) {
    lines.push_back(std::move(cut));
  }
}

// A section whose first failing check is the web: where it fails and what
// bearing it needs, on a line of its own.
void addWebPlace(const SectionEvaluation& evaluation, bool metric,
                 std::vector<std::string>& lines) {
  CheckKind kind = CheckKind::Bending;
  // The order of the tests matters: firstFailure has to set `kind` before it is compared.
  if (firstFailure(evaluation, kind) == nullptr || kind != CheckKind::Web || !evaluation.web) {
    return;
  }
  const BeamWebForce* force = webFailure(evaluation.web->checks);
  if (force != nullptr) lines.push_back(std::string(kRoleIndent) + webPlaceText(*force, metric));
}

}  // namespace

std::vector<std::string> passedOverLines(const CriteriaRows& rows, int wanted, bool metric,
                                         const RivalChoices* rivals) {
  std::vector<std::string> lines;
  // Rivals passed with both choices empty count as none, so with `wanted` 0 not even the heading
  // is printed.
  const bool anyRival = rivals != nullptr && (rivals->strength || rivals->classic);
  if (wanted <= 0 && !anyRival) return lines;
  lines.emplace_back(kPassedOverHeading);
  std::vector<std::int16_t> listed;
  if (wanted > 0) {
    if (rows.passedOver.empty()) lines.emplace_back("  none lighter");
    for (const CriteriaRow& row : rows.passedOver) {
      addSectionLines(row, failureText(row.evaluation, metric), lines);
      addWebPlace(row.evaluation, metric, lines);
      listed.push_back(row.tableRow);
      if (rivals == nullptr) continue;
      const std::string role = rivalRole(*rivals, row.tableRow);
      if (!role.empty()) lines.push_back(std::string(kRoleIndent) + role);
    }
  }
  // Past this line `rivals` is not null, which the loop below relies on.
  if (!anyRival) return lines;
  // Pointers to the two optionals, not copies: the address tells below which choice is at hand.
  for (const std::optional<CriteriaRow>* rival : {&rivals->strength, &rivals->classic}) {
    if (!*rival) continue;
    const CriteriaRow& row = **rival;
    // Skips a rival already printed, with its role, among the lighter sections. When both choices
    // are table row 160, the strength pass prints it once with the joint role and the classic pass
    // stops here, so `classicAllowed` is not consulted for it.
    if (std::find(listed.begin(), listed.end(), row.tableRow) != listed.end()) continue;
    listed.push_back(row.tableRow);
    // A classic choice the filters leave out is named as such alone: the
    // checks it fails are not why it was passed over.
    const bool allowed = rival != &rivals->classic || rivals->classicAllowed;
    std::string what;
    if (!allowed) {
      what = "not among the sections allowed";
    } else if (row.evaluation.passes) {
      what = "passes every check, utilisation " +
             fixedText(static_cast<float>(row.evaluation.utilisation), 3);
    } else {
      what = failureText(row.evaluation, metric);
    }
    addSectionLines(row, what, lines);
    // The web place explains a failure, so it is left out where the text above gives none.
    if (allowed && !row.evaluation.passes) addWebPlace(row.evaluation, metric, lines);
    lines.push_back(std::string(kRoleIndent) + rivalRole(*rivals, row.tableRow));
  }
  return lines;
}

}  // namespace torva
