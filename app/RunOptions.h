// The choices of the command line for one run, filled by parseCommandLine
// and read by the flow through the Session.
//
// An option is one field here (with its default, the program's behaviour
// without the option) and one line in parseCommandLine that binds it.
#pragma once

#include "selection/DesignCriteria.h"

namespace torva {

struct RunOptions {
  // --live-limit, --total-limit, --live-share, --unbraced, --cb, --shapes,
  // --max-depth, --min-depth, --rejected. None given: the classic design.
  DesignCriteria criteria;
};

}  // namespace torva
