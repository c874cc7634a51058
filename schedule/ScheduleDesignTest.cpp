// The design of each beam of a schedule and what its outputs take of it:
// the own weight that does not settle, the support reactions, and the
// table line, CSV record, faults and report content of a beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TestTable.h"
#include "report/DesignChecksBlock.h"
#include "report/DesignView.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleDesign.h"
#include "schedule/ScheduleTable.h"

namespace torva {
namespace {

// Every beam of the schedule `text` designed on the test table (or on
// `rows`), each as the run takes it.
struct BeamsOf {
  explicit BeamsOf(std::string_view text, std::span<const BeamRecord> rows = {},
                   ScheduleOutputs outputs = {}, DesignCriteria criteria = {})
      : table(std::make_unique<BeamTable>()) {
    if (rows.empty()) {
      loadTestTable(*table);
    } else {
      loadTestTable(*table, rows);
    }
    std::string fault;
    ScheduleDefaults defaults;
    defaults.criteria = criteria;
    EXPECT_TRUE(readSchedule(text, "s.csv", defaults, schedule, fault)) << fault;
    ScheduleBeamWork work;
    for (const ScheduleBeam& beam : schedule.beams.beams) {
      ScheduledBeam& designed = beams.emplace_back();
      designScheduleBeam(schedule, beam, "s.csv", {table.get()}, outputs, work, designed);
      results.push_back(designed.result);
    }
  }
  ~BeamsOf() { closeBeamTable(*table); }
  BeamsOf(const BeamsOf&) = delete;
  BeamsOf& operator=(const BeamsOf&) = delete;

  // The beams' own fault lines, beam by beam.
  std::vector<std::string> faultLines() const {
    std::vector<std::string> lines;
    for (const ScheduledBeam& beam : beams) {
      for (const RowFault& fault : beam.faults) lines.push_back(rowFaultLine("s.csv", fault));
    }
    return lines;
  }

