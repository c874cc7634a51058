/*
 * Turns the session's latest design into a page, adds that page to the package kept in the session
 * and rewrites the HTML file from the whole package. The page joins the package before the write,
 * so a failed write costs no page. The failure goes to the console only, and the caller gets no
 * result to act on.
 */
#include "app/PackageOutput.h"

#include "app/DesignRun.h"
#include "console/LineDevice.h"
#include "io/FileFault.h"
#include "io/WholeFile.h"
#include "report/PackageBeam.h"
#include "report/PackageHtml.h"
#include "report/WrappedLines.h"
#include "table/TableDescription.h"

namespace torva {

namespace {

constexpr std::string_view kPackageNotWritten = "PACKAGE NOT WRITTEN - ";

}  // namespace

void writeDesignPackage(Console& console, Session& session) {
  const std::string& file = session.options.htmlFile;
  const BeamDesign& design = session.design;
  if (file.empty() || design.outcome != DesignOutcome::Selected) return;
  PackageBeam page =
      packageBeam(sessionBeam(session), design, sessionTables(session), session.options.criteria);
  if (!page.designed) return;
  const DesignTables tables = sessionTables(session);
  page.header = packageHeaderOf(session.problem);
  page.header->tables = tablesUsedText(*tables.sections, tables.properties);
  session.package.header = *page.header;
  session.package.beams.push_back(std::move(page));

  FileFailure failure;
  if (writeWholeFile(file, packageHtml(session.package), failure)) return;
  const std::string fault =
      fileFault(file, "cannot be written - " + failure.reason +
                          "; the package is written again after the next design");
  // A column other than 1 means an unfinished line, which is ended so that the message does not
  // join it.
  if (console.column() != 1) console.endLine();
  for (const std::string& line : wrappedLines(std::string(kPackageNotWritten) + fault)) {
    putLine(console, line);
  }
}

}  // namespace torva
