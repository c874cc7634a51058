#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReportFixtures.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "report/ResultsTable.h"

namespace torva {
namespace {

const std::string kRule(79, '+');

// A screen with two lines above the table, so that the table is seen to
// start at the cursor and leave what stands above it alone.
struct TableScreen {
  TableScreen() : console(backEnd) {
    putLine(console, "heading");
    putLine(console, "");
  }

  // Rows 1 to the last expected one, and the cursor just below the table.
  void expectRows(const std::vector<std::string>& tableRows) {
    EXPECT_EQ(rowText(console.screen(), 1), "heading");
    EXPECT_EQ(rowText(console.screen(), 2), "");
    int row = 3;
    for (const std::string& expected : tableRows) {
      EXPECT_EQ(rowText(console.screen(), row), expected) << "screen row " << row;
      ++row;
    }
    EXPECT_EQ(rowText(console.screen(), row), "");
    EXPECT_EQ(console.cursorRow(), row);
    EXPECT_EQ(console.column(), 1);
  }

  MemoryBackEnd backEnd;
  Console console;
};

Problem problemOf(std::int16_t metric, std::int16_t loadType) {
  return {.metric = metric, .loadType = loadType};
}

TEST(ResultsTable, EnglishRowsWithNoteCompactnessLineAndZeroDeflection) {
  const RowValues rows[] = {
      {'*', "W 12 x 26", 33.4f, 30.79f, 3.25f, 14.4f, "", 8.5f, 0.000612f, 36, 732.5f, 12.21f},
      {'C', "W 10 x 33", 35.0f, 30.85f, 14.62f, 14.4f, "Shear Critical", 10.62f, 0.000569f, 38.547f,
       733.1f, 12.22f},
      {' ', "W 16 x 26", 38.4f, 30.82f, 2.91f, 14.4f, "", 5.6f, 0.0f, 36, 740, 12.2f},
  };
  TableScreen screen;
  showResultsTable(screen.console, problemOf(0, 1), candidateList(rows));
  screen.expectRows({
      "    BEAM          Sx    Sx req   Lc ft.     dX in.",
      "*W 12 x 26       33.40   30.79    8.50       0.612",
      "CW 10 x 33       35.00   30.85   10.62       0.569 Shear Critical",
      "            Above beam not a compact section  -  Fy req. = 38.55",
      " W 16 x 26       38.40   30.82    5.60       0.000",
      kRule,
  });
}

// SI shows Lc in metres and the deflection in millimetres; Sx stays in in^3
// and one too wide for its field pushes the rest of the line right.
TEST(ResultsTable, SiConvertsLcAndDeflectionAndWritesAnOverflowWhole) {
  const RowValues rows[] = {
      {'*', "W 14 x 22", 29.0f, 27.5f, 0, 0, "", 10.0f, 0.0005f, 36, 0, 0},
      {' ', "W 18 x 35", 1000.0f, 27.6f, 0, 0, "Shear Critical", 6.3f, -0.0002f, 36, 0, 0},
  };
  TableScreen screen;
  showResultsTable(screen.console, problemOf(1, 20), candidateList(rows));
  screen.expectRows({
      "    BEAM          Sx    Sx req   Lc m       dX mm",
      "*W 14 x 22       29.00   27.50    3.05      12.700",
      " W 18 x 35      %1000.00   27.60    1.92      -5.080 Shear Critical",
      kRule,
  });
}

// Without a deflection formula the column stays blank and the note moves
// on to the next print zone, column 57.
TEST(ResultsTable, LoadTypeWithoutDeflectionFormulaLeavesTheColumnBlank) {
  const RowValues rows[] = {
      {'*', "W 8 x 18", 15.2f, 14.9f, 0, 0, "Shear Critical", 5.5f, 0.0003f, 36, 0, 0},
      {'C', "W 10 x 15", 13.8f, 13.1f, 0, 0, "", 4.1f, 0.0002f, 41.2f, 0, 0},
  };
  TableScreen screen;
  showResultsTable(screen.console, problemOf(0, 24), candidateList(rows));
  screen.expectRows({
      "    BEAM          Sx    Sx req   Lc ft.     dX in.",
      "*W 8 x 18        15.20   14.90    5.50                  Shear Critical",
      "CW 10 x 15       13.80   13.10    4.10",
      "            Above beam not a compact section  -  Fy req. = 41.2",
      kRule,
  });
}

TEST(ResultsTable, EmptyListGivesTheHeaderAndTheRuleLine) {
  TableScreen screen;
  showResultsTable(screen.console, problemOf(0, 1), CandidateList{});
  screen.expectRows({"    BEAM          Sx    Sx req   Lc ft.     dX in.", kRule});
}

TEST(ResultsTable, LoadTypesWithoutDeflectionFormula) {
  const std::vector<int> without = {4, 5, 6, 10, 11, 24, 31, 32, 33};
  for (int loadType = 1; loadType <= 33; ++loadType) {
    const bool expected = std::find(without.begin(), without.end(), loadType) == without.end();
    EXPECT_EQ(hasDeflectionFormula(loadType), expected) << "load type " << loadType;
  }
}

}  // namespace
}  // namespace torva
