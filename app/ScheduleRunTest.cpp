#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/ScheduleRun.h"
#include "console/Printer.h"

namespace torva {
namespace {

struct ScheduleFixture {
  explicit ScheduleFixture(std::span<const BeamRecord> rows = {})
      : table(std::make_unique<BeamTable>()) {
    if (rows.empty()) {
      loadTestTable(*table);
    } else {
      loadTestTable(*table, rows);
    }
  }
  ~ScheduleFixture() { closeBeamTable(*table); }
  ScheduleFixture(const ScheduleFixture&) = delete;
  ScheduleFixture& operator=(const ScheduleFixture&) = delete;

  bool design(std::string_view text, Printer* report = nullptr) {
    return designSchedule(text, "s.csv", {}, *table, report, nullptr, work, fault);
  }
  std::vector<std::string> faultLines() const {
    std::vector<std::string> lines;
    for (const auto& line : work.faults) lines.push_back(line.second);
    return lines;
  }

  std::unique_ptr<BeamTable> table;
  ScheduleWork work;
  std::string fault;
};

// The test table: 720 kip-in at 36 ksi (30.30 in^3) is met first by row 4,
// W 12 x 19, an economy row.
constexpr std::string_view kThreeBeams =
    "mark,type,l,w,P,Fy\n"
    "B-2,1,240,0.1,,36\n"
    "B-1,1,240,x,,36\n"
    "B-3,1,240,0.1,,36\n"
    "B-2,7,240,,-1,36\n"
    "B-4,1,240,10,,36\n";

TEST(ScheduleRun, EveryBeamInTheOrderOfItsFirstRowWithItsFaultsInFileOrder) {
  ScheduleFixture run;
  ASSERT_TRUE(run.design(kThreeBeams)) << run.fault;
  ASSERT_EQ(run.work.results.size(), 4u);
  const std::vector<std::string> marks = {"B-2", "B-1", "B-3", "B-4"};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(run.work.results[i].lead->problem.designation, marks[i]);
  }
  EXPECT_FALSE(run.work.results[0].designed);  // its second row is faulty
  EXPECT_FALSE(run.work.results[1].designed);
  EXPECT_TRUE(run.work.results[2].designed);
  EXPECT_EQ(sectionText(run.work.results[2].chosen.section), "W 12 x 19    ");
  EXPECT_FALSE(run.work.results[3].designed);
  EXPECT_EQ(run.faultLines(),
            (std::vector<std::string>{
                "s.csv:3: column w: \"x\" is not a number - give w in kips/in",
                "s.csv:5: column P: The load P is entered as its magnitude - it must not be "
                "negative (P = -1)",
                "s.csv:6: beam B-4: no section of the table is strong enough (Sx req 3030.30 in3) "
                "- check the loads and the span"}));
}

// Every cut of a schedule reads as far as it goes: no schedule before the
// header is whole, then as many beams as the cut holds rows, each designed
// or said not to be.
TEST(ScheduleRun, EveryCutOfASchedule) {
  const std::string text =
      "mark,type,l,w,P,a,b,Fy\r\n"
      "\"B \"\"1\"\"\",1,240,0.1,,,,36\r\n"
      "B2,8,240,,10,80,160,36\r\n"
      "B2,1,240,0.05,,,,36\r\n"
      "B3,1,240,0.1,,,,36";
  ScheduleFixture whole;
  ASSERT_TRUE(whole.design(text));
  ASSERT_EQ(whole.work.results.size(), 3u);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    ScheduleFixture run;
    const std::string_view prefix = std::string_view(text).substr(0, cut);
    if (!run.design(prefix)) {
      EXPECT_LT(cut, text.find("\r\n") + 1) << cut;
      continue;
    }
    EXPECT_LE(run.work.results.size(), whole.work.results.size()) << cut;
    std::size_t notDesigned = 0;
    for (const BeamResult& result : run.work.results) notDesigned += result.designed ? 0 : 1;
    EXPECT_LE(notDesigned, run.work.faults.size()) << cut;
  }
}

// With a printer every designed beam's report goes on a page of its own,
// the run's first page without a form feed; the printer is not flushed.
TEST(ScheduleRun, TheReportsOfTheDesignedBeams) {
  ScheduleFixture run;
  MemoryPrinter printer;
  ASSERT_TRUE(run.design(kThreeBeams, &printer));
  std::size_t pages = 0;
  for (std::size_t at = printer.output.find("Page "); at != std::string::npos;
       at = printer.output.find("Page ", at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, 1u);
  EXPECT_NE(printer.output.find("Beam Designation  -  B-3"), std::string::npos);
  EXPECT_NE(printer.output.find("  Title  : s.csv"), std::string::npos);
  EXPECT_EQ(printer.output.find('\f'), std::string::npos);
  EXPECT_EQ(run.work.pages.pageNumber, 2);
}

// With --html the package: the summary of every beam, then a page per
// beam in the order of the table, page 1 the summary; a beam not designed
// says why in the words of its fault line.
TEST(ScheduleRun, TheCalculationPackage) {
  ScheduleFixture run;
  ScheduleChecks checks;
  checks.package = PackageHeader{"", "", "s.csv", ""};
  ASSERT_TRUE(designSchedule(kThreeBeams, "s.csv", {}, *run.table, nullptr, nullptr, run.work,
                             run.fault, checks))
      << run.fault;
  const std::string& html = run.work.html;
  ASSERT_TRUE(html.starts_with("<!DOCTYPE html>")) << html.substr(0, 40);
  std::vector<std::string> pieces = {
      "<br>Page 1 of 5</div>", "<h1>Beam schedule s.csv</h1>\n<p>4 beams; a page for each",
      "<tr class=\"fails\"><td>B-2</td><td colspan=\"4\">Not designed: line 5, column P: The "
      "load P is entered as its magnitude - it must not be negative (P = -1)</td></tr>\n"
      "<tr class=\"fails\"><td>B-1</td><td colspan=\"4\">Not designed: line 3, column w: "
      "&quot;x&quot; is not a number - give w in kips/in</td></tr>\n"
      "<tr><td>B-3</td><td>W 12 x 19</td><td>bending</td><td>0.",
      "<tr class=\"fails\"><td>B-4</td><td colspan=\"4\">Not designed: no section of the table "
      "is strong enough (Sx req 3030.30 in3) - check the loads and the span</td></tr>\n"};
  const char* marks[] = {"B-2", "B-1", "B-3", "B-4"};
  for (int i = 0; i < 4; ++i) {
    pieces.push_back("<br>Page " + std::to_string(i + 2) + " of 5</div>\n</header>\n<h2>Beam " +
                     marks[i] + "</h2>");
    if (i == 2) pieces.push_back("Selected section <strong>W 12 x 19</strong>");
  }
  pieces.push_back("</main>\n</body>\n</html>\n");
  std::size_t at = 0;
  for (const std::string& piece : pieces) {
    const std::size_t found = html.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece;
    at = found + piece.size();
  }
  // Without --html no package is made.
  ASSERT_TRUE(run.design(kThreeBeams));
  EXPECT_TRUE(run.work.html.empty());
}

}  // namespace
}  // namespace torva
