// The beamtab tool, run as a process the way the build and a user run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BeamtabRun.h"
#include "table/BeamTableWriter.h"
#include "tools/BeamtabCommand.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// bf, tf and tw are fixed at positive values, so check finds no fault in them and a test states
// only the values it is about. They are the 4, 0.5 and 0.25 of the dump test.
BeamRecord row(char flag, std::string_view section, float d, float Ix, float Sx) {
  return {flag, sectionField(section), d, 4.0f, 0.5f, 0.25f, Ix, Sx};
}

// Adds nothing to BeamtabRun; it gives these tests a suite name of their own.
class Beamtab : public BeamtabRun {};

// Compares the whole output, so the counts here must change with the shipped table. The 401 leaves
// out the terminating record, which is record 402 of the file.
TEST_F(Beamtab, CheckAcceptsTheShippedTable) {
  EXPECT_EQ(run(std::string("check ") + TORVA_SHIPPED_TABLE), 0);
  EXPECT_EQ(out, std::string(TORVA_SHIPPED_TABLE) +
                     ": 401 beam rows, 70 economy rows, check value correct - the table can "
                     "serve\n");
  EXPECT_EQ(err, "");
}

// TableLayout::Classic writes the table without a check value. That is no fault: the status stays
// 0 and only the summary warns of it. Of the two rows one carries the "*" flag, hence 1 economy
// row.
TEST_F(Beamtab, CheckSaysWhenATableCarriesNoCheckValue) {
  const BeamRecord rows[] = {row(' ', "W 8 x 10", 8.0f, 30.0f, 7.8f),
                             row('*', "W 8 x 13", 8.0f, 39.6f, 9.9f)};
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message, TableLayout::Classic)) << message;
  EXPECT_EQ(run("check " + file("BEAMTAB.DAT")), 0);
  EXPECT_EQ(out, file("BEAMTAB.DAT") +
                     ": 2 beam rows, 1 economy rows, no check value - the table can serve, but "
                     "damage to it would go unnoticed; beamtab write makes one that carries a "
                     "check value\n");
}

// Damage that leaves a plausible table: the check refuses it.
TEST_F(Beamtab, CheckRefusesADamagedShippedTable) {
  const std::string shipped = contents(TORVA_SHIPPED_TABLE);
  const std::string suffix =
      "; beamtab write makes a new one (beamtab write sections.csv BEAMTAB.DAT)\n";
  std::string earlyEnd = shipped;
  // Records count from 1 and take 80 bytes, so record 100 starts at 99 * 80. Clearing this one
  // byte makes Sx read as zero, which looks like the end of the table; 32160 - 8000 = 24160 bytes
  // still follow it.
  earlyEnd[99 * 80 + 41] = 0;  // the exponent of Sx in record 100
  std::string ixBit = shipped;
  // Flips the lowest bit of one byte in record 121. The fault is reported for record 402 all the
  // same, because the check value stands there and cannot tell which row was changed.
  ixBit[120 * 80 + 37] ^= 1;
  const struct {
    const char* name;
    std::string bytes;
    std::string start;  // of the message after "<file>: is damaged - "
  } cases[] = {
      {"an early zero Sx", earlyEnd,
       "record 100 has Sx zero but carries no check value, and 24160 bytes follow it"},
      {"one bit of an Ix exponent", ixBit, "the check value in record 402 is "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the tool runs.
    std::ofstream(file("BEAMTAB.DAT"), std::ios::binary) << c.bytes;
    EXPECT_EQ(run("check " + file("BEAMTAB.DAT")), 1);
    const std::string start = file("BEAMTAB.DAT") + ": is damaged - " + c.start;
    // Only the start and the end of the message are compared; the text between them, such as the
    // check values, is left open.
    EXPECT_EQ(out.substr(0, start.size()), start);
    ASSERT_GE(out.size(), suffix.size());
    EXPECT_EQ(out.substr(out.size() - suffix.size()), suffix);
  }
}

// The writer stores these rows although they are faulty, which is what lets the test reach the
// check. Row 2 has d zero and row 3 has Sx 9.7 after 9.9; both must be listed, so the check may
// not stop at the first fault.
TEST_F(Beamtab, CheckListsEveryFaultOfADamagedTable) {
  const BeamRecord rows[] = {row('*', "W 8 x 10", 8.0f, 30.0f, 7.8f),
                             row('*', "W 8 x 13", 0.0f, 39.6f, 9.9f),
                             row('*', "W 6 x 15", 6.0f, 29.1f, 9.7f)};
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message)) << message;
  EXPECT_EQ(run("check " + file("BEAMTAB.DAT")), 1);
  const std::string name = file("BEAMTAB.DAT");
  EXPECT_EQ(out, name +
                     ": record 2: d is 0 - d, bf, tf, tw and Ix of a beam row must be positive; "
                     "correct the section and rebuild it with the beamtab tool\n" +
                     name +
                     ": record 3: Sx falls from 9.9 to 9.7 - the table must be in order of "
                     "rising Sx; rebuild it with the beamtab tool\n");

  // 100 bytes are one record and 20 bytes of the next. The size fault then stands alone, with no
  // faults of single rows beside it.
  fs::resize_file(name, 100);
  EXPECT_EQ(run("check " + name), 1);
  EXPECT_EQ(out, name +
                     ": size 100 bytes is not a whole number of 80-byte records - the file is "
                     "damaged; rebuild it with the beamtab tool\n");
}

