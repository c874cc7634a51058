// One model behind everything: each of the 33 load types written as a
// beam of type beam (its supports, length and loads as its sketch in
// docs/load-types.md draws them) gives the exact beam of the load type, the
// same largest moment, shear and deflection to a part in a million, and
// under criteria the same section, by either method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShippedTable.h"
#include "analysis/LoadType.h"
#include "report/ChosenBeam.h"
#include "schedule/ScheduleDesign.h"

namespace torva {
namespace {

constexpr std::string_view kHeader =
    "mark,type,Fy,weight,l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c,supports,length,x,x2\n";

// A load type's row (its cells from l on) and its beam: the supports, the
// length and each load as a row's cells P,M,w,w2,x,x2.
struct Described {
  int type;
  const char* row;  // l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c
  const char* supports;
  int length;
  std::vector<const char*> loads;  // P,M,w,w2,x,x2
};

// l = 240 in throughout; W = 30 kips makes the triangles' peaks 0.25 kip/in.
const Described kDescribed[] = {
    {1, "240,0.08,,,,,,,,,,,,", "pin@0 pin@240", 240, {",,0.08,,0,240"}},
    {2, "240,,,,30,,,,,,,,,", "pin@0 pin@240", 240, {",,0,0.25,0,240"}},
    {3, "240,,,,30,,,,,,,,,", "pin@0 pin@240", 240, {",,0,0.25,0,120", ",,0.25,0,120,240"}},
    {4, "240,0.1,,,,,,,,,,40,100,100", "pin@0 pin@240", 240, {",,0.1,,40,140"}},
    {5, "240,0.1,,,,,,,,,,100,,", "pin@0 pin@240", 240, {",,0.1,,0,100"}},
    {6, "240,,0.05,0.1,,,,,,,,60,100,80", "pin@0 pin@240", 240, {",,0.05,,0,60", ",,0.1,,160,240"}},
    {7, "240,,,,,10,,,,,,,,", "pin@0 pin@240", 240, {"10,,,,120,"}},
    {8, "240,,,,,10,,,,,,70,170,", "pin@0 pin@240", 240, {"10,,,,70,"}},
    {9, "240,,,,,10,,,,,,60,,", "pin@0 pin@240", 240, {"10,,,,60,", "10,,,,180,"}},
    {10, "240,,,,,10,,,,,,50,80,", "pin@0 pin@240", 240, {"10,,,,50,", "10,,,,160,"}},
    {11, "240,,,,,,8,12,,,,50,80,", "pin@0 pin@240", 240, {"8,,,,50,", "12,,,,160,"}},
    {12, "240,0.08,,,,,,,,,,,,", "pin@0 fixed@240", 240, {",,0.08,,0,240"}},
    {13, "240,,,,,10,,,,,,,,", "pin@0 fixed@240", 240, {"10,,,,120,"}},
    {14, "240,,,,,10,,,,,,90,150,", "pin@0 fixed@240", 240, {"10,,,,90,"}},
    {15, "240,0.08,,,,,,,,,,,,", "fixed@0 fixed@240", 240, {",,0.08,,0,240"}},
    {16, "240,,,,,10,,,,,,,,", "fixed@0 fixed@240", 240, {"10,,,,120,"}},
    {17, "240,,,,,10,,,,,,90,150,", "fixed@0 fixed@240", 240, {"10,,,,90,"}},
    {18, "240,,,,30,,,,,,,,,", "fixed@240", 240, {",,0,0.25,0,240"}},
    {19, "240,0.08,,,,,,,,,,,,", "fixed@240", 240, {",,0.08,,0,240"}},
    {20, "240,0.08,,,,,,,100,,,,,", "guided@0 fixed@240", 240, {",,0.08,,0,240"}},
    {21, "240,,,,,10,,,,,,90,150,", "fixed@240", 240, {"10,,,,90,"}},
    {22, "240,,,,,10,,,,,,,,", "fixed@240", 240, {"10,,,,0,"}},
    {23, "240,,,,,10,,,100,,,,,", "guided@0 fixed@240", 240, {"10,,,,0,"}},
    {24, "240,0.08,,,,,,,,,,60,,", "pin@0 pin@240", 300, {",,0.08,,0,300"}},
    {25, "240,0.08,,,,,,,,,,60,,", "pin@0 pin@240", 300, {",,0.08,,240,300"}},
    {26, "240,,,,,10,,,,,,60,,", "pin@0 pin@240", 300, {"10,,,,300,"}},
    {27, "240,0.08,,,,,,,,,,60,,", "pin@0 pin@240", 300, {",,0.08,,0,240"}},
    {28, "240,,,,,10,,,,,,90,150,", "pin@0 pin@240", 240, {"10,,,,90,"}},
    {29, "240,0.08,,,,,,,,,,,,", "pin@0 pin@240 pin@480", 480, {",,0.08,,0,240"}},
    {30, "240,,,,,10,,,,,,,,", "pin@0 pin@240 pin@480", 480, {"10,,,,120,"}},
    {31, "240,,,,,10,,,,,,90,150,", "pin@0 pin@240 pin@480", 480, {"10,,,,90,"}},
    {32,
     "240,0.08,,,,,,,,300,200,,,",
     "pin@0 pin@240",
     240,
     {",,0.08,,0,240", ",-300,,,0,", ",200,,,240,"}},
    {33,
     "240,,,,,10,,,,300,200,,,",
     "pin@0 pin@240",
     240,
     {"10,,,,120,", ",-300,,,0,", ",200,,,240,"}},
};

TEST(ScheduleBeamDesign, EachLoadTypeAsABeamOfTheUsersChoice) {
  // The beam rows put their loads in P,M,w,w2,x,x2: the cells above are in
  // the header's order, so each load row is laid out again here.
  std::string text(kHeader);
  for (const Described& d : kDescribed) {
    const std::string type = std::to_string(d.type);
    text += "T" + type + "," + type + ",50,Y," + d.row + ",,,,\n";
    for (const char* load : d.loads) {
      // P,M,w,w2,x,x2 into l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c,supports,length,x,x2.
      std::vector<std::string> cells;
      std::string cell;
      for (const char* c = load;; ++c) {
        if (*c == ',' || *c == '\0') {
          cells.push_back(cell);
          cell.clear();
          if (*c == '\0') break;
        } else {
          cell += *c;
        }
      }
      const std::string& P = cells[0];
      const std::string& M = cells[1];
      const std::string& w = cells[2];
      const std::string& w2 = cells[3];
      text += "U" + type + ",beam,50,Y,," + w + ",," + w2 + ",," + P + ",,," + M + ",,,,,," +
              d.supports + "," + std::to_string(d.length) + "," + cells[4] + "," + cells[5] + "\n";
    }
  }
  const DesignTables tables{&shippedTable(), &shippedProperties()};
  const DesignCriteria criteriaSets[] = {
      {.liveLimit = 360},
      {.liveLimit = 240, .unbraced = 4},
      {.method = DesignMethod::Aisc360, .totalLimit = 240},
      {.method = DesignMethod::Aisc360, .unbraced = 6, .tipBraced = true},
  };
  for (std::size_t k = 0; k < std::size(criteriaSets); ++k) {
    SCOPED_TRACE("criteria " + std::to_string(k));
    ScheduleDefaults defaults;
    defaults.criteria = criteriaSets[k];
    Schedule schedule;
    std::string fault;
    ASSERT_TRUE(readSchedule(text, "s.csv", defaults, schedule, fault)) << fault;
    ASSERT_EQ(schedule.beams.beams.size(), 66u);
    ScheduleBeamWork work;
    for (std::size_t b = 0; b < schedule.beams.beams.size(); b += 2) {
      const Described& d = kDescribed[b / 2];
      SCOPED_TRACE("load type " + std::to_string(d.type));
      ScheduledBeam byType, byBeam;
      designScheduleBeam(schedule, schedule.beams.beams[b], "s.csv", tables, {}, work, byType);
      const std::vector<Problem> rows = work.problems;
      designScheduleBeam(schedule, schedule.beams.beams[b + 1], "s.csv", tables, {}, work, byBeam);
      ASSERT_TRUE(byType.result.designed) << rowFaultText(byType.result.fault);
      ASSERT_TRUE(byBeam.result.designed) << rowFaultText(byBeam.result.fault);
      EXPECT_EQ(byBeam.result.tableRow, byType.result.tableRow);
      EXPECT_DOUBLE_EQ(byBeam.result.evaluation.utilisation, byType.result.evaluation.utilisation);
      if (k != 0) continue;
      // The exact beams of both, on the chosen section with its own weight.
      const BeamRecord& section = readBeamRecord(shippedTable(), byType.result.tableRow);
      ChosenBeam type, beam;
      std::string message;
      ASSERT_TRUE(solveChosenBeam(std::span<const Problem>(rows), section, type, message));
      ASSERT_TRUE(solveChosenBeam(work.beam, work.problems.front(), section, beam, message));
      const auto same = [](const ExtremePair& x, const ExtremePair& y) {
        const double ofType = x.largest().value, ofBeam = y.largest().value;
        return std::abs(ofType - ofBeam) <= 1e-6 * std::abs(ofType);
      };
      EXPECT_TRUE(same(type.extremes.moment, beam.extremes.moment));
      EXPECT_TRUE(same(type.extremes.shear, beam.extremes.shear));
      EXPECT_TRUE(same(type.extremes.deflection, beam.extremes.deflection));
      ASSERT_EQ(type.solution.reactions.size(), beam.solution.reactions.size());
      for (std::size_t r = 0; r < type.solution.reactions.size(); ++r) {
        EXPECT_NEAR(type.solution.reactions[r].force, beam.solution.reactions[r].force,
                    1e-6 * std::abs(type.solution.reactions[r].force) + 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace torva
