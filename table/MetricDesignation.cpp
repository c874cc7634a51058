/*
 * Finds the section's row by its designation and returns the metric field trimmed, turning a null
 * lookup into "".
 */
#include "table/MetricDesignation.h"

namespace torva {

std::string metricDesignation(const SectionTable& table, std::string_view section) {
  const SectionProperties* properties = findSectionProperties(table, section);
  if (properties == nullptr) return "";
  return std::string(trimmedDesignation(properties->metric));
}

}  // namespace torva
