// The printed report of the current candidate list: the new-page question on
// the screen, then the page header (on Y), the designation and case lines,
// the results table, the remarks and the list of loads, on the printer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Problem.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "selection/CandidateList.h"

namespace torva {

// Page numbering and the form-feed rule, which run on across problems: every
// page header but the first of the run begins with a form feed.
struct PageState {
  std::int16_t pageNumber = 1;     // number of the next page header
  std::int16_t printedBefore = 0;  // 1 once a page header has been printed
  // Lines on the sheet the printer stands on: since the last page header,
  // or since the run's first line when there was none.
  int linesOnPage = 0;
};

inline constexpr std::string_view kNewPageQuestion = "Start a new page ? (Y/N) ";
// The line shown when the printer cannot take the report: "PRINTER FILE
// TORVA.PRN CANNOT BE WRITTEN - ", the system's reason and
// kReportNotPrinted (printerFaultLine).
inline constexpr std::string_view kPrinterFile = "PRINTER FILE TORVA.PRN";
inline constexpr std::string_view kCannotBeWritten = "CANNOT BE WRITTEN - ";
inline constexpr std::string_view kReportNotPrinted = ", NOT PRINTED";
// The remark of a beam that carries the loads of several load cases.
inline constexpr std::string_view kSuperposedLoads =
    "Loads superposed: M, V and dx are the extremes of their sum";

// Lines a report adds to the classic page: `headerLines` under the page
// number of a page header, `bodyLines` after the list of loads, before the
// closing dash line. None in a classic report, which may carry
// `warningLines` there alone.
//
// A report with header or body lines, or with lines after it, is printed on sheets
// (report/ReportPages.h): when its lines do not fit on the sheet, a form
// feed and the page header, with the next page number and `headerLines`,
// begin the next one. A classic report runs on as one stream of lines, as
// the line printer always printed it.
//
// `lastLines` end the report, below its last dash line (a schedule's report
// names its tables there); they alone do not put a report on sheets, and
// they move no page break before them.
struct ReportExtras {
  std::vector<std::string> headerLines;
  std::vector<std::string> bodyLines;
  // Warnings of the classic page itself (the web of a classic design),
  // before bodyLines; they alone do not put the report on sheets.
  std::vector<std::string> warningLines;
  std::vector<std::string> lastLines;
  // The remark on the loads in place of kSuperposedLoads (and for a beam
  // of one row too); none when empty. It alone does not put the report on
  // sheets.
  std::string_view loadsRemark;
};

// The printer fault line for `reason`. It keeps within 79 columns: a reason
// too long for the rest of the line is cut at its last blank that fits (or
// at the edge when none does).
std::string printerFaultLine(std::string_view reason);

// Asks "Start a new page ? (Y/N) " at column 8 of screen row `promptRow`
// until the answer is Y, y, N or n (any other answer asks again on the same
// row). On Y prints the page header (a form feed first, except that the
// run's first page leaves it to Printer::beginFirstPage; then the title box,
// header texts and page number) and advances `pages`; on N changes nothing
// in `pages`. Then prints the report body in the units of problem.metric
// and flushes the printer, which takes the report whole or not at all. If
// the printer reports a fault, the report is not printed: `pages` stays as
// it was and printerFaultLine is shown on the screen line below the
// question. Leaves the screen cursor at the start of the line after the
// last one it wrote. Throws InputEnded at end of input.
// Lines `after` the report (the reactions and diagrams block), when there
// are any, follow its closing rule after an empty line and end with an
// empty line and a rule of their own, in the same piece as the report.
// `extras` go into the report as ReportExtras says.
void printReport(Console& console, Printer& printer, const Problem& problem,
                 const CandidateList& candidates, std::int16_t promptRow, PageState& pages,
                 std::span<const std::string> after = {}, const ReportExtras& extras = {});

// The report of one beam on the printer alone, as P and then Y print it:
// the page header and the report body with `after` and `extras` as
// printReport takes them, advancing `pages`. Several load cases are the
// loads of one beam (schedule rows of one mark): the case lines of each,
// the table, the remarks with kSuperposedLoads, and the loads of each case
// on a line of its own; the designation and the header texts are those of
// the first. Does not flush the printer.
void printBeamReport(Printer& printer, std::span<const Problem> loadCases,
                     const CandidateList& candidates, PageState& pages,
                     std::span<const std::string> after = {}, const ReportExtras& extras = {});

}  // namespace torva
