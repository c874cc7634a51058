#include "report/WebBearingText.h"

#include <cctype>

#include "analysis/Units.h"
#include "checks/Governing.h"
#include "console/NumberText.h"

namespace torva {

namespace {

const std::string kValueIndent(25, ' ');

std::string fields(std::string_view fieldTemplate, std::initializer_list<float> values) {
  return formatFields(fieldTemplate, std::span<const float>(values.begin(), values.size()));
}

// Along the beam: ft or m.
float position(double inches, bool metric) {
  const float value = static_cast<float>(inches);
  return metric ? value * kMetresPerInch<float> : value / kInchesPerFoot<float>;
}

// A bearing length: in or mm.
float bearing(double inches, bool metric) {
  const float value = static_cast<float>(inches);
  return metric ? value * kMillimetresPerInch<float> : value;
}

float force(double kips, bool metric) {
  const float value = static_cast<float>(kips);
  return metric ? value * kKnPerKip<float> : value;
}

std::string positionText(double inches, bool metric) {
  return fixedText(position(inches, metric), metric ? 3 : 2) + (metric ? " m" : " ft");
}

std::string bearingText(double inches, bool metric) {
  return fixedText(bearing(inches, metric), metric ? 1 : 2) + (metric ? " mm" : " in");
}

std::string_view availableLabel(WebRules rules) {
  switch (rules) {
    case WebRules::Aisc360Asd:
      return "Rn/O  ";
    case WebRules::Aisc360Lrfd:
      return "phiRn ";
    case WebRules::Classic1989:
      break;
  }
  return "Rall  ";
}

bool yieldingGoverns(const WebBearingCheck& check) {
  return check.yielding.ratio >= check.crippling.ratio;
}

std::string limitLine(const WebLimit& limit, std::string_view name, WebRules rules, bool metric) {
  std::string line = kValueIndent + "  ";
  std::string equation(webEquationText(limit.equation));
  equation.resize(7, ' ');
  std::string label(name);
  label.resize(11, ' ');
  return line + equation + label + std::string(availableLabel(rules)) +
         fields(metric ? "####.## kN    ratio #.###" : "####.## Kips  ratio #.###",
                {force(limit.available, metric), static_cast<float>(limit.ratio)});
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string warningOf(std::string_view section, const BeamWebForce& item, bool metric) {
  std::string line(section);
  line += ": WEB " + upper(std::string(webLimitText(item.check))) + " AT ";
  line += item.support > 0 ? webForceName(item) : "LOAD " + upper(positionText(item.x, metric));
  line += " - ";
  if (!item.check.lengthSuffices) return line + "NEEDS STIFFENERS";
  const float needed = bearing(item.check.neededLb, metric);
  return line + "NEEDS " + fixedText(needed, metric ? 1 : 2) + (metric ? " MM" : " IN.") +
         " BEARING";
}

}  // namespace

const BeamWebForce* webFailure(const BeamWebChecks& checks) {
  const BeamWebForce* worst = nullptr;
  for (const BeamWebForce& item : checks.forces) {
    // The first of equal ratios, whatever the rounding of the forces.
    if (!item.check.passes &&
        (worst == nullptr || governsOver(item.check.ratio, worst->check.ratio))) {
      worst = &item;
    }
  }
  return worst;
}

std::string webFailureText(const BeamWebChecks& checks, WebRules rules, bool metric) {
  const BeamWebForce* failure = webFailure(checks);
  if (failure == nullptr) return "";
  const WebBearingCheck& check = failure->check;
  if (check.ratio <= 1) return "web bearing shorter than k";
  const WebLimit& limit = yieldingGoverns(check) ? check.yielding : check.crippling;
  std::string label(availableLabel(rules));
  while (label.back() == ' ') label.pop_back();
  return "web " + std::string(webLimitText(check)) + " R " +
         fixedText(force(failure->force.R, metric), 2) + " > " + label + " " +
         fixedText(force(limit.available, metric), 2) + (metric ? " kN" : " Kips") +
         ", utilisation " + fixedText(static_cast<float>(check.ratio), 3);
}

std::string webForceName(const BeamWebForce& force) {
  return force.support > 0 ? "R" + std::to_string(force.support) : std::string("load");
}

std::string_view webLimitText(const WebBearingCheck& check) {
  return yieldingGoverns(check) ? "yielding" : "crippling";
}

std::string webGoverningText(const BeamWebChecks& checks) {
  if (checks.forces.empty()) return "web";
  return "web " + std::string(webLimitText(checks.forces[checks.governing].check));
}

std::vector<std::string> webForceLines(const BeamWebChecks& checks, WebRules rules, bool metric) {
  std::vector<std::string> lines;
  const std::string lead = std::string(16, ' ') + "web      ";
  if (checks.forces.empty()) return {lead + "no reaction or point load"};
  for (const BeamWebForce& item : checks.forces) {
    std::string line = lines.empty() ? lead : kValueIndent;
    std::string name = webForceName(item);
    name.resize(4, ' ');
    line += name + " at " +
            fields(metric ? "##.### m   R ####.## kN    " : "###.## ft  R ####.## Kips  ",
                   {position(item.x, metric), force(item.force.R, metric)});
    if (!item.check.lengthSuffices) {
      line += "stiffeners needed";
    } else {
      line += "needs lb " +
              fields(metric ? "####.# mm" : "###.## in", {bearing(item.check.neededLb, metric)});
    }
    lines.push_back(line);
    lines.push_back(limitLine(item.check.yielding, "yielding", rules, metric));
    lines.push_back(limitLine(item.check.crippling, "crippling", rules, metric));
  }
  return lines;
}

std::string webSummaryLine(const BeamWebChecks& checks, bool metric) {
  const std::string lead = std::string(16, ' ') + "web      ";
  if (checks.forces.empty()) return lead + "no reaction or point load";
  const BeamWebForce& item = checks.forces[checks.governing];
  const WebLimit& limit = yieldingGoverns(item.check) ? item.check.yielding : item.check.crippling;
  std::string line = lead + webForceName(item) + " " + std::string(webLimitText(item.check)) + " " +
                     std::string(webEquationText(limit.equation)) + ", ratio " +
                     fixedText(static_cast<float>(item.check.ratio), 3) + ", ";
  if (!item.check.lengthSuffices) return line + "stiffeners needed";
  return line + "needs lb " + bearingText(item.check.neededLb, metric);
}

std::string webForcePlace(const BeamWebForce& force, bool metric) {
  return (force.support > 0 ? webForceName(force) : std::string("the load")) + ", " +
         positionText(force.x, metric);
}

std::string webBearingText(double inches, bool metric) { return bearingText(inches, metric); }

std::string webRuleText(const WebLimit& limit, bool yielding) {
  const std::string equation(webEquationText(limit.equation));
  const bool classic = equation.starts_with("K1");
  return std::string(classic ? "1989 ASD " : "AISC 360-16 ") + equation +
         (yielding ? " web local yielding" : " web crippling");
}

std::string webPlaceText(const BeamWebForce& force, bool metric) {
  std::string text = "at " + webForcePlace(force, metric) + ": ";
  if (force.check.shortBearing && force.check.ratio <= 1) {
    return text + "the bearing is shorter than k = " + bearingText(force.check.k, metric);
  }
  if (!force.check.lengthSuffices) return text + "no bearing suffices without stiffeners";
  return text + "needs a bearing of " + bearingText(force.check.neededLb, metric);
}

std::string webWarningLine(std::string_view section, const BeamWebChecks& checks, bool metric) {
  const BeamWebForce* worst = webFailure(checks);
  return worst == nullptr ? std::string() : warningOf(section, *worst, metric);
}

std::vector<std::string> webWarningLines(std::string_view section, const BeamWebChecks& checks,
                                         bool metric) {
  std::vector<std::string> lines;
  for (const BeamWebForce& item : checks.forces) {
    if (!item.check.passes) lines.push_back(warningOf(section, item, metric));
  }
  return lines;
}

std::vector<std::string> classicWebLines(const ClassicWebWarning& warning, bool metric,
                                         bool every) {
  constexpr std::string_view kNotChecked = "WEB YIELDING AND CRIPPLING NOT CHECKED";
  switch (warning.state) {
    case ClassicWebState::Made:
      break;
    case ClassicWebState::SwitchedOff:
      return {std::string(kNotChecked) + ": --no-web-checks"};
    case ClassicWebState::NoPropertiesTable:
      return {std::string(kNotChecked) + " - NO PROPERTIES TABLE"};
    case ClassicWebState::NotSolved:
      return {std::string(kNotChecked) + " - THE BEAM CANNOT BE SOLVED"};
  }
  if (every) return webWarningLines(warning.section, warning.checks, metric);
  const std::string line = webWarningLine(warning.section, warning.checks, metric);
  if (line.empty()) return {};
  return {line};
}

}  // namespace torva
