/*
 * Loads the tables, shows the splash and then loops over problems: ask, design, show the table and
 * its warnings, write the drawing and the package, and run the menu. The Session carries the
 * problem and the design from one step to the next, so the design has to be made before anything
 * shows or writes it. The flag fromTop decides where the next round's questions start.
 */
#include "app/ProgramFlow.h"

#include "app/DesignRun.h"
#include "app/DiagramOutputs.h"
#include "app/PackageOutput.h"
#include "app/ProblemDialogue.h"
#include "app/ScreenHeading.h"
#include "app/SelectionMenu.h"
#include "console/LineDevice.h"
#include "console/TextRoutines.h"
#include "report/CriteriaTable.h"
#include "report/DesignView.h"
#include "report/WrappedLines.h"
#include "table/TableDescription.h"

namespace torva {

// kWeightNotSettled has the number 100 in its text, so a change of the limit stops the build until
// both agree.
static_assert(kMaxWeightPasses == 100, "kWeightNotSettled names the passes");

int runProgram(Console& console, Printer& printer, Session& session,
               std::string_view executablePath, std::string& failure) {
  // The table is loaded first, so that the splash can say which one it is.
  // The properties table beside it, matching it, gives k to the web checks;
  // the AISC 360 check cannot go without it. --require-check refuses a
  // beam table without a check value.
  const bool loaded = loadRunTables(session.table, session.properties, executablePath,
                                    tableNeedsOf(session.options), failure);
  showSplash(console, loaded ? describeBeamTable(session.table) : kSplashNotice);
  if (!loaded) return 1;
  runProblems(console, printer, session);
  closeBeamTable(session.table);
  return 0;
}

void runProblems(Console& console, Printer& printer, Session& session) {
  bool fromTop = true;
  for (;;) {
    if (fromTop) {
      askProblemFromTop(console, session.problem, beamAnswersOf(session));
    } else {
      askProblemFromDesignation(console, session.problem, beamAnswersOf(session));
    }

    showScreenHeading(console, true);
    const DesignOutcome outcome = designProblem(session, criteriaPageSize(console.screen().rows));
    if (outcome == DesignOutcome::LoadTooLarge || outcome == DesignOutcome::NonePasses) {
      showFramedMessage(console,
                        outcome == DesignOutcome::NonePasses ? kNoSectionPasses : kLoadTooLarge);
      fromTop = true;
      continue;
    }
    // Whatever outcome is left is explained by design.fault. The header is kept, and the questions
    // start again from the designation.
    if (outcome != DesignOutcome::Selected) {
      for (const std::string& line : wrappedLines(session.design.fault)) putLine(console, line);
      showFramedMessage(console, kLoadsNotFinite);
      fromTop = false;
      continue;
    }

    showDesignTable(console, session.problem, session.design);
    if (!session.design.selection.weightSettled) centreOnScreen(console, kWeightNotSettled);
    showWebWarning(console, session.problem, session.design);
    writeDesignDrawing(console, session);
    writeDesignPackage(console, session);
    const MenuChoice choice = runSelectionMenu(console, printer, session);
    if (choice == MenuChoice::Quit) return;
    // A choice other than Quit comes back here as a new problem under the same header, units and
    // weight answer.
    fromTop = false;
  }
}

}  // namespace torva
