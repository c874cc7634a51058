// --html FILE in the dialogue: each design adds its page and the whole
// package is written again, a failure is said below the table, and nothing
// is written without the option or without a section chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestTable.h"
#include "app/DesignRun.h"
#include "app/PackageOutput.h"
#include "console/MemoryBackEnd.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search resumes one character past the start of the last match, not past its end, so
// overlapping matches would count too: "aa" occurs twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// Gives each test its own temporary folder, the small beam table and one problem that can be
// designed. Its w of 0.1 over an l of 240 makes a moment of 0.1 * 240^2 / 8 = 720 kip-in, which at
// 0.66 * 36 ksi needs 720 / 23.76 = 30.30 in^3.
class PackageOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/torva-package-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
    // pointer to a literal.
    folder_ = mkdtemp(pattern);
    loadTestTable(session_.table);
    Problem& p = session_.problem;
    p.companyLine = "  Company: Brix Engineering";
    p.engineer = "J. Doe";
    p.titleLine = "  Title  : Roof";
    p.date = "2024-06-01";
    p.designation = "B1";
    p.loadType = 1;
    p.Fy = 36.0f;
    p.l = 240.0f;
    p.w = 0.1f;
  }
  void TearDown() override {
    closeBeamTable(session_.table);
    fs::remove_all(folder_);
  }

  // Designs the problem as the flow does and writes its page.
  void design(std::vector<std::string>& screen) {
    // A new console for each call, so the rows collected below come from this design alone. They
    // are appended to `screen`, which a test clears itself when it wants the rows of one design.
    MemoryBackEnd backEnd({}, 25);
    Console console(backEnd);
    designProblem(session_, 16);
    writeDesignPackage(console, session_);
    for (int r = 1; r <= console.screen().rows; ++r) {
      const std::string row = rowText(console.screen(), r);
      if (row.find_first_not_of(' ') != std::string::npos) screen.push_back(row);
    }
  }

  fs::path folder_;
  Session session_;
};

// The second design shows that the file is replaced and not appended to: appending the second
// package to the first would leave three pages, not two, and the old "1 of 1" becomes "2 of 2".
TEST_F(PackageOutput, EachDesignAddsItsPageToTheWholeFile) {
  const fs::path file = folder_ / "package.html";
  session_.options.htmlFile = file.string();
  std::vector<std::string> screen;
  design(screen);
  std::string html = contents(file);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(html.ends_with("</html>\n"));
  EXPECT_EQ(countOf(html, "<section class=\"page beam\""), 1u);
  EXPECT_NE(html.find("<h2>Beam B1</h2>"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"company\">Brix Engineering</span>"), std::string::npos);
  EXPECT_NE(html.find("Page 1 of 1"), std::string::npos);
  // The tables that designed it, at the foot of the page.
  EXPECT_NE(html.find("<p class=\"tables\">Tables: beam table /"), std::string::npos);
  // The small table's economy row for 720 kip-in at 36 ksi.
  EXPECT_NE(html.find("Selected section <strong>W 12 x 19</strong>"), std::string::npos);

  session_.problem.designation = "B2";
  session_.problem.w = 0.05f;
  design(screen);
  html = contents(file);
  EXPECT_EQ(countOf(html, "<section class=\"page beam\""), 2u);
  EXPECT_NE(html.find("<h2>Beam B2</h2>"), std::string::npos);
  EXPECT_NE(html.find("Page 2 of 2"), std::string::npos);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(screen.empty()) << screen.front();
}

// The company and title entered again for a later design: the earlier page
// keeps its own, on the screen and in print; the package takes the latest.
TEST_F(PackageOutput, EachPageKeepsTheHeaderItWasDesignedUnder) {
  const fs::path file = folder_ / "package.html";
  session_.options.htmlFile = file.string();
  std::vector<std::string> screen;
  design(screen);
  session_.problem.companyLine = "  Company: Arches Ltd";
  session_.problem.titleLine = "  Title  : Floor";
  session_.problem.designation = "B2";
  design(screen);
  const std::string html = contents(file);
  // substr throws std::out_of_range when find gives npos, so a missing page fails the test here
  // instead of comparing the wrong text.
  const std::string first = html.substr(html.find("id=\"beam-1\""));
  const std::string second = html.substr(html.find("id=\"beam-2\""));
  EXPECT_TRUE(
      first.starts_with("id=\"beam-1\">\n<header class=\"sheet-head\">\n<div><span "
                        "class=\"company\">Brix Engineering</span>"))
      << first.substr(0, 200);
  EXPECT_TRUE(
      second.starts_with("id=\"beam-2\">\n<header class=\"sheet-head\">\n<div><span "
                         "class=\"company\">Arches Ltd</span>"))
      << second.substr(0, 200);
  // The plain @page rule carries the package's header, the latest one, while beam 1 is tied to a
  // named page rule with the header it was designed under.
  EXPECT_NE(html.find("@page {\n  @top-left { content: \"Arches Ltd\\A Engineer: J. Doe\";"),
            std::string::npos);
  EXPECT_NE(html.find("@page sheet-1 {\n  @top-left { content: \"Brix Engineering\\A Engineer: "
                      "J. Doe\";"),
            std::string::npos);
  EXPECT_NE(html.find("  @top-center { content: \"Roof\\A Date: 2024-06-01\";"), std::string::npos);
  EXPECT_NE(html.find("#beam-1 { page: sheet-1; }"), std::string::npos);
  EXPECT_NE(html.find("<title>Floor - calculation package</title>"), std::string::npos);
  EXPECT_TRUE(screen.empty());
}

TEST_F(PackageOutput, NothingWithoutTheOptionOrWithoutASectionChosen) {
  std::vector<std::string> screen;
  design(screen);
  EXPECT_TRUE(session_.package.beams.empty());

  const fs::path file = folder_ / "package.html";
  session_.options.htmlFile = file.string();
  // The moment is 1000 * 240^2 / 8 = 7,200,000 kip-in. The option is set by now, so the outcome
  // alone keeps the file from being made.
  session_.problem.w = 1000.0f;  // no section of the small table carries it
  design(screen);
  EXPECT_NE(session_.design.outcome, DesignOutcome::Selected);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(screen.empty());
}

TEST_F(PackageOutput, AFileThatCannotBeWrittenIsSaidAndWrittenAtTheNextDesign) {
  // The folder is not there yet, so the file cannot be opened; creating the folder later is all
  // that the next design needs.
  const fs::path file = folder_ / "missing" / "package.html";
  session_.options.htmlFile = file.string();
  std::vector<std::string> screen;
  design(screen);
  std::string said;
  for (const std::string& line : screen) {
    EXPECT_LE(line.find_last_not_of(' ') + 1, 79u) << line;
    // Joining the rows with one blank undoes the wrapping, as long as lines are broken at blanks,
    // and gives back the single sentence compared below.
    said += (said.empty() ? "" : " ") + line.substr(0, line.find_last_not_of(' ') + 1);
  }
  EXPECT_EQ(said, "PACKAGE NOT WRITTEN - " + file.string() +
                      ": cannot be written - No such file or directory; the package is written "
                      "again after the next design");
  fs::create_directory(folder_ / "missing");
  screen.clear();
  session_.problem.designation = "B2";
  design(screen);
  EXPECT_TRUE(screen.empty());
  // Two pages: that of B1, kept from the failed write, and that of B2.
  EXPECT_EQ(countOf(contents(file), "<section class=\"page beam\""), 2u);
}

}  // namespace
}  // namespace torva
