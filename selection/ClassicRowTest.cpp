// The one fill of a candidate row: the section's own weight, or for a
// designation without one the analysis before; the formulas of a load
// type and the exact beam of the same row side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestTable.h"
#include "analysis/LoadAnalysis.h"
#include "selection/ClassicRow.h"

namespace torva {
namespace {

// Two rows, one named with its weight and one without (d 12, bf 6.5,
// tf 0.4, tw 0.25 in, Sx 40 in^3, Ix 400 in^4).
struct TwoRows {
  TwoRows() {
    const BeamRecord rows[] = {testBeam('*', "W 12 x 24", 40), testBeam(' ', "SPECIAL 12", 40)};
    loadTestTable(table, rows);
  }
  ~TwoRows() { closeBeamTable(table); }
  BeamTable table;
};

// A simple span of 240 in under 0.1 kip/in at 36 ksi, own weight included:
// M = (0.1 + g) 240^2 / 8 = 720 + 7200 g, V = 12 + 120 g, Sx req =
// M / (0.66 x 36); with g = 24 / 12000 kip/in, 734.4 kip-in, 12.24 kips,
// 30.909 in^3, fv = 12.24 / 3 = 4.08 ksi, Fy req = 734.4 / 40 / 0.66 =
// 27.82 ksi; the deflection 5 w l^4 / (384 E Ix), E = 30,000 ksi, 0.3600
// in of the load and 0.0072 in of the weight.
TEST(ClassicRow, TheSectionsOwnWeightOrTheAnalysisBefore) {
  TwoRows two;
  const Problem problem{.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  CombinedBeam combined;
  superposeRows(std::span<const Problem>(&problem, 1), combined);
  const struct {
    const char* what;
    ClassicAnalysis analysis;
    double tolerance;  // of the exact beam against the formulas
  } analyses[] = {
      {"the load type's formulas", {&problem}, 0},
      {"the exact beam of the row", {&problem, &combined}, 2e-6},
  };
  for (const auto& a : analyses) {
    SCOPED_TRACE(a.what);
    DesignLoads loads;
    loads.beamWeight = 0.05f;  // an analysis before, of another weight
    ASSERT_TRUE(analyseClassic(a.analysis, loads));
    CandidateRow row;
    ASSERT_TRUE(fillClassicRow(a.analysis, two.table, 1, loads, row));
    const double g = 24.0 / 12000;
    EXPECT_EQ(loads.beamWeight, static_cast<float>(g));
    EXPECT_EQ(row.flag, '*');
    EXPECT_EQ(sectionText(row.section), "W 12 x 24    ");
    EXPECT_EQ(row.Sx, 40.0f);
    const auto near = [&](double value, double expected, double rounding) {
      EXPECT_NEAR(value, expected, rounding + a.tolerance * std::abs(expected));
    };
    near(row.M, 720 + 7200 * g, 1e-4);
    near(row.V, 12 + 120 * g, 1e-5);
    near(row.Sxreq, (720 + 7200 * g) / (0.66 * 36), 1e-5);
    near(row.fv, (12 + 120 * g) / 3, 1e-5);
    EXPECT_NEAR(row.FvAllow, 14.4, 1e-5);
    near(row.FyReq, (720 + 7200 * g) / 40 / 0.66, 1e-4);
    near(row.deflection * 1000.0, 5 * (0.1 + g) * std::pow(240.0, 4) / (384 * 30000.0 * 400), 1e-5);
    EXPECT_EQ(row.note, "");

    // No weight in the designation: the loads of the analysis before.
    const DesignLoads before = loads;
    CandidateRow plain;
    ASSERT_TRUE(fillClassicRow(a.analysis, two.table, 2, loads, plain));
    EXPECT_EQ(loads.beamWeight, before.beamWeight);
    EXPECT_EQ(plain.M, row.M);
    EXPECT_EQ(plain.Sxreq, row.Sxreq);
    EXPECT_EQ(plain.deflection, row.deflection);
    EXPECT_EQ(plain.flag, ' ');
  }
}

// Values that are not finite fail the fill: a zero Fy, and loads from
// before that were not.
TEST(ClassicRow, WhatIsNotFiniteFails) {
  TwoRows two;
  const Problem zeroFy{.loadType = 1, .Fy = 0, .l = 240, .w = 0.1f};
  DesignLoads loads;
  CandidateRow row;
  EXPECT_FALSE(fillClassicRow({&zeroFy}, two.table, 1, loads, row));
  const Problem problem{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  loads = DesignLoads{};
  loads.Mmax = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(fillClassicRow({&problem}, two.table, 2, loads, row));
  EXPECT_TRUE(fillClassicRow({&problem}, two.table, 1, loads, row));
}

}  // namespace
}  // namespace torva
