// What the options --diagrams and --svg DIR add to a design: the reactions
// and diagrams block at the end of each printed report, and the drawing of
// every design in DIR. Both show the chosen beam, the first row of the
// list (under design criteria, the first passing section on the screen),
// with its own weight when the problem includes it.
#pragma once

#include <string>
#include <vector>

#include "app/Session.h"
#include "console/Console.h"

namespace torva {

// The lines that end the printed report: none without --diagrams; the
// block of the chosen beam, or the block's heading and why there is none
// (no row listed, a beam the model cannot solve).
std::vector<std::string> reportDiagrams(const Session& session);

// With --svg DIR and a listed row, writes the drawing of the session's
// design to DIR (each classic group is a design; the later pages of the
// passing sections under criteria are not), under the name made from the
// designation and load type, one of its own in the run (report/SvgFile.h:
// a later design of the same name gets "_2", "_3"). When it cannot be
// written, shows on the console, at the start of a line, "DRAWING NOT
// WRITTEN - " and the file and the fault; when it replaced a file the run
// did not write, "DRAWING REPLACES A FILE THIS RUN DID NOT WRITE - " and
// the file; in lines of at most 79 characters. Without --svg, or with no
// row listed, does nothing.
void writeDesignDrawing(Console& console, Session& session);

}  // namespace torva
