#include "app/SelectionMenu.h"

#include "app/CapacityOutputs.h"
#include "app/DesignRun.h"
#include "app/DiagramOutputs.h"
#include "app/ScreenHeading.h"
#include "console/LineDevice.h"
#include "console/TextRoutines.h"
#include "report/CriteriaTable.h"
#include "report/DesignView.h"
#include "report/PrintedReport.h"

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
  printReport(console, printer, session.problem, session.design.candidates, session.run.promptRow,
              session.run.pages, withCapacity(session, reportDiagrams(session)),
              designReportExtras(sessionBeam(session), sessionTables(session),
                                 session.options.criteria, session.design));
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
      if (isKey(key, 'S')) {
        const DesignOutcome outcome =
            designNextGroup(session, criteriaPageSize(console.screen().rows));
        if (outcome == DesignOutcome::NoFurtherBeams) {
          console.endLine();
          centreOnScreen(console, kNoFurtherBeams);
        } else if (outcome != DesignOutcome::Selected) {
          console.endLine();
          showFramedMessage(console, kLoadsNotFinite);
          return MenuChoice::NewProblem;
        } else {
          // The classic table's header follows the menu text on the same line.
          showDesignTable(console, session.problem, session.design);
          showWebWarning(console, session.problem, session.design);
          writeDesignDrawing(console, session);
        }
        break;
      }
      // Any other key: nothing happens.
    }
  }
}

}  // namespace torva
