// The design of a problem under the criteria of the command line, as the
// flow runs it: the search of every section, the page of passing sections
// on the screen, the next page for the menu's S key, and the report.
#pragma once

#include <cstddef>

#include "app/CriteriaState.h"
#include "app/Session.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "selection/BeamSelection.h"
#include "selection/CriteriaSelection.h"

namespace torva {

inline constexpr std::string_view kNoSectionPasses = "NO SECTION IN THE TABLE PASSES EVERY CHECK";

// The rows of passing sections a screen of `screenRows` rows shows under
// the heading, with the table's header, its rule line and the menu line:
// screenRows - 9, at least 1 and at most kMaxCandidates.
std::size_t criteriaPageSize(int screenRows);

// The method of checking that the criteria ask for: AISC 360 on the
// session's properties table (--check aisc360), or the classic one.
CheckMethod sessionCheckMethod(const Session& session);

// Runs the search for session.problem under session.options.criteria.
// Returns Selected (the first page waits to be shown), LoadTooLarge when no
// section passes every check, NotFinite when the loads cannot be analysed.
DesignOutcome designByCriteria(Session& session);

// The line (or lines, of at most 79 characters) that says why the last
// search could not judge a section, before the framed message that ends
// the design; nothing when it could.
void showCriteriaFault(Console& console, const Session& session);

// Shows the page from session.criteria.shownFrom: as many passing sections
// as the screen holds.
void showCriteriaPage(Console& console, Session& session);

// The menu's S key: the page after the one shown. Returns NoFurtherBeams,
// changing nothing, when the last passing section is on the screen.
DesignOutcome nextCriteriaPage(Session& session);

// The menu's P key: the report of the page on the screen.
void printCriteriaPage(Console& console, Printer& printer, Session& session);

}  // namespace torva
