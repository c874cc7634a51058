#include "report/CriteriaText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "analysis/LoadType.h"

namespace torva {

namespace {

constexpr std::size_t kWidth = 79;
constexpr std::string_view kHeaderLead = "  Criteria: ";

void addOption(std::string& text, std::string_view name, const std::string& value) {
  if (!text.empty()) text += ' ';
  text += name;
  if (value.empty()) return;  // a flag
  text += ' ';
  text += value;
}

std::string shapesText(const std::vector<Shape>& shapes, std::string_view separator) {
  std::string text;
  for (const Shape shape : shapes) {
    if (!text.empty()) text += separator;
    text += shapeName(shape);
  }
  return text;
}

std::string limitText(double N) { return "span/" + optionNumberText(N); }

}  // namespace

std::string optionNumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string criteriaOptionsText(const DesignCriteria& c) {
  std::string text;
  if (c.method == DesignMethod::Aisc360) addOption(text, "--check", "aisc360");
  if (c.liveLimit) addOption(text, "--live-limit", optionNumberText(*c.liveLimit));
  if (c.totalLimit) addOption(text, "--total-limit", optionNumberText(*c.totalLimit));
  if (c.liveShare != 1) addOption(text, "--live-share", optionNumberText(c.liveShare));
  if (c.unbraced) addOption(text, "--unbraced", optionNumberText(*c.unbraced));
  if (c.cb) addOption(text, "--cb", optionNumberText(*c.cb));
  if (c.tipBraced) addOption(text, "--tip-braced", "");
  if (!c.shapes.empty()) addOption(text, "--shapes", shapesText(c.shapes, ","));
  if (c.maxDepth) addOption(text, "--max-depth", optionNumberText(*c.maxDepth));
  if (c.minDepth) addOption(text, "--min-depth", optionNumberText(*c.minDepth));
  if (c.rejected) addOption(text, "--rejected", std::to_string(*c.rejected));
  return text;
}

std::vector<std::string> criteriaHeaderLines(const DesignCriteria& criteria) {
  std::vector<std::string> lines;
  const std::string options = criteriaOptionsText(criteria);
  if (options.empty()) return lines;
  std::string line(kHeaderLead);
  std::string_view rest = options;
  bool lineStart = true;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    if (!lineStart && line.size() + 1 + word.size() > kWidth) {
      lines.push_back(line);
      line.assign(kHeaderLead.size(), ' ');
      lineStart = true;
    }
    if (!lineStart) line += ' ';
    line += word;
    lineStart = false;
  }
  lines.push_back(line);
  return lines;
}

namespace {

// True when the beam of the problem's load type has an end without a
// support: a cantilever's tip, an overhang's end.
bool hasFreeEnd(const Problem& problem) {
  const BeamDefinition beam = beamModelOf(problem);
  const auto supported = [&](double x) {
    return std::any_of(beam.supports.begin(), beam.supports.end(),
                       [&](const BeamSupport& s) { return s.x == x; });
  };
  return beam.length > 0 && (!supported(0) || !supported(beam.length));
}

// How a free end is braced, under a bracing spacing.
void addFreeEndLine(std::vector<std::string>& lines, const DesignCriteria& c,
                    const Problem& problem) {
  if (!c.unbraced || !hasFreeEnd(problem)) return;
  lines.push_back(c.tipBraced ? std::string("           free ends braced too (--tip-braced)")
                              : std::string("           a free end is no brace: Cb 1.0 on the "
                                            "length that ends there"));
}

}  // namespace

std::vector<std::string> criteriaInForceLines(const DesignCriteria& c, const Problem& problem) {
  const bool metric = problem.metric == 1;
  std::vector<std::string> lines{" CRITERIA IN FORCE"};
  const std::string bracing = c.unbraced
                                  ? "compression flange braced at supports and every " +
                                        optionNumberText(*c.unbraced) + (metric ? " m" : " ft")
                                  : std::string("compression flange braced throughout");
  if (c.method == DesignMethod::Aisc360) {
    lines.push_back("  method   AISC 360-16 allowable strength design (--check aisc360)");
    lines.push_back("  bending  Ma <= Mn/Ob (Ob = Omega_b = 1.67); Mn the least of yielding,");
    lines.push_back("           lateral-torsional buckling and flange local buckling");
    lines.push_back("           " + bracing);
    if (c.unbraced) {
      lines.push_back(c.cb
                          ? "           Cb " + optionNumberText(*c.cb) + " on every unbraced length"
                          : std::string("           Cb = 12.5 Mmax/(2.5 Mmax + 3 MA + 4 MB + 3 MC) "
                                        "on each length"));
      addFreeEndLine(lines, c, problem);
    }
    lines.push_back("  shear    Va <= Vn/Ov (Ov = Omega_v = 1.50 or 1.67), Vn = 0.6 Fy d tw Cv1");
  } else if (c.unbraced) {
    lines.push_back("  bending  fb <= Fb, " + bracing);
    lines.push_back(c.cb ? "           Cb " + optionNumberText(*c.cb) + " on every unbraced length"
                         : std::string("           Cb from the moments of each unbraced length"));
    addFreeEndLine(lines, c, problem);
  } else {
    lines.push_back("  bending  fb <= Fb, " + bracing);
  }
  if (c.method == DesignMethod::Classic) {
    lines.push_back("  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))");
  }
  if (c.liveLimit) {
    std::string live = "  live     " + limitText(*c.liveLimit) + " under ";
    live += c.liveShare == 1 ? std::string("the entered loads")
                             : optionNumberText(c.liveShare) + " of the entered loads";
    lines.push_back(live);
  } else {
    lines.push_back("  live     not limited");
  }
  if (c.totalLimit) {
    lines.push_back("  total    " + limitText(*c.totalLimit) +
                    (problem.includeWeight == 1 ? " under the entered loads and the own weight"
                                                : " under the entered loads"));
  } else {
    lines.push_back("  total    not limited");
  }
  std::string sections = "  sections ";
  sections += c.shapes.empty() ? std::string("every shape") : shapesText(c.shapes, ", ");
  const std::string unit = metric ? " mm" : " in";
  if (c.minDepth && c.maxDepth) {
    sections +=
        "; depth " + optionNumberText(*c.minDepth) + " to " + optionNumberText(*c.maxDepth) + unit;
  } else if (c.maxDepth) {
    sections += "; depth at most " + optionNumberText(*c.maxDepth) + unit;
  } else if (c.minDepth) {
    sections += "; depth at least " + optionNumberText(*c.minDepth) + unit;
  }
  lines.push_back(sections);
  if (c.method == DesignMethod::Aisc360) {
    lines.push_back("           a slender flange or a web with h/tw > 3.76 sqrt(E/Fy) is outside");
    lines.push_back("           this check: such a section is never chosen");
  }
  lines.push_back("  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice");
  lines.push_back("  the length of a cantilever or an overhang");
  return lines;
}

}  // namespace torva
