#include "app/DiagramOutputs.h"

#include "app/DesignRun.h"
#include "console/LineDevice.h"
#include "report/ChosenBeam.h"
#include "report/DesignView.h"
#include "report/DiagramBlock.h"
#include "report/SvgDrawing.h"
#include "report/SvgFile.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

constexpr std::string_view kNoBeamListed = "no beam is listed, so there is no beam to show";
constexpr std::string_view kDrawingNotWritten = "DRAWING NOT WRITTEN - ";
constexpr std::string_view kDrawingReplaces = "DRAWING REPLACES A FILE THIS RUN DID NOT WRITE - ";

// The chosen beam: the first section listed, the economy row of a classic
// group or the first passing section on the screen.
bool listed(const Session& session) { return session.design.candidates.shownCount >= 1; }

const BeamRecord& chosenSection(const Session& session) {
  return readBeamRecord(session.table, listedTableRow(session.design, 1));
}

// The run's other outputs, which no drawing may take the place of.
std::vector<RunFile> keptFromDrawings(const Session& session) {
  std::vector<RunFile> kept = {{"TORVA.PRN", "the printer file"}};
  if (session.options.recordFile) kept.push_back({*session.options.recordFile, "the record"});
  if (!session.options.htmlFile.empty()) {
    kept.push_back({session.options.htmlFile, "the calculation package"});
  }
  return kept;
}

// The chosen section on the session's beam: its load type's, or its beam
// of the user's choice.
bool solveSessionBeam(const Session& session, ChosenBeam& chosen, std::string& message) {
  if (session.options.beam) {
    return solveChosenBeam(sessionBeam(session), session.options.criteria, chosenSection(session),
                           chosen, message);
  }
  return solveChosenBeam(session.problem, chosenSection(session), chosen, message);
}

}  // namespace

std::vector<std::string> reportDiagrams(const Session& session) {
  if (!session.options.diagrams) return {};
  if (!listed(session)) return diagramBlockFault(kNoBeamListed);
  ChosenBeam chosen;
  std::string message;
  if (!solveSessionBeam(session, chosen, message)) {
    return diagramBlockFault(message);
  }
  return diagramBlock(session.problem, chosen);
}

void writeDesignDrawing(Console& console, Session& session) {
  // A later page of the passing sections is no design of its own.
  if (session.options.svgDirectory.empty() || !listed(session) || session.design.pageFrom != 0) {
    return;
  }
  const std::string name = nextSvgFileName(session.drawings, session.problem.designation,
                                           std::to_string(session.problem.loadType));
  std::string path, message;
  bool replaced = false;
  ChosenBeam chosen;
  std::string said;
  if (!solveSessionBeam(session, chosen, message)) {
    said = std::string(kDrawingNotWritten) + session.options.svgDirectory + "/" + name + ": " +
           message;
  } else if (!writeSvgFile(session.options.svgDirectory, name,
                           svgDrawing(session.problem, chosen,
                                      designDrawingVerdict(session.options.criteria, session.design,
                                                           session.problem)),
                           path, replaced, message, keptFromDrawings(session))) {
    said = std::string(kDrawingNotWritten) + message;
  } else if (replaced) {
    said = std::string(kDrawingReplaces) + path;
  } else {
    return;
  }
  if (console.column() != 1) console.endLine();
  for (const std::string& line : wrappedLines(said)) putLine(console, line);
}

}  // namespace torva
