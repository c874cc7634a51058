// The schedule's outputs: the beam's result from its candidate list, its
// line of the schedule table and its record of the CSV output.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "io/CsvReader.h"
#include "schedule/BeamResult.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleTable.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"

namespace torva {
namespace {

// W 16 x 26 under the README's worked example: 240 in, 0.1 kip/in, Fy 36.
// fv = 12 / (15.7 x 0.25) = 3.057 ksi; the deflection, held in thousandths
// of an inch, 0.478 in.
CandidateRow w16x26() {
  return {.flag = '*',
          .section = sectionField("W 16 x 26"),
          .Sx = 38.4f,
          .Sxreq = 30.30303f,
          .fv = 3.0573249f,
          .FvAllow = 14.4f,
          .note = "",
          .Lc = 5.6f,
          .deflection = 0.00047796f,
          .FyReq = 28.409f,
          .M = 720.0f,
          .V = 12.0f};
}

ScheduleRow rowOf(const char* mark, int metric = 0) {
  ScheduleRow row;
  row.line = 2;
  row.problem.designation = mark;
  row.problem.metric = static_cast<std::int16_t>(metric);
  row.problem.loadType = 1;
  row.problem.Fy = metric == 1 ? 250 : 36;
  row.problem.l = metric == 1 ? 6.096f : 240;
  row.problem.w = 0.1f;
  return row;
}

// `combinations`: those of a classic design by source, which the row's
// momentCase and shearCase index.
BeamResult designed(const ScheduleRow& lead, CandidateRow row,
                    const std::vector<std::string>& combinations = {}) {
  BeamResult result;
  result.lead = &lead;
  result.rowCount = 1;
  result.loadTypes = "1";
  CandidateList list;
  list.rows[1] = row;
  list.shownCount = 1;
  Problem internal = lead.problem;
  internal.l = 240;
  chooseFromCandidates(internal, list, true, result, combinations);
  return result;
}

TEST(BeamResult, TheEconomySectionWithItsGoverningCheck) {
  const ScheduleRow lead = rowOf("B-1");
  const BeamResult result = designed(lead, w16x26());
  ASSERT_TRUE(result.designed);
  EXPECT_EQ(result.governs, "bending");
  EXPECT_FLOAT_EQ(result.utilisation, 30.30303f / 38.4f);
  EXPECT_DOUBLE_EQ(result.spanRatio, 240.0 / (static_cast<double>(0.00047796f) * 1000.0));

  CandidateRow shear = w16x26();
  shear.fv = 14.4f * 0.9f;
  EXPECT_EQ(designed(lead, shear).governs, "shear");
  EXPECT_FLOAT_EQ(designed(lead, shear).utilisation, 0.9f);
  // On a tie bending governs: 19.2 / 38.4 and 7.2 / 14.4 are both 0.5 exactly.
  shear.Sxreq = 19.2f;
  shear.fv = 7.2f;
  const BeamResult tie = designed(lead, shear);
  EXPECT_EQ(tie.utilisation, 0.5f);
  EXPECT_EQ(tie.governs, "bending");
}

TEST(BeamResult, TheFirstListedRowThatMeetsItsOwnSxReq) {
  const ScheduleRow lead = rowOf("B-1");
  BeamResult result;
  result.lead = &lead;
  CandidateList list;
  list.rows[1] = w16x26();
  list.rows[1].Sxreq = 40.0f;  // short of its own Sx req
  list.rows[2] = w16x26();
  list.rows[2].section = sectionField("S 12 x 35");
  list.shownCount = 2;
  chooseFromCandidates(lead.problem, list, true, result);
  ASSERT_TRUE(result.designed);
  EXPECT_EQ(sectionText(result.chosen.section), "S 12 x 35    ");

  list.rows[2].Sxreq = 40.0f;
  chooseFromCandidates(lead.problem, list, true, result);
  EXPECT_FALSE(result.designed);
  EXPECT_EQ(rowFaultText(result.fault),
            "line 2, beam B-1: no section of the table meets its own Sx req - check the loads");
  list.shownCount = 0;
  chooseFromCandidates(lead.problem, list, true, result);
  EXPECT_FALSE(result.designed);
}

TEST(ScheduleTable, HeaderLinesOfBothUnits) {
  EXPECT_EQ(scheduleHeaderLine(0),
            "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS");
  EXPECT_EQ(scheduleHeaderLine(1),
            "MARK     BEAM            M kN-m    V kN  Sx req  UTIL DEFL.    GOVERNS");
  // By LRFD the column holds Zx req = Mu / (phi_b Fy), and says so.
  EXPECT_EQ(scheduleHeaderLine(0, true),
            "MARK     BEAM            M K-in  V Kips  Zx req  UTIL DEFL.    GOVERNS");
  EXPECT_EQ(scheduleHeaderLine(1, true),
            "MARK     BEAM            M kN-m    V kN  Zx req  UTIL DEFL.    GOVERNS");
}

TEST(ScheduleTable, OneLinePerBeamUnderItsHeader) {
  const ScheduleRow english = rowOf("B-1");
  const ScheduleRow si = rowOf("R2", 1);
  CandidateRow noDeflection = w16x26();
  BeamResult unknown = designed(english, noDeflection);
  unknown.deflectionKnown = false;
  unknown.classicDeflectionKnown = false;
  CandidateRow wide = w16x26();
  wide.M = 123456.78f;
  wide.flag = 'C';
  CandidateRow halves = w16x26();
  halves.M = 2.675f;       // held as 2.67499995..., read as 2.675
  halves.V = -0.125f;      // a negative value keeps its sign
  halves.Sxreq = 30.305f;  // held as 30.3050003...
  const ScheduleRow longMark = rowOf("GIRDER-12A");
  const ScheduleRow utf8 = rowOf("Träger Ü1");
  const ScheduleRow fits = rowOf("Träger1");
  const struct {
    BeamResult result;
    const char* line;
  } cases[] = {
      {designed(english, w16x26()),
       "B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending"},
      // SI: M in kN-m and V in kN as the report shows them; Sx req in in^3.
      {designed(si, w16x26()),
       "R2      *W 16 x 26        81.36   53.38   30.30  0.79 L/502    bending"},
      {unknown, "B-1     *W 16 x 26       720.00   12.00   30.30  0.79 -        bending"},
      {designed(english, wide),
       "B-1     CW 16 x 26     %123456.78   12.00   30.30  0.79 L/502    bending"},
      {designed(english, halves),
       "B-1     *W 16 x 26         2.68   -0.13   30.31  0.79 L/502    bending"},
      {designed(longMark, w16x26()),
       "GIRDER~ *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending"},
      {designed(utf8, w16x26()),
       "Träger~ *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending"},
      {designed(fits, w16x26()),
       "Träger1 *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scheduleLine(c.result), c.line);
  }
  EXPECT_EQ(scheduleLine(cases[0].result).size(), scheduleHeaderLine(0).size());
}

// A beam that does not deflect (no load, or a load typed -0) shows "none",
// which no limit fails, and its CSV record a number every spreadsheet
// reads, 1e+300 (checks/DeflectionLimit.h): no infinity, no -0.
TEST(ScheduleOutput, NoDeflectionIsNoneAndAFiniteRatio) {
  const ScheduleRow lead = rowOf("Z-1");
  for (const float held : {0.0f, -0.0f}) {
    SCOPED_TRACE(held);
    CandidateRow still = w16x26();
    still.deflection = held;
    const BeamResult result = designed(lead, still);
    EXPECT_EQ(result.spanRatio, 1e300);
    EXPECT_EQ(scheduleLine(result),
              "Z-1     *W 16 x 26       720.00   12.00   30.30  0.79 none     bending");
    const std::string csv = scheduleCsv(std::span<const BeamResult>(&result, 1));
    EXPECT_NE(csv.find(",0,1e+300,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
  }
}

// Why, broken at words into lines of 79 columns, the later ones under the
// first; a word longer than a line is cut at the edge.
TEST(ScheduleTable, ABeamNotDesignedSaysWhyAtAWord) {
  const ScheduleRow lead = rowOf("B-2");
  BeamResult result;
  result.lead = &lead;
  result.fault = {4, "column w", "\"x\" is not a number - give w"};
  EXPECT_EQ(scheduleLine(result),
            "B-2     not designed - line 4, column w: \"x\" is not a number - give w");
  result.fault.reason = "a + b must equal the span l = 240 (a + b = 250), and this text is long";
  EXPECT_EQ(scheduleLine(result),
            "B-2     not designed - line 4, column w: a + b must equal the span l = 240 (a +\n"
            "        b = 250), and this text is long");
  result.fault.reason = "a + b must equal the span l = 240 (a + b = 250) a";
  EXPECT_EQ(scheduleLine(result),
            "B-2     not designed - line 4, column w: a + b must equal the span l = 240 (a +\n"
            "        b = 250) a");
  result.fault.reason = "t" + std::string(80, 'x');
  EXPECT_EQ(scheduleLine(result), "B-2     not designed - line 4, column w:\n        t" +
                                      std::string(70, 'x') + "\n        " + std::string(10, 'x'));
  // A row without a mark.
  const ScheduleRow unmarked = rowOf("");
  result.lead = &unmarked;
  result.fault = {3, "column mark", "is empty - give each row the mark of its beam"};
  EXPECT_EQ(scheduleLine(result),
            "        not designed - line 3, column mark: is empty - give each row the mark\n"
            "        of its beam");
}

TEST(ScheduleTable, Summary) {
  EXPECT_EQ(scheduleSummaryLine(2, 3), "3 beams: 2 designed, 1 not designed");
  EXPECT_EQ(scheduleSummaryLine(1, 1), "1 beam: 1 designed, 0 not designed");
  EXPECT_EQ(scheduleSummaryLine(0, 0), "0 beams: 0 designed, 0 not designed");
}

// The tables under the summary, one a line; one too long for 79 columns
// puts its check value on a line of its own and breaks at blanks; the
// paths and check values whole.
TEST(ScheduleTable, TheTablesWithinTheWidth) {
  const std::string beam = "beam table /usr/share/torva/BEAMTAB.DAT, check value 1A2B3C4D";
  const std::string props = "properties table /usr/share/torva/BEAMPROP.DAT, check value 5E6F7A8B";
  const std::string deep = "/home/engineer/projects/2024/warehouse-extension/tables";
  const std::string summary = "\n0 beams: 0 designed, 0 not designed\n";
  const struct {
    const char* what;
    std::string tables;
    std::string lines;
  } cases[] = {
      {"none", "", ""},
      {"one short", beam, "Tables: " + beam + "\n"},
      {"two short", beam + "; " + props, "Tables: " + beam + ";\n        " + props + "\n"},
      // 79 columns just fit; one more goes on the next line.
      {"79 columns", "beam table /" + std::string(37, 'p') + ", check value 1A2B3C4D",
       "Tables: beam table /" + std::string(37, 'p') + ", check value 1A2B3C4D\n"},
      {"80 columns", "beam table /" + std::string(38, 'p') + ", check value 1A2B3C4D",
       "Tables: beam table /" + std::string(38, 'p') + ",\n        check value 1A2B3C4D\n"},
      // A path longer than a line is cut at the edge, nothing of it lost.
      {"a path longer than a line", "beam table /" + std::string(80, 'p') + ", no check value",
       "Tables: beam table\n        /" + std::string(70, 'p') + "\n        " +
           std::string(10, 'p') + ",\n        no check value\n"},
      {"long paths",
       "beam table " + deep + "/BEAMTAB.DAT, check value 1A2B3C4D; properties table " + deep +
           "/BEAMPROP.DAT, check value 5E6F7A8B",
       "Tables: beam table\n        " + deep + "/BEAMTAB.DAT,\n        check value 1A2B3C4D;\n" +
           "        properties table\n        " + deep +
           "/BEAMPROP.DAT,\n        check value 5E6F7A8B\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = finishedScheduleTable(ScheduleTableText{}, c.tables);
    EXPECT_EQ(text, summary + c.lines);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
    }
  }
}

CapacityLimit limited(double value, CheckKind governing) {
  return {CapacityReach::Limited, value, governing, false};
}

BeamResult withCapacity(BeamResult result, CapacityLimit multiple, CapacityLimit span) {
  result.capacityWorked = true;
  result.capacity = {multiple, span};
  return result;
}

BeamResult withLoads(BeamResult result, std::string loads) {
  result.loads = std::move(loads);
  return result;
}

// W 16 x 26 with its allowable shear worked out in single precision.
CandidateRow noisy() {
  CandidateRow row = w16x26();
  const float Fy = 36.0f;
  row.FvAllow = 0.4f * Fy;
  return row;
}

BeamResult withReactions(BeamResult result, std::vector<SupportReaction> reactions) {
  result.reactions = std::move(reactions);
  return result;
}

TEST(ScheduleCsv, EveryValueBehindTheTableOneRowPerBeam) {
  EXPECT_EQ(
      scheduleCsvHeader(),
      "mark,line,rows,types,units,weight,Fy,l,loads,status,section,Sx,Sx_req,M,V,fv,Fv,Lc,"
      "deflection_total_E30000,span_ratio_total_E30000,deflection_live_E29000,"
      "span_ratio_live_E29000,deflection_total_E29000,span_ratio_total_E29000,Fy_req,compact,"
      "utilisation,governs,criteria,Lb,Cb,fb,Fb,bending_use,shear_use,live_use,total_use,"
      "load_multiple,multiple_governs,longest_span,span_governs,R1,R2,R3,M1,M2,reason,tables\r\n");
  const ScheduleRow english = rowOf("B-1");
  const ScheduleRow si = rowOf("Girder \"A\", east", 1);
  BeamResult two = designed(si, w16x26());
  two.rowCount = 2;
  two.loadTypes = "1+7";
  CandidateRow noncompact = w16x26();
  noncompact.flag = 'C';
  BeamResult unknown = designed(english, noncompact);
  unknown.deflectionKnown = false;
  unknown.classicDeflectionKnown = false;
  BeamResult faulty;
  faulty.lead = &english;
  faulty.rowCount = 1;
  faulty.loadTypes = "1";
  faulty.fault = {2, "column w", "\"x\" is not a number - give w in kips/in"};
  const struct {
    BeamResult result;
    const char* record;
  } cases[] = {
      {designed(english, w16x26()),
       "B-1,2,1,1,E,N,36,240,,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,5.6,0.47796,502.1"
       "34,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,,,,,,,,,\r\n"},
      // SI values as the report shows them: 720 x 0.112994 kN-m, 12 x 4.44822 kN,
      // 3.0573 x 6.89479 MPa, 5.6 x 0.3048 m, 0.47796 x 25.4 mm; the span ratio
      // is the span in inches over the deflection in inches, 240 / 0.47796.
      {two,
       "\"Girder \"\"A\"\", east\",2,2,1+7,M,N,250,6.096,,designed,W 16 x 26,38.4,30.303,81.3557,5"
       "3.3786,21.0796,99.285,1.70688,12.1402,502.134,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,,,,,"
       ",,,,\r\n"},
      {unknown,
       "B-1,2,1,1,E,N,36,240,,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,5.6,,,,,,,28.409,"
       "N,0.789141,bending,,,,,,,,,,,,,,,,,,,\r\n"},
      // The capacity of the README's example, W 16 x 26 under 0.1 kip/in on
      // 240 in at 36 ksi: 38.4 x 0.66 x 36 / 720 = 1.2672 times the loads,
      // sqrt(8 x 912.384 / 0.1) = 270.168 in, both by bending; in SI the span
      // in m (6.8622672), and the limits that are not reached.
      {withCapacity(designed(english, w16x26()), limited(1.2672, CheckKind::Bending),
                    limited(270.168, CheckKind::Bending)),
       "B-1,2,1,1,E,N,36,240,,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,5.6,0.47796,502.1"
       "34,,,,,28.409,Y,0.789141,bending,,,,,,,,,,1.2672,bending,270.168,bending,,,,,,\r\n"},
      {withCapacity(designed(si, w16x26()), limited(1.2672, CheckKind::Shear),
                    limited(270.168, CheckKind::Bending)),
       "\"Girder \"\"A\"\", east\",2,1,1,M,N,250,6.096,,designed,W 16 x 26,38.4,30.303,81.3557,53."
       "3786,21.0796,99.285,1.70688,12.1402,502.134,,,,,28.409,Y,0.789141,bending,,,,,,,,,,1.2672,"
       "shear,6.86227,bending,,,,,,\r\n"},
      {withCapacity(designed(english, w16x26()),
                    {CapacityReach::Unlimited, kLargestFactor, CheckKind::Bending, true},
                    {CapacityReach::None, 0, CheckKind::Shear, false}),
       "B-1,2,1,1,E,N,36,240,,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,5.6,0.47796,502.1"
       "34,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,no limit,0,shear,,,,,,\r\n"},
      // The float noise of single-precision work is not written: Fv = 0.4 x
      // 36 in single precision is 14.400001, the reactions of 0.1 kip/in (a
      // single) on 240 in 12.000000178813934: six significant digits give
      // 14.4 and 12. The loads of the rows as typed.
      {withLoads(withReactions(designed(english, noisy()),
                               {{{0, SupportKind::Pinned}, 12.000000178813934, 0},
                                {{240, SupportKind::Pinned}, 12.000000178813934, 0}}),
                 "1: w=0.1; 7: P=10"),
       "B-1,2,1,1,E,N,36,240,1: w=0.1; 7: P=10,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,"
       "5.6,0.47796,502.134,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,,,,12,12,,,,\r\n"},
      // Reactions, one column per support: the fixed ends of 10 kips at
      // a = 60 on 240 in (P b^2 (3a + b) / l^3 = 8.4375 up, moments
      // -P a b^2 / l^2 = -337.5 and P a^2 b / l^2 = 112.5 kip-in); a
      // guided support takes no force, a pinned one no moment; in SI kN
      // and kN-m (x 4.44822 and x 0.112994).
      {withReactions(designed(english, w16x26()), {{{0, SupportKind::Fixed}, 8.4375, -337.5},
                                                   {{240, SupportKind::Fixed}, 1.5625, 112.5}}),
       "B-1,2,1,1,E,N,36,240,,designed,W 16 x 26,38.4,30.303,720,12,3.05732,14.4,5.6,0.47796,502.1"
       "34,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,,,,8.4375,1.5625,,-337.5,112.5,\r\n"},
      {withReactions(designed(si, w16x26()), {{{0, SupportKind::Pinned}, 2, 0},
                                              {{120, SupportKind::Guided}, 0, -10},
                                              {{240, SupportKind::Pinned}, -0.5, 0}}),
       "\"Girder \"\"A\"\", east\",2,1,1,M,N,250,6.096,,designed,W 16 x 26,38.4,30.303,81.3557,53."
       "3786,21.0796,99.285,1.70688,12.1402,502.134,,,,,28.409,Y,0.789141,bending,,,,,,,,,,,,,,8.8"
       "9644,,-2.22411,,-1.12994,\r\n"},
      {faulty,
       "B-1,2,1,1,E,N,36,240,,not designed,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"line 2, column w:"
       " \"\"x\"\" is not a number - give w in kips/in\"\r\n"},
  };
  // The tables that designed the beams close every record.
  const std::string tables = "beam table /t/BEAMTAB.DAT, check value 0BADF00D";
  for (const auto& c : cases) {
    std::string out;
    appendScheduleCsvRow(out, c.result, tables);
    const std::string_view record(c.record);
    EXPECT_EQ(out, std::string(record.substr(0, record.size() - 2)) + ",\"" + tables + "\"\r\n");
    // Every record has the header's 48 fields.
    CsvReader reader = csvReaderOf(out);
    CsvRecord fields;
    ASSERT_TRUE(readCsvRecord(reader, fields));
    ASSERT_EQ(fields.fields.size(), 48u) << out;
    EXPECT_EQ(fields.fields.back(), tables);
  }
}

// The textbook beam under criteria (35 ft, 0.1 kip/in, Fy 50, live
// span/360 on 0.625 of the loads): W 21 x 44 with its checks as the
// classic method finds them, M = 0.1 x 420^2 / 8 = 2205 kip-in, V = 21
// kips, Fb = 0.66 x 50 = 33 ksi, fb = 2205 / 81.6 = 27.02 ksi, the live
// deflection 1.0358 in against 420 / 360 = 1.1667 in.
CriteriaRow textbookUnderCriteria() {
  CriteriaRow row;
  row.classic = w16x26();
  row.classic.section = sectionField("W 21 x 44");
  row.classic.Sx = 81.6f;
  SectionEvaluation& e = row.evaluation;
  e.bending = {0, 0, 1, ClassicBending::Compact, 2205, 2205.0 / 33};
  e.V = 21;
  checkOf(e, CheckKind::Bending) = {
      true, CheckUnit::Stress, 2205 / 81.6, 33, 2205 / 81.6 / 33, true, 0, 0};
  checkOf(e, CheckKind::Shear) = {true, CheckUnit::Stress, 21 / 7.245, 20, 21 / 7.245 / 20, true, 0,
                                  0};
  checkOf(e, CheckKind::LiveDeflection) = {
      true, CheckUnit::Deflection, 1.0358, 420.0 / 360, 1.0358 / (420.0 / 360), true, 360, 420};
  settleEvaluation(e);
  return row;
}

TEST(ScheduleOutput, UnderCriteriaTheChecksGiveTheValues) {
  ScheduleRow lead = rowOf("T-1");
  lead.criteria.liveLimit = 360;
  lead.criteria.liveShare = 0.625;
  lead.criteria.shapes = {Shape::W};
  BeamResult result;
  result.lead = &lead;
  result.rowCount = 1;
  result.loadTypes = "1";
  Problem internal = lead.problem;
  chooseUnderCriteria(internal, textbookUnderCriteria(), true, result);
  ASSERT_TRUE(result.designed);
  EXPECT_EQ(result.governs, "live deflection");
  EXPECT_EQ(scheduleLine(result),
            "T-1     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection");
  std::string out;
  appendScheduleCsvRow(out, result);
  EXPECT_EQ(
      out,
      // The classic dX of the section's classic row (E = 30,000 ksi), then the
      // live deflection the limit checked (E = 29,000 ksi), 420 / 1.0358.
      "T-1,2,1,1,E,N,36,240,,designed,W 21 x 44,81.6,66.8182,2205,21,2.89855,20,5.6,"
      "0.47796,502.134,1.0358,405.484,,,28.409,Y,0.887829,live deflection,"
      "--live-limit 360 --live-share 0.625 --shapes W,0,1,27.0221,33,0.81885,0.144928,0.887829,,,,"
      ",,,,,,,,\r\n");
  // The deflection of a limit is the model's, in double precision: a ratio
  // just short of 493 shows 492, as the design-checks block shows it.
  CriteriaRow justShort = textbookUnderCriteria();
  checkOf(justShort.evaluation, CheckKind::LiveDeflection).demand = 420 / (493 - 4.4e-6);
  chooseUnderCriteria(internal, justShort, true, result);
  EXPECT_EQ(scheduleLine(result).substr(54, 8), "L/492   ");
  // With a total-load limit as well, its deflection has its own columns:
  // 1.5 in on 420 in, span/280.
  CriteriaRow both = textbookUnderCriteria();
  checkOf(both.evaluation, CheckKind::TotalDeflection) = {
      true, CheckUnit::Deflection, 1.5, 420.0 / 240, 1.5 / (420.0 / 240), true, 240, 420};
  settleEvaluation(both.evaluation);
  chooseUnderCriteria(internal, both, true, result);
  out.clear();
  appendScheduleCsvRow(out, result);
  EXPECT_NE(out.find(",5.6,0.47796,502.134,1.0358,405.484,1.5,280,28.409,"), std::string::npos)
      << out;
  // Without a deflection limit the classic deflection stands.
  CriteriaRow braced = textbookUnderCriteria();
  checkOf(braced.evaluation, CheckKind::LiveDeflection) = {};
  settleEvaluation(braced.evaluation);
  chooseUnderCriteria(internal, braced, true, result);
  EXPECT_EQ(result.governs, "bending");
  EXPECT_EQ(scheduleLine(result),
            "T-1     *W 21 x 44      2205.00   21.00   66.82  0.82 L/502    bending");
}

// The classic search by source: the combination of the check that governs,
// M's for bending and V's for shear; none for a beam without sources.
TEST(BeamResult, TheCombinationOfTheGoverningCheck) {
  const ScheduleRow lead = rowOf("A-1");
  const std::vector<std::string> asd = {"D", "D + L", "D + S", "D + 0.75L + 0.75S"};
  CandidateRow row = w16x26();
  row.momentCase = 3;
  row.shearCase = 1;
  EXPECT_EQ(designed(lead, row, asd).combination, "D + 0.75L + 0.75S");
  row.fv = 14.4f * 0.9f;  // shear governs
  EXPECT_EQ(designed(lead, row, asd).governs, "shear");
  EXPECT_EQ(designed(lead, row, asd).combination, "D + L");
  EXPECT_EQ(designed(lead, row).combination, "");
}

// The live deflection of a beam designed by source under criteria, as the
// check names its case.
BeamResult liveByItsCase(const ScheduleRow& lead, const char* loadCase) {
  CriteriaRow row = textbookUnderCriteria();
  checkOf(row.evaluation, CheckKind::LiveDeflection).combination = loadCase;
  BeamResult result;
  result.lead = &lead;
  chooseUnderCriteria(lead.problem, row, true, result);
  return result;
}

// A strength check names its combination by a number in the order first
// named, the same number for the same name; a deflection limit names no
// number (its case is the key's second line); a beam without sources
// none. The key follows the table, broken between items.
TEST(ScheduleTable, TheCombinationsByNumberAndTheirKey) {
  ScheduleRow lead = rowOf("A-1");
  lead.criteria.liveSources = {false, true, false, true, false};
  const ScheduleRow plain = rowOf("B-1");
  const std::vector<std::string> names = {"D + 0.75L + 0.75S", "D + L", "1.2D + 1.6L + 0.5Lr",
                                          "1.2D + 1.6Lr + L", "1.2D + 1.6S + L"};
  const auto under = [&](std::uint16_t c) {
    CandidateRow row = w16x26();
    row.momentCase = c;
    return designed(lead, row, names);
  };
  BeamResult notDesigned;
  notDesigned.lead = &plain;
  notDesigned.fault = {4, "column source", "\"W\" is not a load source - write D, L, Lr, S or R"};
  const std::vector<BeamResult> results = {under(0),
                                           designed(plain, w16x26()),
                                           under(1),
                                           under(0),
                                           liveByItsCase(lead, "L + S"),
                                           notDesigned,
                                           under(2),
                                           under(3),
                                           under(4)};
  EXPECT_EQ(scheduleTable(results),
            "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 1\n"
            "B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 2\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 1\n"
            "A-1     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection\n"
            "B-1     not designed - line 4, column source: \"W\" is not a load source - write\n"
            "        D, L, Lr, S or R\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 3\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 4\n"
            "A-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending 5\n"
            "\n"
            "Combinations: 1 = D + 0.75L + 0.75S, 2 = D + L, 3 = 1.2D + 1.6L + 0.5Lr,\n"
            "              4 = 1.2D + 1.6Lr + L, 5 = 1.2D + 1.6S + L\n"
            "Deflections: live under L, S, unfactored\n"
            "\n"
            "9 beams: 8 designed, 1 not designed\n");
  // The total limit, alone and with the live one.
  BeamResult total = liveByItsCase(lead, "L");
  total.governs = checkName(CheckKind::TotalDeflection);
  const std::vector<BeamResult> deflections = {total};
  EXPECT_NE(
      scheduleTable(deflections).find("\n\nDeflections: total under every load, unfactored\n\n"),
      std::string::npos);
  const std::vector<BeamResult> both = {total, liveByItsCase(lead, "L + S")};
  EXPECT_NE(scheduleTable(both).find(
                "\nDeflections: live under L, S, total under every load, unfactored\n"),
            std::string::npos);
  // Without sources: no number and no key.
  const std::vector<BeamResult> classic = {designed(plain, w16x26()), liveByItsCase(plain, "")};
  EXPECT_EQ(scheduleTable(classic),
            "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS\n"
            "B-1     *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "B-1     *W 21 x 44      2205.00   21.00   66.82  0.89 L/405    live deflection\n"
            "\n"
            "2 beams: 2 designed, 0 not designed\n");
}

// A schedule designed by source has a combination column after each of
// governs, multiple_governs and span_governs: the full name of the
// combination or deflection case, empty for a beam without sources, one not
// designed and a capacity without a limit; every record has the header's
// 51 fields.
TEST(ScheduleCsv, TheCombinationColumnsOfAScheduleBySource) {
  const std::string header = scheduleCsvHeader(true);
  std::string expected = scheduleCsvHeader();
  expected.insert(expected.find(",governs,") + 8, ",combination");
  expected.insert(expected.find(",multiple_governs,") + 17, ",multiple_combination");
  expected.insert(expected.find(",span_governs,") + 13, ",span_combination");
  EXPECT_EQ(header, expected);
  // By LRFD the required modulus is Zx_req, the rest the same.
  std::string lrfd = expected;
  lrfd.replace(lrfd.find(",Sx_req,"), 8, ",Zx_req,");
  EXPECT_EQ(scheduleCsvHeader(true, 3, true), lrfd);
  const ScheduleRow lead = rowOf("A-1");
  CandidateRow row = w16x26();
  row.momentCase = 1;
  BeamResult faulty;
  faulty.lead = &lead;
  faulty.fault = {2, "column source", "\"W\" is not a load source"};
  CapacityLimit multiple = limited(1.0839, CheckKind::Bending);
  multiple.combination = "D + 0.75L + 0.75S";
  CapacityLimit span = limited(250.5, CheckKind::Shear);
  span.combination = "D + L";
  const CapacityLimit unlimited{CapacityReach::Unlimited, kLargestFactor, CheckKind::Bending, true};
  const struct {
    BeamResult result;
    const char* fields;  // governs and the combinations, or status and the reason
  } cases[] = {
      {designed(lead, row, {"D", "D + 0.75L + 0.75S"}), "bending|D + 0.75L + 0.75S||"},
      {designed(lead, w16x26()), "bending|||"},
      {liveByItsCase(lead, "L + S"), "live deflection|L + S||"},
      {withCapacity(designed(lead, row, {"D", "D + 0.75L + 0.75S"}), multiple, span),
       "bending|D + 0.75L + 0.75S|bending D + 0.75L + 0.75S|shear D + L"},
      {withCapacity(designed(lead, row, {"D", "D + 0.75L + 0.75S"}), unlimited, span),
       "bending|D + 0.75L + 0.75S|no limit |shear D + L"},
      {faulty, "not designed|line 2, column source: \"W\" is not a load source"},
  };
  for (const auto& c : cases) {
    std::string out = header;
    appendScheduleCsvRow(out, c.result, {}, true);
    CsvReader reader = csvReaderOf(out);
    CsvRecord names, record;
    ASSERT_TRUE(readCsvRecord(reader, names));
    ASSERT_TRUE(readCsvRecord(reader, record));
    ASSERT_EQ(record.fields.size(), 51u) << out;
    const auto field = [&](std::string_view name) {
      for (std::size_t i = 0; i < names.fields.size(); ++i) {
        if (names.fields[i] == name) return std::string(record.fields[i]);
      }
      return std::string("?");
    };
    const std::string shown =
        c.result.designed
            ? field("governs") + "|" + field("combination") + "|" +
                  (c.result.capacityWorked
                       ? field("multiple_governs") + " " + field("multiple_combination") + "|" +
                             field("span_governs") + " " + field("span_combination")
                       : field("multiple_combination") + "|" + field("span_combination"))
            : field("status") + "|" + field("reason");
    EXPECT_EQ(shown, c.fields);
  }
}

// With --web-warnings, the web where the search did not check it: each
// warning of a classic design's section under its line in the table, from
// column 9 and cut before its need where it is too long, and in the CSV's
// web_warning, "; " between them; why it was not checked once below the
// table, and in each record. A beam whose web passes, or a search that
// checks it, has neither; without the option the CSV has no such column.
TEST(ScheduleOutput, TheWebWarningInTheTableAndTheCsv) {
  const ScheduleRow lead = rowOf("U1");
  BeamResult fails = designed(lead, w16x26());
  fails.webWarnings = {"W 16 x 26: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING",
                       "W 16 x 26: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + 0.75L + 0.75S - NEEDS "
                       "21.57 IN. BEARING"};
  BeamResult unchecked = designed(lead, w16x26());
  unchecked.webNotChecked = "no properties table";
  BeamResult switchedOff = designed(lead, w16x26());
  switchedOff.webNotChecked = "--no-web-checks";
  const std::vector<BeamResult> results = {fails, designed(lead, w16x26()), unchecked, switchedOff,
                                           unchecked};
  EXPECT_EQ(scheduleTable(results),
            "MARK     BEAM            M K-in  V Kips  Sx req  UTIL DEFL.    GOVERNS\n"
            "U1      *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "        W 16 x 26: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING\n"
            "        W 16 x 26: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + 0.75L + 0.75S\n"
            "          - NEEDS 21.57 IN. BEARING\n"
            "U1      *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "U1      *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "U1      *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "U1      *W 16 x 26       720.00   12.00   30.30  0.79 L/502    bending\n"
            "\n"
            "Web yielding and crippling not checked: no properties table\n"
            "Web yielding and crippling not checked: --no-web-checks\n"
            "\n"
            "5 beams: 5 designed, 0 not designed\n");
  const struct {
    const BeamResult* result;
    const char* warning;
  } cases[] = {
      {&fails,
       "W 16 x 26: WEB CRIPPLING AT R1 - NEEDS 9.37 IN. BEARING; W 16 x 26: WEB CRIPPLING AT LOAD "
       "3.00 FT UNDER D + 0.75L + 0.75S - NEEDS 21.57 IN. BEARING"},
      {&results[1], ""},
      {&unchecked, "web yielding and crippling not checked: no properties table"},
      {&switchedOff, "web yielding and crippling not checked: --no-web-checks"},
  };
  for (const auto& c : cases) {
    for (const bool combinations : {false, true}) {
      std::string out = scheduleCsvHeader(combinations, 3, false, true);
      appendScheduleCsvRow(out, *c.result, {}, combinations, 3, true);
      CsvReader reader = csvReaderOf(out);
      CsvRecord names, record;
      ASSERT_TRUE(readCsvRecord(reader, names));
      ASSERT_TRUE(readCsvRecord(reader, record));
      ASSERT_EQ(record.fields.size(), names.fields.size());
      const std::size_t at = names.fields.size() - 3;
      EXPECT_EQ(names.fields[at], "web_warning");
      EXPECT_EQ(record.fields[at], c.warning);
      // Without --web-warnings: as it always was, whatever the result holds.
      std::string plain = scheduleCsvHeader(combinations);
      appendScheduleCsvRow(plain, *c.result, {}, combinations);
      EXPECT_EQ(plain.find("web_warning"), std::string::npos);
      std::string bare = scheduleCsvHeader(combinations);
      appendScheduleCsvRow(bare, designed(lead, w16x26()), {}, combinations);
      EXPECT_EQ(plain, bare);
    }
  }
}

}  // namespace
}  // namespace torva
