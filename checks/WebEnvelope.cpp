/*
 * Merges load cases one call at a time, keeping the list sorted by inserting each new force at its
 * place.
 */
#include "checks/WebEnvelope.h"

#include <algorithm>

namespace torva {

namespace {

bool sameForce(const BeamWebForce& a, const BeamWebForce& b) {
  // Loads match only on exactly equal x; for reactions x is not compared.
  return a.support == b.support && (a.support > 0 || a.x == b.x);
}

// The order of the forces: the reactions by their supports, then the loads
// by their places.
bool before(const BeamWebForce& a, const BeamWebForce& b) {
  const bool aLoad = a.support == 0, bLoad = b.support == 0;
  if (aLoad != bLoad) return !aLoad;
  return aLoad ? a.x < b.x : a.support < b.support;
}

}  // namespace

void addWebCase(const BeamWebChecks& one, std::string_view name, BeamWebChecks& envelope) {
  for (const BeamWebForce& force : one.forces) {
    const auto same =
        std::find_if(envelope.forces.begin(), envelope.forces.end(),
                     [&](const BeamWebForce& kept) { return sameForce(kept, force); });
    if (same != envelope.forces.end()) {
      // Negated so that a tie, or a ratio that is not a number, leaves the kept force alone.
      if (!(force.check.ratio > same->check.ratio)) continue;
      *same = force;
      // Set after the copy, which overwrites this field too.
      same->combination = name;
      continue;
    }
    // The first kept force that must follow: a load at 12 goes ahead of one at 48 but after the
    // reactions.
    const auto at = std::find_if(envelope.forces.begin(), envelope.forces.end(),
                                 [&](const BeamWebForce& kept) { return before(force, kept); });
    BeamWebForce& added = *envelope.forces.insert(at, force);
    added.combination = name;
  }
  // An insertion shifts later indices, so the governing one is found anew for each case.
  settleWebChecks(envelope);
}

}  // namespace torva
