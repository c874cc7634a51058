// beamtab props and beamtab check with a properties table, run as a process
// the way the build and a user run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BeamtabRun.h"
#include "table/BeamTableWriter.h"
#include "table/SectionProperties.h"
#include "table/SectionPropertiesWriter.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Adds nothing to BeamtabRun; it gives these tests a suite name of their own.
class BeamtabProps : public BeamtabRun {};

const std::string kShippedTable = TORVA_SHIPPED_TABLE;
const std::string kShippedProperties = TORVA_SHIPPED_PROPERTIES;
// The ending shared by the messages about two tables that do not match, with the line break that
// closes them.
const std::string kRebuild =
    " - build both tables from the same section data (beamtab write and beamtab props)\n";

// Any change to the properties list, the beam table or the record format needs a newly built
// shipped table, or the last comparison fails.
TEST_F(BeamtabProps, BuildsTheSameBytesEveryTime) {
  EXPECT_EQ(run(std::string("props ") + TORVA_PROPERTIES_CSV + " " + kShippedTable + " " +
                file("BEAMPROP.DAT")),
            0);
  EXPECT_EQ(out, file("BEAMPROP.DAT") + ": 401 sections written, matching " + kShippedTable + "\n");
  EXPECT_EQ(err, "");
  const std::string bytes = contents(file("BEAMPROP.DAT"));
  // 401 sections and a header, each 120 bytes: 48240 in all.
  EXPECT_EQ(bytes.size(), 402u * 120u);
  EXPECT_EQ(bytes, contents(kShippedProperties));
}

TEST_F(BeamtabProps, WritesTheSectionsInTheOrderOfTheBeamRows) {
  // A beam table of two rows and a list of their sections the other way round.
  const BeamRecord rows[] = {
      {'*', sectionField("C 10 x 15.3"), 10, 2.6f, 0.436f, 0.24f, 67.3f, 13.5f},
      {'*', sectionField("W 18 x 50"), 18, 7.5f, 0.57f, 0.355f, 800, 88.9f}};
  // The rows above repeat d, bf, tf, tw, Ix and Sx of the two list lines below, 67.3 and 13.5 for
  // C 10 x 15.3 for instance. The tool compares the tables after writing, so a value changed in
  // one place must be changed in the other.
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message)) << message;
  // The header line is taken from the shipped list, line break included, so this test need not
  // repeat the column names.
  const std::string header =
      contents(TORVA_PROPERTIES_CSV).substr(0, contents(TORVA_PROPERTIES_CSV).find('\n') + 1);
  // The last two fields, x and eo, are blank here, while the channel below leaves bf/2tf blank.
  // Between them the two lines cover each column that may be blank.
  const std::string w18 =
      "W,W18X50,W460X74,50,14.7,18,7.5,0.57,0.355,0.972,6.57,45.2,800,101,88.9,7.38,40.1,16.6,"
      "10.7,1.65,1.24,3040,1.98,17.4,,\n";
  const std::string c10 =
      "C,C10X15.3,C250X22.8,15.3,4.48,10,2.6,0.436,0.24,1,,35.3,67.3,15.9,13.5,3.88,2.27,2.34,"
      "1.15,0.711,0.209,45.5,0.868,9.56,0.634,0.796\n";
  // The same command serves all three cases; only the files it names are rewritten between the
  // runs.
  const std::string props =
      "props " + file("properties.csv") + " " + file("BEAMTAB.DAT") + " " + file("BEAMPROP.DAT");
  // W 18 first, the reverse of the beam rows, so copying the list in its own order would fail the
  // test.
  std::ofstream(file("properties.csv"), std::ios::binary) << header << w18 << c10;
  EXPECT_EQ(run(props), 0) << err;
  SectionTable table;
  ASSERT_TRUE(readSectionTable(file("BEAMPROP.DAT"), table, message)) << message;
  ASSERT_EQ(table.sections.size(), 2u);
  // The stored designation is filled with blanks to 13 characters, so the expected text needs them
  // too.
  EXPECT_EQ(sectionText(table.sections[0].section), "C 10 x 15.3  ");
  EXPECT_EQ(sectionText(table.sections[1].section), "W 18 x 50    ");

  // A list that lacks a row, and one with a section the beam table lacks.
  fs::remove(file("BEAMPROP.DAT"));
  // The list now lacks the section of beam row 1. The fault is found before writing, and as the
  // table of the first run has been removed, the file must not exist afterwards.
  std::ofstream(file("properties.csv"), std::ios::binary) << header << w18;
  EXPECT_EQ(run(props), 1);
  EXPECT_EQ(err, file("BEAMPROP.DAT") + ": \"C 10 x 15.3\" of " + file("BEAMTAB.DAT") +
                     " (row 1) is missing" + kRebuild);
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));
  // Now the beam table holds only C 10 x 15.3 while the list has both sections, which leaves W 18
  // x 50 over.
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), std::span(rows).first(1), message)) << message;
  std::ofstream(file("properties.csv"), std::ios::binary) << header << w18 << c10;
  EXPECT_EQ(run(props), 1);
  EXPECT_EQ(err,
            file("BEAMPROP.DAT") + ": \"W 18 x 50\" is not in " + file("BEAMTAB.DAT") + kRebuild);
}

// The line on the beam table comes first and the line on the properties table second; both go to
// out, and err stays empty.
TEST_F(BeamtabProps, CheckAcceptsTheShippedTables) {
  EXPECT_EQ(run("check " + kShippedTable + " " + kShippedProperties), 0);
  EXPECT_EQ(out,
            kShippedTable +
                ": 401 beam rows, 70 economy rows, check value correct - the table can serve\n" +
                kShippedProperties +
                ": 401 sections, check value correct, matching the beam table\n");
  EXPECT_EQ(err, "");
}

