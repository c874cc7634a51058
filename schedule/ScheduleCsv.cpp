#include "schedule/ScheduleCsv.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "analysis/Units.h"
#include "checks/DeflectionLimit.h"
#include "console/VisibleText.h"
#include "io/CsvReader.h"
#include "report/CriteriaText.h"
#include "report/ShownRow.h"

namespace torva {

namespace {

// The reaction columns of a schedule whose beams have at most `supports`
// supports: a force at each of at least three (two equal spans have three)
// and a moment at each of at least the first two (no load type has a third
// support that is fixed or guided); a beam of type beam may have more, of
// any kind.
std::size_t forceColumns(std::size_t supports) { return std::max<std::size_t>(3, supports); }
std::size_t momentColumns(std::size_t supports) { return supports > 3 ? supports : 2; }

// The header in its parts; a schedule by source has a combination column
// after each of governs, multiple_governs and span_governs.
constexpr std::string_view kHeaderToGoverns =
    "mark,line,rows,types,units,weight,Fy,l,loads,status,section,Sx,Sx_req,M,V,fv,Fv,Lc,"
    "deflection_total_E30000,span_ratio_total_E30000,deflection_live_E29000,"
    "span_ratio_live_E29000,deflection_total_E29000,span_ratio_total_E29000,Fy_req,compact,"
    "utilisation,governs";
constexpr std::string_view kHeaderToMultiple =
    ",criteria,Lb,Cb,fb,Fb,bending_use,shear_use,live_use,total_use,load_multiple,"
    "multiple_governs";
constexpr std::string_view kHeaderToSpan = ",longest_span,span_governs";
constexpr std::string_view kCombinationColumn = ",combination";
constexpr std::string_view kMultipleCombinationColumn = ",multiple_combination";
constexpr std::string_view kSpanCombinationColumn = ",span_combination";

// The significant digits of a value worked out: all that a value worked
// out from single-precision inputs holds for certain (FLT_DIG).
constexpr int kWorkedDigits = 6;

void appendField(std::string& out, std::string_view text) {
  out += ',';
  appendCsvField(out, text);
}

// A value as typed (Fy, l): the shortest decimal that reads back as the
// single the program holds, which is the decimal typed.
void appendTypedField(std::string& out, float value) {
  out += ',';
  std::array<char, 32> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value == 0 ? 0.0f : value);
  out.append(text.data(), result.ptr);
}

// A whole number (a line, a count).
void appendCountField(std::string& out, std::size_t value) {
  out += ',';
  out += std::to_string(value);
}

// A value worked out, of single or double precision: the shortest decimal
// of at most kWorkedDigits significant digits ("14.4", not the 14.400001
// that 0.4 x 36 is in single precision; "12" for a force of
// 12.000000178813934 worked out from a load of 0.1 kip/in, a single).
void appendNumberField(std::string& out, double value) {
  out += ',';
  std::array<char, 32> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value == 0 ? 0.0 : value,
                    std::chars_format::general, kWorkedDigits);
  out.append(text.data(), result.ptr);
}
void appendNumberField(std::string& out, float value) {
  appendNumberField(out, static_cast<double>(value));
}
void appendNumberField(std::string& out, int value) {
  appendNumberField(out, static_cast<double>(value));
}

// The deflection and span ratio of a deflection limit checked, in the units
// of the report; empty when the limit was not asked.
void appendLimitDeflection(std::string& out, const BeamResult& result, CheckKind kind,
                           bool metric) {
  const CheckResult* check = result.underCriteria ? &checkOf(result.evaluation, kind) : nullptr;
  if (check == nullptr || !check->asked) {
    out += ",,";
    return;
  }
  appendNumberField(out, metric ? check->demand * kMillimetresPerInch<double> : check->demand);
  appendNumberField(out, spanRatio(check->limitLength, check->demand));
}

