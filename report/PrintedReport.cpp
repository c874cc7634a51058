#include "report/PrintedReport.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/Units.h"
#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"
#include "io/FileFault.h"
#include "report/ReportPages.h"
#include "report/RoundDecimals.h"
#include "report/ShownRow.h"

namespace torva {

namespace {

constexpr std::string_view kTableHeaderEnglish =
    "        BEAM         Sx  Sx req. Lc ft.  dx in.  fv Ksi Fv Ksi   M K-in  V Kips";
constexpr std::string_view kTableHeaderSi =
    "        BEAM         Sx   Sx req.  Lc m   dx mm  fv MPa Fv MPa   M kN-m    V kN";
constexpr std::string_view kRowTemplate =
    "###.## ###.## ###.## ###.### ####.## ###.## ######.## ####.##";

// Asks on row `promptRow` until the answer is Y or N; true for Y.
bool askNewPage(Console& console, std::int16_t promptRow) {
  for (;;) {
    // A refused answer is blanked out before the question is asked again.
    console.eraseRow(promptRow);
    tabTo(console, 8);
    putText(console, kNewPageQuestion);
    const std::string answer = askLine(console, "");
    if (answer == "N" || answer == "n") return false;
    if (answer == "Y" || answer == "y") return true;
  }
}

// The page header of page `number`, as printed: the title box, the header
// texts, the page number, `extraLines` and the rule.
std::string pageHeaderText(const Problem& problem, std::int16_t number,
                           const std::vector<std::string>& extraLines) {
  MemoryPrinter header;
  printTitleBox(header);
  putLine(header, "");
  putText(header, problem.companyLine);
  tabTo(header, 55);
  putText(header, "Engineer : ");
  putText(header, problem.engineer);
  header.endLine();
  putText(header, problem.titleLine);
  tabTo(header, 55);
  putText(header, "Date     : ");
  putText(header, problem.date);
  header.endLine();
  tabTo(header, 73);
  putText(header, "Page");
  putInteger(header, number);
  header.endLine();
  for (const std::string& line : extraLines) putLine(header, line);
  putLine(header, repeatChar(79, '-'));
  return header.output;
}

int lineCount(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Begins a page with its header. A form feed goes first, except before the
// run's first page header, which leaves it to Printer::beginFirstPage; a
// page that breaks a report (`withinReport`) always has one, since its
// sheet holds the report's first lines.
void beginPage(Printer& printer, const Problem& problem, PageState& pages,
               const std::vector<std::string>& extraLines, bool withinReport = false) {
  if (pages.printedBefore == 1 || withinReport) {
    printer.formFeed();
  } else {
    printer.beginFirstPage();
  }
  pages.printedBefore = 1;
  const std::string header = pageHeaderText(problem, pages.pageNumber, extraLines);
  printer.write(header);
  pages.pageNumber = static_cast<std::int16_t>(pages.pageNumber + 1);
  pages.linesOnPage = lineCount(header);
}

// The designation, then the case lines of each load case.
void printCaseLines(Printer& printer, std::span<const Problem> cases) {
  putLine(printer, " ");
  centreOnPrinter(printer, "Beam Designation  -  " + cases.front().designation);
  putLine(printer, " ");
  for (const Problem& problem : cases) {
    centreOnPrinter(printer, problem.caseLine1);
    if (!problem.caseLine2.empty()) centreOnPrinter(printer, problem.caseLine2);
    centreOnPrinter(printer, problem.caseLine3);
  }
  putLine(printer, "  ");
}

void printRow(Printer& printer, const CandidateRow& row, bool metric) {
  const ShownRow shown = shownRow(row, metric);
  putText(printer, "    ");
  putText(printer, std::string_view(&row.flag, 1));
  putText(printer, std::string_view(row.section.data(), row.section.size()));
  putFields(printer, kRowTemplate,
            {row.Sx, row.Sxreq, shown.Lc, shown.deflection, shown.fv, shown.Fv, shown.M, shown.V});
  printer.endLine();
  if (!row.note.empty()) {
    tabTo(printer, 20);
    putText(printer, row.note);
    printer.endLine();
  }
  if (row.flag == 'C') {
    tabTo(printer, 15);
    putText(printer, "Above beam not a compact section        Fy req. = ");
    putNumber(printer, roundDecimals(row.FyReq, 2));
    printer.endLine();
  }
  putLine(printer, "");
}

void printRemarks(Printer& printer, const Problem& problem, const CandidateList& candidates) {
  if (problem.includeWeight == 1) {
    tabTo(printer, 6);
    putText(printer, "Beam Weight Included         ");
  }
  if (candidates.rows[1].deflection == 0.0f) putText(printer, "Deflections Not Computed");
}

// One quantity of the list of loads, in the report's units.
struct LoadItem {
  const float Problem::*value;
  std::string_view englishLabel;
  std::string_view siLabel;
  float siFactor;
  int siDecimals;
  bool siEndsLine;
};

constexpr LoadItem kLoadItems[] = {
    {&Problem::l, "l(in) =", "l (m) =", kMetresPerInch<float>, 3, false},
    {&Problem::w, "    w (K/in.) =", "   w (kN/m) =", kKnPerMetrePerKipPerInch<float>, 2, false},
    {&Problem::w1, "    w1 (K/in.) =", "   w1 (kN/m) =", kKnPerMetrePerKipPerInch<float>, 2, true},
    {&Problem::w2, "    w2 (K/in.) =", "   w2 (kN/m) =", kKnPerMetrePerKipPerInch<float>, 2, true},
    {&Problem::W, "    W (K) =", "   W (kN) =", kKnPerKip<float>, 2, false},
    {&Problem::P, "    P (K) =", "   P (kN) =", kKnPerKip<float>, 2, false},
    {&Problem::P1, "    P1 (K) =", "   P1 (kN) =", kKnPerKip<float>, 2, false},
    {&Problem::P2, "    P2 (K) =", "   P2 (kN) =", kKnPerKip<float>, 2, false},
    {&Problem::M, "    M (K-in.) =", "   M (kN-m) =", kKnMetresPerKipInch<float>, 3, false},
    {&Problem::M1, "    M1 (K-in.) =", "   M1 (kN-m) =", kKnMetresPerKipInch<float>, 3, false},
    {&Problem::M2, "    M2 (K-in.) =", "   M2 (kN-m) =", kKnMetresPerKipInch<float>, 3, false},
    {&Problem::a, "    a (in.) =", "   a (m) =", kMetresPerInch<float>, 3, false},
    {&Problem::b, "    b (in.) =", "   b (m) =", kMetresPerInch<float>, 3, false},
    {&Problem::c, "    c (in.) =", "   c (m) =", kMetresPerInch<float>, 3, false},
};

// The span always, every other quantity when it is not zero; English values
// as held, SI values converted and rounded.
void printLoads(Printer& printer, const Problem& problem) {
  tabTo(printer, 6);
  for (const LoadItem& item : kLoadItems) {
    const float value = problem.*item.value;
    if (value == 0.0f && item.value != &Problem::l) continue;
    if (problem.metric == 1) {
      putText(printer, item.siLabel);
      putNumber(printer, roundDecimals(value * item.siFactor, item.siDecimals));
      if (item.siEndsLine) printer.endLine();
    } else {
      putText(printer, item.englishLabel);
      putNumber(printer, value);
    }
  }
}

void printClosing(Printer& printer, const ReportExtras& extras) {
  putText(printer, "  ");
  printer.endLine();
  putLine(printer, "  ");
  for (const std::string& line : extras.warningLines) putLine(printer, line);
  for (const std::string& line : extras.bodyLines) putLine(printer, line);
  putLine(printer, repeatChar(79, '-'));
}

// Everything of a report below its page header. Several load cases are the
// loads of one beam, superposed.
std::string bodyText(std::span<const Problem> cases, const CandidateList& candidates,
                     std::span<const std::string> after, const ReportExtras& extras) {
  MemoryPrinter printer;
  const Problem& problem = cases.front();
  printCaseLines(printer, cases);
  const bool metric = problem.metric == 1;
  std::string header(metric ? kTableHeaderSi : kTableHeaderEnglish);
  if (candidates.shownCount > 0 && candidates.rows[1].factored) {
    header.replace(header.find("Sx req."), 7, "Zx req.");
  }
  putLine(printer, header);
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    printRow(printer, candidates.rows[static_cast<std::size_t>(i)], metric);
  }
  printRemarks(printer, problem, candidates);
  if (!extras.loadsRemark.empty() || cases.size() > 1) {
    tabTo(printer, 6);
    putText(printer, extras.loadsRemark.empty() ? kSuperposedLoads : extras.loadsRemark);
  }
  for (const Problem& loadCase : cases) printLoads(printer, loadCase);
  printClosing(printer, extras);
  if (!after.empty()) {
    putLine(printer, "");
    for (const std::string& line : after) putLine(printer, line);
    putLine(printer, "");
    putLine(printer, repeatChar(79, '-'));
  }
  for (const std::string& line : extras.lastLines) putLine(printer, line);
  return printer.output;
}

// The body below the page header (or where the printer stands). A report
// that carries more than the classic page goes on sheets of at most
// kPageLines lines, each later one with the page header again; a classic
// one runs on as one stream.
void printBody(Printer& printer, std::span<const Problem> cases, const CandidateList& candidates,
               PageState& pages, std::span<const std::string> after, const ReportExtras& extras) {
  const std::string body = bodyText(cases, candidates, after, extras);
  const bool paged = !after.empty() || !extras.headerLines.empty() || !extras.bodyLines.empty();
  if (!paged) {
    printer.write(body);
    pages.linesOnPage += lineCount(body);
    return;
  }
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < body.size();) {
    const std::size_t end = body.find('\n', from);
    lines.push_back(body.substr(from, end - from));
    from = end + 1;
  }
  const Problem& problem = cases.front();
  const int headerLines = lineCount(pageHeaderText(problem, pages.pageNumber, extras.headerLines));
  const std::vector<std::size_t> breaks = pageBreaks(lines, pages.linesOnPage, headerLines);
  auto nextBreak = breaks.begin();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (nextBreak != breaks.end() && *nextBreak == i) {
      beginPage(printer, problem, pages, extras.headerLines, true);
      ++nextBreak;
    }
    putLine(printer, lines[i]);
    ++pages.linesOnPage;
  }
}

}  // namespace

