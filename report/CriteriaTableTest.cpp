#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiscFixtures.h"
#include "CriteriaFixtures.h"
#include "console/LineDevice.h"
#include "console/MemoryBackEnd.h"
#include "report/CriteriaTable.h"

namespace torva {
namespace {

TEST(CriteriaTable, PageSizeOfTheScreen) {
  EXPECT_EQ(criteriaPageSize(25), 16u);
  EXPECT_EQ(criteriaPageSize(10), 1u);
  EXPECT_EQ(criteriaPageSize(3), 1u);
  EXPECT_EQ(criteriaPageSize(29), 20u);
  EXPECT_EQ(criteriaPageSize(200), 20u);
}

TEST(CriteriaTable, RowsOfPassingSections) {
  struct Case {
    const char* what;
    CheckedRow row;
    const char* line;
  };
  const Case cases[] = {
      // fb / Fb = 27.02206 / 33, fv / Fv = 2.898551 / 20, live 1.035835 in
      // of 420 / 360.
      {"the textbook's W 21 x 44",
       {},
       "*W 21 x 44       81.60  0.819  0.145  0.888      -  live deflection   0.888"},
      {"not compact, bending governs",
       {.flag = 'C', .section = "W 21 x 48", .Sx = 93, .fb = 23.7097, .Fb = 32.8057, .live = 0.1},
       "CW 21 x 48       93.00  0.723  0.145  0.086      -  bending           0.723"},
      // Halves go away from zero: 17.77 / 20 = 0.8885.
      {"rounding edge",
       {.flag = ' ', .fv = 17.77, .live = -1},
       " W 21 x 44       81.60  0.819  0.889      -      -  shear             0.889"},
      {"total deflection governs",
       {.live = 0.5, .total = 1.9, .totalN = 240, .totalLength = 480},
       "*W 21 x 44       81.60  0.819  0.145  0.429  0.950  total deflection  0.950"},
      {"values too wide for their fields",
       {.Sx = 1000, .fb = 400, .live = 0},
       "*W 21 x 44      %1000.00  %12.121  0.145  0.000      -  bending           %12.121"},
      {"nothing on the beam",
       {.fb = 0, .fv = 0, .live = 0},
       "*W 21 x 44       81.60  0.000  0.000  0.000      -  bending           0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(criteriaTableRow(criteriaRow(c.row)), c.line);
  }
  // The header stands over the fields: Sx within columns 17-22 as in the
  // classic table, the others flush with the right of their field.
  const std::string line = criteriaTableRow(criteriaRow({}));
  EXPECT_EQ(kCriteriaHeader.find("Sx"), 18u);
  EXPECT_EQ(line.find("81.60"), 17u);
  for (const char* label : {"bend", "shear", "live", "total", "use"}) {
    const std::size_t end = kCriteriaHeader.find(label) + std::string_view(label).size();
    EXPECT_NE(line[end - 1], ' ') << label;
    EXPECT_TRUE(end == line.size() || line[end] == ' ') << label;
  }
  EXPECT_EQ(kCriteriaHeader.find("governing check"), line.find("live deflection"));
}

// The key, then '+' to column 79.
std::string ruled(const std::string& key) {
  EXPECT_LT(key.size(), 79u);
  return key + std::string(79 - key.size(), '+');
}

TEST(CriteriaTable, APageOfThePassingSections) {
  CriteriaRows rows;
  for (const char* section : {"W 21 x 44", "W 21 x 48", "W 21 x 50"}) {
    rows.passing.push_back(criteriaRow({.flag = ' ', .section = section}));
  }
  const auto line = [](const char* weight) {
    return std::string(" W 21 x ") + weight +
           "       81.60  0.819  0.145  0.888      -  live deflection   0.888";
  };
  struct Case {
    std::size_t first, count;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, 2, {line("44"), line("48")}},
      {2, 16, {line("50")}},
      {3, 16, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    MemoryBackEnd backEnd;
    Console console(backEnd);
    putLine(console, "above");
    showCriteriaTable(console, rows, c.first, c.count);
    int r = 1;
    EXPECT_EQ(rowText(console.screen(), r++), "above");
    EXPECT_EQ(rowText(console.screen(), r++), kCriteriaHeader);
    for (const std::string& expected : c.rows) EXPECT_EQ(rowText(console.screen(), r++), expected);
    // The classic criteria leave the web out, and the rule says so.
    EXPECT_EQ(rowText(console.screen(), r++),
              c.rows.empty() ? std::string(79, '+') : ruled("+++ web not checked "));
    EXPECT_EQ(console.cursorRow(), r);
    EXPECT_EQ(console.column(), 1);
  }
}

// Under AISC 360 the columns are Ma / (Mn / Omega_b) and Va / (Vn /
// Omega_v), and bending names its limit state (DesignChecksBlockTest.cpp
// has the numbers; W 6 x 15 takes 6 kips of 27.554, 0.218; 2 kip/in over
// 4 ft on W 18 x 50 is 576 of 3023.952 kip-in and 48 of 127.8 kips).
TEST(CriteriaTable, AiscRowsNameTheLimitState) {
  struct Case {
    const char* what;
    AiscCase row;
    const char* line;
  };
  const Case cases[] = {
      {"yielding",
       {.flag = '*'},
       "*W 18 x 50       88.90  0.729  0.164      -      -  yielding          0.729"},
      {"lateral-torsional buckling",
       {.unbraced = 35.0 / 3},
       " W 18 x 50       88.90  0.901  0.164      -      -  LT buckling       0.901"},
      {"flange local buckling",
       {.shape = &kW6x15, .Ix = 29.1f, .l = 120},
       " W 6 x 15         9.72  0.591  0.218      -      -  FL buckling       0.591"},
      {"shear, the web left out",
       {.l = 48, .w = 2, .webChecks = false},
       " W 18 x 50       88.90  0.190  0.376      -      -  shear             0.376"},
      // The web at each 48 kip reaction on k: J10-3 40.257, 1.192.
      {"the web",
       {.l = 48, .w = 2},
       " W 18 x 50       88.90  0.190  0.376      -      -  web yielding      1.192"},
      {"a deflection",
       {.liveLimit = 360},
       " W 18 x 50       88.90  0.729  0.164  1.497      -  live deflection   1.497"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(criteriaTableRow(aiscRow(c.row)), c.line);
  }
}

// `row` as a beam by source has it: its cases by name, each check under
// the combination or case given ("" leaves it unnamed).
CriteriaRow bySource(CriteriaRow row, const std::vector<std::string>& cases,
                     const std::string& strength, const std::string& live = "L",
                     const std::string& total = "D + L") {
  SectionEvaluation& e = row.evaluation;
  for (const std::string& name : cases) e.cases.push_back({name, 0, 0});
  checkOf(e, CheckKind::Bending).combination = strength;
  checkOf(e, CheckKind::Shear).combination = strength;
  checkOf(e, CheckKind::LiveDeflection).combination = live;
  checkOf(e, CheckKind::TotalDeflection).combination = total;
  return row;
}

// A strength check that governs a beam by source is followed by the number
// of its combination, in the order of the beam's combinations; a
// deflection limit is not (the key names its case); the rule line carries
// the key, with the case of each limit asked, and stays 79 columns wide.
TEST(CriteriaTable, TheCombinationsByNumberWithTheKeyInTheRule) {
  const std::vector<std::string> asd = {"D", "D + L", "D + 0.75L"};
  const struct {
    const char* what;
    CriteriaRow row;
    const char* line;
    const char* rule;
  } cases[] = {
      {"bending under D + L", bySource(criteriaRow({.live = 0.1}), asd, "D + L"),
       "*W 21 x 44       81.60  0.819  0.145  0.086      -  bending 2         0.819",
       "+++ 1 = D, 2 = D + L, 3 = D + 0.75L; live L; web not checked "},
      {"shear under the first", bySource(criteriaRow({.fv = 19, .live = -1}), asd, "D"),
       "*W 21 x 44       81.60  0.819  0.950      -      -  shear 1           0.950",
       "+++ 1 = D, 2 = D + L, 3 = D + 0.75L; web not checked "},
      {"a deflection limit: its case in the key",
       bySource(criteriaRow({.live = 0.5, .total = 1.9, .totalN = 240, .totalLength = 480}), asd,
                "D + L"),
       "*W 21 x 44       81.60  0.819  0.145  0.429  0.950  total deflection  0.950",
       "+++ 1 = D, 2 = D + L, 3 = D + 0.75L; live L, total D + L; web not checked "},
      // The longest key of the dialogue's one source: roof live load by
      // LRFD, both limits on it.
      {"LT buckling by LRFD",
       bySource(aiscRow({.unbraced = 35.0 / 3}), {"1.4D", "1.2D + 0.5Lr", "1.2D + 1.6Lr"},
                "1.2D + 1.6Lr", "Lr", "D + Lr"),
       " W 18 x 50       88.90  0.901  0.164      -      -  LT buckling 3     0.901",
       "+++ 1 = 1.4D, 2 = 1.2D + 0.5Lr, 3 = 1.2D + 1.6Lr "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(criteriaTableRow(c.row), c.line);
    EXPECT_EQ(criteriaRuleLine(c.row), ruled(c.rule));
  }
  CriteriaRow longest =
      bySource(criteriaRow({.live = 0.5, .total = 1.9, .totalN = 240, .totalLength = 480}),
               {"1.4D", "1.2D + 0.5Lr", "1.2D + 1.6Lr"}, "1.2D + 1.6Lr", "Lr", "D + Lr");
  // Without the web as well, the note in short: 79 columns whole.
  EXPECT_EQ(criteriaRuleLine(longest),
            "+++ 1 = 1.4D, 2 = 1.2D + 0.5Lr, 3 = 1.2D + 1.6Lr; live Lr, total D + Lr; no web");
  // The web, a strength check too, under its combination.
  CriteriaRow web = bySource(criteriaRow({.live = -1}), asd, "D + L");
  setCheck(checkOf(web.evaluation, CheckKind::Web), CheckUnit::Force, 19, 20);
  checkOf(web.evaluation, CheckKind::Web).combination = "D + 0.75L";
  settleEvaluation(web.evaluation);
  EXPECT_EQ(criteriaTableRow(web),
            "*W 21 x 44       81.60  0.819  0.145      -      -  web 3             0.950");
  // Without sources: no number; the plain rule where the web is checked.
  EXPECT_EQ(criteriaRuleLine(criteriaRow({})), ruled("+++ web not checked "));
  EXPECT_EQ(criteriaRuleLine(aiscRow({})), std::string(79, '+'));

  CriteriaRows rows;
  rows.passing = {cases[0].row, cases[1].row};
  MemoryBackEnd backEnd;
  Console console(backEnd);
  showCriteriaTable(console, rows, 1, 1);
  EXPECT_EQ(rowText(console.screen(), 2), cases[1].line);
  EXPECT_EQ(rowText(console.screen(), 3), ruled(cases[1].rule));
}

}  // namespace
}  // namespace torva