// The criteria in force and what the checks under them found; empty fields
// for a classic design.
void appendCriteriaFields(std::string& out, const BeamResult& result, bool metric) {
  if (!result.underCriteria) {
    out += ",,,,,,,,,";
    return;
  }
  const SectionEvaluation& e = result.evaluation;
  appendField(out, criteriaOptionsText(result.lead->criteria));
  const double Lb = e.bending.Lb;
  appendNumberField(out, metric ? Lb * kMetresPerInch<double> : Lb / kInchesPerFoot<double>);
  appendNumberField(out, e.bending.Cb);
  const CheckResult& bending = checkOf(e, CheckKind::Bending);
  const double stress = metric ? kMpaPerKsi<double> : 1.0;
  if (bending.unit == CheckUnit::Stress) {
    appendNumberField(out, bending.demand * stress);
    appendNumberField(out, bending.capacity * stress);
  } else {
    out += ",,";  // a check in moments has no stresses; bending_use gives it
  }
  for (const CheckKind kind : {CheckKind::Bending, CheckKind::Shear, CheckKind::LiveDeflection,
                               CheckKind::TotalDeflection}) {
    const CheckResult& check = checkOf(e, kind);
    if (check.asked) {
      appendNumberField(out, check.utilisation);
    } else {
      out += ',';
    }
  }
}

// One limit of the capacity: the value (the span in in or m) and its
// check; "no limit" with an empty value, 0 and the check that fails for
// none; with `combinations` the combination of the check after it.
void appendLimitFields(std::string& out, const CapacityLimit& limit, double unit,
                       bool combinations) {
  switch (limit.reach) {
    case CapacityReach::Limited:
      appendNumberField(out, limit.value * unit);
      appendField(out, checkName(limit.governing));
      break;
    case CapacityReach::Unlimited:
      out += ",,no limit";
      break;
    case CapacityReach::None:
      appendNumberField(out, 0);
      appendField(out, checkName(limit.governing));
      break;
  }
  if (combinations) appendField(out, limit.combination);
}

void appendCapacityFields(std::string& out, const BeamResult& result, bool metric,
                          bool combinations) {
  if (!result.capacityWorked) {
    out += combinations ? ",,,,,," : ",,,,";
    return;
  }
  appendLimitFields(out, result.capacity.loadMultiple, 1.0, combinations);
  appendLimitFields(out, result.capacity.longestSpan, metric ? kMetresPerInch<double> : 1.0,
                    combinations);
}

// What the web says where the search did not check it: why it was not
// checked, or each warning of the chosen section, "; " between them.
std::string webWarningText(const BeamResult& result) {
  if (!result.webNotChecked.empty()) {
    return "web yielding and crippling not checked: " + result.webNotChecked;
  }
  std::string text;
  for (const std::string& warning : result.webWarnings) {
    if (!text.empty()) text += "; ";
    text += warning;
  }
  return text;
}

// R1 to R3, the force at each support, and M1, M2, the moment at the
// first two; empty for a support that is not there or takes no such
// reaction (no force at a guided support, no moment at a pinned one).
void appendReactionFields(std::string& out, const BeamResult& result, bool metric,
                          std::size_t supports) {
  const double force = metric ? kKnPerKip<double> : 1.0;
  const double moment = metric ? kKnMetresPerKipInch<double> : 1.0;
  const std::span<const SupportReaction> reactions = result.reactions;
  for (std::size_t i = 0; i < forceColumns(supports); ++i) {
    if (i < reactions.size() && reactions[i].support.kind != SupportKind::Guided) {
      appendNumberField(out, reactions[i].force * force);
    } else {
      out += ',';
    }
  }
  for (std::size_t i = 0; i < momentColumns(supports); ++i) {
    if (i < reactions.size() && reactions[i].support.kind != SupportKind::Pinned) {
      appendNumberField(out, reactions[i].moment * moment);
    } else {
      out += ',';
    }
  }
}

}  // namespace

std::string scheduleCsvHeader(bool combinations, std::size_t supports, bool factored,
                              bool webWarning) {
  std::string header(kHeaderToGoverns);
  if (factored) header.replace(header.find(",Sx_req,"), 8, ",Zx_req,");
  if (combinations) header += kCombinationColumn;
  header += kHeaderToMultiple;
  if (combinations) header += kMultipleCombinationColumn;
  header += kHeaderToSpan;
  if (combinations) header += kSpanCombinationColumn;
  for (std::size_t i = 1; i <= forceColumns(supports); ++i) header += ",R" + std::to_string(i);
  for (std::size_t i = 1; i <= momentColumns(supports); ++i) header += ",M" + std::to_string(i);
  if (webWarning) header += ",web_warning";
  header += ",reason,tables\r\n";
  return header;
}