  std::unique_ptr<BeamTable> table;
  Schedule schedule;
  std::vector<ScheduledBeam> beams;
  std::vector<BeamResult> results;
};

// Economy weights that fall as Sx rises (as in the program flow's test):
// the weight never settles, and no section of the last pass meets its own
// Sx req; the line says both, for a beam of one row and of two alike.
TEST(ScheduleDesign, AnOwnWeightThatDoesNotSettleIsSaid) {
  const BeamRecord rows[] = {testBeam('*', "W 12 x 600", 35), testBeam('*', "W 30 x 12", 100)};
  const BeamsOf run(
      "mark,type,l,w,P,Fy,weight\n"
      "A,1,240,0.1,,36,Y\n"
      "B,1,240,0.1,,36,Y\n"
      "B,7,240,,0.01,36,Y\n",
      rows);
  ASSERT_EQ(run.results.size(), 2u);
  EXPECT_FALSE(run.results[0].designed);
  EXPECT_FALSE(run.results[1].designed);
  const std::string why =
      ": the own weight did not settle in 100 passes, and no section of the last pass meets its "
      "own Sx req - check the loads";
  EXPECT_EQ(run.faultLines(),
            (std::vector<std::string>{"s.csv:2: beam A" + why, "s.csv:3: beam B" + why}));
}

// The support reactions of each designed beam, worked out by hand (kips,
// up positive; kip-in, clockwise on the beam positive), in order of x:
// 0.1 kip/in on a simple span of 240 in, w l / 2 = 12 each; the overhang
// of load type 24 (a = 60), R1 = w (l^2 - a^2) / (2 l) = 11.25 and
// R2 = w (l + a)^2 / (2 l) = 18.75; the two rows 0.1 kip/in and 10 kips at
// 60 in superposed, 12 + 10 x 180 / 240 = 19.5 and 12 + 2.5 = 14.5; the
// fixed ends of 10 kips at a = 60 (type 17), P b^2 (3a + b) / l^3 = 8.4375
// and 1.5625 with -P a b^2 / l^2 = -337.5 and P a^2 b / l^2 = 112.5; a
// cantilever of 96 in (type 22, fixed at x = l) with 5 kips at its free
// end, 5 and 480; two equal spans of 240 in with 0.08 kip/in on one
// (type 29), 7/16, 10/16 and -1/16 of w l = 19.2.
TEST(ScheduleDesign, TheReactionsOfEachBeam) {
  const BeamsOf run(
      "mark,type,l,w,P,a,b,Fy\n"
      "S,1,240,0.1,,,,36\n"
      "O,24,240,0.1,,60,,36\n"
      "T,1,240,0.1,,,,36\n"
      "T,8,240,,10,60,180,36\n"
      "F,17,240,,10,60,180,36\n"
      "C,22,96,,5,,,36\n"
      "E,29,240,0.08,,,,36\n");
  const struct {
    const char* mark;
    std::vector<double> forces;
    std::vector<double> moments;
  } cases[] = {
      {"S", {12, 12}, {0, 0}},     {"O", {11.25, 18.75}, {0, 0}},
      {"T", {19.5, 14.5}, {0, 0}}, {"F", {8.4375, 1.5625}, {-337.5, 112.5}},
      {"C", {5}, {480}},           {"E", {8.4, 12, -1.2}, {0, 0, 0}},
  };
  ASSERT_EQ(run.results.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const BeamResult& result = run.results[i];
    const auto& c = cases[i];
    EXPECT_EQ(result.lead->problem.designation, c.mark);
    ASSERT_EQ(result.reactions.size(), c.forces.size()) << c.mark;
    for (std::size_t j = 0; j < c.forces.size(); ++j) {
      // The loads are single precision: 0.1 kip/in is 0.1 within 1.5e-8.
      EXPECT_NEAR(result.reactions[j].force, c.forces[j], 2e-7 * 20) << c.mark << j;
      EXPECT_NEAR(result.reactions[j].moment, c.moments[j], 2e-7 * 500) << c.mark << j;
    }
  }
  EXPECT_TRUE(run.faultLines().empty());
}

// With the own weight the reactions carry the chosen section's too, over
// the whole beam: g l / 2 more at each end of 0.02 kip/in and 2 kips at
// 60 in, 2.4 + 1.5 = 3.9 and 2.4 + 0.5 = 2.9 kips without it.
TEST(ScheduleDesign, TheReactionsCarryTheChosenSectionsOwnWeight) {
  const BeamsOf run(
      "mark,type,l,w,P,a,b,Fy,weight\n"
      "T,1,240,0.02,,,,36,Y\n"
      "T,8,240,,2,60,180,36,Y\n");
  const BeamResult& result = run.results.front();
  ASSERT_TRUE(result.designed) << result.fault.reason;
  float weight = 0;
  ASSERT_TRUE(sectionWeight(sectionText(result.chosen.section), weight));
  ASSERT_GT(weight, 0.0f);
  const double half = static_cast<double>(weight) * 120;
  ASSERT_EQ(result.reactions.size(), 2u);
  EXPECT_NEAR(result.reactions[0].force, 3.9 + half, 1e-6);
  EXPECT_NEAR(result.reactions[1].force, 2.9 + half, 1e-6);
}

// What each output takes of a beam: its line of the table and its CSV
// record as the table and the CSV write a result, the beam's own faults,
// and with --report the content of its report: the rows with the file as
// the title and their case lines, the sections listed, and under criteria
// the lines the report adds. The test table: 720 kip-in at 36 ksi (30.30
// in^3) lists W 12 x 19 (Sx 40); under a live limit of span/600 W 12 x 19
// and W 14 x 22 pass.
TEST(ScheduleDesign, WhatEachOutputTakesOfABeam) {
  const std::string text =
      "mark,type,l,w,Fy,live_limit\n"
      "B-1,1,240,0.1,36,\n"
      "B-2,1,240,0.1,36,600\n"
      "B-3,1,240,10,36,\n";
  const BeamsOf run(text, {}, {.capacity = true, .report = true});
  ASSERT_EQ(run.beams.size(), 3u);
  for (const ScheduledBeam& beam : run.beams) {
    EXPECT_EQ(beam.tableLine, scheduleLine(beam.result));
    std::string record;
    appendScheduleCsvRow(record, beam.result);
    EXPECT_EQ(beam.csvRecord, record);
  }

  const ScheduledBeam& classic = run.beams[0];
  ASSERT_TRUE(classic.result.designed);
  EXPECT_TRUE(classic.faults.empty());
  EXPECT_TRUE(classic.result.capacityWorked);
  ASSERT_TRUE(classic.reported);
  ASSERT_EQ(classic.report.loadCases.size(), 1u);
  const Problem& lead = classic.report.loadCases.front();
  EXPECT_EQ(lead.titleLine, "  Title  : s.csv");
  EXPECT_EQ(lead.companyLine, "  Company: ");
  EXPECT_EQ(lead.caseLine1, "Load Case 1 - SIMPLE BEAM - 36 KSI");
  EXPECT_EQ(lead.caseLine3, "UNIFORMLY DISTRIBUTED LOAD");
  EXPECT_EQ(sectionText(classic.report.candidates.rows[1].section), "W 12 x 19    ");
  EXPECT_EQ(classic.report.after.front(), "CAPACITY OF EACH SECTION");
  EXPECT_TRUE(classic.report.extras.headerLines.empty());
  EXPECT_TRUE(classic.report.extras.bodyLines.empty());

  const ScheduledBeam& criteria = run.beams[1];
  ASSERT_TRUE(criteria.result.designed);
  EXPECT_TRUE(criteria.result.underCriteria);
  EXPECT_EQ(criteria.result.listed, 1);
  ASSERT_TRUE(criteria.reported);
  ASSERT_EQ(criteria.report.candidates.shownCount, 2);
  EXPECT_EQ(sectionText(criteria.report.candidates.rows[2].section), "W 14 x 22    ");
  EXPECT_EQ(criteria.report.extras.headerLines,
            std::vector<std::string>{"  Criteria: --live-limit 600"});
  const std::vector<std::string>& body = criteria.report.extras.bodyLines;
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(body[0], kClassicDxNote);
  EXPECT_EQ(body[1], " SELECTED  W 12 x 19: live deflection governs, utilisation 0.931");
  EXPECT_NE(std::find(body.begin(), body.end(), kDesignChecksHeading), body.end());

  const ScheduledBeam& notDesigned = run.beams[2];
  EXPECT_FALSE(notDesigned.result.designed);
  EXPECT_FALSE(notDesigned.reported);
  EXPECT_EQ(run.faultLines(),
            std::vector<std::string>{"s.csv:4: beam B-3: no section of the table is strong enough "
                                     "(Sx req 3030.30 in3) - check the loads and the span"});
}

// A beam by source through the classic search, on the test table (d tw =
// 3 in^2): D 0.1 kip/ft and S 0.2 kip/ft over 30 ft with L 4 kips 12 in
// from the left end. M is largest under D + S, 0.3 x 30^2 / 8 = 33.75
// kip-ft = 405 kip-in (D + 0.75L + 0.75S at most 355.7, at x = 175.2 in);
// V under D + 0.75L + 0.75S, 1.5 + 0.75 x (3.8667 + 3) = 6.65 kips. Sx req
// 405 / 23.76 = 17.05: W 10 x 12, bending governing. Its load multiple
// scales every source together: 20 x 23.76 / 405 = 1.17333, where the
// loads as entered (no source) give 475.2 / 429.35 = 1.10678, the sum's
// largest moment w x (l - x) / 2 + P a (l - x) / l at x = l / 2 - P a /
// (w l) = 174.667 in.
TEST(ScheduleDesign, ABeamBySourceNamesItsCombinations) {
  const BeamsOf run(
      "mark,type,l,w,P,a,b,Fy,source\n"
      "A,1,360,0.0083333333,,,,36,D\n"
      "A,8,360,,4,12,348,36,L\n"
      "A,1,360,0.016666667,,,,36,S\n",
      {}, {.capacity = true, .report = true, .combinations = true});
  ASSERT_EQ(run.beams.size(), 1u);
  const ScheduledBeam& beam = run.beams.front();
  ASSERT_TRUE(beam.result.designed) << beam.result.fault.reason;
  EXPECT_EQ(sectionText(beam.result.chosen.section), "W 10 x 12    ");
  EXPECT_NEAR(beam.result.chosen.M, 405, 1e-3);
  EXPECT_NEAR(beam.result.chosen.V, 6.65, 1e-4);
  EXPECT_EQ(beam.result.governs, "bending");
  EXPECT_EQ(beam.result.combination, "D + S");
  EXPECT_EQ(beam.csvRecord.substr(beam.csvRecord.find(",bending,"), 16), ",bending,D + S,,");
  ASSERT_TRUE(beam.result.capacityWorked);
  EXPECT_NEAR(beam.result.capacity.loadMultiple.value, 20 * 23.76 / 405, 1e-5);
  EXPECT_EQ(beam.result.capacity.loadMultiple.governing, CheckKind::Bending);

  ASSERT_TRUE(beam.reported);
  const ReportExtras& extras = beam.report.extras;
  EXPECT_EQ(extras.loadsRemark, kBySourceRemark);
  EXPECT_EQ(extras.bodyLines,
            (std::vector<std::string>{
                " Sources of the loads above, in turn: D, L, S",
                " ASD combinations of ASCE 7-22 2.4.1, wind and earthquake not considered:",
                "   D, D + L, D + S, D + 0.75L + 0.75S",
                " M under D + S, V under D + 0.75L + 0.75S",
            }));
  const std::vector<std::string>& block = beam.report.after;
  ASSERT_GE(block.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(block.begin() + 5, block.begin() + 8),
            (std::vector<std::string>{
                "  Both rounded down. Checks: bending at 0.66 Fy, web shear at 0.4 Fy (less for",
                "  a slender web). The loads of every source are multiplied together, each check",
                "  on the envelope of the ASD combinations.",
            }));

  // The same loads without sources: as entered, and as before.
  const BeamsOf entered(
      "mark,type,l,w,P,a,b,Fy,source\n"
      "A,1,360,0.025,,,,36,\n"
      "A,8,360,,4,12,348,36,\n",
      {}, {.capacity = true, .report = true});
  const ScheduledBeam& asEntered = entered.beams.front();
  ASSERT_TRUE(asEntered.result.designed);
  EXPECT_EQ(asEntered.result.combination, "");
  EXPECT_NEAR(asEntered.result.capacity.loadMultiple.value, 475.2 / 429.35, 1e-4);
  EXPECT_TRUE(asEntered.report.extras.bodyLines.empty());
  EXPECT_TRUE(asEntered.report.extras.loadsRemark.empty());
}

}  // namespace
}  // namespace torva
