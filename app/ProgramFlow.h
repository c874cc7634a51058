// The life cycle of a run: splash, beam table, then the problem loop of
// dialogue, design, results and selection menu, until Q.
#pragma once

#include <string>
#include <string_view>

#include "app/Session.h"
#include "console/Console.h"
#include "console/Printer.h"

namespace torva {

// The line under the results table when the own-weight iteration has not
// settled within its passes (selection/BeamSelection.h).
inline constexpr std::string_view kWeightNotSettled =
    "OWN WEIGHT DID NOT SETTLE IN 100 PASSES - THE LAST PASS IS SHOWN";

// The whole run. Returns the exit status: 0 after Q; 1 when the beam table
// cannot serve, or with --check aisc360 the properties table beside it
// cannot be read or does not match it, with `failure` naming the file and
// the fault. End of input comes out as InputEnded.
int runProgram(Console& console, Printer& printer, Session& session,
               std::string_view executablePath, std::string& failure);

// The problem loop, with session.table loaded. Returns when Q is pressed.
void runProblems(Console& console, Printer& printer, Session& session);

}  // namespace torva
