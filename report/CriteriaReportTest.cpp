// The report under criteria for the textbook beam, selected from the
// shipped table: the classic page with the passing sections shown, the
// options in the page header, and the blocks before the closing line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "console/MemoryBackEnd.h"
#include "report/CriteriaReport.h"
#include "report/PrintedReport.h"
#include "selection/AiscCriteria.h"
#include "selection/ClassicCriteria.h"

namespace torva {
namespace {

// Prints reports into a memory printer and compares them line by line with literal pages, then
// sets two ways of running the section search against each other. The fixture runs the selection
// before each of its tests, which then draw candidates, rivals and printed pages from the shared
// rows. Scripted console answers decide whether the page header is printed, and a PageState
// carries the page number and the lines used from one print to the next. The last test stands
// outside the fixture and runs its own selections. Text is split at newlines, so a form feed stays
// at the front of its line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// googletest builds a new fixture for each test, so the rows one test sees are not touched by
// another.
class TextbookReport : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may read
  // rows.passing.front() without asking whether anything passed. The message is printed with the
  // failure.
  void SetUp() override {
    std::string message;
    ASSERT_EQ(selectByCriteria(problem, table, criteria, rows, message), CriteriaOutcome::Selected)
        << message;
  }

  // The printed figures follow from l = 420 in and w = 0.1 kip/in: M = 0.1 x 420 x 420 / 8 = 2205
  // K-in and V = 0.1 x 420 / 2 = 21 Kips. With Fb = 0.66 x 50 = 33 Ksi the required Sx is 2205 /
  // 33 = 66.82.
  const Problem problem{.companyLine = "  Company: Brix Engineering",
                        .engineer = "J. Doe",
                        .titleLine = "  Title  : Textbook 35 ft",
                        .date = "2024-01-01",
                        .designation = "B-1",
                        .loadType = 1,
                        .Fy = 50,
                        .caseLine1 = "Load Case 1 - SIMPLE BEAM - 50 KSI",
                        .caseLine3 = "UNIFORMLY DISTRIBUTED LOAD",
                        .l = 420,
                        .w = 0.1f};
  // The live deflection is limited to 420 / 360 = 1.167 in, and 1.036 in under 0.625 of the load
  // gives the utilisation 0.888. The options set here come back word for word in the page header
  // and in the summary, so a change here changes the expected page.
  const DesignCriteria criteria{
      .liveLimit = 360, .liveShare = 0.625, .shapes = {Shape::W}, .rejected = 2};
  const BeamTable& table = shippedTable();
  // Empty until SetUp fills it; the passing sections stand in the order in which the report lists
  // them.
  CriteriaRows rows;
};

TEST_F(TextbookReport, ThePageOnTheScreenInTheClassicTable) {
  // `first` counts from 0 but the rows of the candidate list are read from 1: first = 1 skips W 21
  // x 44, and page.rows[1] is the second passing section.
  const CandidateList page = criteriaCandidates(rows, 1, 2);
  ASSERT_EQ(page.shownCount, 2);
  // The designation is a field of 13 characters filled with blanks, so the trailing blanks belong
  // to the comparison.
  EXPECT_EQ(sectionText(page.rows[1].section), "W 21 x 48    ");
  EXPECT_EQ(page.rows[1].flag, 'C');
  EXPECT_EQ(sectionText(page.rows[2].section), "W 21 x 50    ");
  // Both ends of the range are clipped: a count of 100 is cut to kMaxCandidates, and five rows
  // asked from the last passing section on give one.
  EXPECT_EQ(criteriaCandidates(rows, 0, 100).shownCount, kMaxCandidates);
  EXPECT_EQ(criteriaCandidates(rows, rows.passing.size() - 1, 5).shownCount, 1);
}

TEST_F(TextbookReport, PrintedWithItsChecks) {
  // The one answer goes to the page header question; "Y" prints the header with the page number
  // and the options.
  MemoryBackEnd backEnd({"Y"});
  Console console(backEnd);
  MemoryPrinter printer;
  PageState pages;
  RivalChoices rivals;
  std::string message;
  // The rivals are worked out against the lightest passing section. They supply the line below W
  // 18 x 40 that names it as the choice of the strength checks and of the classic method.
  ASSERT_TRUE(rivalChoices(beamOf(problem), {&table, nullptr}, criteria, rows.passing.front(),
                           rivals, message));
  printCriteriaReport(console, printer, problem, criteria, rows, 0, 1, 10, pages, {}, &rivals);
  const std::vector<std::string> lines = linesOf(printer.output);
  // One section is printed, so each block appears once. The table's dx of 1.602 in is for the
  // total load at E = 30,000 ksi, while the checks use 29,000: 1.602 x 0.625 x 30 / 29 = 1.036 in,
  // the live deflection below.
  const std::vector<std::string> expected = {
      "*******************************************************************************",
      "*                                                                             *",
      "*            ***  Brix Programs by Brix Engineering Software  ***             *",
      "*                    Structural Steel Beam Design - TORVA                     *",
      "*                                                                             *",
      "*******************************************************************************",
      "",
      "  Company: Brix Engineering                           Engineer : J. Doe",
      "  Title  : Textbook 35 ft                             Date     : 2024-01-01",
      "                                                                        Page 1 ",
      "  Criteria: --live-limit 360 --live-share 0.625 --shapes W --rejected 2",
      "-------------------------------------------------------------------------------",
      " ",
      "                              Beam Designation  -  B-1",
      " ",
      "                         Load Case 1 - SIMPLE BEAM - 50 KSI",
      "                             UNIFORMLY DISTRIBUTED LOAD",
      "  ",
      "        BEAM         Sx  Sx req. Lc ft.  dx in.  fv Ksi Fv Ksi   M K-in  V Kips",
      "    *W 21 x 44     81.60  66.82   4.71   1.602    2.90  20.00   2205.00   21.00",
      "",
      "     l(in) = 420     w (K/in.) = .1   ",
      "  ",
      " dx above: the deflection under the total load, E = 30,000 ksi",
      " SELECTED  W 21 x 44: live deflection governs, utilisation 0.888",
      "           classic allowable stress, --live-limit 360 --live-share 0.625",
      "           --shapes W --rejected 2",
      "",
      " DESIGN CHECKS  (deflections on the exact beam, E = 29,000 ksi)",
      " *W 21 x 44     bending  fb  27.02 Ksi  Fb  33.00 Ksi  compact, 0.66 Fy",
      "                         M    2205.00 K-in  Lb   0.00 ft  Lc   4.71 ft  Cb 1.00",
      "                         Sx  81.60  Sx req  66.82 = M / Fb",
      "                shear    fv   2.90 Ksi  Fv  20.00 Ksi  V   21.00 Kips",
      "                live       1.036 in  span/405 >= span/360",
      "                total    not limited",
      "                governs  live deflection, utilisation 0.888",
      "",
      " LIGHTER SECTIONS PASSED OVER",
      "  W 14 x 43      bending fb 35.22 > Fb 33.00 Ksi, utilisation 1.067",
      "  W 18 x 40      live deflection span/294 < span/360, utilisation 1.223",
      "                 the strength checks' choice and the classic choice",
      "",
      " CRITERIA IN FORCE",
      "  bending  fb <= Fb, compression flange braced throughout",
      "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))",
      "  web      local yielding and crippling not checked (--web-checks checks them)",
      "  live     span/360 under 0.625 of the entered loads",
      "  total    not limited",
      "  sections W",
      "  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice",
      "  the length of a cantilever or an overhang",
      "-------------------------------------------------------------------------------",
  };
  EXPECT_EQ(lines, expected);
  // The state holds the number of the next page, not of the one just printed.
  EXPECT_EQ(pages.pageNumber, 2);
}

// The report of the 16 passing sections of a screen, every shape allowed,
// five passed over and W 18 x 40, the strength checks' and the classic
// choice: 12 header and 194 body lines, 206 in one stream once. On sheets of at most 60 lines each
// begins with the page header and its number, and each ends after an empty line.
TEST_F(TextbookReport, ALongReportOnSheetsEachWithItsHeader) {
  // Neither shapes nor a rejected count is set, so the header's criteria line ends after the live
  // share.
  const DesignCriteria anyShape{.liveLimit = 360, .liveShare = 0.625};
  CriteriaRows all;
  std::string message;
  ASSERT_EQ(selectByCriteria(problem, table, anyShape, all, message), CriteriaOutcome::Selected);
  RivalChoices rivals;
  ASSERT_TRUE(rivalChoices(beamOf(problem), {&table, nullptr}, anyShape, all.passing.front(),
                           rivals, message));
  // Two answers for two prints through the same console: the first report gets its page header,
  // the second does not.
  MemoryBackEnd backEnd({"Y", "N"});
  Console console(backEnd);
  MemoryPrinter printer;
  PageState pages;
  printCriteriaReport(console, printer, problem, anyShape, all, 0, 16, 10, pages, {}, &rivals);
  const std::vector<std::string> lines = linesOf(printer.output);
  // The page line is 72 blanks, "Page ", the number and a blank: 79 columns for a number of one
  // digit, as for the pages 1 to 6 compared here.
  const auto header = [](int page) {
    return std::vector<std::string>{
        "*******************************************************************************",
        "*                                                                             *",
        "*            ***  Brix Programs by Brix Engineering Software  ***             *",
        "*                    Structural Steel Beam Design - TORVA                     *",
        "*                                                                             *",
        "*******************************************************************************",
        "",
        "  Company: Brix Engineering                           Engineer : J. Doe",
        "  Title  : Textbook 35 ft                             Date     : 2024-01-01",
        std::string(72, ' ') + "Page " + std::to_string(page) + " ",
        "  Criteria: --live-limit 360 --live-share 0.625",
        "-------------------------------------------------------------------------------",
    };
  };
  struct Sheet {
    // Counts the 12 header lines too, so that adding it to `at` leads to the next sheet's header.
    std::size_t lines;
    std::string first;  // its first line below the header
    std::string last;
  };
  // The first four sheets end at an empty line, so they may stop short of 60 lines: the second has
  // 53 because the block after it begins a new sheet.
  const Sheet sheets[] = {
      {58, " ", ""},
      {53, " DESIGN CHECKS  (deflections on the exact beam, E = 29,000 ksi)", ""},
      {60, " *W 24 x 55     bending  fb  19.34 Ksi  Fb  33.00 Ksi  compact, 0.66 Fy", ""},
      {52, " *W 24 x 62     bending  fb  16.83 Ksi  Fb  33.00 Ksi  compact, 0.66 Fy", ""},
      {31, " LIGHTER SECTIONS PASSED OVER", std::string(79, '-')},
  };
  std::size_t at = 0;
  int page = 0;
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE("sheet " + std::to_string(++page));
    // Checked before the iterators below are formed; a report that came out short would otherwise
    // be read past its end.
    ASSERT_LE(at + sheet.lines, lines.size());
    std::vector<std::string> top(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                 lines.begin() + static_cast<std::ptrdiff_t>(at + 12));
    // Every sheet but the first begins with the form feed.
    if (page > 1) {
      // The form feed has no newline of its own and so shares a line with the header's first row
      // of asterisks. It is taken off before the header is compared.
      ASSERT_EQ(top[0].substr(0, 1), "\f");
      top[0].erase(0, 1);
    }
    EXPECT_EQ(top, header(page));
    EXPECT_EQ(lines[at + 12], sheet.first);
    EXPECT_EQ(lines[at + sheet.lines - 1], sheet.last);
    at += sheet.lines;
  }
  // The sheets together cover the whole output, with nothing printed after the fifth.
  EXPECT_EQ(at, lines.size());
  // The 206 lines already hold one header; the other four sheets add 12 each, 254 in all, the sum
  // of 58, 53, 60, 52 and 31.
  EXPECT_EQ(lines.size(), 206u + 4 * 12);
  EXPECT_EQ(pages.pageNumber, 6);
  // The lines used on the last sheet are kept, and the next print starts counting from them.
  EXPECT_EQ(pages.linesOnPage, 31);

