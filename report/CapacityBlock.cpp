/*
 * Lays out the capacity block as text lines: a heading, the explanation of the two columns, the
 * column heads, then a row for each section in the order given. Each limit is first turned into a
 * pair of texts, its value rounded down and its governing check, and one row format sets both the
 * heads and the rows so that they stay aligned. A section that was not worked out gets its fault
 * in place of a row, and combinations follow on lines under their row. The sentence naming the
 * checks comes from the caller, and the last function here builds it for design criteria.
 */
#include "report/CapacityBlock.h"

#include <cmath>
#include <cstdio>

#include "analysis/Units.h"
#include "report/CriteriaText.h"
#include "report/DiagramUnits.h"
#include "report/WrappedLines.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

constexpr std::string_view kHeading = "CAPACITY OF EACH SECTION";
// The fixed fields take 62 columns (4 + 1 + 13 + 12 + 2 + 16 + 12 + 2), which leaves 17 for the
// last check name in a line of 79. The designation is cut at 13 characters, but a number wider
// than 12 is not cut and pushes the rest to the right.
constexpr const char* kRow = "    %c%-13.13s%12s  %-16s%12s  %s";
constexpr int kMultipleDecimals = 3;
constexpr int kInchDecimals = 2;
constexpr int kMetreDecimals = 3;
constexpr double kStepTolerance = 1e-6;

// The arguments go straight to snprintf, so strings must be passed as C strings. Text beyond 159
// characters is cut.
template <typename... Args>
std::string line(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  std::string result = text;
  // For a line of blanks alone, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased.
  result.erase(result.find_last_not_of(' ') + 1);
  return result;
}

void addDescription(std::vector<std::string>& block, const Problem& problem,
                    std::string_view checks) {
  block.emplace_back("  multiple: the largest multiple of the entered loads the section carries,");
  block.emplace_back(problem.includeWeight == 1
                         ? "            with its own weight, which is not multiplied"
                         : "            own weight not included");
  if (problem.loadType == 0) {
    // A beam of the user's choice: its length, every position with it.
    block.emplace_back(
        "  span:     the longest beam it carries at the entered loads, its supports");
    block.emplace_back("            and loads kept in proportion (every x scaled with the length)");
  } else {
    block.emplace_back("  span:     the longest span it carries at the entered loads, the diagram");
    block.emplace_back("            kept in proportion (a/l, b/l, c/l as entered)");
  }
  for (std::string& cut : wrappedLines("Both rounded down. " + std::string(checks), "  ")) {
    block.push_back(std::move(cut));
  }
}

struct Shown {
  std::string value;
  std::string governing;
};

// The factor converts the value to the printed unit before it is rounded down, so that the printed
// figure itself never rounds up past the tolerance. Without a limit no check governs, and its
// column stays blank.
Shown shown(const CapacityLimit& limit, double factor, int decimals) {
  switch (limit.reach) {
    case CapacityReach::Limited:
      return {roundedDownText(limit.value * factor, decimals),
              std::string(checkName(limit.governing))};
    case CapacityReach::Unlimited:
      return {"no limit", ""};
    case CapacityReach::None:
      return {"none", std::string(checkName(limit.governing))};
  }
  return {};
}

}  // namespace

std::string roundedDownText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // For 270.1698 with 2 decimals, scaled is 27016.98 and steps 27016. The gap of 0.02 to the next
  // step is within 27016.98 * 1e-6 = 0.027, so it prints 270.17. For 270.1695 the gap of 0.05 is
  // too wide and it prints 270.16.
  double steps = std::floor(scaled);
  // A hair below the next step, as single precision leaves it, takes it.
  if (steps + 1 - scaled <= std::fabs(scaled) * kStepTolerance) steps += 1;
  return fixedText(steps / scale, decimals);
}

std::vector<std::string> capacityBlock(const Problem& problem, std::string_view checks,
                                       std::span<const CapacityLine> lines) {
  const bool metric = problem.metric == 1;
  std::vector<std::string> block = {std::string(kHeading)};
  addDescription(block, problem, checks);
  block.emplace_back();
  block.push_back(line(kRow, ' ', "   BEAM", "multiple", "governed by",
                       metric ? "span m" : "span in.", "governed by"));
  for (const CapacityLine& entry : lines) {
    // The capacity of an entry that was not worked out is not read, only its fault.
    if (!entry.worked) {
      for (std::string& cut : wrappedLines(entry.fault, "    ")) block.push_back(std::move(cut));
      continue;
    }
    const Shown multiple = shown(entry.capacity.loadMultiple, 1, kMultipleDecimals);
    // The span arrives in inches: 270.168 in becomes 6.8622 m and prints as 6.862.
    const Shown span = shown(entry.capacity.longestSpan, metric ? kMetresPerInch<double> : 1,
                             metric ? kMetreDecimals : kInchDecimals);
    // These named strings must outlive the call below, which takes only pointers into them.
    const std::string section(sectionText(entry.section));
    block.push_back(line(kRow, entry.flag, section.c_str(), multiple.value.c_str(),
                         multiple.governing.c_str(), span.value.c_str(), span.governing.c_str()));
    // By source, the combination each limit's check governs under.
    std::string under;
    for (const auto& [name, limit] : {std::pair{"multiple", &entry.capacity.loadMultiple},
                                      std::pair{"span", &entry.capacity.longestSpan}}) {
      // A limit without a combination adds nothing, so the separator appears only when both limits
      // have one.
      if (limit->combination.empty()) continue;
      under += (under.empty() ? "" : "; ") + std::string(name) + " under " + limit->combination;
    }
    for (std::string& cut : wrappedLines(under, "      ")) block.push_back(std::move(cut));
  }
  return block;
}

std::string criteriaCapacityChecks(const DesignCriteria& criteria, const Problem& problem) {
  std::string text = "Checks: the criteria in force above (bending, shear";
  if (webChecksInForce(criteria)) text += ", web";
  if (criteria.liveLimit) text += ", live deflection span/" + optionNumberText(*criteria.liveLimit);
  if (criteria.totalLimit) {
    text += ", total deflection span/" + optionNumberText(*criteria.totalLimit);
  }
  text += ")";
  // The bracing stands outside the brackets because it is a condition on the span, not a check.
  // Its spacing is in feet or metres, though the English span column is in inches.
  if (criteria.unbraced) {
    text += "; for the span the flange stays braced every " + optionNumberText(*criteria.unbraced) +
            (problem.metric == 1 ? " m" : " ft");
  }
  return text + ".";
}

}  // namespace torva
