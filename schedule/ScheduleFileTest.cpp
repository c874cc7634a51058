/*
 * Checks, by exact text, how the CSV text of a beam schedule is read: the header into column
 * positions, then each row into a problem, design criteria and a load source, or into a fault.
 * Small helpers turn either outcome into one string, so the tests are mostly tables of input and
 * expected text. They follow the order the reader needs: the header record goes through
 * readScheduleHeader first, and its result, with the command line's defaults, into readScheduleRow
 * for the records after it. The wording of the faults is under test too, so a changed message
 * needs its expected text changed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "schedule/ScheduleFile.h"
#include "selection/InputRules.h"

namespace torva {
namespace {

// Gives the columns found as name=field pairs, or the fault of readScheduleHeader as it stands.
// The pairs count fields from 0 and the faults count them from 1: a second mark in the fourth
// field shows as "fields 1 and 4".
std::string headerVerdict(std::string_view text) {
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  if (!readCsvRecord(reader, record)) return "no record";
  ScheduleHeader header;
  std::string fault;
  if (!readScheduleHeader(record, header, fault)) return fault;
  std::string fields;
  // Walks the columns in the order of ScheduleColumn, not of the header, so
  // "L,Type,MARK,FY,Units,WEIGHT,p1" still starts with "mark=2 type=1". Each pair ends in a blank,
  // the last one too, and the expected texts carry it.
  for (int i = 0; i < kScheduleColumnCount; ++i) {
    const int f = header.field[static_cast<std::size_t>(i)];
    // A negative entry stands for a column the header does not name. Zero is a real position, the
    // first field, so the test has to let it through.
    if (f >= 0) {
      fields += std::string(scheduleColumnName(static_cast<ScheduleColumn>(i))) + "=" +
                std::to_string(f) + " ";
    }
  }
  return fields;
}

// Names match in either case, with blanks and tabs around them dropped and quotes taken off. The
// exception is w and W, which are two columns: "w,W" gives both, while "P,p" is one column named
// twice. An empty name is refused like an unknown one, and mark, type and l have to be there.
TEST(ScheduleHeader, NamesColumnsInAnyOrderAndCase) {
  const struct {
    const char* text;
    const char* verdict;
  } cases[] = {
      {"mark,type,l,w", "mark=0 type=1 l=2 w=3 "},
      {"L,Type,MARK,FY,Units,WEIGHT,p1", "mark=2 type=1 units=4 weight=5 Fy=3 l=0 P1=6 "},
      {" mark , type,l\t", "mark=0 type=1 l=2 "},
      {"mark,type,l,w,W", "mark=0 type=1 l=2 w=3 W=4 "},
      {"mark,type,l,W", "mark=0 type=1 l=2 W=3 "},
      {"mark,type,l,m1,M2,A,B,C,note", "mark=0 type=1 l=2 M1=3 M2=4 a=5 b=6 c=7 note=8 "},
      {"\"mark\",\"type\",\"l\"\r\n", "mark=0 type=1 l=2 "},
      {"mark,type,l,span",
       "the header names no column \"span\" - the columns are mark, type, l, w, w1, w2, W, P, P1, "
       "P2, M, M1, M2, a, b, c, units, weight, Fy, live_limit, total_limit, live_share, unbraced, "
       "tip_braced, shapes, max_depth, min_depth, source, bearing, load_bearing, supports, length, "
       "x, x2, braces, brace_spacing and note"},
      {"mark,type,l,,w",
       "the header names no column \"\" - the columns are mark, type, l, w, w1, w2, W, P, P1, "
       "P2, M, M1, M2, a, b, c, units, weight, Fy, live_limit, total_limit, live_share, unbraced, "
       "tip_braced, shapes, max_depth, min_depth, source, bearing, load_bearing, supports, length, "
       "x, x2, braces, brace_spacing and note"},
      {"mark,type,l,Mark",
       "the header names the column mark twice, in fields 1 and 4 - keep one of them"},
      {"mark,type,l,P,p",
       "the header names the column P twice, in fields 4 and 5 - keep one of them"},
      {"mark,type,w",
       "the header has no column l - every schedule names mark, type and l (or length, for beams "
       "of type beam alone)"},
      {"type,l",
       "the header has no column mark - every schedule names mark, type and l (or length, for "
       "beams of type beam alone)"},
      {"mark,\"type\"x,l",
       "the header, field 2: text follows the closing quote of a quoted field - put the whole "
       "field in quotes"},
  };
  // The header text is streamed so that a failure tells which case of the table it was.
  for (const auto& c : cases) EXPECT_EQ(headerVerdict(c.text), c.verdict) << c.text;
}

constexpr std::string_view kHeader =
    "mark,type,units,weight,Fy,l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c,note\n";

// The row under kHeader as read: the problem, or the fault.
std::string rowVerdict(std::string_view line, ScheduleDefaults defaults = {}) {
  const std::string text = std::string(kHeader) + std::string(line);
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  // Takes the header off the reader, so that the next read gives the row. The result is not
  // checked here; a header that was not read shows in the check of readScheduleHeader below.
  readCsvRecord(reader, record);
  ScheduleHeader header;
  std::string fault;
  // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
  // function that returns a string.
  EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
  EXPECT_TRUE(readCsvRecord(reader, record));
  ScheduleRow row;
  const bool read = readScheduleRow(record, header, defaults, row);
  // The return value and row.faulty tell the same thing twice. Checking it here holds the two
  // together for every row that goes through this helper.
  EXPECT_EQ(read, !row.faulty);
  if (!read) return rowFaultText(row.fault);
  const Problem& p = row.problem;
  // std::to_string writes six decimals, so an Fy of 36 shows as "36.000000". That is also as far
  // as the converted values below are compared: a difference past the sixth decimal does not show.
  std::string shown = "[" + p.designation + "] type " + std::to_string(p.loadType) +
                      (p.metric == 1 ? " SI" : " E") + (p.includeWeight == 1 ? " Y" : " N") +
                      " Fy " + std::to_string(p.Fy);
  for (int q = 0; q < kQuantityCount; ++q) {
    const float value = quantityValue(p, static_cast<Quantity>(q));
    // Quantities of zero are left out, so a cell typed 0 and an empty one give the same text. Row
    // C1 below, with zeros under w, W and a, therefore shows l and P alone.
    if (value != 0.0f) {
      shown +=
          " " + std::string(quantitySymbol(static_cast<Quantity>(q))) + " " + std::to_string(value);
    }
  }
  return shown;
}

TEST(ScheduleRow, ReadsTheAnswersOfOneProblemAsTyped) {
  const struct {
    const char* line;
    const char* verdict;
  } cases[] = {
      {"B-1,1,E,N,36,240,0.1,,,,,,,,,,,,,roof",
       "[B-1] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      {"B-1,1,e,y,36,240,0.1", "[B-1] type 1 E Y Fy 36.000000 l 240.000000 w 0.100000"},
      {"R2,1,M,N,250,6,25", "[R2] type 1 SI N Fy 250.000000 l 6.000000 w 25.000000"},
      {"  B 7 ,8, ,, 50 ,240,,,,,10,,,,,,80,160",
       "[B 7] type 8 E N Fy 50.000000 l 240.000000 P 10.000000 a 80.000000 b 160.000000"},
      // A zero where the load type asks nothing is no load.
      {"C1,7,E,N,36,240,0,,,0,10,,,,,,0", "[C1] type 7 E N Fy 36.000000 l 240.000000 P 10.000000"},
      {"C2,32,E,N,36,240,0.1,,,,,,,,-300,200",
       "[C2] type 32 E N Fy 36.000000 l 240.000000 w 0.100000 M1 -300.000000 M2 200.000000"},
      {"C3,1.0,E,N,3.6e1,2.4E2,.1", "[C3] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      // Fewer fields than the header: the rest are empty.
      {"C4,7,E,N,36,240,,,,,10", "[C4] type 7 E N Fy 36.000000 l 240.000000 P 10.000000"},
      {"C5,1,E,N,36,240,0.1,,,,,,,,,,,,,,,,",
       "[C5] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      {"\"B \"\"7\"\"\",1,E,N,36,240,0.1",
       "[B \"7\"] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      {"Träger Ü1,1,E,N,36,240,0.1", "[Träger Ü1] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      // A cell may name its unit: into the bare unit of the row's system.
      {"U1,1,E,N,36 ksi,20 ft,1.2 kip/ft", "[U1] type 1 E N Fy 36.000000 l 240.000000 w 0.100000"},
      {"U2,1,E,N,250 MPa,6096 mm,1.75127 kN/m",
       "[U2] type 1 E N Fy 36.259434 l 240.000000 w 0.010000"},
      {"U3,1,M,N,36 ksi,240 in,0.1 kip/in",
       "[U3] type 1 SI N Fy 248.211258 l 6.096000 w 17.512684"},
      {"U4,8,E,N,36,20ft,,,,,10 kips,,,,,,60in,15 ft",
       "[U4] type 8 E N Fy 36.000000 l 240.000000 P 10.000000 a 60.000000 b 180.000000"},
      {"U5,33,E,N,36,240,,,,,10,,,,25 kip-ft,50 kip-ft",
       "[U5] type 33 E N Fy 36.000000 l 240.000000 P 10.000000 M1 300.000000 M2 600.000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(rowVerdict(c.line), c.verdict) << c.line;
}

// The cases sit on both sides of each limit: 0x1F and the tab are refused and the blank passes,
// "~" (0x7E) passes and 0x7F is refused, and 0x80 passes again. A check on signed char would take
// 0x80 for a negative number and could refuse it with the control characters.
TEST(ScheduleRow, AMarkIsPrintableText) {
  const std::string refused =
      "line 2, column mark: holds a control character - a mark is text on "
      "one line";
  // The literals are split after the hex escapes because such an escape takes in every hex digit
  // that follows: "\x7F1" would be one escape too large for a char, not 0x7F and a "1".
  const struct {
    std::string mark;
    bool printable;
  } cases[] = {
      {"B 1", true},
      {"B~1", true},
      {"B\x7F"
       "1",
       false},
      {"B\x1F"
       "1",
       false},
      {"B\t1", false},
      {"B\x80"
       "1",
       true},  // a byte of a UTF-8 character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    const std::string verdict = rowVerdict("\"" + c.mark + "\",1,E,N,36,240,0.1");
    if (c.printable) {
      // An accepted mark comes back byte for byte, with nothing replaced or dropped.
      EXPECT_EQ(verdict, "[" + c.mark + "] type 1 E N Fy 36.000000 l 240.000000 w 0.100000");
    } else {
      EXPECT_EQ(verdict, refused);
    }
  }
}

// The defaults work cell by cell: each fills its own empty cell, and a cell with a value keeps it.
TEST(ScheduleRow, TheCommandLineGivesWhatARowLeavesEmpty) {
  // Differs from the built-in defaults in all three values, so the first row below can get SI, Y
  // and 345 from here alone.
  const ScheduleDefaults si{.metric = 1, .includeWeight = 1, .Fy = 345};
  EXPECT_EQ(rowVerdict("B1,1,,,,6,25", si),
            "[B1] type 1 SI Y Fy 345.000000 l 6.000000 w 25.000000");
  // The same defaults with every cell filled: none of the three may show through.
  EXPECT_EQ(rowVerdict("B1,1,E,N,50,240,0.1", si),
            "[B1] type 1 E N Fy 50.000000 l 240.000000 w 0.100000");
  // --fy in the units of each row: 345 is MPa in an SI row, no steel in an English one.
  EXPECT_EQ(rowVerdict("B1,1,E,,,240,0.1", si),
            "line 2, column Fy: the yield strength must be from 25 to 100 ksi in English units "
            "(Fy of --fy)");
}

// A row gives one fault, so these cases also fix which check speaks first. Under load type 7 a 10
// put in P1 is reported as the empty P, not as a P1 too many; "n/a" under a P that type 1 does not
// take is reported as not taken, not as no number. Keep that order when adding a check.
TEST(ScheduleRow, EachFaultNamesItsColumnAndWhatToDo) {
  // Some limits of the cases: type 1.5 is no whole number, though 1.0 was read as 1 above. 1e39 is
  // well-formed but beyond the largest float, about 3.4e38, and is refused as no number, as nan
  // is. An a of 80 and a b of 170 make 250 on a span of 240, and column a is the one named. The
  // range of Fy goes by the row's units: 345 fails in ksi and 36 fails in MPa.
  const struct {
    const char* line;
    const char* fault;
  } cases[] = {
      {",1,E,N,36,240,0.1", "line 2, column mark: is empty - give each row the mark of its beam"},
      {"\"B\n1\",1,E,N,36,240,0.1",
       "line 2, column mark: holds a control character - a mark is text on one line"},
      {"B1,,E,N,36,240,0.1",
       "line 2, column type: is empty - give the load type, 1 to 33, or beam"},
      {"B1,1.5,E,N,36,240,0.1",
       "line 2, column type: \"1.5\" is not a whole number - give the load type, 1 to 33, or beam"},
      {"B1,34,E,N,36,240,0.1",
       "line 2, column type: load type 34 is not one of 1 to 33 - give the number of its beam "
       "diagram"},
      {"B1,0,E,N,36,240,0.1",
       "line 2, column type: load type 0 is not one of 1 to 33 - give the number of its beam "
       "diagram"},
      {"B1,1,SI,N,36,240,0.1",
       "line 2, column units: \"SI\" is neither E nor M - write E for English or M for SI units"},
      {"B1,1,E,yes,36,240,0.1",
       "line 2, column weight: \"yes\" is neither Y nor N - write Y to include the beam's own "
       "weight or N to leave it out"},
      {"B1,1,E,N,,240,0.1",
       "line 2, column Fy: is empty - give the yield strength in ksi, or --fy for every row"},
      {"B1,1,M,N,,6,25",
       "line 2, column Fy: is empty - give the yield strength in MPa, or --fy for every row"},
      {"B1,1,E,N,A36,240,0.1",
       "line 2, column Fy: \"A36\" is not a number - give the yield strength in ksi"},
      {"B1,1,E,N,0,240,0.1",
       "line 2, column Fy: the yield strength must be from 25 to 100 ksi in English units (Fy = "
       "0)"},
      {"B1,1,E,N,345,240,0.1",
       "line 2, column Fy: the yield strength must be from 25 to 100 ksi in English units (Fy = "
       "345)"},
      {"B1,1,M,N,36,6,25",
       "line 2, column Fy: the yield strength must be from 170 to 690 MPa in SI units (Fy = 36)"},
      {"B1,1,E,N,36,,0.1", "line 2, column l: is empty - load type 1 asks l and w"},
      {"B1,8,E,N,36,240,,,,,10,,,,,,80",
       "line 2, column b: is empty - load type 8 asks l, P, a and b"},
      {"B1,1,E,N,36,20yd,0.1",
       "line 2, column l: \"20yd\": yd is no unit of length - give l in in, or with one of in, "
       "ft, mm, cm, m"},
      {"B1,1,E,N,36,240,10 kips",
       "line 2, column w: \"10 kips\": kips is no unit of load per length - give w in kips/in, or "
       "with one of lb/ft, lb/in, kip/ft, kip/in, N/m, N/mm, kN/m"},
      {"B1,1,E,N,36 kips,240,0.1",
       "line 2, column Fy: \"36 kips\": kips is no unit of stress - give the yield strength in "
       "ksi, or with one of psi, ksi, kPa, MPa"},
      {"B1,1,E,N,36,ft,0.1", "line 2, column l: \"ft\" is not a number - give l in in"},
      {"B1,1,M,N,250,6,\"1,5\"", "line 2, column w: \"1,5\" is not a number - give w in kN/m"},
      {"B1,1,E,N,36,240,1e39", "line 2, column w: \"1e39\" is not a number - give w in kips/in"},
      {"B1,1,E,N,36,240,nan", "line 2, column w: \"nan\" is not a number - give w in kips/in"},
      {"B1,7,E,N,36,240,,,,,,10", "line 2, column P: is empty - load type 7 asks l and P"},
      {"B1,1,E,N,36,240,0.1,,,,10",
       "line 2, column P: load type 1 takes no P - it asks l and w; leave this cell empty"},
      {"B1,1,E,N,36,240,0.1,,,,n/a",
       "line 2, column P: load type 1 takes no P - it asks l and w; leave this cell empty"},
      {"B1,1,M,N,250,6,-25",
       "line 2, column w: The load w is entered as its magnitude - it must not be negative (w = "
       "-25)"},
      {"B1,8,E,N,36,240,,,,,10,,,,,,80,170",
       "line 2, column a: a + b must equal the span, l = 240"},
      {"B1,1,E,N,36,0,0.1", "line 2, column l: The span must be greater than zero (l = 0)"},
      {"B1,\"1\"x,E,N,36,240,0.1",
       "line 2, column type: text follows the closing quote of a quoted field - put the whole "
       "field in quotes"},
      {"B1,1,E,N,36,240,0.1,,,,,,,,,,,,,,5",
       "line 2, field 21: has no column in the header - name its column there or leave it "
       "empty"},
      // The first fault of the row is the one named.
      {",99,SI,yes,,,", "line 2, column mark: is empty - give each row the mark of its beam"},
      {"B1,1,E,yes,,,",
       "line 2, column weight: \"yes\" is neither Y nor N - write Y to include "
       "the beam's own weight or N to leave it out"},
  };
  for (const auto& c : cases) EXPECT_EQ(rowVerdict(c.line), c.fault) << c.line;
}

TEST(ScheduleRow, AFaultOnALaterLineNamesThatLine) {
  const std::string text =
      std::string(kHeader) + "B1,1,E,N,36,240,0.1\r\n\"two\nlines\",1\r\nB2,1,E,N,36,240,x\r\n";
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  readCsvRecord(reader, record);
  ScheduleHeader header;
  std::string fault;
  // ASSERT, because without a usable header the rows below would tell nothing.
  ASSERT_TRUE(readScheduleHeader(record, header, fault));
  std::vector<std::string> verdicts;
  // One row serves all the records, so the third verdict also shows that the fault of the second
  // is replaced and not kept.
  ScheduleRow row;
  // Runs until no record is left. The line end that closes the text must not yield an empty fourth
  // record, which would add a verdict and fail the comparison.
  while (readCsvRecord(reader, record)) {
    verdicts.push_back(readScheduleRow(record, header, {}, row) ? "ok"
                                                                : rowFaultLine("s.csv", row.fault));
  }
  EXPECT_EQ(
      verdicts,
      (std::vector<std::string>{
          "ok", "s.csv:3: column mark: holds a control character - a mark is text on one line",
          "s.csv:5: column w: \"x\" is not a number - give w in kips/in"}));
}

// Fifteen columns, counted from 0: live_limit is 6, total_limit 7, live_share 8, unbraced 9,
// shapes 10, max_depth 11, min_depth 12, bearing 13 and load_bearing 14. The cells of the rows
// below depend on these positions.
constexpr std::string_view kCriteriaHeader =
    "mark,type,units,Fy,l,w,live_limit,total_limit,live_share,unbraced,shapes,max_depth,min_"
    "depth,bearing,load_bearing\n";

// The criteria of a row under kCriteriaHeader, or its fault.
std::string criteriaVerdict(std::string_view line, const DesignCriteria& given = {},
                            std::string_view head = kCriteriaHeader) {
  const std::string text = std::string(head) + std::string(line) + "\n";
  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  readCsvRecord(reader, record);
  ScheduleHeader header;
  std::string fault;
  EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
  EXPECT_TRUE(readCsvRecord(reader, record));
  ScheduleRow row;
  ScheduleDefaults defaults;
  // What the caller gives here plays the part of the command line's options; the other defaults
  // stay as built in.
  defaults.criteria = given;
  if (!readScheduleRow(record, header, defaults, row)) return rowFaultText(row.fault);
  const DesignCriteria& c = row.criteria;
  // An optional without a value gives no text at all, while one that holds zero shows as
  // "0.000000". That keeps a bearing length typed 0 apart from one not given.
  const auto number = [](const char* name, const std::optional<double>& value) {
    return value ? std::string(name) + " " + std::to_string(*value) + " " : std::string();
  };
  // The share is written in every case, since it has a value without being given: 1, all of the
  // load. The word "shapes" closes the numbers in every case too, and nothing after it means an
  // empty list.
  std::string shown = number("live", c.liveLimit) + number("total", c.totalLimit) + "share " +
                      std::to_string(c.liveShare) + " " + number("unbraced", c.unbraced) +
                      (c.tipBraced ? "tip braced " : "") + number("max", c.maxDepth) +
                      number("min", c.minDepth) + number("bearing", c.bearing) +
                      number("load", c.loadBearing) + "shapes";
  for (const Shape shape : c.shapes) shown += " " + std::string(shapeName(shape));
  return shown;
}

// The shapes cell takes either case and commas, semicolons or blanks between names: "w, mc;S"
// gives W, MC and S, and "W W" gives one W. A share of exactly 0 or 1 is allowed. Units are
// converted to those of the criterion: 96 in / 12 = 8 ft and 457.2 mm / 25.4 = 18 in, while in an
// SI row 18 in becomes 457.2 mm.
TEST(ScheduleRow, TheCriteriaOfABeamAsTheCommandLineGivesThem) {
  DesignCriteria given;
  given.totalLimit = 240;
  given.shapes = {Shape::W, Shape::M};
  const struct {
    const char* line;
    const char* verdict;
  } cases[] = {
      {"B,1,E,50,420,0.1", "share 1.000000 shapes"},
      {"B,1,E,50,420,0.1,360,,0.625,,W", "live 360.000000 share 0.625000 shapes W"},
      {"B,1,E,50,420,0.1,,,,,,18", "share 1.000000 max 18.000000 shapes"},
      {"B,1,M,345,6,10,,300,,2.5,\"w, mc;S\",,200",
       "total 300.000000 share 1.000000 unbraced 2.500000 min 200.000000 shapes W MC S"},
      {"B,1,E,50,420,0.1,360,,0,,W W", "live 360.000000 share 0.000000 shapes W"},
      {"B,1,E,50,420,0.1,360,,1", "live 360.000000 share 1.000000 shapes"},
      // A length may name its unit: the bracing in ft (m), depths in in (mm).
      {"B,1,E,50,420,0.1,,,,96 in,,457.2 mm",
       "share 1.000000 unbraced 8.000000 max 18.000000 shapes"},
      {"B,1,M,345,6,10,,,,2400 mm,,18 in",
       "share 1.000000 unbraced 2.400000 max 457.200000 shapes"},
      {"B,1,E,50,420,0.1,,,,8 yd",
       "line 2, column unbraced: \"8 yd\": yd is no unit of length - give unbraced in ft, or with "
       "one of in, ft, mm, cm, m"},
      {"B,1,E,50,420,0.1,360 in",
       "line 2, column live_limit: \"360 in\" is not a number greater than zero (the limit is "
       "span/N)"},
      // A least depth equal to the greatest holds sections of that depth.
      {"B,1,E,50,420,0.1,,,,,,18,18", "share 1.000000 max 18.000000 min 18.000000 shapes"},
  };
  for (const auto& c : cases) EXPECT_EQ(criteriaVerdict(c.line), c.verdict) << c.line;
  // The command line's criteria stand where a row gives none; a row's own
  // take their place.
  EXPECT_EQ(criteriaVerdict("B,1,E,50,420,0.1", given),
            "total 240.000000 share 1.000000 shapes W M");
  // The row's shapes replace the whole list of the option: C alone is left, not W, M and C.
  EXPECT_EQ(criteriaVerdict("B,1,E,50,420,0.1,,360,,,C", given),
            "total 360.000000 share 1.000000 shapes C");
  // The bearing lengths where the web is checked, as typed (in, or mm).
  const DesignCriteria aisc{.method = DesignMethod::Aisc360};
  // The method alone turns the web checks on here; webChecks is not set. The 0 in load_bearing is
  // a length given and has to come through as one.
  EXPECT_EQ(criteriaVerdict("B,1,E,50,420,0.1,,,,,,,,3.5,0", aisc),
            "share 1.000000 bearing 3.500000 load 0.000000 shapes");
  // The other way round: webChecks turns them on with the method left at its default, and one of
  // the two bearing columns may stand without the other.
  EXPECT_EQ(criteriaVerdict("B,1,M,345,6,10,,,,,,,,,100", {.webChecks = true}),
            "share 1.000000 load 100.000000 shapes");
}

// tip_braced takes Y or N as --tip-braced gives Y; an empty one takes the
// option's, and it needs a bracing spacing, of the row or the option.
TEST(ScheduleRow, TheTipBracedColumn) {
  constexpr std::string_view head = "mark,type,units,Fy,l,w,unbraced,tip_braced\n";
  // Has no bracing spacing of its own, so the rows given this one bring theirs in the unbraced
  // cell.
  DesignCriteria braced;
  braced.tipBraced = true;
  DesignCriteria spaced;
  spaced.unbraced = 8;
  // given is a reference. Where a case writes {}, it binds to a temporary, which lives as long as
  // cases because the aggregate is initialized with braces; a constructor in this struct would end
  // that and leave the reference dangling.
  const struct {
    const char* line;
    const DesignCriteria& given;
    const char* verdict;
  } cases[] = {
      {"B,1,E,50,420,0.1,8,Y", {}, "share 1.000000 unbraced 8.000000 tip braced shapes"},
      {"B,1,E,50,420,0.1,8,y", {}, "share 1.000000 unbraced 8.000000 tip braced shapes"},
      {"B,1,E,50,420,0.1,8,n", braced, "share 1.000000 unbraced 8.000000 shapes"},
      {"B,1,E,50,420,0.1,8,", braced, "share 1.000000 unbraced 8.000000 tip braced shapes"},
      {"B,1,E,50,420,0.1,,Y", spaced, "share 1.000000 unbraced 8.000000 tip braced shapes"},
      {"B,1,E,50,420,0.1,8,yes", {}, "line 2, column tip_braced: \"yes\" is not Y or N"},
      {"B,1,E,50,420,0.1,,Y",
       {},
       "line 2, column tip_braced: needs an unbraced - a braced tip is one more point of the "
       "bracing"},
  };
  for (const auto& c : cases) {
    // An "n" in the row has to win over the option's Y, which an empty cell does not. A tip braced
    // without a spacing from either side is a fault of tip_braced, not of unbraced.
    EXPECT_EQ(criteriaVerdict(c.line, c.given, head), c.verdict) << c.line;
  }
}

// Two cases are one step of a double past their limit: 1.0000000000000002 against 1 and
// 18.000000000000004 against 18. In single precision both would round to the limit and pass, so
// these comparisons have to stay in double.
TEST(ScheduleRow, EachCriterionByTheRuleOfItsOption) {
  const struct {
    const char* line;
    const char* fault;
  } cases[] = {
      {"B,1,E,50,420,0.1,0",
       "line 2, column live_limit: \"0\" is not a number greater than zero "
       "(the limit is span/N)"},
      {"B,1,E,50,420,0.1,,-240",
       "line 2, column total_limit: \"-240\" is not a number greater than zero (the limit is "
       "span/N)"},
      {"B,1,E,50,420,0.1,,,0.5",
       "line 2, column live_share: needs a live_limit - the share is of the live-load limit"},
      {"B,1,E,50,420,0.1,360,,1.5",
       "line 2, column live_share: \"1.5\" is not a number from 0 to 1"},
      {"B,1,E,50,420,0.1,360,,1.0000000000000002",
       "line 2, column live_share: \"1.0000000000000002\" is not a number from 0 to 1"},
      {"B,1,E,50,420,0.1,,,,0",
       "line 2, column unbraced: \"0\" is not a length greater than zero (ft)"},
      {"B,1,M,345,6,10,,,,x",
       "line 2, column unbraced: \"x\" is not a length greater than zero (m)"},
      {"B,1,E,50,420,0.1,,,,,HP", "line 2, column shapes: takes W, M, S, C and MC, not \"HP\""},
      {"B,1,E,50,420,0.1,,,,,,inf",
       "line 2, column max_depth: \"inf\" is not a depth greater than zero (in)"},
      {"B,1,E,50,420,0.1,,,,,,12,18",
       "line 2, column min_depth: the least depth is more than the greatest, max_depth - give a "
       "smaller one"},
      {"B,1,E,50,420,0.1,,,,,,18,18.000000000000004",
       "line 2, column min_depth: the least depth is more than the greatest, max_depth - give a "
       "smaller one"},
      {"B,1,E,50,420,0.1,,,,,,,,3.5",
       "line 2, column bearing: needs the web checks - design with --check aisc360 or "
       "--web-checks, or leave it empty"},
      {"B,1,E,50,420,0.1,,,,,,,,,0",
       "line 2, column load_bearing: needs the web checks - design with --check aisc360 or "
       "--web-checks, or leave it empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(criteriaVerdict(c.line), c.fault) << c.line;
  const DesignCriteria aisc{.method = DesignMethod::Aisc360};
  // With the web checks on, the value itself is judged: zero passes above, and anything below it
  // is refused, in the unit of the row's system.
  EXPECT_EQ(criteriaVerdict("B,1,E,50,420,0.1,,,,,,,,-1", aisc),
            "line 2, column bearing: \"-1\" is not a bearing length at least 0 (in)");
  EXPECT_EQ(criteriaVerdict("B,1,M,345,6,10,,,,,,,,,x", aisc),
            "line 2, column load_bearing: \"x\" is not a bearing length at least 0 (mm)");
  // An explicit webChecks = false wins over the method, which by itself would turn the checks on,
  // so the bearing cell is refused as it is without any web check.
  EXPECT_EQ(criteriaVerdict("B,1,E,50,420,0.1,,,,,,,,3.5",
                            {.method = DesignMethod::Aisc360, .webChecks = false}),
            "line 2, column bearing: needs the web checks - design with --check aisc360 or "
            "--web-checks, or leave it empty");
}

// The source of a row's loads: one of the five in either case, --source's
// where the cell is empty, none without either; a row with a source gives
// no live share.
TEST(ScheduleRow, TheSourceOfItsLoads) {
  // Works as criteriaVerdict does, with a header of its own that has the source column and with
  // the default under test being --source's.
  const auto verdict = [](std::string_view line, std::optional<LoadSource> given) {
    const std::string text =
        "mark,type,units,Fy,l,w,live_limit,live_share,source\n" + std::string(line) + "\n";
    CsvReader reader = csvReaderOf(text);
    CsvRecord record;
    readCsvRecord(reader, record);
    ScheduleHeader header;
    std::string fault;
    EXPECT_TRUE(readScheduleHeader(record, header, fault)) << fault;
    EXPECT_TRUE(readCsvRecord(reader, record));
    ScheduleRow row;
    ScheduleDefaults defaults;
    defaults.source = given;
    if (!readScheduleRow(record, header, defaults, row)) return rowFaultText(row.fault);
    // A row may be read well and still have no source, which is not a fault; "none" tells that
    // from the five names. The name is the table's own spelling, so " lr " comes back as "Lr".
    return row.source ? std::string(loadSourceName(*row.source)) : std::string("none");
  };
  // A live_share is refused beside a source whatever its value, even the 1 it would have by
  // default, and also where the source comes from the option alone.
  const struct {
    const char* line;
    std::optional<LoadSource> given;
    const char* verdict;
  } cases[] = {
      {"B,1,E,50,420,0.1,,,D", std::nullopt, "D"},
      {"B,1,E,50,420,0.1,,, lr ", std::nullopt, "Lr"},
      {"B,1,E,50,420,0.1,,,S", LoadSource::L, "S"},
      {"B,1,E,50,420,0.1,,,", LoadSource::R, "R"},
      {"B,1,E,50,420,0.1,,,", std::nullopt, "none"},
      {"B,1,E,50,420,0.1,360,0.625,", std::nullopt, "none"},
      {"B,1,E,50,420,0.1,,,W", std::nullopt,
       "line 2, column source: \"W\" is not a load source - write D, L, Lr, S or R"},
      {"B,1,E,50,420,0.1,,,DL", std::nullopt,
       "line 2, column source: \"DL\" is not a load source - write D, L, Lr, S or R"},
      {"B,1,E,50,420,0.1,360,0.625,L", std::nullopt,
       "line 2, column live_share: a row with a source gives no live share - all of its load is "
       "L; leave this cell empty"},
      {"B,1,E,50,420,0.1,360,1,", LoadSource::D,
       "line 2, column live_share: a row with a source gives no live share - all of its load is "
       "D; leave this cell empty"},
      // Said before what else the share lacks: its live limit.
      {"B,1,E,50,420,0.1,,0.625,L", std::nullopt,
       "line 2, column live_share: a row with a source gives no live share - all of its load is "
       "L; leave this cell empty"},
      {"B,1,E,50,420,0.1,,0.625,", std::nullopt,
       "line 2, column live_share: needs a live_limit - the share is of the live-load limit"},
  };
  for (const auto& c : cases) EXPECT_EQ(verdict(c.line, c.given), c.verdict) << c.line;
}

// Each rule of the criteria that names a column names one of the schedule's.
TEST(ScheduleHeader, EveryColumnOfTheInputRulesIsAColumn) {
  // Ties the two lists together: a rule whose column the schedule does not know fails here with
  // the header's fault as the verdict.
  for (const InputRule& rule : inputRules()) {
    // A rule without a column has nothing to look up in the header.
    if (rule.column.empty()) continue;
    SCOPED_TRACE(rule.column);
    // The expected text needs the rule to spell the column exactly as scheduleColumnName does,
    // although the header itself would take either case. It also needs a column that comes after l
    // in ScheduleColumn and is not mark, type or l, which would then be named twice.
    EXPECT_EQ(headerVerdict("mark,type,l," + std::string(rule.column)),
              "mark=0 type=1 l=2 " + std::string(rule.column) + "=3 ");
  }
}

}  // namespace
}  // namespace torva
