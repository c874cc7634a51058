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

void showCriteriaTable(Console& console, const CriteriaRows& rows, std::size_t first,
                       std::size_t count) {
  putLine(console, kCriteriaHeader);
  for (std::size_t i = first; i < first + count && i < rows.passing.size(); ++i) {
    putLine(console, criteriaTableRow(rows.passing[i]));
  }
  putLine(console, ruleLine());
}

}  // namespace torva
