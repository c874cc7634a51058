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

class BeamtabProps : public BeamtabRun {};

const std::string kShippedTable = TORVA_SHIPPED_TABLE;
const std::string kShippedProperties = TORVA_SHIPPED_PROPERTIES;
const std::string kRebuild =
    " - build both tables from the same section data (beamtab write and beamtab props)\n";

TEST_F(BeamtabProps, BuildsTheSameBytesEveryTime) {
  EXPECT_EQ(run(std::string("props ") + TORVA_PROPERTIES_CSV + " " + kShippedTable + " " +
                file("BEAMPROP.DAT")),
            0);
  EXPECT_EQ(out, file("BEAMPROP.DAT") + ": 401 sections written, matching " + kShippedTable + "\n");
  EXPECT_EQ(err, "");
  const std::string bytes = contents(file("BEAMPROP.DAT"));
  EXPECT_EQ(bytes.size(), 402u * 120u);
  EXPECT_EQ(bytes, contents(kShippedProperties));
}

TEST_F(BeamtabProps, CheckAcceptsTheShippedTables) {
  EXPECT_EQ(run("check " + kShippedTable + " " + kShippedProperties), 0);
  EXPECT_EQ(out,
            kShippedTable +
                ": 401 beam rows, 70 economy rows, check value correct - the table can serve\n" +
                kShippedProperties + ": 401 sections, matching the beam table\n");
  EXPECT_EQ(err, "");
}

// A properties list of the shipped sections with one value changed.
std::string changedList(const std::string& from, const std::string& to) {
  std::string csv = contents(TORVA_PROPERTIES_CSV);
  const std::size_t at = csv.find(from);
  return at == std::string::npos ? "" : csv.replace(at, from.size(), to);
}

TEST_F(BeamtabProps, BuildLeavesNoTableBehindWhenItDoesNotMatch) {
  // W 18 x 50 with d 18.1 instead of 18.
  const std::string csv = changedList("W18X50,W460X74,50,14.7,18,", "W18X50,W460X74,50,14.7,18.1,");
  ASSERT_FALSE(csv.empty());
  std::ofstream(file("properties.csv"), std::ios::binary) << csv;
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
  EXPECT_TRUE(err.starts_with(file("properties.csv") + ": line 1: the header must read "));
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));
  EXPECT_EQ(run(std::string("props ") + TORVA_PROPERTIES_CSV + " " + file("none.dat") + " " +
                file("BEAMPROP.DAT")),
            1);
  EXPECT_EQ(err, file("none.dat") +
                     ": cannot be opened (No such file or directory) - check that the file is "
                     "there and readable\n");
  EXPECT_FALSE(fs::exists(file("BEAMPROP.DAT")));
}

TEST_F(BeamtabProps, CheckRefusesAPropertiesTableThatDoesNotMatch) {
  const std::string summary =
      kShippedTable +
      ": 401 beam rows, 70 economy rows, check value correct - the table can serve\n";
  // The shipped sections with Sx of W 18 x 50 changed.
  SectionTable table;
  std::string message;
  ASSERT_TRUE(readSectionTable(kShippedProperties, table, message)) << message;
  for (SectionProperties& section : table.sections) {
    if (sectionText(section.section) == "W 18 x 50    ") section.Sx = 88.8f;
  }
  ASSERT_TRUE(writeSectionTable(file("BEAMPROP.DAT"), table.sections, message)) << message;
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") + ": \"W 18 x 50\": Sx is 88.8 here but 88.9 in " +
                     kShippedTable + kRebuild);

  // One section too few.
  table.sections.pop_back();
  ASSERT_TRUE(writeSectionTable(file("BEAMPROP.DAT"), table.sections, message)) << message;
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out.substr(0, summary.size()), summary);
  EXPECT_TRUE(out.ends_with(" is missing" + kRebuild)) << out;

  // Cut short, and missing.
  fs::copy_file(kShippedProperties, file("BEAMPROP.DAT"), fs::copy_options::overwrite_existing);
  fs::resize_file(file("BEAMPROP.DAT"), 401u * 120u);
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") +
                     ": holds 48120 bytes, not the 48240 of a header and 401 sections - the file "
                     "is cut short; build it again with beamtab props\n");
  fs::remove(file("BEAMPROP.DAT"));
  EXPECT_EQ(run("check " + kShippedTable + " " + file("BEAMPROP.DAT")), 1);
  EXPECT_EQ(out, summary + file("BEAMPROP.DAT") +
                     ": cannot be opened (No such file or directory) - check that the file is "
                     "there and readable, or build it again with beamtab props\n");
}

TEST_F(BeamtabProps, CheckListsTheFaultsOfBothTables) {
  // A beam table with a fault of its rows, and the properties of another.
  const BeamRecord rows[] = {{'*', sectionField("W 8 x 10"), 0, 4, 0.5f, 0.25f, 30, 7.8f}};
  std::string message;
  ASSERT_TRUE(writeBeamTable(file("BEAMTAB.DAT"), rows, message)) << message;
  EXPECT_EQ(run("check " + file("BEAMTAB.DAT") + " " + kShippedProperties), 1);
  EXPECT_EQ(out, file("BEAMTAB.DAT") +
                     ": record 1: d is 0 - d, bf, tf, tw and Ix of a beam row must be positive; "
                     "correct the section and rebuild it with the beamtab tool\n" +
                     kShippedProperties + ": \"W 8 x 10\": d is 7.89 here but 0 in " +
                     file("BEAMTAB.DAT") + kRebuild);
}

}  // namespace
}  // namespace torva
