#include "report/CriteriaTable.h"

#include <algorithm>

#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"
#include "report/WebBearingText.h"

namespace torva {

namespace {

constexpr std::size_t kCheckColumn = 16;  // the governing check's field, left-aligned

std::string utilisationField(float use) {
  const float values[] = {use};
  return formatFields("#.###", values);
}

// The governing check in its field: under AISC 360 the limit state when
// bending governs, shortened to fit ("LT buckling", "FL buckling").
std::string governingName(const SectionEvaluation& e) {
  if (e.governing == CheckKind::Web && e.web) return webGoverningText(e.web->checks);
  if (!e.aisc || e.governing != CheckKind::Bending) return std::string(checkName(e.governing));
  switch (e.aisc->check.governingSegment().flexure.limit) {
    case FlexureLimit::Yielding:
      return "yielding";
    case FlexureLimit::LateralTorsionalBuckling:
      return "LT buckling";
    case FlexureLimit::FlangeLocalBuckling:
      return "FL buckling";
    case FlexureLimit::OutsideCheck:
      break;
  }
  return "outside check";
}

// The number of the combination the governing strength check governs
// under, from 1 in the order of the beam's cases; 0 for a deflection
// limit, and for a beam without sources.
std::size_t combinationNumber(const SectionEvaluation& e) {
  if (e.governing == CheckKind::LiveDeflection || e.governing == CheckKind::TotalDeflection) {
    return 0;
  }
  const std::string& name = checkOf(e, e.governing).combination;
  for (std::size_t i = 0; i < e.cases.size(); ++i) {
    if (e.cases[i].name == name) return i + 1;
  }
  return 0;
}

}  // namespace

std::string criteriaTableRow(const CriteriaRow& row) {
  const SectionEvaluation& e = row.evaluation;
  std::string line(1, row.classic.flag);
  line.append(row.classic.section.data(), row.classic.section.size());
  line += "  ";
  const float Sx[] = {row.classic.Sx};
  line += formatFields("###.##", Sx);
  // The web has no column: it shows where it governs.
  for (const CheckKind kind : {CheckKind::Bending, CheckKind::Shear, CheckKind::LiveDeflection,
                               CheckKind::TotalDeflection}) {
    const CheckResult& check = checkOf(e, kind);
    line += "  ";
    line += check.asked ? utilisationField(static_cast<float>(check.utilisation)) : "    -";
  }
  line += "  ";
  std::string name(governingName(e));
  if (const std::size_t number = combinationNumber(e); number != 0) {
    name += ' ' + std::to_string(number);
  }
  name.resize(std::max(name.size(), kCheckColumn), ' ');
  line += name;
  line += "  ";
  line += utilisationField(static_cast<float>(e.utilisation));
  return line;
}

namespace {

// The heading with its empty line (6), the table's header and rule line,
// and the menu line.
constexpr int kRowsAroundTheTable = 9;

}  // namespace

std::size_t criteriaPageSize(int screenRows) {
  return static_cast<std::size_t>(std::clamp(screenRows - kRowsAroundTheTable, 1, kMaxCandidates));
}

std::string criteriaRuleLine(const CriteriaRow& row) {
  const SectionEvaluation& e = row.evaluation;
  const bool web = checkOf(e, CheckKind::Web).asked;
  if (e.cases.empty() && web) return ruleLine();
  const std::size_t width = ruleLine().size();
  std::string line = "+++ ";
  if (!e.cases.empty()) {
    for (std::size_t i = 0; i < e.cases.size(); ++i) {
      if (i > 0) line += ", ";
      line += std::to_string(i + 1) + " = " + e.cases[i].name;
    }
    const CheckResult& live = checkOf(e, CheckKind::LiveDeflection);
    const CheckResult& total = checkOf(e, CheckKind::TotalDeflection);
    if (live.asked) line += "; live " + live.combination;
    if (total.asked) line += (live.asked ? ", total " : "; total ") + total.combination;
  }
  // The web has no column: where it is not checked the rule says so, in
  // short where the key leaves no room.
  if (!web) {
    std::string note = e.cases.empty() ? "web not checked" : "; web not checked";
    if (line.size() + note.size() + 2 > width) note = "; no web";
    line += note;
  }
  if (line.size() < width) line += ' ';
  line.resize(std::max(line.size(), width), '+');
  return line;
}

void showCriteriaTable(Console& console, const CriteriaRows& rows, std::size_t first,
                       std::size_t count) {
  putLine(console, kCriteriaHeader);
  for (std::size_t i = first; i < first + count && i < rows.passing.size(); ++i) {
    putLine(console, criteriaTableRow(rows.passing[i]));
  }
  putLine(console,
          first < rows.passing.size() ? criteriaRuleLine(rows.passing[first]) : ruleLine());
}

}  // namespace torva
