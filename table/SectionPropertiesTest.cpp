/*
 * Exercises the BEAMPROP.DAT code end to end: encoding a table, reading it back, looking sections
 * up, and matching the table against a beam table. Most tests run in a fixture that gives them a
 * temporary directory, where they write a properties file (sound, altered, or not a regular file)
 * and compare the reader's message word for word. Tables are encoded from the sample rows w18x50()
 * and c10x15(), so a test can change one value or byte and know which fault must come first. The
 * last two tests use the shipped table, one as it stands and one through altered copies in the
 * fixture's directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PropertiesRows.h"
#include "ShippedTable.h"
#include "table/BeamTableWriter.h"
#include "table/CheckValue.h"
#include "table/SectionProperties.h"
#include "table/SectionPropertiesWriter.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Builds the beam row that agrees with `s`: the same singles are copied over, not typed again as
// decimals, so a later exact comparison of the two tables can only differ where a test changed a
// value on purpose.
BeamRecord beamRow(const SectionProperties& s) {
  return {'*', s.section, s.d, s.bf, s.tf, s.tw, s.Ix, s.Sx};
}

// Compares the numbers by their bit patterns, not with ==. That makes 0 and -0 different and a NaN
// equal to the same NaN, so a true result means the values came through the file without any
// rounding.
bool sameValues(const SectionProperties& a, const SectionProperties& b) {
  if (a.section != b.section || a.metric != b.metric) return false;
  for (const SectionPropertyField& field : sectionPropertyFields()) {
    if (std::bit_cast<std::uint32_t>(a.*field.value) !=
        std::bit_cast<std::uint32_t>(b.*field.value)) {
      return false;
    }
  }
  return true;
}

class SectionTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests apart when several run at once, since
    // they would otherwise write to the same BEAMPROP.DAT.
    dir = fs::temp_directory_path() /
          ("torva_properties_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    path = (dir / "BEAMPROP.DAT").string();
  }
  void TearDown() override {
    // The beam table is closed before the directory that holds its file is removed.
    closeBeamTable(*beams);
    fs::remove_all(dir);
  }

  // Replaces the whole file, as an output stream truncates on opening. The stream is a temporary,
  // so it is flushed and closed by the end of the statement and the caller can read the file at
  // once. Binary mode keeps newline bytes as they are.
  void writeBytes(const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The bytes come with a matching check value. A test that edits them afterwards breaks that
  // match, while one that puts a bad value into `sections` beforehand gets a file whose check
  // value is right and whose record is at fault.
  std::string tableBytes(const std::vector<SectionProperties>& sections) const {
    return encodeSectionTable(sections);
  }
  // Writes and loads a beam table of `rows` as BEAMTAB.DAT beside the
  // properties table.
  void loadBeams(const std::vector<BeamRecord>& rows) {
    std::string message;
    const std::string beamPath = (dir / "BEAMTAB.DAT").string();
    // A failed ASSERT here returns from this helper only; the calling test carries on, already
    // marked as failed.
    ASSERT_TRUE(writeBeamTable(beamPath, rows, message)) << message;
    // The index is loaded only once the table has opened, as && stops at the first failure;
    // `message` then belongs to the step that failed.
    ASSERT_TRUE(openBeamTableAt(*beams, beamPath, message) && loadBeamIndex(*beams, message))
        << message;
  }
  // The fault of reading the table at `path`: its message, with `path`
  // taken off the front.
  std::string readFault() {
    SectionTable table;
    std::string message;
    EXPECT_FALSE(readSectionTable(path, table, message));
    // A failed read must leave nothing behind, neither records nor a path, so that a caller cannot
    // go on with half a table.
    EXPECT_TRUE(table.sections.empty());
    EXPECT_EQ(table.path, "");
    // Returning a text that no case expects makes the caller's comparison fail and shows the whole
    // message, rather than cutting a prefix that is not there.
    if (!message.starts_with(path + ": ")) return "does not name the file: " + message;
    return message.substr(path.size() + 2);
  }

  fs::path dir;
  std::string path;
  std::unique_ptr<BeamTable> beams = std::make_unique<BeamTable>();
};

TEST_F(SectionTableFile, WrittenTableReadsBackExactly) {
  const std::vector<SectionProperties> sections = {w18x50(), c10x15()};
  std::string message;
  ASSERT_TRUE(writeSectionTable(path, sections, message)) << message;
  // One header and two section records, 120 bytes apiece, make 360 bytes.
  EXPECT_EQ(fs::file_size(path), 3u * 120);

  SectionTable table;
  ASSERT_TRUE(readSectionTable(path, table, message)) << message;
  EXPECT_EQ(table.path, path);
  ASSERT_EQ(table.sections.size(), 2u);
  EXPECT_TRUE(sameValues(table.sections[0], w18x50()));
  EXPECT_TRUE(sameValues(table.sections[1], c10x15()));
}

TEST_F(SectionTableFile, RecordLayoutAndByteOrder) {
  const std::string header = encodeSectionTableHeader(401);
  ASSERT_EQ(header.size(), 120u);
  EXPECT_EQ(header.substr(0, 16), "TORVA PROPERTIES");
  // 401 is 0x191, so the low byte 0x91 comes first and 0x01 second. The explicit length 8 is
  // needed because a string built from the literal alone would end at its first zero byte.
  EXPECT_EQ(header.substr(16, 8), std::string("\x02\0\0\0\x91\x01\0\0", 8));  // 2, 401
  // The header encoder leaves the check value at zero, so these 96 bytes are its 4 and the 92 that
  // are zero in a finished file too.
  EXPECT_EQ(header.substr(24), std::string(96, '\0'));
  // The check value goes into bytes 24 to 27, and covers all the others.
  const std::string table = encodeSectionTable(std::vector{w18x50()});
  // Leaving out bytes 24 to 27 joins the first 24 bytes to the rest. For one section that is 240 -
  // 4 = 236 bytes, the input the check value is taken over.
  std::string others = table.substr(0, 24) + table.substr(28);
  const std::uint32_t check =
      crc32({reinterpret_cast<const std::uint8_t*>(others.data()), others.size()});
  // The expected bytes are taken from the number by shifts, low byte first, so the test holds
  // whatever the byte order of the machine.
  EXPECT_EQ(table.substr(24, 4),
            std::string({static_cast<char>(check & 0xFF), static_cast<char>((check >> 8) & 0xFF),
                         static_cast<char>((check >> 16) & 0xFF), static_cast<char>(check >> 24)}));
  EXPECT_EQ(table.substr(0, 24), encodeSectionTableHeader(1).substr(0, 24));
  EXPECT_EQ(table.substr(28, 92), std::string(92, '\0'));

  const std::string record = encodeSectionProperties(w18x50());
  ASSERT_EQ(record.size(), 120u);
  // 13 characters of section, 13 of metric designation and 2 zero bytes make the 28 that stand
  // before the first number.
  EXPECT_EQ(record.substr(0, 28), std::string("W 18 x 50    W460X74      \0\0", 28));
  // W = 50.0 is 0x42480000; d = 18.0 at offset 36 is 0x41900000; Zx = 101
  // at 68 is 0x42CA0000; eo = 0 at 116.
  EXPECT_EQ(record.substr(28, 4), std::string("\0\0\x48\x42", 4));
  EXPECT_EQ(record.substr(36, 4), std::string("\0\0\x90\x41", 4));
  EXPECT_EQ(record.substr(68, 4), std::string("\0\0\xCA\x42", 4));
  EXPECT_EQ(record.substr(116, 4), std::string(4, '\0'));
}

TEST_F(SectionTableFile, LookupByDesignation) {
  std::string message;
  ASSERT_TRUE(writeSectionTable(path, std::vector{w18x50(), c10x15()}, message));
  SectionTable table;
  ASSERT_TRUE(readSectionTable(path, table, message));
  // The first three are found with or without trailing blanks. "W 18 x 5" is the beginning of a
  // stored designation, yet must not match, since what follows it there is "0" and not a blank.
  const struct {
    std::string_view section;
    const char* metric;  // nullptr: not found
  } cases[] = {
      {"W 18 x 50    ", "W460X74      "},
      {"W 18 x 50", "W460X74      "},
      {"C 10 x 15.3", "C250X22.8    "},
      {"W 18 x 5", nullptr},
      {"W18X50", nullptr},
      {"", nullptr},
      {"W 18 x 50    x", nullptr},  // longer than a designation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    const SectionProperties* found = findSectionProperties(table, c.section);
    if (c.metric == nullptr) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(sectionText(found->metric), c.metric);
    }
  }
}

TEST(SectionPropertiesFault, ValuesEachShapeMustHave) {
  // Takes the row by value and returns the changed copy, so one line makes a row with a single
  // fault and the cases do not affect one another.
  const auto with = [](SectionProperties s, float SectionProperties::*field, float value) {
    s.*field = value;
    return s;
  };
  SectionProperties blank = w18x50();
  blank.section = sectionField("");
  SectionProperties unprintable = w18x50();
  // Position 3 lies inside the text "W460X74", so the tab replaces a digit and not padding.
  unprintable.metric[3] = '\t';
  // Every faulty row departs from a sound one in one field, so the message expected is that
  // field's and does not depend on the order of the checks.
  const struct {
    const char* what;
    SectionProperties section;
    const char* fault;
  } cases[] = {
      {"an I-shape", w18x50(), ""},
      {"a channel", c10x15(), ""},
      {"blank designation", blank, "the designation is blank"},
      {"unprintable metric designation", unprintable,
       "the metric designation holds a byte that does not print"},
      {"zero Zx", with(w18x50(), &SectionProperties::Zx, 0), "Zx is 0 - it must be positive"},
      {"negative rts", with(w18x50(), &SectionProperties::rts, -1.98f),
       "rts is -1.98 - it must be positive"},
      {"infinite Cw", with(w18x50(), &SectionProperties::Cw, INFINITY), "Cw is inf, not a number"},
      {"no number", with(w18x50(), &SectionProperties::J, NAN), "J is nan, not a number"},
      {"I-shape without bf/2tf", with(w18x50(), &SectionProperties::bfOver2tf, 0),
       "bf/2tf is 0 - it must be positive"},
      {"I-shape with x", with(w18x50(), &SectionProperties::x, 0.6f),
       "x is 0.6 - it must be 0 for a shape other than a channel"},
      {"channel with bf/2tf", with(c10x15(), &SectionProperties::bfOver2tf, 3),
       "bf/2tf is 3 - it must be 0 for a channel"},
      {"channel without eo", with(c10x15(), &SectionProperties::eo, 0),
       "eo is 0 - it must be positive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sectionPropertiesFault(c.section), c.fault);
  }
}

TEST_F(SectionTableFile, RefusesDamagedFiles) {
  const std::string good = tableBytes({w18x50(), c10x15()});
  std::string version1 = good;
  // Byte 16 is the low byte of the version. The check value is not made anew, so it no longer fits
  // either; expecting the version message fixes that the version is looked at first, and an older
  // file is named as such and not as damaged.
  version1[16] = 1;
  std::string unsealed = good;
  // The check value does not cover its own four bytes, so blanking them leaves the computed value
  // as it was. This is why the expected message can take it from `good`.
  unsealed.replace(24, 4, 4, '\0');
  std::string noCount = good;
  noCount[20] = 0;
  std::string countTooLarge = good;
  // The count is low byte first: 0xE8 is 232, and 3 in the next byte adds 768, giving 1000, one
  // more than the largest count allowed.
  countTooLarge[20] = static_cast<char>(0xE8);  // 1000
  countTooLarge[21] = 3;
  SectionProperties badZx = c10x15();
  badZx.Zx = -15.9f;
  SectionProperties blank = c10x15();
  blank.section = sectionField("");
  // The cases built by tableBytes have a right check value, so they get past it to the faults of
  // single records. Those messages tell the user to correct the section list, as building again
  // from the same list would repeat the fault.
  const struct {
    const char* what;
    std::string bytes;
    std::string fault;
  } cases[] = {
      {"empty", "", "is empty - build it again with beamtab props"},
      {"another file", std::string(120, 'x') + good.substr(120),
       "is not a section properties table (it does not begin \"TORVA PROPERTIES\") - build it "
       "again with beamtab props"},
      {"the version before the check value", version1,
       "is of format version 1, not 2 - build it again with beamtab props"},
      {"its check value blanked", unsealed,
       "is damaged - its check value is 00000000, its bytes give " +
           checkValueText(propertiesCheckValue(
               {reinterpret_cast<const std::uint8_t*>(good.data()), good.size()})) +
           "; build it again with beamtab props"},
      {"no sections", noCount,
       "its header counts 0 sections, not 1 to 999 - build it again with beamtab props"},
      {"too many sections", countTooLarge,
       "its header counts 1000 sections, not 1 to 999 - build it again with beamtab props"},
      {"a record too many", good + encodeSectionProperties(w18x50()),
       "holds 480 bytes, not the 360 of a header and 2 sections - the file is too long; build it "
       "again with beamtab props"},
      {"a value that must be positive", tableBytes({w18x50(), badZx}),
       "record 2 (\"C 10 x 15.3\"): Zx is -15.9 - it must be positive; correct the section list "
       "and build it again with beamtab props"},
      {"a blank designation", tableBytes({blank, w18x50()}),
       "record 1: the designation is blank; correct the section list and build it again with "
       "beamtab props"},
      {"a section twice", tableBytes({w18x50(), c10x15(), w18x50()}),
       "record 3: \"W 18 x 50\" stands in record 1 too - each section may appear once; correct "
       "the section list and build it again with beamtab props"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(c.bytes);
    EXPECT_EQ(readFault(), c.fault);
  }
  // The last case's file must go first: its absence is the next case, and the directory made after
  // that needs the name free.
  fs::remove(path);
  EXPECT_EQ(readFault(),
            "cannot be opened (No such file or directory) - check that the file is there and "
            "readable, or build it again with beamtab props");
  fs::create_directory(path);
  EXPECT_EQ(readFault(),
            "is a directory, not a properties table - remove it and build it again with beamtab "
            "props");
}

TEST_F(SectionTableFile, RefusesTheTableCutAtEveryLength) {
  const std::string good = tableBytes({w18x50(), c10x15()});
  // Runs from 0 to 359 bytes and meets three messages: empty at 0, shorter than the header from 1
  // to 119, and from 120 on a size compared with the header's count, which can then be read. The
  // length is judged before the check value, or the last group would be reported as damaged.
  for (std::size_t length = 0; length < good.size(); ++length) {
    SCOPED_TRACE(length);
    writeBytes(good.substr(0, length));
    const std::string fault = readFault();
    if (length == 0) {
      EXPECT_EQ(fault, "is empty - build it again with beamtab props");
    } else if (length < 120) {
      EXPECT_EQ(fault, "holds " + std::to_string(length) +
                           " bytes, less than its 120-byte header - the file is cut short; "
                           "build it again with beamtab props");
    } else {
      EXPECT_EQ(fault, "holds " + std::to_string(length) +
                           " bytes, not the 360 of a header and 2 sections - the file is cut "
                           "short; build it again with beamtab props");
    }
  }
}

TEST_F(SectionTableFile, RefusesEveryFlippedBit) {
  const std::string good = tableBytes({c10x15()});
  int accepted = 0;
  // Two records of 120 bytes give 240 * 8 = 1920 files, each one bit away from a good one. A
  // CRC-32 changes with any single flipped bit, and a flip in the stored value itself disagrees
  // with the unchanged bytes. The message varies with the place of the flip, so only acceptance is
  // counted.
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string bytes = good;
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
      writeBytes(bytes);
      SectionTable table;
      std::string message;
      if (readSectionTable(path, table, message)) ++accepted;
    }
  }
  EXPECT_EQ(accepted, 0);
}

TEST_F(SectionTableFile, RefusesWhatCannotBeReadWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
  // here does. The reader has to refuse it by its kind, or the test would hang instead of failing.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(readFault(),
            "is a FIFO (named pipe), not a properties table - remove it and build it again with "
            "beamtab props");
}

TEST_F(SectionTableFile, MatchesTheBeamTableOrNamesTheFirstMismatch) {
  const std::string beamPath = (dir / "BEAMTAB.DAT").string();
  // The changed values stay close to the true ones because the table must first pass the reader's
  // own checks; only then does the comparison with the beam table see it.
  SectionProperties otherD = w18x50();
  otherD.d = 17.99f;
  SectionProperties otherSx = c10x15();
  otherSx.Sx = 13.4f;
  SectionProperties otherIx = c10x15();
  otherIx.Ix = 67.4f;
  SectionProperties otherName = w18x50();
  // Needs a designation of its own, since a third record repeating "W 18 x 50" would be refused on
  // reading as a duplicate and never reach the comparison.
  otherName.section = sectionField("W 18 x 55");
  otherName.W = 55;
  const std::string rebuild =
      " - build both tables from the same section data (beamtab write and beamtab props)";
  const struct {
    const char* what;
    std::vector<SectionProperties> sections;
    std::string fault;  // "" for a match
  } cases[] = {
      {"the sections of the rows in order", {c10x15(), w18x50()}, ""},
      {"in another order",
       {w18x50(), c10x15()},
       "record 1 holds \"W 18 x 50\" but row 1 of " + beamPath + " is \"C 10 x 15.3\"" + rebuild},
      {"a beam row missing",
       {c10x15()},
       "\"W 18 x 50\" of " + beamPath + " (row 2) is missing" + rebuild},
      {"a section too many",
       {c10x15(), w18x50(), otherName},
       "\"W 18 x 55\" (record 3) is not in " + beamPath + rebuild},
      {"another d",
       {c10x15(), otherD},
       "\"W 18 x 50\": d is 17.99 here but 18 in " + beamPath + rebuild},
      {"another Sx",
       {otherSx, w18x50()},
       "\"C 10 x 15.3\": Sx is 13.4 here but 13.5 in " + beamPath + rebuild},
      {"another Ix",
       {otherIx, w18x50()},
       "\"C 10 x 15.3\": Ix is 67.4 here but 67.3 in " + beamPath + rebuild},
      // In row order: C 10 (row 1) before W 18.
      {"the first mismatch",
       {otherSx, otherD},
       "\"C 10 x 15.3\": Sx is 13.4 here but 13.5 in " + beamPath + rebuild},
  };
  // The beam table is loaded once and stays the same throughout; the cases rewrite only the
  // properties file beside it.
  loadBeams({beamRow(c10x15()), beamRow(w18x50())});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message;
    ASSERT_TRUE(writeSectionTable(path, c.sections, message));
    SectionTable table;
    ASSERT_TRUE(readSectionTable(path, table, message)) << message;
    // The match must succeed exactly when the case expects no fault. A mismatch leaves `table`
    // filled, as it is passed as const, whereas loadSectionTableFor below has to empty its table.
    EXPECT_EQ(checkSectionTableMatches(table, *beams, message), c.fault.empty());
    if (!c.fault.empty()) {
      EXPECT_EQ(message, path + ": " + c.fault);
    }
    // The same through the load beside the beam table.
    SectionTable beside;
    std::string besideMessage;
    EXPECT_EQ(loadSectionTableFor(*beams, beside, besideMessage), c.fault.empty());
    EXPECT_EQ(beside.sections.size(), c.fault.empty() ? c.sections.size() : 0u);
    if (!c.fault.empty()) {
      // Both ways in must give the same text, so a caller can load in one step without losing
      // detail.
      EXPECT_EQ(besideMessage, message);
    }
  }
}

TEST_F(SectionTableFile, FoundBesideTheBeamTable) {
  loadBeams({beamRow(c10x15()), beamRow(w18x50())});
  EXPECT_EQ(sectionTablePathFor(*beams), path);
  SectionTable table;
  std::string message;
  // No properties file has been written in this test, so the load finds the right path and fails
  // on opening it.
  EXPECT_FALSE(loadSectionTableFor(*beams, table, message));
  EXPECT_EQ(message, path +
                         ": cannot be opened (No such file or directory) - check that the file "
                         "is there and readable, or build it again with beamtab props");
  // With no directory in the beam table's path, the result is the bare file name, with no "./" or
  // "/" put before it.
  BeamTable bare;
  bare.path = "BEAMTAB.DAT";
  EXPECT_EQ(sectionTablePathFor(bare), "BEAMPROP.DAT");
}

// The BEAMPROP.DAT the build generates, against the BEAMTAB.DAT beside it.
TEST(ShippedSectionTable, MatchesTheShippedBeamTable) {
  SectionTable table;
  std::string message;
  ASSERT_TRUE(readSectionTable(TORVA_SHIPPED_PROPERTIES, table, message)) << message;
  EXPECT_EQ(table.sections.size(), 401u);
  EXPECT_TRUE(checkSectionTableMatches(table, shippedTable(), message)) << message;

  // Rows of the properties list as published.
  const SectionProperties* w18 = findSectionProperties(table, "W 18 x 50");
  ASSERT_NE(w18, nullptr);
  EXPECT_TRUE(sameValues(*w18, w18x50()));
  const SectionProperties* c10 = findSectionProperties(table, "C 10 x 15.3");
  ASSERT_NE(c10, nullptr);
  EXPECT_TRUE(sameValues(*c10, c10x15()));
  // Record n holds beam row n: the first the lightest, M 3 x 2.9.
  const SectionProperties* first = sectionPropertiesOfRow(table, 1);
  // Compares addresses: the lookup returns a pointer into the table's own vector, not a copy, so
  // it holds only as long as that vector is neither changed nor destroyed.
  ASSERT_EQ(first, &table.sections.front());
  EXPECT_EQ(sectionText(first->section), "M 3 x 2.9    ");
  EXPECT_EQ(sectionText(first->metric), "M100X4.3     ");
  EXPECT_FLOAT_EQ(first->Cw, 0.511f);
  const BeamTable& beams = shippedTable();
  // Rows count from 1 in both tables, so the same number serves for `records` and for the lookup,
  // and the last row is included.
  for (std::int16_t row = 1; row <= beams.index.rowCount; ++row) {
    ASSERT_EQ(sectionPropertiesOfRow(table, row)->section, beams.records[row].section) << row;
  }
  // 0 and 402 lie just outside the 401 rows on either side.
  EXPECT_EQ(sectionPropertiesOfRow(table, 0), nullptr);
  EXPECT_EQ(sectionPropertiesOfRow(table, 402), nullptr);
  const SectionProperties* w44 = findSectionProperties(table, "W 44 x 335");
  ASSERT_NE(w44, nullptr);
  EXPECT_EQ(sectionText(w44->metric), "W1100X499    ");
  EXPECT_FLOAT_EQ(w44->Cw, 535000);
  const SectionProperties* m12 = findSectionProperties(table, "M 12.5 x 12.4");
  ASSERT_NE(m12, nullptr);
  EXPECT_FLOAT_EQ(m12->hOverTw, 74.8f);
}

// Copies of the shipped table with damage of each kind that would change a
// design unseen without the check value: each is refused.
TEST_F(SectionTableFile, RefusesDamagedCopiesOfTheShippedTable) {
  std::string shipped;
  {
    std::ifstream in(TORVA_SHIPPED_PROPERTIES, std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(shipped.size(), 402u * 120u);
  // The search text includes the padding and the metric designation, so it cannot stop at a longer
  // weight such as "W 10 x 120".
  const std::size_t w10 = shipped.find("W 10 x 12    W250X17.9");
  ASSERT_NE(w10, std::string::npos);
  // The match must start a record, as the offsets added to `w10` below are field offsets within
  // one.
  ASSERT_EQ(w10 % 120, 0u);
  // The header counts as record 0, so the quotient is already the record number that messages use,
  // with nothing to add.
  const std::size_t record = w10 / 120;
  const auto flip = [&](std::size_t at, int bit) {
    std::string bytes = shipped;
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
    return bytes;
  };
  // Trades four bytes with the record 120 bytes further on. Both numbers are real values of real
  // sections, so they may look plausible where they land.
  const auto swapped = [&](std::size_t offset) {  // a field with the next record's
    std::string bytes = shipped;
    for (std::size_t i = 0; i < 4; ++i)
      std::swap(bytes[w10 + offset + i], bytes[w10 + 120 + offset + i]);
    return bytes;
  };
  // Zx of W 10 x 12 from 12.6 to 201.6: one bit of its exponent, in byte 71
  // of its record; with the check value made anew, the range check refuses it.
  std::string sixteenTimes = flip(w10 + 71, 1);
  std::string resealed = sixteenTimes;
  // Works on the copy in place; `sixteenTimes` keeps the old check value, so the same wrong number
  // is tested both with and without a matching one.
  sealSectionTable(resealed);
  // Several of these leave a record that still reads sensibly: bit 2 of byte 16 turns "W250X17.9"
  // into "W254X17.9", and the lowest bit of Cw shifts it by the smallest step a single can take.
  // Byte 35 holds the sign of A in its top bit, and byte 27 is one of the two zero bytes after the
  // designations.
  const struct {
    const char* what;
    std::string bytes;
  } damaged[] = {
      {"Zx sixteen times", sixteenTimes},
      {"J swapped with the next record's", swapped(96)},
      {"Zx swapped with the next record's", swapped(68)},
      {"a bit of a designation", flip(w10 + 5, 0)},
      {"a bit of a metric designation", flip(w10 + 16, 2)},
      {"the sign of A", flip(w10 + 35, 7)},
      {"the lowest bit of Cw", flip(w10 + 100, 0)},
      {"a bit of the zero bytes of a record", flip(w10 + 27, 4)},
      {"a bit of the header's zero bytes", flip(100, 6)},
      {"a bit of the check value", flip(24, 3)},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    writeBytes(c.bytes);
    // The second readFault() runs only if the expectation fails, to print the message received.
    EXPECT_TRUE(readFault().starts_with("is damaged - its check value is ")) << readFault();
  }
  writeBytes(resealed);
  // With the check value right, the ratio Zx/Sx is what gives the record away: 201.6 is 18.495
  // times Sx, while the true 12.6 is about 1.16 times and lies inside 1.05 to 1.40.
  EXPECT_EQ(readFault(), "record " + std::to_string(record) +
                             " (\"W 10 x 12\"): Zx is 201.6, 18.495 times Sx - rolled shapes have "
                             "1.05 to 1.40 times; correct the section list and build it again "
                             "with beamtab props");
}

}  // namespace
}  // namespace torva
