// The design of the dialogue's problem as the flow runs it: the one design
// function (selection/BeamDesign.h) on the session's problem, tables and
// criteria, with results that could not be shown (a value that overflows
// on its way to the screen or the report) taken as loads that cannot be
// analysed.
#pragma once

#include <cstddef>
#include <string>

#include "app/ProblemDialogue.h"
#include "app/Session.h"
#include "selection/BeamDesign.h"

namespace torva {

// The properties table when one was loaded; null otherwise.
const SectionTable* loadedProperties(const SectionTable& properties);

// The tables of the session: the beam table, and the properties table
// when the run loaded it.
DesignTables sessionTables(const Session& session);

// The beam the session designs: its problem's load type, or with --beam
// its beam of the user's choice, its loads of --source when given.
BeamToDesign sessionBeam(const Session& session);

// Where the dialogue asks a beam of the user's choice: none without --beam.
BeamAnswers beamAnswersOf(Session& session);

// The design of session.problem into session.design, a page of passing
// sections holding `pageRows` of them. An overflow leaves no fault text.
DesignOutcome designProblem(Session& session, std::size_t pageRows);

// The next group or page (the menu's S key).
DesignOutcome designNextGroup(Session& session, std::size_t pageRows);

}  // namespace torva
