/*
 * Runs a design under criteria and pages through its result, with session.criteria as the state
 * shared by all steps. The search fills the passing rows and the rival choices, showing a page
 * records how many rows fitted, and the next page and the report both work from that record. A
 * page therefore has to be shown after each search or step forward before the next step or the
 * report.
 */
#include "app/CriteriaRun.h"

#include <algorithm>

#include "app/CapacityOutputs.h"
#include "app/DiagramOutputs.h"
#include "report/CriteriaReport.h"
#include "report/CriteriaTable.h"
#include "report/ShownRow.h"
#include "report/WrappedLines.h"
#include "selection/AiscCriteria.h"

namespace torva {

namespace {

// The heading with its empty line (6), the table's header and rule line,
// and the menu line.
constexpr int kRowsAroundTheTable = 9;

}  // namespace

std::size_t criteriaPageSize(int screenRows) {
  // Clamped while still signed: a screen of 3 rows gives -6, which becomes 1, so a page holds at
  // least one row.
  return static_cast<std::size_t>(std::clamp(screenRows - kRowsAroundTheTable, 1, kMaxCandidates));
}

CheckMethod sessionCheckMethod(const Session& session) {
  if (session.options.criteria.method == DesignMethod::Aisc360) {
    return aiscCheckMethod(session.properties);
  }
  return evaluateClassicCriteria;
}

DesignOutcome designByCriteria(Session& session) {
  CriteriaState& state = session.criteria;
  // Clears the page position and the fault of the previous problem.
  state = CriteriaState{};
  std::string message;
  const CriteriaOutcome outcome =
      selectByCriteria(session.problem, session.table, session.options.criteria, state.rows,
                       message, sessionCheckMethod(session));
  if (outcome == CriteriaOutcome::NonePasses) return DesignOutcome::LoadTooLarge;
  if (outcome == CriteriaOutcome::NotAnalysed) {
    state.fault = message;
    return DesignOutcome::NotFinite;
  }
  // The front row exists here because a search without passing sections has already returned. On
  // failure the state is emptied first and the fault set after, or the reset would erase it.
  if (!rivalChoices(session.problem, session.table, session.options.criteria,
                    sessionCheckMethod(session), state.rows.passing.front(), state.rivals,
                    message)) {
    state = CriteriaState{};
    state.fault = message;
    return DesignOutcome::NotFinite;
  }
  // The classic columns of every passing section must reach the report.
  for (const CriteriaRow& row : state.rows.passing) {
    // Each row is wrapped as a list of one, whose rows count from 1, to use the same test as a
    // classic group. One row that cannot be shown discards the whole design, without a fault text.
    CandidateList one;
    one.rows[1] = row.classic;
    one.shownCount = 1;
    if (!resultsCanBeShown(session.problem, one)) {
      state = CriteriaState{};
      return DesignOutcome::NotFinite;
    }
  }
  return DesignOutcome::Selected;
}

void showCriteriaFault(Console& console, const Session& session) {
  for (const std::string& line : wrappedLines(session.criteria.fault)) putLine(console, line);
}

void showCriteriaPage(Console& console, Session& session) {
  CriteriaState& state = session.criteria;
  // The subtraction is unsigned, so shownFrom must stay below the number of passing rows;
  // nextCriteriaPage moves it only when it does.
  state.shownCount = std::min(criteriaPageSize(console.screen().rows),
                              state.rows.passing.size() - state.shownFrom);
  showCriteriaTable(console, state.rows, state.shownFrom, state.shownCount);
}

DesignOutcome nextCriteriaPage(Session& session) {
  CriteriaState& state = session.criteria;
  const std::size_t next = state.shownFrom + state.shownCount;
  if (next >= state.rows.passing.size()) return DesignOutcome::NoFurtherBeams;
  state.shownFrom = next;
  return DesignOutcome::Selected;
}

void printCriteriaPage(Console& console, Printer& printer, Session& session) {
  const CriteriaState& state = session.criteria;
  printCriteriaReport(console, printer, session.problem, session.options.criteria, state.rows,
                      state.shownFrom, state.shownCount, session.run.promptRow, session.run.pages,
                      withCapacity(session, reportDiagrams(session)), &state.rivals);
}

}  // namespace torva
