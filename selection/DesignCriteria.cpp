/*
 * Settles the questions about design criteria that the section search asks: whether there are any,
 * what they come to in inches, and which table sections they let through. sectionAllowed draws the
 * rest together, reading the shape with sectionShape and converting each depth limit with
 * depthInches. The functions share no state, and the criteria stay in the units they were typed
 * in.
 */
#include "selection/DesignCriteria.h"

#include <algorithm>

#include "analysis/Units.h"

namespace torva {

namespace {

constexpr double kOnTheLimit = 1e-6;  // of the limit

}  // namespace

std::string_view shapeName(Shape shape) {
  switch (shape) {
    case Shape::W:
      return "W";
    case Shape::M:
      return "M";
    case Shape::S:
      return "S";
    case Shape::C:
      return "C";
    case Shape::MC:
      return "MC";
  }
  return "";
}

// Only `text` is folded to capitals, since the names already are. The sizes are compared first, so
// std::equal cannot run past the end of the name. On failure `shape` is left as it was.
bool parseShape(std::string_view text, Shape& shape) {
  for (const Shape candidate : kAllShapes) {
    const std::string_view name = shapeName(candidate);
    if (text.size() == name.size() &&
        std::equal(text.begin(), text.end(), name.begin(),
                   [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; })) {
      shape = candidate;
      return true;
    }
  }
  return false;
}

bool sectionShape(std::string_view section, Shape& shape) {
  const std::size_t blank = section.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view letters = section.substr(0, blank);
  for (const Shape candidate : kAllShapes) {
    if (letters == shapeName(candidate)) {
      shape = candidate;
      return true;
    }
  }
  return false;
}

bool criteriaGiven(const DesignCriteria& criteria) {
  // The optionals count by presence, so a rejected count of 0 is still a criterion; webChecks
  // counts by its value, so false is not.
  return criteria.method != DesignMethod::Classic || criteria.liveLimit || criteria.totalLimit ||
         criteria.unbraced || criteria.cb || !criteria.shapes.empty() || criteria.maxDepth ||
         criteria.minDepth || criteria.rejected || criteria.webChecks.value_or(false);
}

int rejectedCount(const DesignCriteria& criteria) {
  return criteria.rejected.value_or(kDefaultRejected);
}

std::optional<double> unbracedInches(const DesignCriteria& criteria, const Problem& problem) {
  if (!criteria.unbraced) return std::nullopt;
  return problem.metric == 1 ? *criteria.unbraced / kMetresPerInch<double>
                             : *criteria.unbraced * kInchesPerFoot<double>;
}

double depthInches(double depth, const Problem& problem) {
  return problem.metric == 1 ? depth / kMillimetresPerInch<double> : depth;
}

bool sectionAllowed(const DesignCriteria& criteria, const Problem& problem,
                    const BeamRecord& section) {
  // The designation is read only when shapes are given, so a section of unknown shape passes an
  // empty filter but fails any list.
  if (!criteria.shapes.empty()) {
    Shape shape{};
    if (!sectionShape(sectionText(section.section), shape) ||
        std::find(criteria.shapes.begin(), criteria.shapes.end(), shape) == criteria.shapes.end()) {
      return false;
    }
  }
  const double d = section.d;
  if (criteria.maxDepth) {
    const double limit = depthInches(*criteria.maxDepth, problem);
    if (d > limit * (1 + kOnTheLimit)) return false;
  }
  if (criteria.minDepth) {
    const double limit = depthInches(*criteria.minDepth, problem);
    if (d < limit * (1 - kOnTheLimit)) return false;
  }
  return true;
}

}  // namespace torva