std::string printerFaultLine(std::string_view reason) {
  constexpr std::size_t kRoom =
      79 - kPrinterFile.size() - 1 - kCannotBeWritten.size() - kReportNotPrinted.size();
  if (reason.size() > kRoom) {
    const std::size_t blank = reason.rfind(' ', kRoom);
    reason = reason.substr(0, blank == std::string_view::npos || blank == 0 ? kRoom : blank);
  }
  std::string fault(kCannotBeWritten);
  fault += reason;
  fault += kReportNotPrinted;
  return fileFault(kPrinterFile, fault, FileNamed::AsSubject);
}

void printBeamReport(Printer& printer, std::span<const Problem> loadCases,
                     const CandidateList& candidates, PageState& pages,
                     std::span<const std::string> after, const ReportExtras& extras) {
  beginPage(printer, loadCases.front(), pages, extras.headerLines);
  printBody(printer, loadCases, candidates, pages, after, extras);
}

void printReport(Console& console, Printer& printer, const Problem& problem,
                 const CandidateList& candidates, std::int16_t promptRow, PageState& pages,
                 std::span<const std::string> after, const ReportExtras& extras) {
  // The page state moves only with a report that was printed.
  PageState next = pages;
  if (askNewPage(console, promptRow)) beginPage(printer, problem, next, extras.headerLines);
  printBody(printer, std::span<const Problem>(&problem, 1), candidates, next, after, extras);

  // The report is whole in the file before the menu comes back, or not in
  // it at all and the screen says why.
  std::string reason;
  if (printer.flush(reason)) {
    pages = next;
  } else {
    putText(console, printerFaultLine(reason));
    console.endLine();
  }
}

}  // namespace torva
