// --diagrams and --svg DIR in the flow: the block after the printed report
// for the chosen beam, the drawing of each design (the first pass and each
// S pass), the screen lines when the drawing cannot be written, and
// nothing at all without the options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/DesignRun.h"
#include "app/DiagramOutputs.h"
#include "app/SelectionMenu.h"
#include "console/MemoryBackEnd.h"
#include "report/ResultsTable.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// 720 kip-in at 36 ksi on the small table: the economy row 4, W 12 x 19
// (Ix 400 in^4), first; S brings row 5, W 14 x 22 (Ix 500 in^4).
struct DesignRunFixture {
  // The constructor takes the session through a whole design before the test body starts, so the
  // drawing, or the lines that say why there is none, already exists when a test calls menu() or
  // rows().
  DesignRunFixture(std::vector<std::string> keys, RunOptions options,
                   std::int16_t includeWeight = 0)
      : backEnd(std::move(keys), 25), console(backEnd) {
    // The options go in first because writeDesignDrawing, at the end of this body, works from the
    // session.
    session.options = std::move(options);
    loadTestTable(session.table);
    session.properties = testProperties(session.table);
    Problem& p = session.problem;
    p.designation = "B1 / roof";
    p.includeWeight = includeWeight;
    p.loadType = 1;
    p.Fy = 36.0f;
    p.l = 240.0f;
    // 0.1 kip/in over the 240 in. span gives w l^2 / 8 = 0.1 x 57600 / 8 = 720 kip-in. The
    // expected figures below rest on this load and span.
    p.w = 0.1f;
    p.caseLine1 = "Load Case 1 - SIMPLE BEAM - 36 KSI";
    p.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
    // EXPECT and not ASSERT: the fatal macros return from a void function and cannot stand in a
    // constructor. A failed design is reported and the lines below still run.
    EXPECT_EQ(designProblem(session, 16), DesignOutcome::Selected);
    showResultsTable(console, session.problem, session.design.candidates);
    // The drawing comes after the table so that its messages land below the table's closing rule,
    // where the tests look for them.
    writeDesignDrawing(console, session);
  }
  ~DesignRunFixture() { closeBeamTable(session.table); }

  // The menu works on the same session, so a design made by S replaces the one the constructor
  // made, and a later report shows the new beam.
  MenuChoice menu() { return runSelectionMenu(console, printer, session); }

  // Screen rows count from 1 and the vector from 0: screen row r is element r - 1.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 1; r <= console.screen().rows; ++r) out.push_back(rowText(console.screen(), r));
    return out;
  }

  // Must stay declared before console, which is built on it: members are initialised in the order
  // of declaration, whatever the initialiser list says.
  MemoryBackEnd backEnd;
  Console console;
  MemoryPrinter printer;
  Session session;
};

RunOptions diagrams() {
  RunOptions options;
  options.diagrams = true;
  return options;
}

RunOptions svgInto(const fs::path& folder) {
  RunOptions options;
  options.svgDirectory = folder.string();
  return options;
}

const std::string kRule(79, '-');