  // The same report again without a page header: 28 lines, up to the empty
  // line after a section of the classic table, join the 31 of the fifth
  // sheet; the sixth begins with the header and page 6.
  const std::size_t before = printer.output.size();
  // Passing the same `pages` is what makes this print go on where the last stopped: 31 + 28 = 59
  // lines fill the fifth sheet. The remaining 166 of the 194 body lines need four more sheets at
  // 48 body lines each, pages 6 to 9, which leaves 10 as the next number.
  printCriteriaReport(console, printer, problem, anyShape, all, 0, 16, 10, pages, {}, &rivals);
  const std::vector<std::string> again = linesOf(printer.output.substr(before));
  EXPECT_EQ(again[0], " ");
  EXPECT_EQ(again[27], "");
  EXPECT_EQ(again[28], "\f" + header(6)[0]);
  EXPECT_EQ(again[28 + 9], header(6)[9]);
  EXPECT_EQ(pages.pageNumber, 10);
}

TEST_F(TextbookReport, WithoutAPageHeaderTheCriteriaStandAtTheEnd) {
  MemoryBackEnd backEnd({"N"});
  Console console(backEnd);
  MemoryPrinter printer;
  PageState pages;
  // `after` and `rivals` are left at their defaults. The options line goes with the page header,
  // while the criteria in force belong to the body and are printed either way; with no header
  // printed the page number stays at 1.
  printCriteriaReport(console, printer, problem, criteria, rows, 0, 1, 10, pages);
  EXPECT_EQ(printer.output.find("Criteria:"), std::string::npos);
  EXPECT_NE(printer.output.find(" CRITERIA IN FORCE\n"), std::string::npos);
  EXPECT_EQ(pages.pageNumber, 1);
}

