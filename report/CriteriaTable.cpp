#include "report/CriteriaTable.h"

#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"
#include "report/SiUnits.h"

namespace torva {

namespace {

constexpr std::size_t kCheckColumn = 16;  // the governing check's field, left-aligned

}  // namespace

std::string criteriaTableRow(const CriteriaRow& row, bool metric) {
  const SectionEvaluation& e = row.evaluation;
  const CheckResult& bending = checkOf(e, CheckKind::Bending);
  float Fb = static_cast<float>(bending.capacity);
  if (metric) Fb = Fb * kMpaPerKsi;

  std::string line(1, row.classic.flag);
  line.append(row.classic.section.data(), row.classic.section.size());
  line += "  ";
  const float moduli[] = {row.classic.Sx, static_cast<float>(e.bending.Sxreq)};
  line += formatFields("###.##  ", moduli);
  const float stress[] = {Fb};
  line += formatFields("###.##   ", stress);
  std::string check(checkName(e.governing));
  check.resize(std::max(check.size(), kCheckColumn), ' ');
  line += check;
  line += "  ";
  const float use[] = {static_cast<float>(e.utilisation)};
  line += formatFields("#.###", use);
  return line;
}

void showCriteriaTable(Console& console, bool metric, const CriteriaRows& rows, std::size_t first,
                       std::size_t count) {
  putLine(console, metric ? kCriteriaHeaderSi : kCriteriaHeaderEnglish);
  for (std::size_t i = first; i < first + count && i < rows.passing.size(); ++i) {
    putLine(console, criteriaTableRow(rows.passing[i], metric));
  }
  putLine(console, ruleLine());
}

}  // namespace torva