// A file that cannot be opened gives an empty string, so a search in it fails as an ordinary
// expectation and throws nothing.
std::string contents(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the six X's, so this has to be a writable array and
    // not a pointer to a literal. Each test gets a folder of its own.
    char pattern[] = "/tmp/torva-drawings-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  // remove_all does not mind a folder that is already gone, which one test below relies on.
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST(DiagramOutputs, WithoutTheOptionsNothingIsAdded) {
  DesignRunFixture plain({"P", "N", "Q"}, RunOptions{});
  ASSERT_EQ(plain.menu(), MenuChoice::Quit);
  EXPECT_TRUE(reportDiagrams(plain.session).empty());
  // The report ends with its classic closing rule.
  const std::string& out = plain.printer.output;
  // 86 characters: two lines of two blanks (6 with their line ends), the rule of 79 dashes and its
  // line end.
  EXPECT_EQ(out.substr(out.size() - 86), "  \n  \n" + kRule + "\n");
  EXPECT_EQ(out.find("REACTIONS"), std::string::npos);
}

TEST(DiagramOutputs, EachPrintedReportEndsWithTheBlockOfItsChosenBeam) {
  // The keys print one report before S and one after it, so the output holds a block for each of
  // the two beams.
  DesignRunFixture run({"P", "N", "S", "P", "N", "Q"}, diagrams());
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
  const std::string& out = run.printer.output;
  // The end of the classic report and the title of the block are searched as one string, which
  // shows that the block follows the closing rule directly after one empty line.
  const std::string classicEnd = "  \n" + kRule + "\n\nREACTIONS AND DIAGRAMS - ";
  const std::size_t first = out.find(classicEnd + "W 12 x 19\n");
  const std::size_t second = out.find(classicEnd + "W 14 x 22\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  // Each line must lie between the two titles, so a match in the second block cannot pass for one
  // in the first. The reaction is w l / 2 = 0.1 x 240 / 2 = 12.00 kips.
  for (const char* line : {"  E = 30,000 ksi, Ix = 400.00 in^4, own weight not included\n",
                           "    R1        pinned           0.00        12.00 up\n",
                           "    max     720.00 K-in. sagging at x = 120.00 in.\n",
                           // 5 w l^4 / (384 E I): 0.360 in. with Ix 400, 0.288 with 500.
                           "    max      0.360 in. down at x = 120.00 in.\n"}) {
    EXPECT_NE(out.find(line, first), std::string::npos) << line;
    EXPECT_LT(out.find(line, first), second) << line;
  }
  // The search starts at the second title. The deflection goes with 1 / Ix: 0.360 x 400 / 500 =
  // 0.288 in.
  EXPECT_NE(out.find("    max      0.288 in. down at x = 120.00 in.\n", second), std::string::npos);
  // The block ends with its own rule.
  EXPECT_EQ(out.substr(out.size() - 82), "\n\n" + kRule + "\n");
}

TEST(DiagramOutputs, TheOwnWeightOfTheChosenBeamCounts) {
  DesignRunFixture run({"Q"}, diagrams(), 1);
  const std::vector<std::string> block = reportDiagrams(run.session);
  // Fatal, because the lines below read up to block[4], which needs five elements.
  ASSERT_GE(block.size(), 5u);
  EXPECT_EQ(block[0], "REACTIONS AND DIAGRAMS - W 12 x 19");
  EXPECT_EQ(block[1], "  E = 30,000 ksi, Ix = 400.00 in^4, own weight 0.0016 K/in. included");
  // (0.1 + 19/12000) x 240 / 2 = 12.19 kips.
  EXPECT_EQ(block[4], "    R1        pinned           0.00        12.19 up");
}

TEST(DiagramOutputs, NoListedBeamIsSaid) {
  DesignRunFixture run({"Q"}, diagrams());
  // Only the count is set to zero, after a design that did choose a beam. The report has to go by
  // shownCount and not by what the rows still hold.
  run.session.design.candidates.shownCount = 0;
  EXPECT_EQ(reportDiagrams(run.session),
            (std::vector<std::string>{"REACTIONS AND DIAGRAMS",
                                      "  no beam is listed, so there is no beam to show"}));
}

TEST_F(Folder, EveryDesignIsDrawnUnderItsName) {
  DesignRunFixture run({"S", "Q"}, svgInto(folder_));
  // The designation "B1 / roof" becomes B1_roof in the file name: the slash and the blanks round
  // it give a single underscore, and the load type follows.
  const fs::path file = folder_ / "B1_roof_load_type_1.svg";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_NE(contents(file).find(">Chosen section W 12 x 19: bending governs"), std::string::npos);
  EXPECT_NE(contents(file).find(">max 720.00 K-in. sagging at x = 120.00 in.<"), std::string::npos);
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
  // The S pass drew its first row under a name of its own; the first stays.
  EXPECT_NE(contents(file).find(">Chosen section W 12 x 19: bending governs"), std::string::npos);
  const fs::path second = folder_ / "B1_roof_load_type_1_2.svg";
  ASSERT_TRUE(fs::exists(second));
  EXPECT_NE(contents(second).find(">Chosen section W 14 x 22: bending governs"), std::string::npos);
  // The distance between the iterators counts the entries of the folder: the two drawings and
  // nothing else.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 2);
  // A drawing written under a new name is not announced on the screen.
  for (const std::string& row : run.rows()) EXPECT_EQ(row.find("DRAWING"), std::string::npos);
}

TEST_F(Folder, ADrawingNeverTakesThePlaceOfTheRecord) {
  const fs::path record = folder_ / "B1_roof_load_type_1.svg";
  // The record is put where the first drawing would go, so the two paths collide as soon as the
  // fixture is built.
  std::ofstream(record) << "# torva --svg ...\n";
  RunOptions options = svgInto(folder_);
  options.recordFile = record.string();
  DesignRunFixture run({"Q"}, options);
  // The constructor has already tried to draw; the text of the record must be as it was.
  EXPECT_EQ(contents(record), "# torva --svg ...\n");
  const std::vector<std::string> rows = run.rows();
  // Looks for the table's closing rule of 79 plus signs. The message begins on the row after it.
  std::size_t rule = 0;
  while (rule < rows.size() && rows[rule] != std::string(79, '+')) ++rule;
  ASSERT_LT(rule + 3, rows.size());
  // The message is wrapped over several rows; joining them with a blank restores the sentence, and
  // the blanks left at its end are cut off before it is compared.
  const std::string said = rows[rule + 1] + " " + rows[rule + 2] + " " + rows[rule + 3];
  EXPECT_EQ(said.substr(0, said.find_last_not_of(' ') + 1),
            "DRAWING NOT WRITTEN - " + record.string() + ": is the record " + record.string() +
                " - give the drawing a file of its own");
  // A refused drawing does not end the run: the menu still opens and takes its key.
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
}

TEST_F(Folder, AFileTheRunDidNotWriteIsReplacedWithANotice) {
  std::ofstream(folder_ / "B1_roof_load_type_1.svg") << "an earlier drawing";
  DesignRunFixture run({"Q"}, svgInto(folder_));
  // The old text is gone and the new drawing is in its place; the notice informs and does not stop
  // the writing.
  EXPECT_NE(contents(folder_ / "B1_roof_load_type_1.svg").find("W 12 x 19"), std::string::npos);
  const std::vector<std::string> rows = run.rows();
  std::size_t rule = 0;
  while (rule < rows.size() && rows[rule] != std::string(79, '+')) ++rule;
  ASSERT_LT(rule + 2, rows.size());
  const std::string said = rows[rule + 1] + " " + rows[rule + 2];
  EXPECT_EQ(said.substr(0, said.find_last_not_of(' ') + 1),
            "DRAWING REPLACES A FILE THIS RUN DID NOT WRITE - " +
                (folder_ / "B1_roof_load_type_1.svg").string());
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
}

TEST_F(Folder, ADrawingThatCannotBeWrittenIsSaidBelowTheTable) {
  // With its folder removed the drawing cannot be opened, and the system's own reason appears in
  // the message.
  fs::remove(folder_);
  DesignRunFixture run({"Q"}, svgInto(folder_));
  const std::vector<std::string> rows = run.rows();
  std::size_t rule = 0;
  while (rule < rows.size() && rows[rule] != std::string(79, '+')) ++rule;
  ASSERT_LT(rule + 2, rows.size());
  const std::string said = rows[rule + 1] + " " + rows[rule + 2] + " " + rows[rule + 3];
  EXPECT_EQ(said.substr(0, said.find_last_not_of(' ') + 1),
            "DRAWING NOT WRITTEN - " + (folder_ / "B1_roof_load_type_1.svg").string() +
                ": No such file or directory; check that the folder given with --svg exists and "
                "can be written");
  // Wrapped rows keep within 79 columns. For an empty row find_last_not_of gives npos, and npos +
  // 1 wraps to 0, so it passes.
  for (const std::string& row : rows) EXPECT_LE(row.find_last_not_of(' ') + 1, 79u);
  ASSERT_EQ(run.menu(), MenuChoice::Quit);
}

}  // namespace
}  // namespace torva
