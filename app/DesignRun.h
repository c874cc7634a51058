// The design passes as the flow runs them: the selection's outcome, with
// results that could not be shown (a value that overflows on its way to the
// screen or the report) taken as loads that cannot be analysed.
#pragma once

#include "app/Session.h"
#include "selection/BeamSelection.h"

namespace torva {

// The first design of the problem in the session, from the first guess of
// the beam weight.
DesignOutcome designProblem(Session& session);

// The next group of heavier sections (the menu's S key).
DesignOutcome designMoreBeams(Session& session);

}  // namespace torva
