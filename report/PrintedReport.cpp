#include "report/PrintedReport.h"

#include <string>

#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"
#include "report/RoundDecimals.h"
#include "report/ShownRow.h"
#include "report/SiUnits.h"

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

void printPageHeader(Printer& printer, const Problem& problem, PageState& pages,
                     const std::vector<std::string>& extraLines) {
  if (pages.printedBefore == 1) {
    printer.formFeed();
  } else {
    printer.beginFirstPage();
    pages.printedBefore = 1;
  }
  printTitleBox(printer);
  putLine(printer, "");
  putText(printer, problem.companyLine);
  tabTo(printer, 55);
  putText(printer, "Engineer : ");
  putText(printer, problem.engineer);
  printer.endLine();
  putText(printer, problem.titleLine);
  tabTo(printer, 55);
  putText(printer, "Date     : ");
  putText(printer, problem.date);
  printer.endLine();
  tabTo(printer, 73);
  putText(printer, "Page");
  putInteger(printer, pages.pageNumber);
  printer.endLine();
  pages.pageNumber = static_cast<std::int16_t>(pages.pageNumber + 1);
  for (const std::string& line : extraLines) putLine(printer, line);
  putLine(printer, repeatChar(79, '-'));
}

void printCaseLines(Printer& printer, const Problem& problem) {
  putLine(printer, " ");
  centreOnPrinter(printer, "Beam Designation  -  " + problem.designation);
  putLine(printer, " ");
  centreOnPrinter(printer, problem.caseLine1);
  if (!problem.caseLine2.empty()) centreOnPrinter(printer, problem.caseLine2);
  centreOnPrinter(printer, problem.caseLine3);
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
    {&Problem::l, "l(in) =", "l (m) =", kMetresPerInch, 3, false},
    {&Problem::w, "    w (K/in.) =", "   w (kN/m) =", kKnPerMetrePerKipPerInch, 2, false},
    {&Problem::w1, "    w1 (K/in.) =", "   w1 (kN/m) =", kKnPerMetrePerKipPerInch, 2, true},
    {&Problem::w2, "    w2 (K/in.) =", "   w2 (kN/m) =", kKnPerMetrePerKipPerInch, 2, true},
    {&Problem::W, "    W (K) =", "   W (kN) =", kKnPerKip, 2, false},
    {&Problem::P, "    P (K) =", "   P (kN) =", kKnPerKip, 2, false},
    {&Problem::P1, "    P1 (K) =", "   P1 (kN) =", kKnPerKip, 2, false},
    {&Problem::P2, "    P2 (K) =", "   P2 (kN) =", kKnPerKip, 2, false},
    {&Problem::M, "    M (K-in.) =", "   M (kN-m) =", kKnMetresPerKipInch, 3, false},
    {&Problem::M1, "    M1 (K-in.) =", "   M1 (kN-m) =", kKnMetresPerKipInch, 3, false},
    {&Problem::M2, "    M2 (K-in.) =", "   M2 (kN-m) =", kKnMetresPerKipInch, 3, false},
    {&Problem::a, "    a (in.) =", "   a (m) =", kMetresPerInch, 3, false},
    {&Problem::b, "    b (in.) =", "   b (m) =", kMetresPerInch, 3, false},
    {&Problem::c, "    c (in.) =", "   c (m) =", kMetresPerInch, 3, false},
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

void printClosing(Printer& printer, const std::vector<std::string>& extraLines) {
  putText(printer, "  ");
  printer.endLine();
  putLine(printer, "  ");
  for (const std::string& line : extraLines) putLine(printer, line);
  putLine(printer, repeatChar(79, '-'));
}

}  // namespace

std::string printerFaultLine(std::string_view reason) {
  constexpr std::size_t kRoom = 79 - kPrinterFault.size() - kReportNotPrinted.size();
  if (reason.size() > kRoom) {
    const std::size_t blank = reason.rfind(' ', kRoom);
    reason = reason.substr(0, blank == std::string_view::npos || blank == 0 ? kRoom : blank);
  }
  std::string line(kPrinterFault);
  line += reason;
  line += kReportNotPrinted;
  return line;
}

void printReport(Console& console, Printer& printer, const Problem& problem,
                 const CandidateList& candidates, std::int16_t promptRow, PageState& pages,
                 std::span<const std::string> after, const ReportExtras& extras) {
  // The page state moves only with a report that was printed.
  PageState next = pages;
  if (askNewPage(console, promptRow)) printPageHeader(printer, problem, next, extras.headerLines);
  printCaseLines(printer, problem);
  const bool metric = problem.metric == 1;
  putLine(printer, metric ? kTableHeaderSi : kTableHeaderEnglish);
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    printRow(printer, candidates.rows[static_cast<std::size_t>(i)], metric);
  }
  printRemarks(printer, problem, candidates);
  printLoads(printer, problem);
  printClosing(printer, extras.bodyLines);
  if (!after.empty()) {
    putLine(printer, "");
    for (const std::string& line : after) putLine(printer, line);
    putLine(printer, "");
    putLine(printer, repeatChar(79, '-'));
  }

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
