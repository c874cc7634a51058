// Rows of type beam: a beam of the user's choice read from its rows, its
// bracing layout made points, each bad value refused on its row and
// column, the rows of a mark joined as one beam, and a schedule cut at
// every length read without fault of the reader.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "schedule/Schedule.h"
#include "schedule/ScheduleFile.h"

namespace torva {
namespace {

constexpr std::string_view kHeader =
    "mark,type,units,Fy,supports,length,P,M,w,w2,x,x2,source,braces,brace_spacing,l,a,tip_braced,"
    "unbraced\n";

// Goes through float so that the shortest digits come out: a value read in single precision and
// held as a double would print 0.1 as 0.10000000149. The buffer is ample for any float, and since
// to_chars writes no terminator, the end pointer bounds the string.
std::string number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value));
  return std::string(text, end.ptr);
}

// The row under kHeader as read: the beam and its load, or the fault.
std::string rowVerdict(std::string_view line) {
  // Header and row are joined into one text and read by the same reader, so the row gets its line
  // number as it would in a file.
  const std::string text = std::string(kHeader) + std::string(line);
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  readCsvRecord(reader, record);
  ScheduleHeader header;
  std::string fault;
  // EXPECT and not ASSERT, which can only be used in a function that returns nothing.
  EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
  EXPECT_TRUE(readCsvRecord(reader, record));
  ScheduleRow row;
  if (!readScheduleRow(record, header, {}, row)) return rowFaultText(row.fault);
  // A row of a load type that reads well has no beam, and this text keeps it from passing for one.
  if (!row.beam) return "not a beam row";
  const ScheduleBeamRow& beam = *row.beam;
  std::string shown = "length " + number(beam.length) + " on " + supportsText(beam.supports);
  // No layout and an empty layout are told apart: without one nothing is added, while "supports"
  // in the braces column gives an empty list and the text ends at "braced at".
  if (beam.braces) {
    shown += " braced at";
    for (const double x : *beam.braces) shown += " " + number(x);
  }
  if (!beam.load) return shown + ", no load";
  const BeamLoad& load = *beam.load;
  // Indexed by the value of LoadShape, so the names must stand in the order of its enumerators,
  // and a new shape needs a name here.
  const char* shapes[] = {"P", "M", "w", "w-w2"};
  shown += ", " + std::string(shapes[static_cast<int>(load.shape)]) + " " + number(load.value);
  if (load.shape == LoadShape::Linear) shown += " to " + number(load.value2);
  shown += " at " + number(load.x);
  // A point load or a moment stands at x alone, so x2 is shown only for the two distributed
  // shapes.
  if (load.shape == LoadShape::Uniform || load.shape == LoadShape::Linear) {
    shown += " to " + number(load.x2);
  }
  if (load.sourcing.source)
    shown += " (" + std::string(loadSourceName(*load.sourcing.source)) + ")";
  return shown;
}

