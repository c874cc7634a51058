/*
 * Runs loadRunTables on real files written into a scratch directory that is made the working
 * directory. One test goes through combinations of table layout, properties file and needs, and
 * checks either the loaded state or the refusal. The other compares the check values in memory
 * with the bytes of the files. Both tables are made from the same two sections, since the loader
 * refuses a pair that differs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PropertiesRows.h"
#include "ScratchFiles.h"
#include "table/BeamTableWriter.h"
#include "table/CheckValue.h"
#include "table/RunTables.h"
#include "table/SectionPropertiesWriter.h"
#include "table/TableDescription.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Taking the shared values from the properties row makes the two tables agree exactly, as
// checkSectionTableMatches demands.
BeamRecord beamRow(const SectionProperties& s) {
  return {'*', s.section, s.d, s.bf, s.tf, s.tw, s.Ix, s.Sx};
}

// The tables in the working directory of the test, where a run looks first.
class RunTablesHere : public ::testing::Test {
 protected:
  void SetUp() override { fs::current_path(scratch.path); }
  void TearDown() override {
    // The file is closed and the old directory restored here, before the fixture's members, the
    // scratch directory among them, are destroyed.
    closeBeamTable(*table);
    fs::current_path(before);
  }
  void writeTables(TableLayout layout, bool withProperties) {
    std::string message;
    // Both lists keep the same order, because record n of one table is matched with row n of the
    // other.
    const std::vector<SectionProperties> sections = {c10x15(), w18x50()};
    const std::vector<BeamRecord> rows = {beamRow(c10x15()), beamRow(w18x50())};
    ASSERT_TRUE(writeBeamTable("BEAMTAB.DAT", rows, message, layout)) << message;
    if (withProperties) {
      ASSERT_TRUE(writeSectionTable("BEAMPROP.DAT", sections, message)) << message;
    }
  }

  // Read while the fixture is constructed, before SetUp changes the directory, so it holds the
  // place to go back to.
  const fs::path before = fs::current_path();
  const ScratchPath scratch{ScratchPath::EmptyDirectory};
  std::unique_ptr<BeamTable> table = std::make_unique<BeamTable>();
  SectionTable properties;
};

TEST_F(RunTablesHere, LoadsWhatTheRunNeedsAndRefusesWhatItMayNotTake) {
  const std::string here = fs::current_path().string();
  const std::string noCheckValue =
      "BEAMTAB.DAT: carries no check value, and --require-check asks for one - beamtab write "
      "makes a table that carries one (beamtab write sections.csv BEAMTAB.DAT)";
  // The path has no directory before it: the beam table was opened by its bare name, and the
  // properties path is built from that name's empty parent.
  const std::string noProperties =
      "BEAMPROP.DAT: cannot be opened (No such file or directory) - check that the file is there "
      "and readable, or build it again with beamtab props";
  // Stands for a fault whose full text is not compared. It just has to be non-empty, so that the
  // case counts as one that must fail.
  const std::string damaged = "DAMAGED";
  // Every run takes the properties table that is there, for the h/tw of
  // the classic shear; one that is there must be sound, asked for or not.
  const struct {
    const char* what;
    TableLayout layout;
    bool propertiesThere;
    TableNeeds needs;
    std::string fault;  // "" when it loads
    bool damage = false;
  } cases[] = {
      {"checked, beam table alone", TableLayout::Checked, false, {}, ""},
      {"checked, check value asked", TableLayout::Checked, false, {false, true}, ""},
      {"no check value", TableLayout::Classic, false, {}, ""},
      {"no check value, one asked", TableLayout::Classic, false, {false, true}, noCheckValue},
      {"both tables", TableLayout::Checked, true, {true, true}, ""},
      {"no properties table", TableLayout::Checked, false, {true, false}, noProperties},
      {"properties there, not asked", TableLayout::Checked, true, {}, ""},
      {"properties damaged, not asked", TableLayout::Checked, true, {}, damaged, true},
      {"properties damaged, asked", TableLayout::Checked, true, {true, false}, damaged, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what an earlier case left, as writeTables without properties would leave an old file
    // in place.
    fs::remove("BEAMPROP.DAT");
    writeTables(c.layout, c.propertiesThere);
    if (c.damage) {
      std::string bytes = contents("BEAMPROP.DAT");
      // Header and records are 120 bytes each, so byte 200 is byte 80 of the first record, the low
      // byte of its Iy (28 + 4 * 13 = 80). The flipped bit leaves a believable number, which the
      // check value has to catch.
      bytes[200] = static_cast<char>(bytes[200] ^ 1);
      // The temporary stream is closed at the end of this statement, so the bytes are on file
      // before the load reads them.
      std::ofstream("BEAMPROP.DAT", std::ios::binary) << bytes;
    }
    std::string message;
    EXPECT_EQ(loadRunTables(*table, properties, "", c.needs, message), c.fault.empty());
    EXPECT_EQ(table->loaded, c.fault.empty());
    if (!c.fault.empty()) {
      if (c.damage) {
        EXPECT_EQ(message.substr(0, 13), "BEAMPROP.DAT:") << message;
      } else {
        EXPECT_EQ(message, c.fault);
      }
      // A refused run leaves nothing half loaded: the beam file is closed and no sections remain,
      // even when the fault came from the second table.
      EXPECT_EQ(table->file, nullptr);
      EXPECT_TRUE(properties.sections.empty());
      continue;
    }
    EXPECT_EQ(table->checked, c.layout == TableLayout::Checked);
    EXPECT_EQ(properties.sections.size(), c.propertiesThere ? 2u : 0u);
    // Each record carries the web slenderness of the properties table, or
    // none (the classic shear then takes h = d - 2 tf).
    EXPECT_EQ(readBeamRecord(*table, 1).hOverTw, c.propertiesThere ? c10x15().hOverTw : 0.0f);
    EXPECT_EQ(readBeamRecord(*table, 2).hOverTw, c.propertiesThere ? w18x50().hOverTw : 0.0f);
    // What the outputs of the run say of the tables.
    const std::string beamText =
        "beam table " + here + "/BEAMTAB.DAT, " +
        (table->checked ? "check value " + checkValueText(table->checkValue) : "no check value");
    EXPECT_EQ(tablesUsedText(*table, nullptr), beamText);
    if (c.needs.properties) {
      EXPECT_EQ(tablesUsedText(*table, &properties), beamText + "; properties table " + here +
                                                         "/BEAMPROP.DAT, check value " +
                                                         checkValueText(properties.checkValue));
    }
    closeBeamTable(*table);
    // A run without a properties file returns before it touches this table, so sections kept from
    // one case would still be there in the next.
    properties = SectionTable{};
  }
}

TEST_F(RunTablesHere, TheCheckValueIsThatOfTheFileAndATableWithoutOneIsNamed) {
  writeTables(TableLayout::Checked, true);
  std::string message;
  ASSERT_TRUE(loadRunTables(*table, properties, "", {true, true}, message)) << message;
  // The check values as the files carry them: the beam table's in the text
  // of its terminating record, the properties table's in its header.
  const std::string beams = contents("BEAMTAB.DAT");
  // The tail is the last 34 bytes of the file; its first 21 are the 13 characters of "TORVA CRC-32
  // " and eight hexadecimal digits.
  EXPECT_EQ(beams.substr(beams.size() - 34, 21),
            "TORVA CRC-32 " + checkValueText(table->checkValue));
  const std::string props = contents("BEAMPROP.DAT");
  std::uint32_t written = 0;
  // The value is stored lowest byte first, so the loop begins at the highest, byte 27: the bytes
  // 78 56 34 12 give 0x12345678.
  for (int i = 3; i >= 0; --i) written = written << 8 | static_cast<unsigned char>(props[24 + i]);
  EXPECT_EQ(properties.checkValue, written);

  closeBeamTable(*table);
  // This rewrites the beam table alone. The BEAMPROP.DAT of the first half is still there and is
  // loaded again, which works because the sections are the same.
  writeTables(TableLayout::Classic, false);
  ASSERT_TRUE(loadRunTables(*table, properties, "", {}, message)) << message;
  EXPECT_EQ(uncheckedTableNotice(*table),
            fs::current_path().string() +
                "/BEAMTAB.DAT: carries no check value - damage to it would go unnoticed; beamtab "
                "write makes a table that carries one (--require-check refuses a table without "
                "one)");
}

}  // namespace
}  // namespace torva
