#include "app/PackageOutput.h"

#include "app/DesignRun.h"
#include "console/LineDevice.h"
#include "io/FileFault.h"
#include "io/WholeFile.h"
#include "report/PackageBeam.h"
#include "report/PackageHtml.h"
#include "report/WrappedLines.h"
#include "selection/RivalChoices.h"

namespace torva {

namespace {

constexpr std::string_view kPackageNotWritten = "PACKAGE NOT WRITTEN - ";

}  // namespace

void writeDesignPackage(Console& console, Session& session) {
  const std::string& file = session.options.htmlFile;
  const BeamDesign& design = session.design;
  if (file.empty() || design.outcome != DesignOutcome::Selected) return;
  const BeamToDesign beam = beamOf(session.problem);
  const DesignTables tables = sessionTables(session);
  // Held against the strength checks' and the classic choice, as the
  // printed report holds it.
  RivalChoices rivals;
  std::string message;
  const bool held = design.underCriteria && !design.criteriaRows.passing.empty() &&
                    rivalChoices(beam, tables, session.options.criteria,
                                 design.criteriaRows.passing.front(), rivals, message);
  PackageBeam page =
      packageBeam(beam, design, tables, session.options.criteria, held ? &rivals : nullptr);
  if (!page.designed) return;
  session.package.header = packageHeaderOf(session.problem);
  session.package.beams.push_back(std::move(page));

  FileFailure failure;
  if (writeWholeFile(file, packageHtml(session.package), failure)) return;
  const std::string fault =
      fileFault(file, "cannot be written - " + failure.reason +
                          "; the package is written again after the next design");
  if (console.column() != 1) console.endLine();
  for (const std::string& line : wrappedLines(std::string(kPackageNotWritten) + fault)) {
    putLine(console, line);
  }
}

}  // namespace torva