// A properties list of the shipped sections with one value changed.
std::string changedList(const std::string& from, const std::string& to) {
  // Only the first place where the text occurs is changed. If it is not found the result is empty,
  // which the caller tests for, so that an edit of the shipped list cannot turn the test into a
  // run on unchanged data.
  std::string csv = contents(TORVA_PROPERTIES_CSV);
  const std::size_t at = csv.find(from);
  return at == std::string::npos ? "" : csv.replace(at, from.size(), to);
}

TEST_F(BeamtabProps, BuildLeavesNoTableBehindWhenItDoesNotMatch) {
  // W 18 x 50 with d 18.1 instead of 18.
  const std::string csv = changedList("W18X50,W460X74,50,14.7,18,", "W18X50,W460X74,50,14.7,18.1,");
  ASSERT_FALSE(csv.empty());
  std::ofstream(file("properties.csv"), std::ios::binary) << csv;
  // The list reads well and holds the right designations, so the fault shows only once the table
  // has been written and compared. This is the case in which the tool has to delete a file it
  // made.
  EXPECT_EQ(
      run("props " + file("properties.csv") + " " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, file("BEAMPROP.DAT") + ": \"W 18 x 50\": d is 18.1 here but 18 in " +
                     kShippedTable + kRebuild);
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));

  // A list it cannot read, and a beam table it cannot load.
  std::ofstream(file("properties.csv"), std::ios::binary) << "Type\n";
  EXPECT_EQ(
      run("props " + file("properties.csv") + " " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  // Only the start is compared, as the full header text follows.
  EXPECT_TRUE(err.starts_with(file("properties.csv") + ": line 1: the header must read "));
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));
  // A good list with no beam table behind it: the message must name the beam table, not the
  // target.
  EXPECT_EQ(run(std::string("props ") + TORVA_PROPERTIES_CSV + " " + file("none.dat") + " " +
                file("BEAMPROP.DAT")),
            1);
  EXPECT_EQ(err, file("none.dat") +
                     ": cannot be opened (No such file or directory) - check that the file is "
                     "there and readable\n");
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));
}

TEST_F(BeamtabProps, CheckRefusesAPropertiesTableThatDoesNotMatch) {
  // The beam table has no fault in any of these cases, so this line comes first each time, and the
  // status 1 is due to the properties table alone.
  const std::string summary =
      kShippedTable +
      ": 401 beam rows, 70 economy rows, check value correct - the table can serve\n";
  // The shipped sections with Sx of W 18 x 50 changed.
  SectionTable table;
  std::string message;
  ASSERT_TRUE(readSectionTable(kShippedProperties, table, message)) << message;
  // The table is changed in memory and written anew, so the file is well formed and differs from
  // the beam table in a single value. Changing bytes of the file would test for damage instead.
  for (SectionProperties& section : table.sections) {
    if (sectionText(section.section) == "W 18 x 50    ") section.Sx = 88.8f;
  }
  ASSERT_TRUE(writeSectionTable(file("BEAMPROP.DAT"), table.sections, message)) << message;
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") + ": \"W 18 x 50\": Sx is 88.8 here but 88.9 in " +
                     kShippedTable + kRebuild);

  // One section too few.
  ASSERT_TRUE(readSectionTable(kShippedProperties, table, message)) << message;
  // Drops the last section, so beam row 401 is the one without a partner.
  table.sections.pop_back();
  ASSERT_TRUE(writeSectionTable(file("BEAMPROP.DAT"), table.sections, message)) << message;
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out.substr(0, summary.size()), summary);
  // The designation in the message is left open; only its end, with the row number, is fixed.
  EXPECT_TRUE(out.ends_with(" (row 401) is missing" + kRebuild)) << out;

  // Cut short, and missing.
  fs::copy_file(kShippedProperties, file("BEAMPROP.DAT"), fs::copy_options::overwrite_existing);
  // Takes exactly one record of 120 bytes off the end, 48240 - 120 = 48120. The size is still a
  // whole number of records, so the fault shows only against the number of sections expected.
  fs::resize_file(file("BEAMPROP.DAT"), 401u * 120u);
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") +
                     ": holds 48120 bytes, not the 48240 of a header and 401 sections - the file "
                     "is cut short; build it again with beamtab props\n");
  // A missing file is worded differently from a missing beam table: this message also offers to
  // build it again.
  fs::remove(file("BEAMPROP.DAT"));
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") +
                     ": cannot be opened (No such file or directory) - check that the file is "
                     "there and readable, or build it again with beamtab props\n");
}

// The beam row has d zero, a fault that must not keep the tool from comparing the properties table
// as well. Both faults are expected in out, the beam table's first.
TEST_F(BeamtabProps, CheckListsTheFaultsOfBothTables) {
  // A beam table with a fault of its rows, and the properties of another.
  const BeamRecord rows[] = {{'*', sectionField("W 8 x 10"), 0, 4, 0.5f, 0.25f, 30, 7.8f}};
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message)) << message;
  EXPECT_EQ(run("check " + file("BEAMTAB.DAT") + " " + kShippedProperties), 1);
  // The tables differ in length too, 401 sections against one row, but only the first difference
  // is told: a mismatch counts as one fault.
  EXPECT_EQ(out, file("BEAMTAB.DAT") +
                     ": record 1: d is 0 - d, bf, tf, tw and Ix of a beam row must be positive; "
                     "correct the section and rebuild it with the beamtab tool\n" +
                     kShippedProperties + ": record 1 holds \"M 3 x 2.9\" but row 1 of " +
                     file("BEAMTAB.DAT") + " is \"W 8 x 10\"" + kRebuild);
}

}  // namespace
}  // namespace torva
