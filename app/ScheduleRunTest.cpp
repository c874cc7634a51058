#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RandomSchedule.h"
#include "ShippedTable.h"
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

  bool design(std::string_view text, Printer* report = nullptr, int jobs = 1) {
    return designSchedule(text, "s.csv", {}, *table, report, nullptr, sink, tally, fault, {}, jobs);
  }
  // The table's lines of the beams, without the header lines and the summary.
  std::vector<std::string> beamLines() const {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end = sink.tableText.find('\n'); end != std::string::npos;
         at = end + 1, end = sink.tableText.find('\n', at)) {
      const std::string line = sink.tableText.substr(at, end - at);
      if (line.empty()) break;
      if (!line.starts_with("MARK ")) lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<BeamTable> table;
  MemoryScheduleSink sink;
  ScheduleTally tally;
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
  EXPECT_EQ(run.beamLines(),
            (std::vector<std::string>{
                "B-2     not designed - line 5, column P: The load P is entered as its magnitude",
                "        - it must not be negative (P = -1)",
                "B-1     not designed - line 3, column w: \"x\" is not a number - give w in",
                "        kips/in",
                "B-3     *W 12 x 19       720.00   12.00   30.30  0.76 L/666    bending",
                "B-4     not designed - line 6, beam B-4: no section of the table is strong",
                "        enough (Sx req 3030.30 in3) - check the loads and the span"}));
  EXPECT_EQ(run.tally.beams, 4u);
  EXPECT_EQ(run.tally.designed, 1u);
  EXPECT_EQ(run.sink.faults,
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
  ASSERT_EQ(whole.tally.beams, 3u);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    ScheduleFixture run;
    const std::string_view prefix = std::string_view(text).substr(0, cut);
    if (!run.design(prefix)) {
      EXPECT_LT(cut, text.find("\r\n") + 1) << cut;
      continue;
    }
    EXPECT_LE(run.tally.beams, whole.tally.beams) << cut;
    EXPECT_LE(run.tally.beams - run.tally.designed, run.sink.faults.size()) << cut;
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
}

// The outputs of a run, whole.
struct RunOutputs {
  MemoryScheduleSink sink;
  MemoryPrinter printer;
  ScheduleTally tally;
};

RunOutputs designOnShippedTable(std::string_view text, const ScheduleDefaults& defaults,
                                const ScheduleChecks& checks, int jobs) {
  RunOutputs run;
  std::string fault;
  EXPECT_TRUE(designSchedule(text, "s.csv", defaults, shippedTable(), &run.printer, nullptr,
                             run.sink, run.tally, fault, checks, jobs))
      << fault;
  return run;
}

// A few hundred beams, some not designed, under each method and with every
// output: the same bytes on one thread, on three and on every core.
TEST(ScheduleRun, TheSameOutputsWhateverTheNumberOfJobs) {
  std::string text = testsupport::ScheduleWriter(7).schedule(300);
  // Faulty rows (one of a beam, one without a mark), a row that cannot join
  // its beam, and a beam too heavy for the table.
  text +=
      "B5,1,E,N,36,240,x,,,,,,,,,,,,\n"
      "B9,16,E,N,36,240,0.1,,,,,,,,,,,,\n"
      ",1,E,N,36,240,0.1,,,,,,,,,,,,\n"
      "H1,1,E,N,36,480,5,,,,,,,,,,,,\n";
  DesignCriteria limits;
  limits.liveLimit = 360;
  limits.unbraced = 10;
  DesignCriteria aisc = limits;
  aisc.method = DesignMethod::Aisc360;
  const struct {
    const char* name;
    DesignCriteria criteria;
  } cases[] = {{"classic", {}}, {"live 360, braced at 10 ft", limits}, {"aisc360", aisc}};
  for (const auto& c : cases) {
    ScheduleDefaults defaults;
    defaults.criteria = c.criteria;
    ScheduleChecks checks;
    checks.capacity = true;
    checks.diagrams = true;
    checks.package = PackageHeader{"", "", "s.csv", ""};
    if (c.criteria.method == DesignMethod::Aisc360) checks.properties = &shippedProperties();
    const RunOutputs one = designOnShippedTable(text, defaults, checks, 1);
    EXPECT_EQ(one.tally.beams, 302u) << c.name;
    EXPECT_GT(one.tally.designed, 200u) << c.name;
    EXPECT_GE(one.sink.faults.size(), 4u) << c.name;
    for (const int jobs : {3, 0}) {
      const RunOutputs many = designOnShippedTable(text, defaults, checks, jobs);
      EXPECT_EQ(many.sink.tableText, one.sink.tableText) << c.name << ", jobs " << jobs;
      EXPECT_EQ(many.sink.csvText, one.sink.csvText) << c.name << ", jobs " << jobs;
      EXPECT_EQ(many.sink.faults, one.sink.faults) << c.name << ", jobs " << jobs;
      EXPECT_EQ(many.printer.output, one.printer.output) << c.name << ", jobs " << jobs;
      EXPECT_EQ(many.sink.htmlText, one.sink.htmlText) << c.name << ", jobs " << jobs;
      EXPECT_EQ(many.sink.htmlPages, one.sink.htmlPages) << c.name << ", jobs " << jobs;
    }
  }
}

// With --html the package: the summary of every beam, then a page per
// beam in the order of the table, page 1 the summary; a beam not designed
// says why in the words of its fault line.
TEST(ScheduleRun, TheCalculationPackage) {
  ScheduleFixture run;
  ScheduleChecks checks;
  checks.package = PackageHeader{"", "", "s.csv", ""};
  ASSERT_TRUE(designSchedule(kThreeBeams, "s.csv", {}, *run.table, nullptr, nullptr, run.sink,
                             run.tally, run.fault, checks))
      << run.fault;
  const std::string html = run.sink.htmlText + run.sink.htmlPages;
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
  ScheduleFixture without;
  ASSERT_TRUE(without.design(kThreeBeams));
  EXPECT_TRUE(without.sink.htmlText.empty());
  EXPECT_TRUE(without.sink.htmlPages.empty());
}

}  // namespace
}  // namespace torva
