#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/ProgramFlow.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

// The problem loop over the small test table, answered from a script.
struct FlowRun {
  explicit FlowRun(std::vector<std::string> script) : backEnd(std::move(script), 200) {
    loadTestTable(session->table);
    session->properties = testProperties(session->table);
  }
  FlowRun(std::vector<std::string> script, std::span<const BeamRecord> table)
      : backEnd(std::move(script), 200) {
    loadTestTable(session->table, table);
    session->properties = testProperties(session->table);
  }
  ~FlowRun() { closeBeamTable(session->table); }

  // Runs until Q; false when the script ran out first.
  bool run() {
    Console console(backEnd);
    try {
      runProblems(console, printer, *session);
    } catch (const InputEnded&) {
      rows = rowsOf(console);
      return false;
    }
    rows = rowsOf(console);
    return true;
  }

  static std::vector<std::string> rowsOf(const Console& console) {
    std::vector<std::string> out;
    for (int r = 1; r <= console.screen().rows; ++r) out.push_back(rowText(console.screen(), r));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }

  // The row index of the first row holding `text` at or after `from`, or -1.
  int find(const std::string& text, int from = 0) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < rows.size(); ++i) {
      if (rows[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  MemoryBackEnd backEnd;
  MemoryPrinter printer;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  std::vector<std::string> rows;
};

const std::string kRule(79, '+');

TEST(ProgramFlow, LoadsThatCannotBeAnalysedAskForTheDesignationAgain) {
  // Load type 4 with no uniform load divides by w: the message, a key, and
  // the next problem from the designation with the header kept. The script
  // stops before the next case title screen clears the screen.
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-4", "4", "36", "240", "0", "60",
                "120", "60", "x", "B-5"});
  ASSERT_FALSE(flow.run());
  const int message = flow.find("LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA");
  ASSERT_GT(message, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message)],
            std::string(15, ' ') + "LOADS CANNOT BE ANALYSED - CHECK THE LOAD DATA");
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message - 1)], kRule);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 1)], kRule);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 2)],
            std::string(29, ' ') + "(enter when ready)");
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 3)],
            "       Beam designation per dwg.: ? B-5");
  EXPECT_EQ(flow.find("INF"), -1);
  EXPECT_EQ(flow.find("NAN"), -1);
  EXPECT_EQ(flow.session->problem.companyLine, "  Company: Brix");
  EXPECT_EQ(flow.session->problem.designation, "B-5");
  EXPECT_EQ(flow.session->design.candidates.shownCount, 0);
}

TEST(ProgramFlow, AfterLoadsThatCannotBeAnalysedTheNextProblemIsDesigned) {
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E",   "N", "B-4", "4",   "36",  "240", "0",
                "60",   "120",    "60",   "x",    "B-5", "1", "36",  "240", "0.1", "Q"});
  ASSERT_TRUE(flow.run());
  EXPECT_EQ(flow.session->design.candidates.shownCount, 1);
  EXPECT_EQ(flow.rows.back(),
            " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?");
  EXPECT_EQ(flow.backEnd.remaining(), 0u);
}

TEST(ProgramFlow, ALoadTooLargeStartsAgainFromTheCompanyQuestion) {
  FlowRun flow(
      {"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "10", "", "Other"});
  ASSERT_FALSE(flow.run());
  // After the key the screen was cleared: the heading, then the company.
  ASSERT_EQ(flow.rows.size(), 7u);
  EXPECT_EQ(flow.rows[0], kRule);
  EXPECT_EQ(flow.rows[3], kRule);
  EXPECT_EQ(flow.rows[4], "");
  EXPECT_EQ(flow.rows[5], "       Company: Other");
  EXPECT_EQ(flow.rows[6], "       Engineer:");
}

TEST(ProgramFlow, TheLoadTooLargeMessageStandsBetweenRuleLines) {
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "10"});
  ASSERT_FALSE(flow.run());  // the script ends at the key wait
  const int message = flow.find("LOAD TOO LARGE FOR BEAM SELECTION");
  ASSERT_GT(message, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message)],
            std::string(22, ' ') + "LOAD TOO LARGE FOR BEAM SELECTION");
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message - 1)], kRule);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 1)], kRule);
  EXPECT_EQ(flow.rows.back(), std::string(29, ' ') + "(enter when ready)");
}

TEST(ProgramFlow, AWeightIterationThatDoesNotSettleSaysSo) {
  // Economy weights that fall as Sx rises: 300 lb/ft picks row 2 (12
  // lb/ft), which picks row 1 (600 lb/ft), which picks row 2 again; after
  // the last pass the line under the table says so. Then the web of W 12 x
  // 600: its 18 kip reactions, on k = 0.9 in, overstress the 0.25 in web by
  // K1-5, 34 * 0.25^2 * sqrt(36 * 0.4 / 0.25) * (1 + 3 * (0.9 / 12) * (0.25 /
  // 0.4)^1.5) = 17.92 kips, which needs 0.94 in; then the menu.
  const BeamRecord rows[] = {testBeam('*', "W 12 x 600", 35), testBeam('*', "W 30 x 12", 100)};
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "Y", "B-1", "1", "36", "240", "0.1", "Q"},
               rows);
  ASSERT_TRUE(flow.run());
  EXPECT_FALSE(flow.session->design.selection.weightSettled);
  const int message = flow.find("OWN WEIGHT");
  ASSERT_GT(message, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message)],
            std::string(6, ' ') + std::string(kWeightNotSettled));
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message - 1)], kRule);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 1)],
            std::string(10, ' ') + "W 12 x 600: WEB CRIPPLING AT R1 - NEEDS 0.94 IN. BEARING");
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 2)],
            " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?");
}