void appendScheduleCsvRow(std::string& out, const BeamResult& result, std::string_view tables,
                          bool combinations, std::size_t supports, bool webWarning) {
  const ScheduleRow* lead = result.lead;
  const Problem* p = lead != nullptr ? &lead->problem : nullptr;
  // The mark as typed where it is valid text; escaped where not (a control
  // character, a byte that is not UTF-8), as every output shows it.
  appendCsvField(out, p != nullptr ? visibleText(p->designation) : "");
  appendCountField(out, static_cast<std::size_t>(lead != nullptr ? lead->line : result.fault.line));
  appendCountField(out, result.rowCount);
  appendField(out, result.loadTypes);
  // Of a faulty row only the mark is sure.
  const bool read = p != nullptr && !lead->faulty;
  appendField(out, !read ? "" : p->metric == 1 ? "M" : "E");
  appendField(out, !read ? "" : p->includeWeight == 1 ? "Y" : "N");
  if (read && p->Fy > 0.0f) {
    appendTypedField(out, p->Fy);
  } else {
    out += ',';
  }
  if (read && p->l != 0.0f) {
    appendTypedField(out, p->l);
  } else {
    out += ',';
  }
  appendField(out, result.loads);
  appendField(out, result.designed ? "designed" : "not designed");
  if (!result.designed) {
    out += ",,,,,,,,,,,,,,,,,,";  // section to governs
    if (combinations) out += ',';
    appendField(out, read ? criteriaOptionsText(lead->criteria) : "");
    out += ",,,,,,,,,,,,";  // Lb to span_governs
    if (combinations) out += ",,";
    out.append(forceColumns(supports) + momentColumns(supports), ',');  // the reactions
    if (webWarning) out += ',';
    appendField(out, visibleText(rowFaultText(result.fault)));
    appendField(out, tables);
    out += "\r\n";
    return;
  }
  const CandidateRow& row = result.chosen;
  const ShownRow shown = shownRow(row, p->metric == 1);
  appendField(out, trimmedDesignation(row.section));
  appendNumberField(out, row.Sx);
  appendNumberField(out, row.Sxreq);
  appendNumberField(out, shown.M);
  appendNumberField(out, shown.V);
  appendNumberField(out, shown.fv);
  appendNumberField(out, shown.Fv);
  appendNumberField(out, shown.Lc);
  // The classic dX (total load, E = 30,000 ksi), then the deflections the
  // limits checked (E = 29,000 ksi), each with its span ratio.
  if (result.classicDeflectionKnown) {
    CandidateRow classic = row;
    classic.deflection = result.classicDeflection;
    appendNumberField(out, shownRow(classic, p->metric == 1).deflection);
    appendNumberField(out, result.classicSpanRatio);
  } else {
    out += ",,";
  }
  appendLimitDeflection(out, result, CheckKind::LiveDeflection, p->metric == 1);
  appendLimitDeflection(out, result, CheckKind::TotalDeflection, p->metric == 1);
  appendNumberField(out, row.FyReq);
  appendField(out, row.flag == 'C' ? "N" : "Y");
  appendNumberField(out, result.utilisation);
  appendField(out, result.governs);
  if (combinations) appendField(out, result.combination);
  appendCriteriaFields(out, result, p->metric == 1);
  appendCapacityFields(out, result, p->metric == 1, combinations);
  appendReactionFields(out, result, p->metric == 1, supports);
  if (webWarning) appendField(out, webWarningText(result));
  out += ',';  // no reason
  appendField(out, tables);
  out += "\r\n";
}

std::string scheduleCsv(std::span<const BeamResult> results, std::string_view tables,
                        bool combinations, std::size_t supports) {
  std::string csv = scheduleCsvHeader(combinations, supports);
  csv.reserve(results.size() * (180 + tables.size()) + csv.size());
  for (const BeamResult& result : results) {
    appendScheduleCsvRow(csv, result, tables, combinations, supports);
  }
  return csv;
}

std::size_t mostSupports(std::span<const ScheduleRow> rows) {
  std::size_t most = 3;
  for (const ScheduleRow& row : rows) {
    if (row.beam) most = std::max(most, row.beam->supports.size());
  }
  return most;
}

}  // namespace torva