// The search judges every section on the sum of the entered loads solved
// once and its own weight's unit beam (analysis/SuperposedBeam.h). Against
// the same search with each section's beam solved whole, over every load
// type, braced throughout, at 5 ft, at 5 ft with the free ends braced (the
// cantilevers and overhangs among the load types), by either method: each
// section's every check within 1e-12 of the other's and passing alike, the
// same sections passing in the same order, and the same report, byte for
// byte.
TEST(SuperposedSearch, IsThePerSectionSolve) {
  const BeamTable& table = shippedTable();
  const CheckMethod aisc = aiscCheckMethod(shippedProperties());
  // The method with each section's beam solved whole.
  const auto solvedWhole = [](CheckMethod method) -> CheckMethod {
    // The method is captured by value because the returned function outlives the parameter.
    return
        [method](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                 const BeamRecord& section, SectionEvaluation& evaluation, std::string& message) {
          // The beam comes in const and is shared by the search, so the pointer is cleared in a
          // copy, which lives until the method returns.
          CheckedBeam whole = beam;
          whole.superposed = nullptr;
          return method(whole, criteria, row, section, evaluation, message);
        };
  };
  // The tolerance is relative to the larger value, so a zero matches nothing but a zero. The plain
  // equality is for equal infinities, whose difference is not a number and would fail the first
  // test.
  const auto near = [](double x, double y) {
    return std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y)) || x == y;
  };
  DesignCriteria braced{.liveLimit = 360, .totalLimit = 240, .liveShare = 0.6};
  DesignCriteria fiveFeet = braced;
  fiveFeet.unbraced = 5;
  DesignCriteria tipsBraced = fiveFeet;
  tipsBraced.tipBraced = true;
  ProblemSampler sampler(23);
  int compared = 0;
  for (const DesignMethod method : {DesignMethod::Classic, DesignMethod::Aisc360}) {
    // Taken by value, since the method is set on it below; the three sets are used again for the
    // other method.
    for (DesignCriteria criteria : {braced, fiveFeet, tipsBraced}) {
      criteria.method = method;
      const CheckMethod superposed =
          method == DesignMethod::Aisc360 ? aisc : CheckMethod(evaluateClassicCriteria);
      for (int number = 1; number <= 33; ++number) {
        Problem problem = sampler.problemOf(*findLoadType(number));
        // With its own weight counted, the load differs from section to section, which is the part
        // the superposed search adds to the solved loads.
        problem.includeWeight = 1;
        problem.Fy = number % 2 == 0 ? 50 : 36;
        problem.designation = "B-" + std::to_string(number);
        const std::string what = "load type " + std::to_string(number) + ", " +
                                 (method == DesignMethod::Aisc360 ? "aisc360" : "classic") +
                                 (criteria.unbraced ? ", 5 ft" : ", braced") +
                                 (criteria.tipBraced ? ", tips braced" : "");
        CriteriaRows sum, whole;
        std::string message;
        // Both searches get the same problem, table and criteria and differ in the method alone,
        // so a difference in the rows comes from how the beam was solved.
        const CriteriaOutcome bySum =
            selectByCriteria(problem, table, criteria, sum, message, superposed);
        const CriteriaOutcome byWhole =
            selectByCriteria(problem, table, criteria, whole, message, solvedWhole(superposed));
        ASSERT_EQ(bySum, byWhole) << what;
        // The sizes must agree before the loop below uses one index for both lists.
        ASSERT_EQ(sum.passing.size(), whole.passing.size()) << what;
        ASSERT_EQ(sum.passedOver.size(), whole.passedOver.size()) << what;
        for (std::size_t i = 0; i < sum.passing.size(); ++i) {
          const SectionEvaluation& a = sum.passing[i].evaluation;
          const SectionEvaluation& b = whole.passing[i].evaluation;
          // Equal table rows at each index show that the order is the same, and that the figures
          // compared next belong to one section.
          ASSERT_EQ(sum.passing[i].tableRow, whole.passing[i].tableRow) << what << ", " << i;
          EXPECT_EQ(a.governing, b.governing) << what << ", " << i;
          EXPECT_TRUE(near(a.bending.M, b.bending.M)) << what << ", " << i;
          EXPECT_TRUE(near(a.bending.Cb, b.bending.Cb)) << what << ", " << i;
          EXPECT_TRUE(near(a.V, b.V)) << what << ", " << i;
          // Goes over every kind of check, asked or not, so a check asked in one search but not in
          // the other shows as well.
          for (std::size_t k = 0; k < kCheckKinds; ++k) {
            EXPECT_EQ(a.checks[k].asked, b.checks[k].asked) << what;
            EXPECT_EQ(a.checks[k].passes, b.checks[k].passes) << what;
            EXPECT_TRUE(near(a.checks[k].demand, b.checks[k].demand))
                << what << ", " << i << ", check " << k << ": " << a.checks[k].demand << " "
                << b.checks[k].demand;
            EXPECT_TRUE(near(a.checks[k].capacity, b.checks[k].capacity)) << what;
            EXPECT_TRUE(near(a.checks[k].utilisation, b.checks[k].utilisation)) << what;
          }
          ++compared;
        }
        // Without a selection there is no report to print; both outcomes were found equal above,
        // so neither search's report is skipped alone.
        if (bySum != CriteriaOutcome::Selected) continue;
        // Each call starts with its own printer and page state, so both reports begin at the same
        // page and line. It prints without a console and so without the header question.
        const auto report = [&](const CriteriaRows& rows) {
          MemoryPrinter printer;
          PageState pages;
          const std::size_t count = std::min<std::size_t>(rows.passing.size(), 20);
          printBeamReport(printer, std::span<const Problem>(&problem, 1),
                          criteriaCandidates(rows, 0, count), pages, {},
                          criteriaReportExtras(problem, criteria, rows, 0, count));
          return printer.output;
        };
        const std::vector<std::string> a = linesOf(report(sum)), b = linesOf(report(whole));
        ASSERT_EQ(a.size(), b.size()) << what;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << what;
      }
    }
  }
  // Guards against a run that agrees because little or nothing passed: 2 methods, 3 criteria and
  // 33 load types make 198 pairs of searches, so more than 101 sections must pass in each on
  // average.
  EXPECT_GT(compared, 20000);
}

}  // namespace
}  // namespace torva
