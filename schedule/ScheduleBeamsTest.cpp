/*
 * Checks the grouping of rows into beams by feeding small CSV texts through the real reader and
 * comparing the result as text. beamsOf shows each beam on one line, with its mark, its row lines
 * and its fault, so that a test can compare a whole schedule at once. The criteria test has a
 * reader of its own, because it needs other columns and default criteria. The expected messages
 * are complete, so rewording a fault means changing them here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/ScheduleBeams.h"

namespace torva {
namespace {

constexpr std::string_view kHeader = "mark,type,units,weight,Fy,l,w,P,a,b,M,M1,M2\n";

// The beams of the schedule `lines` under kHeader: each beam as its mark
// and the lines of its rows, "!" and the fault when it is faulty.
std::vector<std::string> beamsOf(std::string_view lines) {
  const std::string text = std::string(kHeader) + std::string(lines);
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  // Takes the header record off the reader; the loop below then meets only rows.
  readCsvRecord(reader, record);
  ScheduleHeader header;
  std::string fault;
  // An EXPECT and not an ASSERT, because the ASSERT macros of GoogleTest return without a value
  // and cannot be used in a function that returns one.
  EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
  std::vector<ScheduleRow> rows;
  while (readCsvRecord(reader, record)) {
    // A row is kept whether or not it was read without fault, as the grouping has to be given the
    // faulty ones too.
    rows.emplace_back();
    readScheduleRow(record, header, {}, rows.back());
  }
  ScheduleBeams beams;
  groupScheduleBeams(rows, beams);
  std::vector<std::string> shown;
  for (const ScheduleBeam& beam : beams.beams) {
    std::string line = "[" + rows[rowsOf(beams, beam)[0]].problem.designation + "]";
    for (const std::size_t r : rowsOf(beams, beam)) line += " " + std::to_string(rows[r].line);
    if (beam.faulty) line += " ! " + rowFaultText(beam.fault);
    shown.push_back(line);
  }
  return shown;
}

using Beams = std::vector<std::string>;

TEST(ScheduleBeams, RowsOfOneMarkAreOneBeamWhereverTheyStand) {
  EXPECT_EQ(beamsOf("B1,1,E,N,36,240,0.1\n"
                    "B2,7,E,N,36,240,,10\n"
                    "B1,7,E,N,36,240,,5\n"
                    "B3,1,E,N,36,240,0.1\n"
                    "B1,8,E,N,36,240,,5,60,180\n"),
            (Beams{"[B1] 2 4 6", "[B2] 3", "[B3] 5"}));
  // Marks are told apart exactly: case and inner blanks count.
  EXPECT_EQ(beamsOf("b1,1,E,N,36,240,0.1\nB1,1,E,N,36,240,0.1\nB 1,1,E,N,36,240,0.1\n"),
            (Beams{"[b1] 2", "[B1] 3", "[B 1] 4"}));
  // A schedule with a header and no rows gives no beams.
  EXPECT_EQ(beamsOf(""), Beams{});
}

TEST(ScheduleBeams, AFaultyRowMakesItsBeamFaulty) {
  EXPECT_EQ(
      beamsOf("B1,1,E,N,36,240,0.1\n"
              ",1,E,N,36,240,0.1\n"
              "B1,7,E,N,36,240,,-5\n"
              ",1\n"
              "B1,7,E,N,36,240,,x\n"),
      (Beams{
          "[B1] 2 4 6 ! line 4, column P: The load P is entered as its magnitude - it must not be "
          "negative (P = -5)",
          "[] 3 ! line 3, column mark: is empty - give each row the mark of its beam",
          "[] 5 ! line 5, column mark: is empty - give each row the mark of its beam"}));
}

TEST(ScheduleBeams, TheRowsOfABeamMustMakeOneBeam) {
  const struct {
    const char* lines;
    const char* fault;
  } cases[] = {
      {"B,1,E,N,36,240,0.1\nB,7,M,N,250,240,,10\n",
       "line 3, column units: beam B is in English units on line 2 - the rows of a beam share "
       "their units"},
      {"B,1,E,N,36,240,0.1\nB,7,E,Y,36,240,,10\n",
       "line 3, column weight: beam B leaves out its own weight on line 2 - the rows of a beam "
       "share the weight answer"},
      {"B,1,E,Y,36,240,0.1\nB,7,E,N,36,240,,10\n",
       "line 3, column weight: beam B includes its own weight on line 2 - the rows of a beam "
       "share the weight answer"},
      {"B,1,E,N,36,240,0.1\nB,7,E,N,50,240,,10\n",
       "line 3, column Fy: beam B has Fy 36 on line 2 - the rows of a beam share one yield "
       "strength (this row: 50)"},
      {"B,1,E,N,36,240,0.1\nB,7,E,N,36,240.5,,10\n",
       "line 3, column l: beam B has the span 240 on line 2 - the rows of a beam share their "
       "span (this row: 240.5)"},
      {"B,1,E,N,36,240,0.1\nB,12,E,N,36,240,0.1\n",
       "line 3, column type: load type 12 (fixed at one end and supported at the other) cannot "
       "join load type 1 (a simple span) of beam B on line 2 - the rows of a beam share its "
       "supports"},
      {"B,29,E,N,36,240,0.1\nB,19,E,N,36,240,0.1\n",
       "line 3, column type: load type 19 (a cantilever) cannot join load type 29 (continuous "
       "over two equal spans) of beam B on line 2 - the rows of a beam share its supports"},
      {"B,24,E,N,36,240,0.1,,60\nB,26,E,N,36,240,,10,48\n",
       "line 3, column a: beam B overhangs a = 60 on line 2 - the rows of a beam share its "
       "overhang (this row: 48)"},
      // The overhang is first given by the second row, after a load type 28.
      {"B,28,E,N,36,240,,10,60,180\nB,26,E,N,36,240,,10,48\nB,25,E,N,36,240,0.1,,50\n",
       "line 4, column a: beam B overhangs a = 48 on line 3 - the rows of a beam share its "
       "overhang (this row: 50)"},
  };
  for (const auto& c : cases) {
    const Beams beams = beamsOf(c.lines);
    SCOPED_TRACE(c.lines);
    // Ends the test on a wrong count, before beams[0] is read from a list that may be empty.
    ASSERT_EQ(beams.size(), 1u) << c.lines;
    // Skips the three characters of " ! " to leave the fault alone. For a beam without a fault,
    // find gives npos, and npos + 3 wraps round to 2; the text from there differs from the
    // expected fault, so the case fails rather than throws.
    EXPECT_EQ(beams[0].substr(beams[0].find(" ! ") + 3), c.fault) << c.lines;
  }
  // What may stand together: end moments on a simple span, a point load
  // between the supports of an overhanging beam, loads on one of two spans.
  const char* together[] = {
      "B,1,E,N,36,240,0.1\nB,32,E,N,36,240,0.05,,,,,100,-50\nB,8,E,N,36,240,,5,60,180\n",
      "B,24,E,N,36,240,0.1,,60\nB,28,E,N,36,240,,10,60,180\nB,26,E,N,36,240,,10,60\n",
      "B,29,E,N,36,240,0.1\nB,30,E,N,36,240,,10\nB,31,E,N,36,240,,10,60,180\n",
      "B,20,E,N,36,240,0.1,,,,0\nB,23,E,N,36,240,,10,,,-20\n",
  };
  for (const char* lines : together) {
    const Beams beams = beamsOf(lines);
    ASSERT_EQ(beams.size(), 1u) << lines;
    // The marks used here hold no "!", so finding one can only mean that the beam is faulty.
    EXPECT_EQ(beams[0].find('!'), std::string::npos) << beams[0];
  }
}

TEST(ScheduleBeams, ARowThatCannotJoinIsComparedWithTheFirstRowReadWhole) {
  // The first row of B is faulty; the second leads, and the third differs from it.
  EXPECT_EQ(beamsOf("B,1,E,N,36,x,0.1\nB,1,E,N,36,240,0.1\nB,7,E,N,36,250,,10\n"),
            (Beams{"[B] 2 3 4 ! line 2, column l: \"x\" is not a number - give l in in"}));
}

TEST(ScheduleBeams, TheRowsOfABeamShareTheirCriteria) {
  // `given` stands in for the criteria a row does not state itself; the same defaults go to each
  // row, so any difference between rows comes from their own cells.
  const auto faultOf = [](const char* lines, const DesignCriteria& given = {}) {
    const std::string text =
        std::string("mark,type,Fy,l,w,P,live_limit,shapes,bearing,load_bearing\n") + lines;
    CsvReader reader = csvReaderOf(text);
    CsvRecord record;
    readCsvRecord(reader, record);
    ScheduleHeader header;
    std::string fault;
    EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
    std::vector<ScheduleRow> rows;
    while (readCsvRecord(reader, record)) {
      rows.emplace_back();
      ScheduleDefaults defaults;
      defaults.criteria = given;
      readScheduleRow(record, header, defaults, rows.back());
    }
    ScheduleBeams beams;
    groupScheduleBeams(rows, beams);
    return beams.beams.size() == 1 && beams.beams[0].faulty ? rowFaultText(beams.beams[0].fault)
                                                            : std::string("one beam");
  };
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,360,W\nB,7,36,240,,10,360,W\n"), "one beam");
  // The limits 360 and 240 differ while the shapes agree, so live_limit is the column named.
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,360,W\nB,7,36,240,,10,240,W\n"),
            "line 3, column live_limit: beam B is designed under other criteria on line 2 - the "
            "rows of a beam share their criteria");
  // An empty cell counts as a difference too: the first row asks for W shapes, the second leaves
  // them to the defaults, which name none here.
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,360,W\nB,7,36,240,,10,360,\n"),
            "line 3, column shapes: beam B is designed under other criteria on line 2 - the rows "
            "of a beam share their criteria");
  // Only the method is set; the other criteria keep their default values. The cases on bearing
  // lengths below are read with it.
  const DesignCriteria aisc{.method = DesignMethod::Aisc360};
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,,,4,2\nB,7,36,240,,10,,,4,2\n", aisc), "one beam");
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,,,4,2\nB,7,36,240,,10,,,3,2\n", aisc),
            "line 3, column bearing: beam B is designed under other criteria on line 2 - the "
            "rows of a beam share their criteria");
  // Bearing is compared first and agrees at 4, so the fault falls on load_bearing, given as 2 in
  // one row and left empty in the other.
  EXPECT_EQ(faultOf("B,1,36,240,0.1,,,,4,2\nB,7,36,240,,10,,,4,\n", aisc),
            "line 3, column load_bearing: beam B is designed under other criteria on line 2 - "
            "the rows of a beam share their criteria");
}

}  // namespace
}  // namespace torva
