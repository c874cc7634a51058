// What --html FILE adds to the dialogue: the calculation package of the
// run (report/PackageHtml.h), a page for each beam designed, written whole
// into FILE after each design so that the file always holds every beam
// designed so far.
#pragma once

#include "app/Session.h"
#include "console/Console.h"

namespace torva {

// With --html FILE and a design that chose a section, adds the page of the
// session's design to session.package, the page with the header of the
// problem it was designed under (company, engineer, title, date and the
// tables), which is also the package's from then on, so that a page keeps
// its header when a later problem enters another; and writes the whole package into FILE
// (io/WholeFile.h: the file holds the new package or, after a failure, what it held before). When
// it cannot be written, shows on the console, at the start of a line, "PACKAGE NOT WRITTEN - " and
// the file and the fault, in lines of at most 79 characters; the page stays in the package, and the
// next design writes it again. Without --html, or with no section chosen, does nothing.
void writeDesignPackage(Console& console, Session& session);

}  // namespace torva
