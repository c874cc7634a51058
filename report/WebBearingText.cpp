/*
 * Puts the results of the web checks into words: aligned blocks for the design checks, short
 * reasons for a section passed over, and warnings in capitals for classic designs. It computes no
 * check itself and keeps no state; it reads the ratios, needed lengths and pass marks that the
 * checks left in each force. A limit is picked in one of two ways, by the larger ratio or by the
 * longer bearing needed, and the two can differ for one force. Classic warnings are built whole by
 * warningOf, cut to width by webWarningCut, and indented last for the report.
 */
#include "report/WebBearingText.h"

#include <cctype>

#include "checks/Governing.h"
#include "console/NumberText.h"
#include "report/ReportUnits.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

// As wide as the lead of a block's first line, 16 blanks and the 9 characters of "web" with its
// padding, so later lines start under its values.
const std::string kValueIndent(25, ' ');

std::string positionText(double inches, bool metric) {
  return fixedText(alongBeam(inches, metric), metric ? 3 : 2) + (metric ? " m" : " ft");
}

std::string bearingText(double inches, bool metric) {
  return fixedText(shortLength(inches, metric), metric ? 1 : 2) + (metric ? " mm" : " in");
}

// The line that names the case a force is checked under, when it has one.
void addCombinationLine(const BeamWebForce& item, std::vector<std::string>& lines) {
  if (!item.combination.empty()) lines.push_back(kValueIndent + "  under " + item.combination);
}

// The labels are padded to six characters each so that the numbers after them line up;
// webFailureText strips the padding again.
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

// Both webLimitText and the lines that print an available force choose through here, so the limit
// named and the figure beside it belong together, on a tie too.
bool yieldingGoverns(const WebBearingCheck& check) {
  return check.yielding.ratio >= check.crippling.ratio;
}

std::string limitLine(const WebLimit& limit, std::string_view name, WebRules rules, bool metric) {
  std::string line = kValueIndent + "  ";
  std::string equation(webEquationText(limit.equation));
  // Pads to a fixed column, but would also cut a longer text: "J10-5a" has six characters and
  // leaves one blank.
  equation.resize(7, ' ');
  std::string label(name);
  label.resize(11, ' ');
  return line + equation + label + std::string(availableLabel(rules)) +
         fieldsText(metric ? "####.## kN    ratio #.###" : "####.## Kips  ratio #.###",
                    {forceShown(limit.available, metric), static_cast<float>(limit.ratio)});
}

std::string upper(std::string text) {
  // toupper is defined only for values of an unsigned char and EOF, so a negative char must be
  // converted first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Names the limit that needs the longer bearing, because the warning ends with that length. A
// reaction is placed by its name alone, a load by its position. The case keeps its own spelling;
// only the other parts are put in capitals.
std::string warningOf(std::string_view section, const BeamWebForce& item, bool metric) {
  std::string line(section);
  line += ": WEB " + upper(std::string(webNeedingLimitText(item.check))) + " AT ";
  line += item.support > 0 ? webForceName(item) : "LOAD " + upper(positionText(item.x, metric));
  if (!item.combination.empty()) line += " UNDER " + item.combination;
  // webWarningCut looks for this " - " to find where a long warning may be broken; change the two
  // together.
  line += " - ";
  if (!item.check.lengthSuffices) return line + "NEEDS STIFFENERS";
  const float needed = shortLength(item.check.neededLb, metric);
  return line + "NEEDS " + fixedText(needed, metric ? 1 : 2) + (metric ? " MM" : " IN.") +
         " BEARING";
}

}  // namespace

// The result points into `checks.forces`, so it must not outlive `checks`. Forces that pass are
// skipped even if their ratio is close to 1.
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
  // A force that fails with a ratio of 1 or less has enough strength, so no limit is exceeded and
  // there is no "R > ..." to show.
  if (check.ratio <= 1) return "web bearing shorter than k";
  const WebLimit& limit = yieldingGoverns(check) ? check.yielding : check.crippling;
  std::string label(availableLabel(rules));
  while (label.back() == ' ') label.pop_back();
  std::string text = "web " + std::string(webLimitText(check));
  if (!failure->combination.empty()) text += " under " + failure->combination;
  return text + " R " + fixedText(forceShown(failure->force.R, metric), 2) + " > " + label + " " +
         fixedText(forceShown(limit.available, metric), 2) + (metric ? " kN" : " Kips") +
         ", utilisation " + fixedText(static_cast<float>(check.ratio), 3);
}

std::string webForceName(const BeamWebForce& force) {
  // Reactions are numbered from 1; a `support` of 0 or less marks a point load.
  return force.support > 0 ? "R" + std::to_string(force.support) : std::string("load");
}

std::string_view webLimitText(const WebBearingCheck& check) {
  return yieldingGoverns(check) ? "yielding" : "crippling";
}

// May name another limit than webLimitText. If yielding has ratio 1.2 and needs 4 in, and
// crippling has ratio 1.1 and needs 5 in, this gives "crippling" and webLimitText "yielding".
std::string_view webNeedingLimitText(const WebBearingCheck& check) {
  return check.yielding.neededLb >= check.crippling.neededLb ? "yielding" : "crippling";
}

std::string webGoverningText(const BeamWebChecks& checks) {
  // Without forces `governing` has nothing to point at, so this must come before the index below.
  if (checks.forces.empty()) return "web";
  return "web " + std::string(webLimitText(checks.forces[checks.governing].check));
}

