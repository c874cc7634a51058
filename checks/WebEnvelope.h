// The web of a beam checked under several load cases (the combinations of
// a beam by source, or any other list of cases): for every reaction and
// every point load, the case in which it is worst, with that case's force,
// strengths, ratios and needed bearing.
//
// A force is the same force in every case where it stands: a reaction by
// its support (R1, R2, ...), a point load by its place along the beam. A
// force that one case does not bring (a load of a source the case leaves
// out, a reaction of zero) is judged on the cases that bring it.
//
// At one place on one bearing both limits of a force are its size over a
// strength that does not depend on it (checks/WebBearing.h), so the case of
// its largest force is the worst for yielding and for crippling alike, and
// needs the longest bearing: the force keeps that case whole, the earlier
// case on a tie.
#pragma once

#include <string_view>

#include "checks/WebBearing.h"

namespace torva {

// Takes the checks `one` of the case named `name` into `envelope` (empty
// before the first case): each force of `one`, named by the case, in place
// of the same force of the envelope when its ratio is larger, or added
// when the envelope does not have it yet; the reactions in order of their
// supports, then the loads in order of x. The envelope is then settled
// (settleWebChecks): its force of the largest ratio governs, and it passes
// when every force passes in every case.
void addWebCase(const BeamWebChecks& one, std::string_view name, BeamWebChecks& envelope);

}  // namespace torva