TEST(ProgramFlow, ASettledWeightIterationSaysNothingMore) {
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "Y", "B-1", "1", "36", "240", "0.1", "Q"});
  ASSERT_TRUE(flow.run());
  EXPECT_TRUE(flow.session->design.selection.weightSettled);
  EXPECT_EQ(flow.find("OWN WEIGHT"), -1);
  const int menu = flow.find(" SELECT - (P-Print Data");
  ASSERT_GT(menu, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(menu - 1)], kRule);
}

// The flow under criteria over the small test table: the pages of passing
// sections, S to the end, the report of the page on the screen, and the
// problem that no section passes.
struct CriteriaFlow {
  CriteriaFlow(std::vector<std::string> script, int screenRows)
      : backEnd(std::move(script), screenRows) {
    loadTestTable(session->table);
    session->properties = testProperties(session->table);
    session->options.criteria = {.rejected = 5};
  }
  ~CriteriaFlow() { closeBeamTable(session->table); }

  bool run() {
    Console console(backEnd);
    bool ended = true;
    try {
      runProblems(console, printer, *session);
    } catch (const InputEnded&) {
      ended = false;
    }
    for (int r = 1; r <= console.screen().rows; ++r) rows.push_back(rowText(console.screen(), r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return ended;
  }

  MemoryBackEnd backEnd;
  MemoryPrinter printer;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  std::vector<std::string> rows;
};

const std::string kMenuLine =
    " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?";
const std::string kNoWebRule = "+++ web not checked " + std::string(59, '+');

TEST(ProgramFlowUnderCriteria, PagesOfPassingSectionsAndTheReportOfTheOneShown) {
  // 720 kip-in at 0.66 * 36 ksi needs 30.30 in^3: W 12 x 19 (Sx 40) and
  // W 14 x 22 (Sx 50) pass; 12 kip on a web of 12 x 0.25 in is 4 ksi of
  // 14.4; on a screen of 10 rows the heading leaves room for one section.
  // Each S scrolls the screen. The classic criteria leave the web out, and
  // the rule under the table says so.
  CriteriaFlow first(
      {"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "0.1", "Q"}, 10);
  ASSERT_TRUE(first.run());
  EXPECT_EQ(std::vector<std::string>(first.rows.end() - 4, first.rows.end()),
            (std::vector<std::string>{
                "    BEAM          Sx     bend  shear   live  total  governing check     use",
                "*W 12 x 19       40.00  0.758  0.278      -      -  bending           0.758",
                kNoWebRule, kMenuLine}));

  CriteriaFlow flow({"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "0.1",
                     "S", "S", "P", "Y", "Q"},
                    10);
  ASSERT_TRUE(flow.run());
  const std::vector<std::string> tail(flow.rows.end() - 10, flow.rows.end());

  EXPECT_EQ(tail, (std::vector<std::string>{
                      kNoWebRule,
                      kMenuLine,
                      "    BEAM          Sx     bend  shear   live  total  governing check     use",
                      " W 14 x 22       50.00  0.606  0.278      -      -  bending           0.606",
                      kNoWebRule,
                      kMenuLine,
                      std::string(24, ' ') + "NO FURTHER BEAMS IN THE TABLE",
                      kMenuLine,
                      "       Start a new page ? (Y/N) Y",
                      kMenuLine,
                  }));
  // The report is that of the page on the screen: W 14 x 22, and the
  // lighter sections that fall short of 30.30 in^3.
  const std::string& report = flow.printer.output;
  EXPECT_NE(report.find("     W 14 x 22     50.00  30.30"), std::string::npos) << report;
  EXPECT_EQ(report.find("    *W 12 x 19"), std::string::npos);
  EXPECT_NE(report.find("  W 12 x 16      bending fb 24.00 > Fb 23.76 Ksi, utilisation 1.010\n"
                        "  W 10 x 12      bending fb 36.00 > Fb 23.76 Ksi, utilisation 1.515\n"
                        "  W 8 x 10       bending fb 72.00 > Fb 23.76 Ksi, utilisation 3.030\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  Criteria: --rejected 5\n"), std::string::npos);
}

TEST(ProgramFlowUnderCriteria, NoSectionPassesStartsAgainFromTheCompanyQuestion) {
  CriteriaFlow flow(
      {"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "10", "", "Other"}, 25);
  ASSERT_FALSE(flow.run());
  ASSERT_EQ(flow.rows.size(), 7u);
  EXPECT_EQ(flow.rows[5], "       Company: Other");

  CriteriaFlow message({"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "10"},
                       40);
  ASSERT_FALSE(message.run());
  const std::vector<std::string> tail(message.rows.end() - 4, message.rows.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      kRule, std::string(17, ' ') + "NO SECTION IN THE TABLE PASSES EVERY CHECK",
                      kRule, std::string(29, ' ') + "(enter when ready)"}));
}

}  // namespace
}  // namespace torva
