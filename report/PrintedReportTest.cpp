#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ReportFixtures.h"
#include "ScratchFiles.h"
#include "console/MemoryBackEnd.h"
#include "report/PrintedReport.h"
#include "report/PrinterFile.h"

namespace torva {
namespace {

constexpr std::int16_t kPromptRow = 10;

// The screen, the printer and the page state of one run.
struct ReportRun {
  explicit ReportRun(std::vector<std::string> answers)
      : backEnd(std::move(answers)), console(backEnd) {}

  // Prints once and returns what this printing sent to the printer.
  std::string print(const Problem& problem, const CandidateList& candidates) {
    const std::size_t before = printer.output.size();
    printReport(console, printer, problem, candidates, kPromptRow, pages);
    return printer.output.substr(before);
  }

  MemoryBackEnd backEnd;
  Console console;
  MemoryPrinter printer;
  PageState pages;
};

// English, own weight included, a "Shear Critical" row that is also not
// compact, and a moment too wide for its field.
Problem englishFloorBeam() {
  return {.companyLine = "  Company: Brix Engineering",
          .engineer = "J. Smith",
          .titleLine = "  Title  : Floor beam B1",
          .date = "01-15-1988",
          .metric = 0,
          .includeWeight = 1,
          .designation = "B1 - 2nd floor",
          .loadType = 1,
          .Fy = 36,
          .caseLine1 = "Load Case 1 - SIMPLE BEAM - 36 KSI",
          .caseLine3 = "UNIFORMLY DISTRIBUTED LOAD",
          .l = 240,
          .w = 0.1f};
}

const RowValues kFloorBeamRows[] = {
    {'*', "W 12 x 26", 33.4f, 30.79f, 3.25f, 14.4f, "", 8.5f, 0.000612f, 36, 732.5f, 12.21f},
    {'C', "W 10 x 33", 35.0f, 30.85f, 14.62f, 14.4f, "Shear Critical", 10.62f, 0.000569f, 38.547f,
     733.1f, 12.22f},
    {' ', "W 16 x 26", 38.4f, 30.82f, 2.91f, 14.4f, "", 5.6f, 0.0f, 36, 1234567, 12.2f},
};

TEST(PrintedReport, EnglishReportWithPageHeaderNoteCompactnessAndOverflow) {
  ReportRun run({"Y"});
  EXPECT_EQ(run.print(englishFloorBeam(), candidateList(kFloorBeamRows)),
            "*******************************************************************************\n"
            "*                                                                             *\n"
            "*            ***  Brix Programs by Brix Engineering Software  ***             *\n"
            "*                    Structural Steel Beam Design - TORVA                     *\n"
            "*                                                                             *\n"
            "*******************************************************************************\n"
            "\n"
            "  Company: Brix Engineering                           Engineer : J. Smith\n"
            "  Title  : Floor beam B1                              Date     : 01-15-1988\n"
            "                                                                        Page 1 \n"
            "-------------------------------------------------------------------------------\n"
            " \n"
            "                        Beam Designation  -  B1 - 2nd floor\n"
            " \n"
            "                         Load Case 1 - SIMPLE BEAM - 36 KSI\n"
            "                             UNIFORMLY DISTRIBUTED LOAD\n"
            "  \n"
            "        BEAM         Sx  Sx req. Lc ft.  dx in.  fv Ksi Fv Ksi   M K-in  V Kips\n"
            "    *W 12 x 26     33.40  30.79   8.50   0.612    3.25  14.40    732.50   12.21\n"
            "\n"
            "    CW 10 x 33     35.00  30.85  10.62   0.569   14.62  14.40    733.10   12.22\n"
            "                   Shear Critical\n"
            "              Above beam not a compact section        Fy req. =  38.55 \n"
            "\n"
            "     W 16 x 26     38.40  30.82   5.60   0.000    2.91  14.40 %1234567.00   12.20\n"
            "\n"
            "     Beam Weight Included         \n"
            "     l(in) = 240     w (K/in.) = .1   \n"
            "  \n"
            "-------------------------------------------------------------------------------\n");
  EXPECT_EQ(run.pages.pageNumber, 2);
  EXPECT_EQ(run.pages.printedBefore, 1);
}

// SI, own weight included, a load type without a deflection formula (both
// remarks, 0.000 in every deflection field), w1 and w2 ending their lines,
// a designation too long to centre; N prints no page header.
TEST(PrintedReport, SiReportWithoutPageHeaderOrDeflections) {
  Problem p = englishFloorBeam();
  p.metric = 1;
  p.designation = "GRID LINE C BETWEEN COLUMNS 4 AND 5, SECOND FLOOR, SEE DRAWING S-201";
  p.loadType = 6;
  p.caseLine1 = "Load Case 6 - SIMPLE BEAM - 250 MPa";
  p.caseLine3 = "UNIFORM LOAD PARTIALLY DISTRIBUTED AT EACH END";
  // 6 m, 10 and 5 kN/m, 1.5, 3 and 1.5 m as the dialogue converts them.
  p.l = 6 * 39.3701f;
  p.w = 0;
  p.w1 = 10 * 0.00571014f;
  p.w2 = 5 * 0.00571014f;
  p.a = 1.5f * 39.3701f;
  p.b = 3 * 39.3701f;
  p.c = 1.5f * 39.3701f;
  const RowValues rows[] = {
      {'*', "W 12 x 22", 25.4f, 24.9f, 4.1f, 14.4f, "", 7.2f, 0, 36, 600, 10},
      {' ', "W 10 x 26", 27.9f, 25.1f, 3.8f, 14.4f, "", 9.1f, 0, 36, 605, 10.1f},
  };
  ReportRun run({"N"});
  EXPECT_EQ(
      run.print(p, candidateList(rows)),
      " \n"
      "Beam Designation  -  GRID LINE C BETWEEN COLUMNS 4 AND 5, SECOND FLOOR, SEE DRAWING S-201\n"
      " \n"
      "                        Load Case 6 - SIMPLE BEAM - 250 MPa\n"
      "                   UNIFORM LOAD PARTIALLY DISTRIBUTED AT EACH END\n"
      "  \n"
      "        BEAM         Sx   Sx req.  Lc m   dx mm  fv MPa Fv MPa   M kN-m    V kN\n"
      "    *W 12 x 22     25.40  24.90   2.19   0.000   28.27  99.28     67.80   44.48\n"
      "\n"
      "     W 10 x 26     27.90  25.10   2.77   0.000   26.20  99.28     68.36   44.93\n"
      "\n"
      "     Beam Weight Included         Deflections Not Computed\n"
      "     l (m) = 6    w1 (kN/m) = 10 \n"
      "   w2 (kN/m) = 5 \n"
      "   a (m) = 1.5    b (m) = 3    c (m) = 1.5   \n"
      "  \n"
      "-------------------------------------------------------------------------------\n");
  EXPECT_EQ(run.pages.pageNumber, 1);
  EXPECT_EQ(run.pages.printedBefore, 0);
}

// A later page: form feed first. The company line reaches column 55, so the
// engineer goes to column 55 of the next line. Load type 20 has its support
// line; no remark, so the list of loads starts on its own line at column 6.
TEST(PrintedReport, LaterPageWithSupportLineAndNoRemarks) {
  const Problem p{.companyLine = "  Company: Northern Structural Steel Consultants (Ltd.)",
                  .engineer = "A. Lee",
                  .titleLine = "  Title  : Canopy",
                  .date = "02-02-1988",
                  .designation = "C3",
                  .loadType = 20,
                  .Fy = 50,
                  .caseLine1 = "Load Case 20 - BEAM FIXED AT ONE END - 50 KSI",
                  .caseLine2 = "FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER",
                  .caseLine3 = "UNIFORMLY DISTRIBUTED LOAD",
                  .l = 180,
                  .w = 0.05f,
                  .M = 120};
  const RowValues rows[] = {
      {'*', "W 10 x 19", 18.8f, 16.2f, 5.3f, 20, "", 4.2f, 0.000275f, 50, 810, 9},
      {'C', "W 8 x 24", 20.9f, 16.3f, 6.1f, 20, "", 6.9f, 0.000263f, 50.004f, 812, 9.02f},
  };
  ReportRun run({"y"});
  run.pages = PageState{2, 1};
  EXPECT_EQ(run.print(p, candidateList(rows)),
            "\f*******************************************************************************\n"
            "*                                                                             *\n"
            "*            ***  Brix Programs by Brix Engineering Software  ***             *\n"
            "*                    Structural Steel Beam Design - TORVA                     *\n"
            "*                                                                             *\n"
            "*******************************************************************************\n"
            "\n"
            "  Company: Northern Structural Steel Consultants (Ltd.)\n"
            "                                                      Engineer : A. Lee\n"
            "  Title  : Canopy                                     Date     : 02-02-1988\n"
            "                                                                        Page 2 \n"
            "-------------------------------------------------------------------------------\n"
            " \n"
            "                              Beam Designation  -  C3\n"
            " \n"
            "                   Load Case 20 - BEAM FIXED AT ONE END - 50 KSI\n"
            "                 FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER\n"
            "                             UNIFORMLY DISTRIBUTED LOAD\n"
            "  \n"
            "        BEAM         Sx  Sx req. Lc ft.  dx in.  fv Ksi Fv Ksi   M K-in  V Kips\n"
            "    *W 10 x 19     18.80  16.20   4.20   0.275    5.30  20.00    810.00    9.00\n"
            "\n"
            "    CW 8 x 24      20.90  16.30   6.90   0.263    6.10  20.00    812.00    9.02\n"
            "              Above beam not a compact section        Fy req. =  50 \n"
            "\n"
            "     l(in) = 180     w (K/in.) = .05     M (K-in.) = 120   \n"
            "  \n"
            "-------------------------------------------------------------------------------\n");
  EXPECT_EQ(run.pages.pageNumber, 3);
}

TEST(PrintedReport, LinesAfterTheReportFollowItsClosingRule) {
  ReportRun plain({"n"});
  const std::string report = plain.print(englishFloorBeam(), candidateList(kFloorBeamRows));
  ReportRun run({"n"});
  const std::vector<std::string> after = {"REACTIONS AND DIAGRAMS - W 12 x 26", "  R1 12.00 up"};
  const std::size_t before = run.printer.output.size();
  printReport(run.console, run.printer, englishFloorBeam(), candidateList(kFloorBeamRows),
              kPromptRow, run.pages, after);
  EXPECT_EQ(run.printer.output.substr(before),
            report + "\nREACTIONS AND DIAGRAMS - W 12 x 26\n  R1 12.00 up\n\n" +
                std::string(79, '-') + "\n");
}

// Page numbers and the form feed run on across problems; N leaves them be.
TEST(PrintedReport, PageRulesAcrossPrintings) {
  struct Printing {
    const char* answer;
    bool header;
    bool formFeed;
    std::int16_t page;  // printed in the header
  };
  struct Case {
    const char* name;
    std::vector<Printing> printings;
  };
  const Case cases[] = {
      {"first Y of the run", {{"Y", true, false, 1}}},
      {"N then Y", {{"N", false, false, 0}, {"Y", true, false, 1}}},
      {"Y, N in a second problem, then Y",
       {{"Y", true, false, 1}, {"n", false, false, 0}, {"y", true, true, 2}}},
      {"three pages", {{"Y", true, false, 1}, {"Y", true, true, 2}, {"Y", true, true, 3}}},
  };
  const CandidateList candidates = candidateList(kFloorBeamRows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answers;
    for (const Printing& printing : c.printings) answers.push_back(printing.answer);
    ReportRun run(answers);
    int printed = 0;
    for (const Printing& printing : c.printings) {
      // Every printing after the first is of a new problem.
      Problem p = englishFloorBeam();
      p.designation = "B" + std::to_string(++printed);
      const std::string out = run.print(p, candidates);
      EXPECT_EQ(!out.empty() && out[0] == '\f', printing.formFeed) << "printing " << printed;
      EXPECT_EQ(out.find('\f', 1), std::string::npos);
      const std::string pageLine =
          std::string(72, ' ') + "Page " + std::to_string(printing.page) + " \n";
      EXPECT_EQ(out.find(pageLine) != std::string::npos, printing.header) << "printing " << printed;
      EXPECT_EQ(out.find("Page") != std::string::npos, printing.header);
      EXPECT_NE(out.find("Beam Designation  -  " + p.designation + "\n"), std::string::npos);
    }
  }
}

// A classic report runs on as one stream however long it is: 20 rows of
// four lines each and no form feed; the lines count on, for the sheet of
// a later report under options.
TEST(PrintedReport, AClassicReportIsNeverBrokenIntoPages) {
  CandidateList candidates;
  for (std::size_t i = 1; i <= kMaxCandidates; ++i)
    candidates.rows[i] = candidateRow(kFloorBeamRows[1]);
  candidates.shownCount = kMaxCandidates;
  ReportRun run({"Y", "N"});
  const std::string first = run.print(englishFloorBeam(), candidates);
  const std::string second = run.print(englishFloorBeam(), candidates);
  EXPECT_EQ(first.find('\f'), std::string::npos);
  EXPECT_EQ(second.find('\f'), std::string::npos);
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 11 + 7 + 20 * 4 + 4);
  EXPECT_EQ(run.pages.linesOnPage, 102 + 91);
}

// A report with lines after it breaks into sheets of at most 60 lines, on
// the sheet the printer stands on when it is printed without a page header.
TEST(PrintedReport, AReportWithMoreThanTheClassicPageGoesOnSheets) {
  const std::vector<std::string> after(50, "  a line of the block");
  struct Case {
    const char* answer;
    int linesOnPage;          // before the report
    std::vector<int> sheets;  // lines of each sheet, the first one's from the report alone
    std::int16_t nextPage;
  };
  // The floor beam's page header is 11 lines, its body 19, the 50 lines
  // after it with the empty line and rule around them 53: 72 body lines,
  // whose only empty lines (at 8, 12, 14, 19 and 70) are too early on the
  // sheet to break at but in the third case.
  const Case cases[] = {
      {"Y", 0, {60, 11 + 23}, 3},
      {"N", 0, {60, 11 + 12}, 2},
      {"N", 50, {9, 60, 11 + 14}, 3},  // after the empty line at 8, in the sheet's second half
      {"N", 60, {0, 60, 11 + 23}, 3},  // a full sheet: the page header first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " on " + std::to_string(c.linesOnPage) + " lines");
    ReportRun run({c.answer});
    run.pages.linesOnPage = c.linesOnPage;
    printReport(run.console, run.printer, englishFloorBeam(), candidateList(kFloorBeamRows),
                kPromptRow, run.pages, after);
    std::vector<int> sheets;
    std::size_t from = 0;
    for (std::size_t feed; (feed = run.printer.output.find('\f', from)) != std::string::npos;
         from = feed + 1) {
      const std::string sheet = run.printer.output.substr(from, feed - from);
      sheets.push_back(static_cast<int>(std::count(sheet.begin(), sheet.end(), '\n')));
    }
    const std::string last = run.printer.output.substr(from);
    sheets.push_back(static_cast<int>(std::count(last.begin(), last.end(), '\n')));
    EXPECT_EQ(sheets, c.sheets);
    EXPECT_EQ(run.pages.pageNumber, c.nextPage);
    EXPECT_EQ(run.pages.linesOnPage, c.sheets.back());
    // Every sheet after a form feed begins with the page header.
    for (std::size_t feed = run.printer.output.find('\f'); feed != std::string::npos;
         feed = run.printer.output.find('\f', feed + 1)) {
      EXPECT_EQ(run.printer.output.substr(feed + 1, 80), std::string(79, '*') + "\n");
    }
  }
}

// Anything but Y, y, N or n asks again, on the same screen row, cleared of
// the refused answer.
TEST(PrintedReport, OtherAnswersAskAgainOnTheSameRow) {
  ReportRun run({"yes", "", "Yn", "n"});
  putText(run.console, "menu line");
  run.print(englishFloorBeam(), candidateList(kFloorBeamRows));
  EXPECT_EQ(run.backEnd.remaining(), 0u);
  const Screen& screen = run.console.screen();
  EXPECT_EQ(rowText(screen, 1), "menu line");
  for (int row = 2; row < kPromptRow; ++row) EXPECT_EQ(rowText(screen, row), "") << row;
  EXPECT_EQ(rowText(screen, kPromptRow), "       Start a new page ? (Y/N) n");
  EXPECT_EQ(rowText(screen, kPromptRow + 1), "");
  EXPECT_EQ(run.console.cursorRow(), kPromptRow + 1);
  EXPECT_EQ(run.console.column(), 1);
  EXPECT_EQ(run.printer.output.find("Page"), std::string::npos);
}

// A printer that cannot take the report gives one line below the question;
// the report returns, the page state is as it was and the run goes on.
TEST(PrintedReport, PrinterFaultIsShownBelowTheQuestion) {
  const ScratchPath directory(ScratchPath::EmptyDirectory);
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {directory.path.string(), "Is a directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MemoryBackEnd backEnd({"Y"});
    Console console(backEnd);
    PrinterFile printer(c.path);
    PageState pages;
    printReport(console, printer, englishFloorBeam(), candidateList(kFloorBeamRows), kPromptRow,
                pages);
    EXPECT_EQ(rowText(console.screen(), kPromptRow), "       Start a new page ? (Y/N) Y");
    EXPECT_EQ(
        rowText(console.screen(), kPromptRow + 1),
        std::string("PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - ") + c.reason + ", NOT PRINTED");
    EXPECT_EQ(console.cursorRow(), kPromptRow + 2);
    EXPECT_EQ(console.column(), 1);
    EXPECT_EQ(pages.pageNumber, 1);
    EXPECT_EQ(pages.printedBefore, 0);
  }
}

// The fault line keeps within 79 columns, whatever the reason.
TEST(PrintedReport, PrinterFaultLineFitsTheScreen) {
  struct Case {
    std::string_view reason;
    std::string_view line;
  };
  const Case cases[] = {
      {"Is a directory", "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - Is a directory, NOT PRINTED"},
      // 23 characters: the line is 79 columns, the longest kept whole.
      {"No space left on device",
       "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - No space left on device, NOT PRINTED"},
      {"No such file or directory",
       "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - No such file or, NOT PRINTED"},
      {"Too many levels of symbolic links",
       "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - Too many levels of, NOT PRINTED"},
      {"Abcdefghijklmnopqrstuvwxyz",
       "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - Abcdefghijklmnopqrstuvw, NOT PRINTED"},
      {"", "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - , NOT PRINTED"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printerFaultLine(c.reason), c.line);
    EXPECT_LE(printerFaultLine(c.reason).size(), 79u);
  }
}

// The page state through the real printer file: a run begins at page 1,
// its first page gets a form feed only when the file already holds text
// that the run did not print, and a print that failed moves nothing.
TEST(PrintedReport, PageStateWithThePrinterFile) {
  enum class Before { Missing, Empty, Text };
  struct Printing {
    const char* answer;
    bool writable;      // false: the file refuses any more bytes
    bool formFeed;      // expected before the report, when it is printed
    std::int16_t page;  // in the header; 0 for none
  };
  struct Case {
    const char* name;
    Before before;
    std::vector<Printing> printings;
  };
  const Case cases[] = {
      {"first run into a missing file", Before::Missing, {{"Y", true, false, 1}}},
      {"first run into an empty file", Before::Empty, {{"Y", true, false, 1}}},
      {"second run appending to a file with text", Before::Text, {{"Y", true, true, 1}}},
      {"body first, then the first page",
       Before::Missing,
       {{"N", true, false, 0}, {"Y", true, false, 1}}},
      {"body after text, then the first page",
       Before::Text,
       {{"N", true, false, 0}, {"Y", true, true, 1}}},
      {"failed print, then a good one",
       Before::Missing,
       {{"Y", false, false, 1}, {"Y", true, false, 1}, {"Y", true, true, 2}}},
      {"failed print into a file with text, then a good one",
       Before::Text,
       {{"Y", false, true, 1}, {"Y", true, true, 1}}},
      {"failed later page",
       Before::Missing,
       {{"Y", true, false, 1}, {"Y", false, true, 2}, {"N", true, false, 0}, {"Y", true, true, 2}}},
  };
  const CandidateList candidates = candidateList(kFloorBeamRows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchPath scratch;
    const std::filesystem::path& path = scratch.path;
    std::string expected = c.before == Before::Text ? "earlier run\n" : "";
    if (c.before != Before::Missing) writeFile(path, expected);

    std::vector<std::string> answers;
    for (const Printing& printing : c.printings) answers.push_back(printing.answer);
    MemoryBackEnd backEnd(answers);
    Console console(backEnd);
    PrinterFile printer(path.string());
    PageState pages;
    int number = 0;
    for (const Printing& printing : c.printings) {
      SCOPED_TRACE(++number);
      // What this printing is to add: the report alone, as a printer of its
      // own prints it at that page, after the expected form feed.
      ReportRun alone({printing.answer});
      alone.pages.pageNumber = printing.page == 0 ? 1 : printing.page;
      const std::string report =
          (printing.formFeed ? "\f" : "") + alone.print(englishFloorBeam(), candidates);
      ASSERT_EQ(report.find("Page") != std::string::npos, printing.page != 0);
      {
        std::optional<FileSizeLimit> full;
        if (!printing.writable) full.emplace(expected.size());
        printReport(console, printer, englishFloorBeam(), candidates, kPromptRow, pages);
      }
      const std::string message = rowText(console.screen(), kPromptRow + 1);
      EXPECT_EQ(message, printing.writable ? ""
                                           : "PRINTER FILE TORVA.PRN CANNOT BE WRITTEN - File "
                                             "too large, NOT PRINTED");
      if (printing.writable) expected += report;
      EXPECT_EQ(contents(path), expected);
      console.clear();
    }
  }
}

// A beam's report on the printer alone is the one P and then Y print, page
// for page: the same bytes, and the page state moves on the same way.
TEST(BeamReport, OneLoadCaseIsTheDialoguesReportOnANewPage) {
  const CandidateList candidates = candidateList(kFloorBeamRows);
  ReportRun dialogue({"Y", "Y"});
  const std::string first = dialogue.print(englishFloorBeam(), candidates);
  const std::string second = dialogue.print(englishFloorBeam(), candidates);

  MemoryPrinter printer;
  PageState pages;
  const Problem problem = englishFloorBeam();
  printBeamReport(printer, std::span<const Problem>(&problem, 1), candidates, pages);
  EXPECT_EQ(printer.output, first);
  printBeamReport(printer, std::span<const Problem>(&problem, 1), candidates, pages);
  EXPECT_EQ(printer.output, first + second);
  EXPECT_EQ(pages.pageNumber, dialogue.pages.pageNumber);
  EXPECT_EQ(pages.printedBefore, 1);
}

// The last lines (a schedule names its tables there) end the report below
// its last rule, the classic one or that of the lines after it, and do not
// put a classic report on sheets.
TEST(BeamReport, TheLastLinesEndTheReport) {
  const CandidateList candidates = candidateList(kFloorBeamRows);
  const Problem problem = englishFloorBeam();
  ReportExtras extras;
  extras.lastLines = {"  Beam table /t/BEAMTAB.DAT, check value 0BADF00D"};
  const std::vector<std::string> after = {"CAPACITY OF EACH SECTION"};
  for (const bool withAfter : {false, true}) {
    SCOPED_TRACE(withAfter);
    const std::span<const std::string> lines =
        withAfter ? std::span<const std::string>(after) : std::span<const std::string>();
    MemoryPrinter plain;
    PageState plainPages;
    printBeamReport(plain, std::span<const Problem>(&problem, 1), candidates, plainPages, lines);
    MemoryPrinter printer;
    PageState pages;
    printBeamReport(printer, std::span<const Problem>(&problem, 1), candidates, pages, lines,
                    extras);
    EXPECT_EQ(printer.output, plain.output + extras.lastLines.front() + "\n");
    EXPECT_TRUE(plain.output.ends_with(std::string(79, '-') + "\n"));
    EXPECT_EQ(pages.linesOnPage, plainPages.linesOnPage + 1);
  }
}

// Several load cases of one beam: the case lines of each, the remark that
// their loads are superposed, and each case's loads on a line of its own.
TEST(BeamReport, TheLoadCasesOfOneBeam) {
  Problem uniform = englishFloorBeam();
  uniform.includeWeight = 0;
  Problem point = uniform;
  point.caseLine1 = "Load Case 7 - SIMPLE BEAM - 36 KSI";
  point.caseLine3 = "CONCENTRATED LOAD AT CENTER";
  point.loadType = 7;
  point.w = 0;
  point.P = 10;
  const Problem cases[] = {uniform, point};
  const RowValues rows[] = {
      {'*', "W 18 x 35", 57.6f, 55.56f, 3.2f, 14.4f, "", 6.31f, 0.000470588f, 34.38f, 1320, 17}};
  MemoryPrinter printer;
  PageState pages;
  pages.printedBefore = 1;
  pages.pageNumber = 3;
  printBeamReport(printer, cases, candidateList(rows), pages);
  const std::string& out = printer.output;
  const std::string body = out.substr(out.find("---\n") + 4);
  EXPECT_EQ(out.substr(0, 1), "\f");
  EXPECT_NE(out.find("Page 3 \n"), std::string::npos);
  EXPECT_EQ(body,
            " \n"
            "                        Beam Designation  -  B1 - 2nd floor\n"
            " \n"
            "                         Load Case 1 - SIMPLE BEAM - 36 KSI\n"
            "                             UNIFORMLY DISTRIBUTED LOAD\n"
            "                         Load Case 7 - SIMPLE BEAM - 36 KSI\n"
            "                            CONCENTRATED LOAD AT CENTER\n"
            "  \n"
            "        BEAM         Sx  Sx req. Lc ft.  dx in.  fv Ksi Fv Ksi   M K-in  V Kips\n"
            "    *W 18 x 35     57.60  55.56   6.31   0.471    3.20  14.40   1320.00   17.00\n"
            "\n"
            "     Loads superposed: M, V and dx are the extremes of their sum\n"
            "     l(in) = 240     w (K/in.) = .1 \n"
            "     l(in) = 240     P (K) = 10   \n"
            "  \n"
            "-------------------------------------------------------------------------------\n");
  EXPECT_EQ(pages.pageNumber, 4);

  // A beam by source says so in place of the superposed loads, one row or
  // several, and its report goes on sheets only for lines it adds.
  ReportExtras bySource;
  bySource.loadsRemark = "Loads by source: the remark";
  for (const std::size_t count : {1u, 2u}) {
    MemoryPrinter sourced;
    PageState fresh;
    printBeamReport(sourced, std::span<const Problem>(cases, count), candidateList(rows), fresh, {},
                    bySource);
    EXPECT_NE(sourced.output.find("\n     Loads by source: the remark\n     l(in) = 240 "),
              std::string::npos)
        << sourced.output;
    EXPECT_EQ(sourced.output.find("Loads superposed"), std::string::npos);
  }
}

}  // namespace
}  // namespace torva
