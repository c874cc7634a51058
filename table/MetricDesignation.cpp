#include "table/MetricDesignation.h"

namespace torva {

std::string metricDesignation(const SectionTable& table, std::string_view section) {
  const SectionProperties* properties = findSectionProperties(table, section);
  if (properties == nullptr) return "";
  std::string_view metric = sectionText(properties->metric);
  while (!metric.empty() && metric.back() == ' ') metric.remove_suffix(1);
  return std::string(metric);
}

}  // namespace torva
