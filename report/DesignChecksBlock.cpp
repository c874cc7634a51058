#include "report/DesignChecksBlock.h"

#include <limits>

#include "checks/DeflectionLimit.h"
#include "console/NumberText.h"
#include "report/CriteriaText.h"
#include "report/SiUnits.h"

namespace torva {

namespace {

constexpr std::size_t kValueColumn = 26;
constexpr float kInchesPerFoot = 12.0f;

// Column 2 onwards: the flag and designation, or blanks under them; the
// label from column 17; the values from column 26.
std::string lead(std::string_view first, std::string_view label) {
  std::string line = " ";
  line += first;
  line.resize(16, ' ');
  line += label;
  line.resize(kValueColumn - 1, ' ');
  return line;
}

std::string fields(std::string_view fieldTemplate, std::initializer_list<float> values) {
  return formatFields(fieldTemplate, std::span<const float>(values.begin(), values.size()));
}

float stress(double ksi, bool metric) {
  const float value = static_cast<float>(ksi);
  return metric ? value * kMpaPerKsi : value;
}

float length(double inches, bool metric) {
  const float value = static_cast<float>(inches);
  return metric ? value * kMetresPerInch : value / kInchesPerFoot;
}

float deflection(double inches, bool metric) {
  const float value = static_cast<float>(inches);
  return metric ? value * kMillimetresPerInch : value;
}

std::string deflectionLine(std::string_view label, const CheckResult& check, bool metric) {
  std::string line = lead("", label);
  if (!check.asked) return line + "not limited";
  line += fields(metric ? "###.### mm  " : "###.### in  ", {deflection(check.demand, metric)});
  return line + deflectionAgainstLimit(check);
}

}  // namespace

std::string deflectionAgainstLimit(const CheckResult& check) {
  const double ratio =
      check.demand > 0 ? check.limitLength / check.demand : std::numeric_limits<double>::infinity();
  const std::string shown = deflectionRatioText(ratio);  // "L/412"
  return "span/" + shown.substr(2) + (check.passes ? " >= " : " < ") + "span/" +
         optionNumberText(check.N);
}

std::vector<std::string> designChecksLines(const CriteriaRow& row, bool metric) {
  const SectionEvaluation& e = row.evaluation;
  const CheckResult& bending = checkOf(e, CheckKind::Bending);
  const CheckResult& shear = checkOf(e, CheckKind::Shear);
  const ClassicBendingDetail& b = e.bending;
  std::string designation(1, row.classic.flag);
  designation.append(row.classic.section.data(), row.classic.section.size());

  std::vector<std::string> lines;
  const char* stressTemplate =
      metric ? "fb ###.## MPa  Fb ###.## MPa  " : "fb ###.## Ksi  Fb ###.## Ksi  ";
  lines.push_back(
      lead(designation, "bending") +
      fields(stressTemplate, {stress(bending.demand, metric), stress(bending.capacity, metric)}) +
      std::string(classicBendingText(b.rule)));

  const float M = static_cast<float>(b.M);
  lines.push_back(lead("", "") +
                  fields(metric ? "M #######.## kN-m  Lb ###.## m   Lc ###.## m   Cb #.##"
                                : "M #######.## K-in  Lb ###.## ft  Lc ###.## ft  Cb #.##",
                         {metric ? M * kKnMetresPerKipInch : M, length(b.Lb, metric),
                          length(b.Lc, metric), static_cast<float>(b.Cb)}));

  lines.push_back(lead("", "") + fields("Sx ###.##  Sx req ###.## = M / Fb",
                                        {row.classic.Sx, static_cast<float>(b.Sxreq)}));

  const float V = static_cast<float>(e.V);
  lines.push_back(lead("", "shear") +
                  fields(metric ? "fv ###.## MPa  Fv ###.## MPa  V ####.## kN"
                                : "fv ###.## Ksi  Fv ###.## Ksi  V ####.## Kips",
                         {stress(shear.demand, metric), stress(shear.capacity, metric),
                          metric ? V * kKnPerKip : V}));

  lines.push_back(deflectionLine("live", checkOf(e, CheckKind::LiveDeflection), metric));
  lines.push_back(deflectionLine("total", checkOf(e, CheckKind::TotalDeflection), metric));
  lines.push_back(lead("", "governs") + std::string(checkName(e.governing)) + ", utilisation " +
                  fixedText(static_cast<float>(e.utilisation), 3));
  return lines;
}

}  // namespace torva
