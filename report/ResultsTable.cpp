/*
 * Prints the candidates as fixed-column lines, each built left to right at the cursor. The load
 * type is looked up once per table, so every row either has a deflection or leaves the column
 * blank. Lc and the deflection come from shownRow, already converted.
 */
#include "report/ResultsTable.h"

#include <string_view>

#include "analysis/LoadType.h"
#include "console/LineDevice.h"
#include "console/TextRoutines.h"
#include "report/RoundDecimals.h"
#include "report/ShownRow.h"

namespace torva {

bool hasDeflectionFormula(int loadType) {
  const LoadType* type = findLoadType(loadType);
  return type == nullptr || type->deflection != nullptr;
}

namespace {

void showRow(Console& console, const CandidateRow& row, bool metric, bool deflectionShown) {
  const ShownRow shown = shownRow(row, metric);

  putText(console, std::string_view(&row.flag, 1));
  putText(console, std::string_view(row.section.data(), row.section.size()));
  putText(console, "  ");
  // Sx and Sxreq come straight from the row and stay in in^3 even when the table is in SI.
  putFields(console, "###.##  ", {row.Sx, row.Sxreq});
  putFields(console, "###.## ", {shown.Lc});
  if (deflectionShown) {
    putFields(console, "#######.### ", {shown.deflection});
  } else {
    // The blank deflection column, then the note one print zone on.
    putText(console, "            ");
    nextZone(console);
  }
  putText(console, row.note);
  console.endLine();

  // Only flag C gets this second line. putNumber has no fixed field, so the value is rounded
  // first: 38.547 prints as 38.55, 41.2 as 41.2.
  if (row.flag == 'C') {
    tabTo(console, 13);
    putText(console, "Above beam not a compact section");
    putText(console, "  -  Fy req. =");
    putNumber(console, roundDecimals(row.FyReq, 2));
    console.endLine();
  }
}

}  // namespace

void showResultsTable(Console& console, const Problem& problem, const CandidateList& candidates) {
  const bool metric = problem.metric == 1;
  putLine(console, metric ? kResultsHeaderSi : kResultsHeaderEnglish);
  const bool deflectionShown = hasDeflectionFormula(problem.loadType);
  // Rows count from 1, and the second bound stops the loop at kMaxCandidates if shownCount is
  // larger.
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    showRow(console, candidates.rows[static_cast<std::size_t>(i)], metric, deflectionShown);
  }
  putLine(console, ruleLine());
}

}  // namespace torva
