// The flow under criteria over the small test table: the pages of passing
// sections, S to the end, the report of the page on the screen, and the
// problem that no section passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/CriteriaRun.h"
#include "app/ProgramFlow.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

TEST(CriteriaRun, PageSizeOfTheScreen) {
  EXPECT_EQ(criteriaPageSize(25), 16u);
  EXPECT_EQ(criteriaPageSize(10), 1u);
  EXPECT_EQ(criteriaPageSize(3), 1u);
  EXPECT_EQ(criteriaPageSize(29), 20u);
  EXPECT_EQ(criteriaPageSize(200), 20u);
}

struct CriteriaFlow {
  CriteriaFlow(std::vector<std::string> script, int screenRows)
      : backEnd(std::move(script), screenRows) {
    loadTestTable(session->table);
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
const std::string kRule(79, '+');

TEST(CriteriaRun, PagesOfPassingSectionsAndTheReportOfTheOneShown) {
  // 720 kip-in at 0.66 * 36 ksi needs 30.30 in^3: W 12 x 19 (Sx 40) and
  // W 14 x 22 (Sx 50) pass; 12 kip on a web of 12 x 0.25 in is 4 ksi of
  // 14.4; on a screen of 10 rows the heading leaves room for one section.
  // Each S scrolls the screen.
  CriteriaFlow first(
      {"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "0.1", "Q"}, 10);
  ASSERT_TRUE(first.run());
  EXPECT_EQ(std::vector<std::string>(first.rows.end() - 4, first.rows.end()),
            (std::vector<std::string>{
                "    BEAM          Sx     bend  shear   live  total  governing check     use",
                "*W 12 x 19       40.00  0.758  0.278      -      -  bending           0.758",
                kRule, kMenuLine}));

  CriteriaFlow flow({"Brix", "J. Doe", "Roof", "1987", "E", "N", "B-1", "1", "36", "240", "0.1",
                     "S", "S", "P", "Y", "Q"},
                    10);
  ASSERT_TRUE(flow.run());
  const std::vector<std::string> tail(flow.rows.end() - 10, flow.rows.end());

  EXPECT_EQ(tail, (std::vector<std::string>{
                      kRule,
                      kMenuLine,
                      "    BEAM          Sx     bend  shear   live  total  governing check     use",
                      " W 14 x 22       50.00  0.606  0.278      -      -  bending           0.606",
                      kRule,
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

TEST(CriteriaRun, NoSectionPassesStartsAgainFromTheCompanyQuestion) {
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
