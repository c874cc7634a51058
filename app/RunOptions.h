// The choices of the command line for one run, filled by parseCommandLine
// and read by the flow through the Session.
//
// An option is one field here (with its default, the program's behaviour
// without the option) and one line in parseCommandLine that binds it.
#pragma once

namespace torva {

struct RunOptions {
  // No option yet changes the run: without options the program runs
  // exactly as the classic one.
};

}  // namespace torva