std::vector<std::string> webForceLines(const BeamWebChecks& checks, WebRules rules, bool metric) {
  std::vector<std::string> lines;
  const std::string lead = std::string(16, ' ') + "web      ";
  if (checks.forces.empty()) return {lead + "no reaction or point load"};
  for (const BeamWebForce& item : checks.forces) {
    // Only the first force carries the "web" label; `lines` is no longer empty once that force is
    // written.
    std::string line = lines.empty() ? lead : kValueIndent;
    std::string name = webForceName(item);
    name.resize(4, ' ');
    line += name + " at " +
            fieldsText(metric ? "##.### m   R ####.## kN    " : "###.## ft  R ####.## Kips  ",
                       {alongBeam(item.x, metric), forceShown(item.force.R, metric)});
    // When no length suffices, the needed length is not printed, since it would read as a remedy.
    if (!item.check.lengthSuffices) {
      line += "stiffeners needed";
    } else {
      line += "needs lb " + fieldsText(metric ? "####.# mm" : "###.## in",
                                       {shortLength(item.check.neededLb, metric)});
    }
    lines.push_back(line);
    addCombinationLine(item, lines);
    lines.push_back(limitLine(item.check.yielding, "yielding", rules, metric));
    lines.push_back(limitLine(item.check.crippling, "crippling", rules, metric));
  }
  return lines;
}

// Shows only the force at `governing`, in one line, or two when it has a case, where webForceLines
// writes three or four for each force.
std::vector<std::string> webSummaryLines(const BeamWebChecks& checks, bool metric) {
  const std::string lead = std::string(16, ' ') + "web      ";
  if (checks.forces.empty()) return {lead + "no reaction or point load"};
  const BeamWebForce& item = checks.forces[checks.governing];
  const WebLimit& limit = yieldingGoverns(item.check) ? item.check.yielding : item.check.crippling;
  std::string line = lead + webForceName(item) + " " + std::string(webLimitText(item.check)) + " " +
                     std::string(webEquationText(limit.equation)) + ", ratio " +
                     fixedText(static_cast<float>(item.check.ratio), 3) + ", ";
  line += item.check.lengthSuffices ? "needs lb " + bearingText(item.check.neededLb, metric)
                                    : std::string("stiffeners needed");
  std::vector<std::string> lines = {line};
  addCombinationLine(item, lines);
  return lines;
}

std::string webForcePlace(const BeamWebForce& force, bool metric) {
  return (force.support > 0 ? webForceName(force) : std::string("the load")) + ", " +
         positionText(force.x, metric);
}

std::string webBearingText(double inches, bool metric) { return bearingText(inches, metric); }

std::string webRuleText(const WebLimit& limit, bool yielding) {
  const std::string equation(webEquationText(limit.equation));
  // The rules are not passed in; they are told from the equation's own text, where "K1-2" and
  // "K1-5" belong to the 1989 rules. A new equation name must keep to this prefix.
  const bool classic = equation.starts_with("K1");
  return std::string(classic ? "1989 ASD " : "AISC 360-16 ") + equation +
         (yielding ? " web local yielding" : " web crippling");
}

std::string webPlaceText(const BeamWebForce& force, bool metric) {
  std::string text = "at " + webForcePlace(force, metric) + ": ";
  // This comes first because such a force fails for its short bearing alone. With a ratio above 1
  // the strength decides, and the text goes on to the length needed, even if the bearing is also
  // short.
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

// Any state but Made gives a single line, which is not cut to `width`; the longest of them has 66
// characters. For Made, the warnings are collected first and then cut one by one, so a long one
// may add several lines.
std::vector<std::string> classicWebLines(const ClassicWebWarning& warning, bool metric, bool every,
                                         std::size_t width) {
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
  std::vector<std::string> warnings;
  if (every) {
    warnings = webWarningLines(warning.section, warning.checks, metric);
  } else if (std::string line = webWarningLine(warning.section, warning.checks, metric);
             !line.empty()) {
    warnings.push_back(std::move(line));
  }
  std::vector<std::string> lines;
  for (const std::string& text : warnings) {
    for (std::string& line : webWarningCut(text, "", "  ", width)) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> webWarningCut(std::string_view warning, std::string_view first,
                                       std::string_view later, std::size_t width) {
  // Takes the last " - ", so that one inside a section or case name is not mistaken for the break
  // before the need.
  const std::size_t need = warning.rfind(" - ");
  // The example in the header has 80 characters, so a width of 79 breaks it and a width of 80
  // would not. A warning without a " - " is broken at blanks only.
  if (first.size() + warning.size() <= width || need == std::string_view::npos) {
    return hangingLines(warning, first, later, width);
  }
  std::vector<std::string> lines = hangingLines(warning.substr(0, need), first, later, width);
  // Skips the blank but keeps the dash, so the part starts "- NEEDS". It is never the first line,
  // hence `later` serves for both indents.
  for (std::string& line : hangingLines(warning.substr(need + 1), later, later, width)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string webNotCheckedText(const ClassicWebWarning* classic, const DesignCriteria& criteria) {
  // A classic warning, when given, settles the answer alone; the criteria are consulted only
  // without one.
  if (classic != nullptr) {
    switch (classic->state) {
      case ClassicWebState::SwitchedOff:
        return "--no-web-checks";
      case ClassicWebState::NoPropertiesTable:
        return "no properties table";
      case ClassicWebState::Made:
      case ClassicWebState::NotSolved:
        break;
    }
    return "";
  }
  if (webChecksInForce(criteria)) return "";
  return criteria.method == DesignMethod::Aisc360 ? "--no-web-checks"
                                                  : "classic criteria without --web-checks";
}

std::vector<std::string> classicWebReportLines(const ClassicWebWarning& warning, bool metric) {
  // Cut to 77 columns because the two blanks put in front below bring a full line to 79.
  std::vector<std::string> lines = classicWebLines(warning, metric, true, 77);
  for (std::string& line : lines) line.insert(0, "  ");
  return lines;
}

}  // namespace torva