// The last line names record 3: two beam rows, then the terminating record, which is not listed as
// a row. Whole values print without a decimal point, so 1410.0f shows as 1410.
TEST_F(Beamtab, DumpListsRowsInColumns) {
  const BeamRecord rows[] = {row(' ', "M 12.5 x 12.4", 12.5f, 89.3f, 14.3f),
                             row('*', "W 44 x 335", 44.0f, 31100.0f, 1410.0f)};
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message)) << message;
  EXPECT_EQ(run("dump " + file("BEAMTAB.DAT")), 0);
  EXPECT_EQ(out,
            " row f section             d      bf      tf      tw        Ix        Sx\n"
            "   1   M 12.5 x 12.4    12.5       4     0.5    0.25      89.3      14.3\n"
            "   2 * W 44 x 335         44       4     0.5    0.25     31100      1410\n"
            "end: record 3 has Sx zero\n");
}

TEST(DumpLine, WideValuesPushTheLineOnAndOddBytesShowAsPoints) {
  // The flag byte 1 and the zero byte put into the designation below do not print, so each shows
  // as a point. The row number 12345 is itself one character wider than its column.
  BeamRecord odd = row('\x01', "W", -0.125f, 0.0f, 1234567.8f);
  odd.section[1] = '\0';
  // A single cannot hold 123456789; near it the singles are 8 apart and the nearest is 123456792,
  // which is what the line shows.
  odd.bf = 123456789.0f;
  odd.tf = 0.0f;
  odd.tw = 0.0f;
  EXPECT_EQ(dumpLine(12345, odd),
            "12345 . W.             -0.125 123456792       0       0         0 1234567.8\n");
}

// Two runs must agree with each other and with the shipped table. Anything that varies between
// runs would break the first comparison, and a change of the section list without a rebuilt table
// the second.
TEST_F(Beamtab, WriteBuildsTheSameBytesEveryTime) {
  EXPECT_EQ(run(std::string("write ") + TORVA_SECTIONS_CSV + " " + file("one.dat")), 0);
  EXPECT_EQ(out, file("one.dat") + ": 401 beam rows written\n");
  EXPECT_EQ(run(std::string("write ") + TORVA_SECTIONS_CSV + " " + file("two.dat")), 0);
  const std::string one = contents(file("one.dat"));
  // 401 beam rows and the terminating record, 80 bytes each.
  EXPECT_EQ(one.size(), 402u * 80u);
  EXPECT_EQ(one, contents(file("two.dat")));
  EXPECT_EQ(one, contents(TORVA_SHIPPED_TABLE));
}

TEST_F(Beamtab, WriteLeavesNoTableBehindWhenItCannotServe) {
  // Weights falling as Sx rises: only the last row is an economy row, with
  // 20 ordinary rows before it.
  std::string csv = "Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx\n";
  // Row n weighs 50 - n and has Sx n, so the weights run from 49 down to 29. Each row but the last
  // has a lighter one with a higher Sx after it, which leaves row 21 as the only economy row.
  for (int n = 1; n <= 21; ++n) {
    const std::string weight = std::to_string(50 - n);
    csv += "W,W8X" + weight + "," + weight + ",8,4,0.5,0.25,30," + std::to_string(n) + "\n";
  }
  std::ofstream(file("sections.csv")) << csv;
  EXPECT_EQ(run("write " + file("sections.csv") + " " + file("BEAMTAB.DAT")), 1);
  // A group of 20 rows is 19 ordinary rows and the economy row that closes it; here 20 stand
  // before row 21, one too many.
  EXPECT_EQ(err, file("BEAMTAB.DAT") +
                     ": record 21: 20 ordinary rows stand before this economy row, more than 19 "
                     "- a group of candidates holds at most 20 rows; flag an economy row (\"*\") "
                     "among them and rebuild it with the beamtab tool\n");
  EXPECT_FALSE(fs::exists(file("BEAMTAB.DAT")));

  // This list fails while it is being read, so the message names the list and its line instead of
  // the table.
  std::ofstream(file("bad.csv")) << "Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx\nW,W8X10\n";
  EXPECT_EQ(run("write " + file("bad.csv") + " " + file("BEAMTAB.DAT")), 1);
  EXPECT_EQ(err, file("bad.csv") + ": line 2: 2 fields, not 9\n");
  EXPECT_FALSE(fs::exists(file("BEAMTAB.DAT")));
}

TEST_F(Beamtab, AnyOtherCommandGivesTheUsage) {
  // The known commands appear here with too few or too many words, "list x" is an unknown command
  // and the empty string is no command at all. Usage faults give status 2, apart from the 1 of a
  // command that ran and failed.
  for (const char* args :
       {"", "check", "check a b c", "dump a b", "list x", "write a", "props a b"}) {
    EXPECT_EQ(run(args), 2) << args;
    EXPECT_EQ(out, "");
    EXPECT_EQ(err,
              "usage: beamtab write <sections.csv> <BEAMTAB.DAT>\n"
              "       beamtab dump <BEAMTAB.DAT>\n"
              "       beamtab check <BEAMTAB.DAT> [<BEAMPROP.DAT>]\n"
              "       beamtab props <properties.csv> <BEAMTAB.DAT> <BEAMPROP.DAT>\n");
  }
}

}  // namespace
}  // namespace torva
