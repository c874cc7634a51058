/*
 * Runs the selection menu on scripted keys and compares the returned choice, the screen held in
 * memory and the printed output. The fixture first designs a problem and shows its results table,
 * because the menu goes on from that design and that cursor position. Each key list ends with a
 * key that leaves the menu; a key before it may answer a question instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTable.h"
#include "app/DesignRun.h"
#include "app/SelectionMenu.h"
#include "console/MemoryBackEnd.h"
#include "report/ResultsTable.h"

namespace torva {
namespace {

// A problem designed on a small table and shown up to the menu: 720 kip-in
// at 36 ksi needs 30.30 in^3, met first by the economy row 4.
struct MenuFixture {
  explicit MenuFixture(std::vector<std::string> keys, int rows = 25)
      : backEnd(std::move(keys), rows), console(backEnd) {
    loadTestTable(session.table);
    session.properties = testProperties(session.table);

    Problem& p = session.problem;
    p.companyLine = "  Company: Test";
    p.titleLine = "  Title  : Menu";
    p.designation = "B1";
    p.loadType = 1;
    p.Fy = 36.0f;
    // For a simple beam w l^2 / 8 = 0.1 * 240^2 / 8 = 720 kip-in; at 0.66 * 36 = 23.76 ksi that
    // asks for 30.30 in^3.
    p.l = 240.0f;
    p.w = 0.1f;
    p.caseLine1 = "Load Case 1 - SIMPLE BEAM - 36 KSI";
    p.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
    // EXPECT and not ASSERT, which cannot be used in a constructor: a failed design is reported
    // and the test goes on.
    EXPECT_EQ(designProblem(session, 16), DesignOutcome::Selected);
    showResultsTable(console, session.problem, session.design.candidates);
  }
  ~MenuFixture() { closeBeamTable(session.table); }

  MenuChoice run() { return runSelectionMenu(console, printer, session); }

  // Declared before the console, which is constructed from it: members are initialised in the
  // order of declaration.
  MemoryBackEnd backEnd;
  Console console;
  MemoryPrinter printer;
  Session session;
};

bool sameScreen(const Screen& a, const Screen& b) {
  return a.cells == b.cells && a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn;
}

const std::string kMenuLine =
    " SELECT - (P-Print Data   N-New Problem   S-Select add'l Beams   Q-Quit) ?";

TEST(SelectionMenu, UnknownKeysChangeNothing) {
  MenuFixture quitAtOnce({"q"});
  ASSERT_EQ(quitAtOnce.run(), MenuChoice::Quit);
  // The two-character keys need an explicit length, since their leading null would end a plain
  // literal. isKey refuses them, and the empty one, by size; the others before Q are single
  // characters that match no menu letter.
  MenuFixture ignored(
      {"x", "Y", "", "\x1b", std::string("\0;", 2), std::string("\0H", 2), "7", "Q"});
  ASSERT_EQ(ignored.run(), MenuChoice::Quit);
  EXPECT_TRUE(sameScreen(quitAtOnce.console.screen(), ignored.console.screen()));
  // Shows that the menu read past the ignored keys as far as Q.
  EXPECT_EQ(ignored.backEnd.remaining(), 0u);
  // The cursor waits just after the menu text's final blank.
  const Screen& s = ignored.console.screen();
  EXPECT_EQ(rowText(s, s.cursorRow), kMenuLine);
  // One leading blank and the 74 characters of kMenuText fill columns 1 to 75.
  EXPECT_EQ(s.cursorColumn, 76);
  EXPECT_EQ(ignored.printer.output, "");
}

TEST(SelectionMenu, SmallLettersActAsCapitals) {
  struct Case {
    std::vector<std::string> capital;
    std::vector<std::string> small;
    MenuChoice choice;
  };
  // The Y after P answers the new-page question and is no menu key, so it is the same in both
  // lists.
  const Case cases[] = {
      {{"N"}, {"n"}, MenuChoice::NewProblem},
      {{"S", "Q"}, {"s", "q"}, MenuChoice::Quit},
      {{"P", "Y", "Q"}, {"p", "Y", "q"}, MenuChoice::Quit},
  };
  for (const Case& c : cases) {
    MenuFixture capital(c.capital);
    MenuFixture small(c.small);
    EXPECT_EQ(capital.run(), c.choice);
    EXPECT_EQ(small.run(), c.choice);
    EXPECT_TRUE(sameScreen(capital.console.screen(), small.console.screen())) << c.capital[0];
    EXPECT_EQ(capital.printer.output, small.printer.output);
  }
}

TEST(SelectionMenu, NewProblemEndsTheMenuLineAndLeavesOneEmptyLine) {
  MenuFixture f({"n"});
  const int menuRow = f.console.cursorRow();  // the table left the cursor there
  ASSERT_EQ(f.run(), MenuChoice::NewProblem);
  EXPECT_EQ(rowText(f.console.screen(), menuRow), kMenuLine);
  EXPECT_EQ(rowText(f.console.screen(), menuRow + 1), "");
  EXPECT_EQ(f.console.cursorRow(), menuRow + 2);
  EXPECT_EQ(f.console.column(), 1);
}

TEST(SelectionMenu, FurtherBeamsComeInGroupsUntilTheTableEnds) {
  MenuFixture f({"S", "s", "q"}, 40);
  ASSERT_EQ(f.run(), MenuChoice::Quit);
  // The first S lists the last row, W 14 x 22, after the menu text; the
  // second has nothing left to list.
  const Screen& s = f.console.screen();
  std::vector<std::string> rows;
  for (int r = 1; r <= s.cursorRow; ++r) rows.push_back(rowText(s, r));
  // Gives the index of the first row that holds the text, or -1, which fails the assertions below.
  const auto find = [&](const std::string& text) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  };
  const int further = find("W 14 x 22");
  const int none = find("NO FURTHER BEAMS IN THE TABLE");
  ASSERT_GE(further, 0);
  ASSERT_GT(none, further);
  // The header goes whole to the line below the menu text it follows.
  EXPECT_EQ(rows[static_cast<std::size_t>(further - 2)], kMenuLine);
  EXPECT_EQ(rows[static_cast<std::size_t>(further - 1)],
            "    BEAM          Sx    Sx req   Lc ft.     dX in.");
  EXPECT_EQ(rows[static_cast<std::size_t>(none)],
            std::string(24, ' ') + "NO FURTHER BEAMS IN THE TABLE");
  EXPECT_EQ(rows.back(), kMenuLine);
  // The second S found nothing and left the count of the first group.
  EXPECT_EQ(f.session.design.candidates.shownCount, 1);
}

TEST(SelectionMenu, PrintAsksBelowTheMenuLineEvenOnTheBottomRow) {
  // The N after P answers the new-page question; taken as a menu key it would return NewProblem,
  // not Quit. The ten-row screen is for the branch of printData that scrolls before it sets
  // promptRow.
  for (int screenRows : {25, 10}) {
    MenuFixture f({"P", "N", "Q"}, screenRows);
    ASSERT_EQ(f.run(), MenuChoice::Quit);
    const Screen& s = f.console.screen();
    // Question on the row below the first menu line, the menu again below it.
    EXPECT_EQ(rowText(s, s.cursorRow), kMenuLine);
    EXPECT_EQ(rowText(s, s.cursorRow - 1), "       Start a new page ? (Y/N) N");
    EXPECT_EQ(rowText(s, s.cursorRow - 2), kMenuLine);
    // Answering N does not keep the report itself from being printed.
    EXPECT_NE(f.printer.output.find("Beam Designation  -  B1"), std::string::npos);
  }
}

}  // namespace
}  // namespace torva
