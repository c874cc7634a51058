/*
 * Takes a section's own weight from its designation text when the problem asks for it.
 */
#include "selection/OwnWeight.h"

namespace torva {

float includedOwnWeight(const Problem& problem, const BeamRecord& section) {
  float weight = 0;
  if (problem.includeWeight == 1) sectionWeight(sectionText(section.section), weight);
  return weight;
}

}  // namespace torva