// The spacing cases can be followed by hand. With supports at 0, 200 and 500, a spacing of 90
// gives 90 and 180, then starts afresh at 200 with 290, 380 and 470. With supports at 50, 250 and
// 400 on a length of 450, a spacing of 40 gives 10 to the left of the first support and 440 to the
// right of the last. A point that falls on a support, such as 250 = 50 + 5 x 40, is not listed.
TEST(ScheduleBeamRow, ReadsTheBeamAndItsLoad) {
  // The case with both braces 10 and spacing 80 shows the two joined: the 10 is the given point,
  // and 130, 210 and 330 come from the spacing, which is too long for either overhang. A braced
  // tip is not listed among the points, so with tip_braced Y the tip at 240 does not show in the
  // verdict.
  const struct {
    const char* line;
    const char* verdict;
  } cases[] = {
      {"B1,beam,E,36,pin@0 pin@240 pin@480,480,10,,,,120",
       "length 480 on pin@0 pin@240 pin@480, P 10 at 120"},
      {"B1,BEAM,E,36,fixed@0,96,,-50,,,96", "length 96 on fixed@0, M -50 at 96"},
      {"B1,beam,E,36,pin@30 pin@270,300,,,0.1,,0,300,L",
       "length 300 on pin@30 pin@270, w 0.1 at 0 to 300 (L)"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,0,0.2,0,240,D",
       "length 240 on pin@0 pin@240, w-w2 0 to 0.2 at 0 to 240 (D)"},
      {"B1,beam,E,36,pin@0 pin@240,240", "length 240 on pin@0 pin@240, no load"},
      // Units of the cells, and SI.
      {"B1,beam,E,36,pin@0 pin@240,20 ft,1 kip,,,,10 ft",
       "length 240 on pin@0 pin@240, P 1 at 120"},
      {"B1,beam,M,250,pin@0 pin@6,6,25,,,,3", "length 6 on pin@0 pin@6, P 25 at 3"},
      // The bracing layout: points, the supports alone, spacings per span
      // from each span's left support, an overhang's from its support out.
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,60 120",
       "length 240 on pin@0 pin@240 braced at 60 120, no load"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,supports",
       "length 240 on pin@0 pin@240 braced at, no load"},
      {"B1,beam,E,36,pin@0 pin@200 pin@500,500,,,,,,,,,90",
       "length 500 on pin@0 pin@200 pin@500 braced at 90 180 290 380 470, no load"},
      {"B1,beam,E,36,pin@0 pin@200 pin@500,500,,,,,,,,,90 100",
       "length 500 on pin@0 pin@200 pin@500 braced at 90 180 300 400, no load"},
      {"B1,beam,E,36,pin@50 pin@250 pin@400,450,,,,,,,,10,80",
       "length 450 on pin@50 pin@250 pin@400 braced at 10 130 210 330, no load"},
      {"B1,beam,E,36,pin@50 pin@250 pin@400,450,,,,,,,,,40",
       "length 450 on pin@50 pin@250 pin@400 braced at 10 90 130 170 210 290 330 370 440, no "
       "load"},
      // A braced tip with the layout, of points or of spacings.
      {"B1,beam,E,36,pin@0 pin@200,240,,,,,,,,120,,,,Y",
       "length 240 on pin@0 pin@200 braced at 120, no load"},
      {"B1,beam,E,36,pin@0 pin@200,240,,,,,,,,,100,,,Y",
       "length 240 on pin@0 pin@200 braced at 100, no load"},
  };
  for (const auto& c : cases) EXPECT_EQ(rowVerdict(c.line), c.verdict) << c.line;
}

