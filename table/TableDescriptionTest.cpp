/*
 * Fixes the exact text that names the tables in use: path, section count and check value. The
 * tables are filled in by hand rather than loaded, with just the fields the text draws on. The
 * description and the line per table drop the front of a long path to keep within a width, while
 * the joined text keeps the path whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "table/TableDescription.h"

namespace torva {
namespace {

TEST(DescribeBeamTable, NamesThePathTheCountAndAMissingCheckValue) {
  const std::string here = std::filesystem::current_path().string();
  const struct {
    std::string path;
    int rows;
    bool checked;
    std::string line;
  } cases[] = {
      {"/usr/share/torva/BEAMTAB.DAT", 401, true,
       "Beam table /usr/share/torva/BEAMTAB.DAT - 401 sections"},
      {"/data/BEAMTAB.DAT", 1, true, "Beam table /data/BEAMTAB.DAT - 1 section"},
      {"/data/BEAMTAB.DAT", 0, false, "Beam table /data/BEAMTAB.DAT - 0 sections, no check value"},
      {"/a/./b/../BEAMTAB.DAT", 12, true, "Beam table /a/BEAMTAB.DAT - 12 sections"},
      // Found by its bare name in the working directory: shown in full.
      {"BEAMTAB.DAT", 401, true, "Beam table " + here + "/BEAMTAB.DAT - 401 sections"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    BeamTable table;
    table.path = c.path;
    table.index.rowCount = static_cast<std::int16_t>(c.rows);
    table.checked = c.checked;
    const std::string line = describeBeamTable(table);
    if (c.line.size() <= 79) {
      EXPECT_EQ(line, c.line);
    } else {
      EXPECT_EQ(line.size(), 79u);  // a long working directory
    }
  }
}

TEST(DescribeBeamTable, ALongPathGivesWayAtTheFront) {
  BeamTable table;
  table.index.rowCount = 249;
  table.checked = false;
  const std::string deep = "/home/engineer/projects/bridge-17/design/steel/tables/site-copy";
  table.path = deep + "/BEAMTAB.DAT";
  // 11 + 76 + 31 would be 118 characters; 79 leave 34 for the path.
  const std::string line = describeBeamTable(table);
  // The fixed text takes 11 + 31 = 42 places, which leaves 37 for the path with its dots. Keeping
  // /steel would need 38, so the cut moves on to the next slash and the line ends at 74
  // characters.
  EXPECT_EQ(line, "Beam table .../tables/site-copy/BEAMTAB.DAT - 249 sections, no check value");
  EXPECT_LE(line.size(), 79u);
  // 67 - 42 = 25 is exactly the length of .../site-copy/BEAMTAB.DAT; one place fewer, below, costs
  // the whole directory.
  EXPECT_EQ(describeBeamTable(table, 67),
            "Beam table .../site-copy/BEAMTAB.DAT - 249 sections, no check value");
  EXPECT_EQ(describeBeamTable(table, 66),
            "Beam table .../BEAMTAB.DAT - 249 sections, no check value");
  // A name longer than the room left is cut at its front too.
  table.path = "/" + std::string(100, 'n') + ".DAT";
  table.checked = true;
  const std::string cut = describeBeamTable(table);
  EXPECT_EQ(cut.size(), 79u);
  // Without the check value note the tail is 15 characters: 79 - 11 - 15 = 53 for the path, three
  // of them dots, so 46 letters and .DAT remain.
  EXPECT_EQ(cut, "Beam table ..." + std::string(46, 'n') + ".DAT - 249 sections");
}

TEST(TablesUsedLines, EachTableOnALineOfItsOwnWithinTheWidth) {
  BeamTable table;
  table.path = "/usr/share/torva/BEAMTAB.DAT";
  table.checked = true;
  table.checkValue = 0x50F48D59u;
  SectionTable properties;
  properties.path = "/usr/share/torva/BEAMPROP.DAT";
  // The leading zero shows that the value is padded to eight hex digits.
  properties.checkValue = 0x0BADF00Du;
  EXPECT_EQ(tablesUsedLines(table, &properties),
            (std::vector<std::string>{
                "Beam table /usr/share/torva/BEAMTAB.DAT, check value 50F48D59",
                "Properties table /usr/share/torva/BEAMPROP.DAT, check value 0BADF00D"}));
  EXPECT_EQ(tablesUsedText(table, &properties),
            "beam table /usr/share/torva/BEAMTAB.DAT, check value 50F48D59; properties table "
            "/usr/share/torva/BEAMPROP.DAT, check value 0BADF00D");
  // A long path gives way at its front; no check value is said.
  table.path = "/home/engineer/projects/bridge-17/design/steel/tables/BEAMTAB.DAT";
  table.checked = false;
  // This line has 55 characters; with /design it would have 62, over the 60 allowed.
  EXPECT_EQ(tablesUsedLines(table, nullptr, 60),
            (std::vector<std::string>{"Beam table .../steel/tables/BEAMTAB.DAT, no check value"}));
  // A null properties table leaves out its part, and the 92 characters stay unshortened.
  EXPECT_EQ(tablesUsedText(table, nullptr), "beam table " + table.path + ", no check value");
}

}  // namespace
}  // namespace torva
