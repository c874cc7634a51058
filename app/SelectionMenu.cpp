#include "app/SelectionMenu.h"

#include "app/CapacityOutputs.h"
#include "app/CriteriaRun.h"
#include "app/DesignRun.h"
#include "app/DiagramOutputs.h"
#include "app/ScreenHeading.h"
#include "console/LineDevice.h"
#include "console/TextRoutines.h"
#include "report/PrintedReport.h"
#include "report/ResultsTable.h"

namespace torva {

namespace {

bool isKey(const std::string& key, char capital) {
  return key.size() == 1 && (key[0] == capital || key[0] == capital + ('a' - 'A'));
}

// P: the new-page question goes on the row below the menu line. On the
// bottom row that row does not exist yet, so the screen scrolls up first.
void printData(Console& console, Printer& printer, Session& session) {
  if (console.cursorRow() >= console.screen().rows) {
    console.endLine();
    session.run.promptRow = static_cast<std::int16_t>(console.cursorRow());
  } else {
    session.run.promptRow = static_cast<std::int16_t>(console.cursorRow() + 1);
  }
  if (criteriaGiven(session.options.criteria)) {
    printCriteriaPage(console, printer, session);
    return;
  }
  printReport(console, printer, session.problem, session.candidates, session.run.promptRow,
              session.run.pages, withCapacity(session, reportDiagrams(session)));
}

// S under criteria: the next page of passing sections, below the menu line.
void showNextCriteriaPage(Console& console, Session& session) {
  console.endLine();
  if (nextCriteriaPage(session) == DesignOutcome::NoFurtherBeams) {
    centreOnScreen(console, kNoFurtherBeams);
  } else {
    showCriteriaPage(console, session);
  }
}

}  // namespace

MenuChoice runSelectionMenu(Console& console, Printer& printer, Session& session) {
  for (;;) {
    centreOnScreenInline(console, kMenuText);
    for (;;) {
      console.showCursor();
      const std::string key = waitKey(console);
      if (isKey(key, 'Q')) return MenuChoice::Quit;
      if (isKey(key, 'P')) {
        printData(console, printer, session);
        break;
      }
      if (isKey(key, 'N')) {
        console.endLine();
        console.endLine();
        return MenuChoice::NewProblem;
      }
      if (isKey(key, 'S') && criteriaGiven(session.options.criteria)) {
        showNextCriteriaPage(console, session);
        break;
      }
      if (isKey(key, 'S')) {
        const DesignOutcome outcome = designMoreBeams(session);
        if (outcome == DesignOutcome::NoFurtherBeams) {
          console.endLine();
          centreOnScreen(console, kNoFurtherBeams);
        } else if (outcome == DesignOutcome::NotFinite) {
          console.endLine();
          showFramedMessage(console, kLoadsNotFinite);
          return MenuChoice::NewProblem;
        } else {
          // The table's header follows the menu text on the same line.
          showResultsTable(console, session.problem, session.candidates);
          writeDesignDrawing(console, session);
        }
        break;
      }
      // Any other key: nothing happens.
    }
  }
}

}  // namespace torva