// The whole message is compared, so a change of its wording, its column or the number format shows
// here. Where two cells clash, the case also fixes which column is blamed: with both P and w given
// it is w, and the text names P.
TEST(ScheduleBeamRow, EachFaultNamesItsColumnAndWhatToDo) {
  // Some limits in numbers: twelve supports make 11 spans, one more than allowed, and a spacing of
  // 1e-3 on a length of 240 would make 240000 unbraced lengths against a limit of 10000. The last
  // case is a load type's row with its own w and l filled in, so that the supports cell is all
  // there is to refuse.
  const struct {
    const char* line;
    const char* fault;
  } cases[] = {
      {"B1,beam,E,36,,240",
       "line 2, column supports: is empty - a beam row gives its supports "
       "as KIND@X, as in pin@0 pin@240"},
      {"B1,beam,E,36,pin@0 pin@240,",
       "line 2, column length: is empty - a beam row gives the "
       "beam's length in in"},
      {"B1,beam,E,36,pin@0 pin@240,long",
       "line 2, column length: \"long\" is not a number - "
       "give the length in in"},
      {"B1,beam,E,36,pin@0 roller@240,240",
       "line 2, column supports: \"roller\" is no kind of support - write each support as "
       "KIND@X, KIND pin, fixed or guided"},
      {"B1,beam,E,36,pin@120,240",
       "line 2, column supports: the supports pin@120 leave the beam free to move (a mechanism) "
       "- give two pinned supports or a fixed one"},
      {"B1,beam,E,36,pin@0 pin@300,240",
       "line 2, column supports: the support pin@300 lies off the beam, from 0 to 240 "
       "- place it on the beam"},
      {"B1,beam,E,36,pin@240 pin@0,240",
       "line 2, column supports: the supports are out of order (pin@240 before pin@0) - list "
       "them from left to right"},
      {"B1,beam,E,36,pin@0 pin@0,240",
       "line 2, column supports: two supports stand at x = 0 - give one support a point"},
      {"B1,beam,E,36,pin@0 pin@1 pin@2 pin@3 pin@4 pin@5 pin@6 pin@7 pin@8 pin@9 pin@10 pin@11,11",
       "line 2, column supports: the supports make 11 spans - a beam has at most 10"},
      {"B1,beam,E,36,pin@0 pin@240,240,10",
       "line 2, column x: is empty - give where the load begins, in in from the left end"},
      {"B1,beam,E,36,pin@0 pin@240,240,10,,,,250",
       "line 2, column x: x = 250 lies off the beam, from 0 to 240 - place the load on "
       "the beam"},
      {"B1,beam,E,36,pin@0 pin@240,240,-10,,,,100",
       "line 2, column P: the load -10 is below zero - a load is entered as its size acting down"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,0.1,,0",
       "line 2, column x2: is empty - give where the load ends, in in from the left end"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,0.1,,100,50",
       "line 2, column x2: x2 = 50 is not beyond x = 100 - a distributed load runs from x to a "
       "greater x2"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,0.1,-0.1,0,240",
       "line 2, column w2: w2 = -0.1 is below zero - a load is entered as its size acting down"},
      {"B1,beam,E,36,pin@0 pin@240,240,10,,0.1,,0,240",
       "line 2, column w: a beam row carries one load, and this one gives P too - give each load "
       "a row of its own"},
      {"B1,beam,E,36,pin@0 pin@240,240,10,,,,100,200",
       "line 2, column x2: a point load or moment stands at x alone; leave this cell empty"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,100",
       "line 2, column x: a row without P, M or w has no load to place; leave this cell empty"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,,,240",
       "line 2, column l: a beam row takes no l - its load stands at x (to x2) of a beam from 0 "
       "to its length; leave this cell empty"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,300",
       "line 2, column braces: the brace at x = 300 lies off the beam, from 0 to 240 - "
       "place it on the beam"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,120 60",
       "line 2, column braces: the brace at x = 60 does not come after the one at 120 - list the "
       "braces from left to right, one a point"},
      {"B1,beam,E,36,pin@0 pin@200,240,,,,,,,,240",
       "line 2, column braces: x = 240 is a free end - a free end is braced only with tip_braced "
       "Y"},
      {"B1,beam,E,36,pin@0 pin@200,240,,,,,,,,,,,,Y",
       "line 2, column tip_braced: needs an unbraced, braces or brace_spacing - a braced tip is "
       "one more point of the bracing"},
      {"B1,beam,E,36,pin@0 pin@200 pin@400,400,,,,,,,,,10 20 30",
       "line 2, column brace_spacing: gives 3 spacings for 2 spans - give one for every span, or "
       "one for each"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,,0",
       "line 2, column brace_spacing: a spacing must be greater than zero - give the distance "
       "between braces"},
      {"B1,beam,E,36,pin@0 pin@240,240,,,,,,,,,1e-3",
       "line 2, column brace_spacing: a spacing this small would make more than 10000 unbraced "
       "lengths - give a larger one"},
      // A load type's row refuses the columns of a beam.
      {"B1,1,E,36,pin@0 pin@240,,,,0.1,,,,,,,240",
       "line 2, column supports: load type 1 takes no supports - it is a column of type beam; "
       "leave this cell empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(rowVerdict(c.line), c.fault) << c.line;
}

// Gives each beam as its number of rows, then its fault if it has one, then a semicolon. A
// schedule that cannot be read at all gives the fault of the file instead.
std::string beamsVerdict(std::string_view rows) {
  Schedule schedule;
  std::string fault;
  if (!readSchedule(std::string(kHeader) + std::string(rows), "s.csv", {}, schedule, fault)) {
    return fault;
  }
  std::string verdict;
  for (const ScheduleBeam& beam : schedule.beams.beams) {
    verdict +=
        std::to_string(beam.count) + (beam.faulty ? " " + rowFaultText(beam.fault) : "") + "; ";
  }
  return verdict;
}

TEST(ScheduleBeamRow, TheRowsOfAMarkMakeOneBeam) {
  const std::string beam = "B1,beam,E,36,pin@0 pin@240,240,";
  // Two loads on the same supports and length, only one of them with a source, join without a
  // fault.
  EXPECT_EQ(beamsVerdict(beam + "10,,,,120\n" + beam + ",,0.1,,0,240,L\n"), "2; ");
  EXPECT_EQ(beamsVerdict(beam + "10,,,,120\nB1,beam,E,36,pin@0 pin@240,241,,,,,\n"),
            "2 line 3, column length: beam B1 is 240 long on line 2 - the rows of a beam share its "
            "length (this row: 241); ");
  EXPECT_EQ(beamsVerdict(beam + "10,,,,120\nB1,beam,E,36,pin@0 fixed@240,240\n"),
            "2 line 3, column supports: beam B1 stands on pin@0 pin@240 on line 2 - the rows of a "
            "beam share its supports (this row: pin@0 fixed@240); ");
  EXPECT_EQ(beamsVerdict(beam + "10,,,,120\nB1,beam,E,36,pin@0 pin@240,240,,,,,,,,60\n"),
            "2 line 3, column braces: beam B1 is braced otherwise on line 2 - the rows of a beam "
            "share its braces and brace_spacing; ");
  // The second row would do as a beam of its own, with w 0.1 and l 240; only sharing its mark with
  // a beam row makes it faulty.
  EXPECT_EQ(beamsVerdict(beam + "10,,,,120\nB1,1,E,36,,,,,0.1,,,,,,,240\n"),
            "2 line 3, column type: beam B1 is of type beam on line 2 - the rows of a beam are all "
            "of type beam, or all of load types; ");
}

// Every prefix of a schedule of beam rows is read, as a schedule or as no
// schedule, its rows read or refused, and never past its text.
TEST(ScheduleBeamRow, ASchedulCutAtEveryLengthIsReadOrRefused) {
  // The rows differ so that the cuts fall in many kinds of cell: a point load, a load that varies
  // from w to w2, a list of braces, and a moment in SI units.
  const std::string text = std::string(kHeader) +
                           "B1,beam,E,36,pin@0 pin@240 pin@480,480,10,,,,120,,L,60 300,\n"
                           "B1,beam,E,36,pin@0 pin@240 pin@480,480,,,0.05,0.1,0,480,D,60 300,\n"
                           "B2,beam,M,250,fixed@0,3,,12.5,,,3\n";
  // Both ends are included, so the empty text and the whole schedule are tried as well.
  for (std::size_t n = 0; n <= text.size(); ++n) {
    Schedule schedule;
    std::string fault;
    // substr copies the prefix into a string of its own, so a reader that ran past the end would
    // not find the rest of the schedule there.
    const bool read = readSchedule(text.substr(0, n), "s.csv", {}, schedule, fault);
    if (!read) {
      EXPECT_FALSE(fault.empty()) << n;
      continue;
    }
    // A cut in the header or just after it can leave a schedule without rows, and then there is
    // nothing to check.
    for (const ScheduleRow& row : schedule.rows) {
      // A row cut inside its type, as in "B1,be", names no type and must be marked faulty; it must
      // not come out as a good row without a beam.
      EXPECT_TRUE(row.faulty || row.beam.has_value()) << n;
    }
  }
}

}  // namespace
}  // namespace torva
