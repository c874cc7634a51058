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
  }
  FlowRun(std::vector<std::string> script, std::span<const BeamRecord> table)
      : backEnd(std::move(script), 200) {
    loadTestTable(session->table, table);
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
  EXPECT_EQ(flow.session->candidates.shownCount, 0);
}

TEST(ProgramFlow, AfterLoadsThatCannotBeAnalysedTheNextProblemIsDesigned) {
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E",   "N", "B-4", "4",   "36",  "240", "0",
                "60",   "120",    "60",   "x",    "B-5", "1", "36",  "240", "0.1", "Q"});
  ASSERT_TRUE(flow.run());
  EXPECT_EQ(flow.session->candidates.shownCount, 1);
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
  // the last pass the line under the table says so, above the menu.
  const BeamRecord rows[] = {testBeam('*', "W 12 x 600", 35), testBeam('*', "W 30 x 12", 100)};
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "Y", "B-1", "1", "36", "240", "0.1", "Q"},
               rows);
  ASSERT_TRUE(flow.run());
  EXPECT_FALSE(flow.session->selection.weightSettled);
  const int message = flow.find("OWN WEIGHT");
  ASSERT_GT(message, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message)],
            std::string(6, ' ') + std::string(kWeightNotSettled));
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message - 1)], kRule);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(message + 1)],
            " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?");
}

TEST(ProgramFlow, ASettledWeightIterationSaysNothingMore) {
  FlowRun flow({"Brix", "J. Doe", "Roof", "1987", "E", "Y", "B-1", "1", "36", "240", "0.1", "Q"});
  ASSERT_TRUE(flow.run());
  EXPECT_TRUE(flow.session->selection.weightSettled);
  EXPECT_EQ(flow.find("OWN WEIGHT"), -1);
  const int menu = flow.find(" SELECT - (P-Print Data");
  ASSERT_GT(menu, 0);
  EXPECT_EQ(flow.rows[static_cast<std::size_t>(menu - 1)], kRule);
}

}  // namespace
}  // namespace torva
