#include "app/DiagramOutputs.h"

#include "console/LineDevice.h"
#include "report/ChosenBeam.h"
#include "report/DiagramBlock.h"
#include "report/SvgDrawing.h"
#include "report/SvgFile.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

constexpr std::string_view kNoBeamListed = "no beam is listed, so there is no beam to show";
constexpr std::string_view kDrawingNotWritten = "DRAWING NOT WRITTEN - ";

// The chosen beam: the first row of the list is the economy row; under
// design criteria, the first passing section on the screen.
bool underCriteria(const Session& session) { return criteriaGiven(session.options.criteria); }

bool listed(const Session& session) {
  if (underCriteria(session)) {
    return session.criteria.shownFrom < session.criteria.rows.passing.size();
  }
  return session.candidates.shownCount >= 1;
}

const BeamRecord& chosenSection(const Session& session) {
  if (underCriteria(session)) {
    return readBeamRecord(session.table,
                          session.criteria.rows.passing[session.criteria.shownFrom].tableRow);
  }
  return readBeamRecord(session.table, session.selection.economyRow);
}

}  // namespace

std::vector<std::string> reportDiagrams(const Session& session) {
  if (!session.options.diagrams) return {};
  if (!listed(session)) return diagramBlockFault(kNoBeamListed);
  ChosenBeam chosen;
  std::string message;
  if (!solveChosenBeam(session.problem, chosenSection(session), chosen, message)) {
    return diagramBlockFault(message);
  }
  return diagramBlock(session.problem, chosen);
}

void writeDesignDrawing(Console& console, const Session& session) {
  if (session.options.svgDirectory.empty() || !listed(session)) return;
  const std::string name = svgFileName(session.problem.designation, session.problem.loadType);
  std::string path, message;
  ChosenBeam chosen;
  if (!solveChosenBeam(session.problem, chosenSection(session), chosen, message)) {
    message = session.options.svgDirectory + "/" + name + ": " + message;
  } else if (writeSvgFile(session.options.svgDirectory, name, svgDrawing(session.problem, chosen),
                          path, message)) {
    return;
  }
  if (console.column() != 1) console.endLine();
  for (const std::string& line : wrappedLines(std::string(kDrawingNotWritten) + message)) {
    putLine(console, line);
  }
}

}  // namespace torva
