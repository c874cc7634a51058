/*
 * Exercises the table reader on files built byte by byte in a temporary directory, and checks that
 * the writer and the reader agree. Small helpers make single rows, runs of rows and both kinds of
 * terminating record; the fixture writes such bytes to a file, opens and loads it and hands back
 * the message. Most damage tests are lists of bytes and expected text, so a change in the wording
 * of a message has to be made here as well. The check value is worked out here apart from the
 * reader's own sum, so that the two can disagree.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "table/BeamTable.h"
#include "table/BeamTableWriter.h"
#include "table/CheckValue.h"
#include "table/Mbf.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Sx stands third here, though last among the values of the record, because nearly every test sets
// it. The defaults lie inside the accepted ranges, so a row fails for the one value a test
// changes.
BeamRecord row(char flag, std::string_view section, float Sx, float d = 10.0f, float bf = 5.0f,
               float tf = 0.5f, float tw = 0.3f, float Ix = 100.0f) {
  return {flag, sectionField(section), d, bf, tf, tw, Ix, Sx};
}

// The terminating record of the classic layout: no check value.
std::string terminatingRecord() {
  // With every property zero, the exponent byte of Sx is zero as well, and that byte is what ends
  // a table.
  BeamRecord end = row(' ', "", 0.0f, 0, 0, 0, 0, 0);
  return encodeBeamRecord(end, 0.0f);
}

// `rows` and a terminating record that carries their check value, worked
// out here from the bytes the program reads of each record.
std::string withCheckedEnd(const std::string& rows) {
  // The end record takes part in the sum with its tail still blank. That does no harm, since the
  // tail lies outside the bytes summed.
  std::string end = terminatingRecord();
  std::string read;
  const std::string all = rows + end;
  for (std::size_t at = 0; at + 80 <= all.size(); at += 80) {
    // Takes 14 bytes of flag and designation and the 24 bytes of d to Sx, 38 out of 80. The weight
    // field between them and everything from byte 42 on stay out.
    read += all.substr(at, 14) + all.substr(at + 18, 24);
  }
  const std::uint32_t crc =
      crc32({reinterpret_cast<const std::uint8_t*>(read.data()), read.size()});
  // The tail is filled exactly: 13 characters of marker, 8 hex digits and 13 blanks make 34. The
  // digits therefore start at byte 59 of the record.
  end.replace(46, 34, "TORVA CRC-32 " + checkValueText(crc) + std::string(13, ' '));
  return rows + end;
}

// `count` rows of rising Sx; every `economyEvery`-th row (and only those)
// flagged, none when 0.
std::string rowsBytes(int count, int economyEvery) {
  // Sx equals the row number, so two calls joined together start again at 1. rowsBytes(1, 1) twice
  // gives two rows of equal Sx, while a longer run followed by another call would fall.
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    const bool economy = economyEvery > 0 && n % economyEvery == 0;
    bytes += encodeBeamRecord(row(economy ? '*' : ' ', "W 8 x 10", static_cast<float>(n)), 10.0f);
  }
  return bytes;
}

// Gives each test its own directory and an empty table. Tests put bytes at `path` with writeBytes
// and call load, which may be repeated within a test because opening closes the previous file.
class BeamTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's files.
    dir = fs::temp_directory_path() /
          ("torva_table_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    path = (dir / "BEAMTAB.DAT").string();
  }
  void TearDown() override {
    // BeamTable has no destructor that closes its file, so the handle must be released here, also
    // after a test that stopped halfway.
    closeBeamTable(*table);
    fs::remove_all(dir);
  }

  void writeBytes(const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // Opens and loads `path`; the message when it is refused, "" when it loads.
  std::string load() {
    std::string message;
    // A loaded table keeps its file open, a refused one does not.
    if (openBeamTableAt(*table, path, message) && loadBeamIndex(*table, message)) return "";
    // An empty message on refusal would look like success to the caller, hence the check.
    EXPECT_FALSE(message.empty());
    return message;
  }

  fs::path dir;
  std::string path;
  // On the heap because the table holds room for 1001 records and their index by value.
  std::unique_ptr<BeamTable> table = std::make_unique<BeamTable>();
};

TEST_F(BeamTableFile, WriterAndReaderAgreeOnEveryField) {
  // The flags cover blank, economy and another letter, the last two rows share one Sx, and the
  // first designation fills its 13 characters to the end.
  const BeamRecord rows[] = {
      row(' ', "M 12.5 x 12.4", 12.5f, 12.5f, 3.75f, 0.228f, 0.155f, 89.3f),
      row('*', "C 15 x 50", 53.8f, 15.0f, 3.72f, 0.65f, 0.716f, 404.0f),
      row('C', "MC 13 x 31.8", 53.8f, 13.0f, 4.0f, 0.61f, 0.375f, 239.0f),
  };
  std::string message;
  ASSERT_TRUE(writeBeamTable(path, rows, message)) << message;
  ASSERT_EQ(load(), "");
  EXPECT_EQ(table->path, path);
  ASSERT_EQ(table->index.rowCount, 3);
  for (std::int16_t n = 1; n <= 3; ++n) {
    const BeamRecord& expected = rows[n - 1];
    const BeamRecord& got = readBeamRecord(*table, n);
    EXPECT_EQ(got.flag, expected.flag);
    EXPECT_EQ(sectionText(got.section), sectionText(expected.section));
    EXPECT_EQ(got.d, expected.d);
    EXPECT_EQ(got.bf, expected.bf);
    EXPECT_EQ(got.tf, expected.tf);
    EXPECT_EQ(got.tw, expected.tw);
    EXPECT_EQ(got.Ix, expected.Ix);
    // Compared exactly: an MBF single and an IEEE float both carry 24 significant bits, so these
    // values survive the trip unchanged.
    EXPECT_EQ(got.Sx, expected.Sx);
    EXPECT_EQ(table->index.flag[n], expected.flag);
    EXPECT_EQ(table->index.Sx[n], expected.Sx);
  }
  // The weight each designation writes, read once.
  EXPECT_EQ(table->index.poundsPerFoot[1], 12.4);
  EXPECT_EQ(table->index.poundsPerFoot[2], 50.0);
  EXPECT_EQ(table->index.poundsPerFoot[3], 31.8);
  // The terminating record stands in the row after the last beam row.
  EXPECT_EQ(table->index.Sx[4], 0.0f);
  // A blank designation has no weight letter and so reads as 0.
  EXPECT_EQ(table->index.poundsPerFoot[4], 0.0);
  EXPECT_EQ(table->index.flag[4], ' ');
  EXPECT_EQ(sectionText(readBeamRecord(*table, 4).section), "             ");
  // Rows outside the table read as blank records.
  for (std::int16_t outside : {std::int16_t{0}, std::int16_t{5}, std::int16_t{-1}}) {
    // With rowCount 3 the last row served is 4, the terminating record. Row 5 is the first one
    // past it, and 0 and -1 lie below row 1.
    EXPECT_EQ(readBeamRecord(*table, outside).Sx, 0.0f);
    EXPECT_EQ(readBeamRecord(*table, outside).d, 0.0f);
  }
  // Three beam rows and the terminating record.
  EXPECT_EQ(fs::file_size(path), 4u * 80u);
}

// Pins the offsets as plain numbers. A slip made alike in writer and reader would pass the round
// trip above, but not this.
TEST(BeamRecordBytes, LayoutOfOneRecord) {
  const std::string bytes = encodeBeamRecord(row('*', "W 12 x 26", 33.4f, 12.2f), 26.0f);
  ASSERT_EQ(bytes.size(), 80u);
  // One character of flag and the designation padded to 13.
  EXPECT_EQ(bytes.substr(0, 14), "*W 12 x 26    ");
  const auto mbfAt = [&](int offset) {
    return decodeMbf(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset);
  };
  // The weight field is filled from the second argument of encodeBeamRecord, not from the
  // designation.
  EXPECT_EQ(mbfAt(14), 26.0f);
  EXPECT_EQ(mbfAt(18), 12.2f);
  EXPECT_EQ(mbfAt(38), 33.4f);
  EXPECT_EQ(bytes.substr(42, 4), std::string(4, '\0'));
  EXPECT_EQ(bytes.substr(46), std::string(34, ' '));
}

TEST_F(BeamTableFile, WriterTakesTheWeightFieldFromTheDesignation) {
  // The designation has a capital "X" alone, so the weight must come through the second choice of
  // letter.
  const BeamRecord rows[] = {row('*', "S 3 X 5.7", 1.67f)};
  std::string message;
  ASSERT_TRUE(writeBeamTable(path, rows, message)) << message;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(decodeMbf(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 14), 5.7f);
  // Compares the whole file with an end record computed here, which settles marker, digits and
  // padding in one go.
  EXPECT_EQ(bytes, withCheckedEnd(bytes.substr(0, 80)));
  // Up to byte 45 the two layouts do not differ; the check value lives in the tail.
  EXPECT_EQ(bytes.substr(80, 46), terminatingRecord().substr(0, 46));

  // The classic layout leaves the tail blank.
  ASSERT_TRUE(writeBeamTable(path, rows, message, TableLayout::Classic)) << message;
  std::ifstream classic(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(classic), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(80), terminatingRecord());
}

TEST_F(BeamTableFile, WriterNamesAFileItCannotWrite) {
  std::string message;
  // The parent directory does not exist, so the file cannot be created whatever the rights of the
  // user.
  EXPECT_FALSE(writeBeamTable((dir / "no" / "BEAMTAB.DAT").string(), {}, message));
  EXPECT_EQ(message, (dir / "no" / "BEAMTAB.DAT").string() +
                         ": cannot be written (No such file or directory) - check the directory "
                         "and the free space");
}

// Tables that serve, at the edges of what the loader accepts.
TEST_F(BeamTableFile, LoadsTablesAtTheEdges) {
  // Stands before a row with Sx 1, so the order -5, 1 still rises.
  std::string noteNegative = encodeBeamRecord(row(' ', "W 8 x 10", -5.0f), 10.0f);
  std::string endByExponent = terminatingRecord();
  // Byte 41, the exponent, is left at zero; the three bytes set here are mantissa.
  endByExponent[38] = 0x12;  // Sx bytes 12 34 56 00: still zero
  endByExponent[39] = 0x34;
  endByExponent[40] = 0x56;
  std::string noisy = encodeBeamRecord(row('*', "W 8 x 10", 7.0f), 10.0f);
  // Fills the bytes the loader passes over with values that would show if they were read as weight
  // or text, or entered the check sum.
  for (int i = 14; i < 18; ++i) noisy[i] = '\xEE';
  for (int i = 42; i < 80; ++i) noisy[i] = static_cast<char>(i);
  // Each limit is hit exactly from both sides over the three rows, with Sx going -1e7, 0.001, 1e7
  // to keep the order. The weights are 10000, 0 and none at all. All three rows are flagged, so
  // the run rule stays out of it.
  const std::string extremes =
      encodeBeamRecord(row('*', "W 8 x 10000", -1e7f, 0.01f, 1000.0f, 0.01f, 1000.0f, 0.001f), 0) +
      encodeBeamRecord(row('*', "W 8 x 0", 0.001f, 1000.0f, 0.01f, 1000.0f, 0.01f, 1e8f), 0) +
      encodeBeamRecord(row('*', "W 8", 1e7f), 0);

  // Some cases sit right at a limit: 999 rows put the end at record 1000, the last one looked at,
  // and 19 ordinary rows are the longest run allowed. The 79 bytes after a classic end fall one
  // short of a whole record. After a checked end, four whole records follow, 7 + 73 bytes of
  // garbage and three rows, which would be refused without the check value.
  const struct {
    const char* name;
    std::string bytes;
    int rowCount;
    float lastSx;
    bool checked;
  } cases[] = {
      {"first record terminating", terminatingRecord(), 0, 0.0f, false},
      {"first record terminating, checked", withCheckedEnd(""), 0, 0.0f, true},
      {"terminating record 1000", rowsBytes(999, 10) + terminatingRecord(), 999, 999.0f, false},
      {"terminating record 1000, checked", withCheckedEnd(rowsBytes(999, 10)), 999, 999.0f, true},
      {"negative Sx does not end it", noteNegative + rowsBytes(1, 1) + terminatingRecord(), 2, 1.0f,
       false},
      {"only the exponent byte ends it", rowsBytes(2, 1) + endByExponent, 2, 2.0f, false},
      {"ignored bytes hold anything", noisy + terminatingRecord(), 1, 7.0f, false},
      {"ignored bytes hold anything, checked", withCheckedEnd(noisy), 1, 7.0f, true},
      {"values at the ends of their ranges", withCheckedEnd(extremes), 3, 1e7f, true},
      {"a DOS end-of-file byte after a checked table", withCheckedEnd(rowsBytes(2, 1)) + "\x1A", 2,
       2.0f, true},
      {"a DOS end-of-file byte after a classic table",
       rowsBytes(2, 1) + terminatingRecord() + "\x1A", 2, 2.0f, false},
      {"79 bytes after a classic table",
       rowsBytes(1, 1) + terminatingRecord() + std::string(79, 'x'), 1, 1.0f, false},
      {"records after a checked end are not read",
       withCheckedEnd(rowsBytes(1, 1)) + "garbage" + std::string(73, '\xFF') + rowsBytes(3, 1), 1,
       1.0f, true},
      {"equal Sx", rowsBytes(1, 1) + rowsBytes(1, 1) + terminatingRecord(), 2, 1.0f, false},
      {"19 ordinary rows before an economy row", rowsBytes(20, 20) + terminatingRecord(), 20, 20.0f,
       false},
      {"19 ordinary rows before the last row", rowsBytes(20, 0) + terminatingRecord(), 20, 20.0f,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(c.bytes);
    ASSERT_EQ(load(), "");
    EXPECT_EQ(table->index.rowCount, c.rowCount);
    EXPECT_EQ(table->checked, c.checked);
    // Without beam rows, row 0 would be looked at, which holds no record.
    if (c.rowCount > 0) {
      EXPECT_EQ(table->index.Sx[c.rowCount], c.lastSx);
    }
    // Holds for the case with mantissa bytes set too: the decoded value is zero, not merely small.
    EXPECT_EQ(table->index.Sx[c.rowCount + 1], 0.0f);
    closeBeamTable(*table);
  }
}

TEST_F(BeamTableFile, RefusesDamagedTablesWithOneMessage) {
  // Puts `record` at place n behind n - 1 good rows with Sx 1 to n - 1, all flagged. A record with
  // Sx of n - 1 or more keeps the order, so the fault under test is the one reported.
  const auto withRow = [](int n, BeamRecord record) {
    return rowsBytes(n - 1, 1) + encodeBeamRecord(record, 10.0f) + terminatingRecord();
  };
  const std::string fix = "rebuild it with the beamtab tool";
  const std::string correct = "correct the section and " + fix;
  // Shared by zero and negative values, which get the same text.
  const std::string positive =
      " - d, bf, tf, tw and Ix of a beam row must be positive; correct the section and " + fix;
  const std::string lengths = " - d, bf, tf and tw of a beam row must lie between 0.01 and 1000; ";
  const std::string printable = " - flag and designation are printable text; " + correct;
  std::string escape = encodeBeamRecord(row('*', "W 8 x 10", 1.0f), 10.0f);
  // The flag takes byte 0, so byte 3 of the record is position 3 of the designation, counted from
  // 1.
  escape[3] = '\x1B';
  std::string csi = encodeBeamRecord(row('*', "W 8 x 10", 1.0f), 10.0f);
  // The last byte of the designation, which shows that the check runs to the end of the field.
  csi[13] = '\x9B';
  // In the case of 200 bytes, record 2 is 40 blanks and the first half of the end record. Its byte
  // 41 is then a blank, not zero, so nothing ends the table and the odd size is reported. In the
  // last case record 1 is an economy row and rows 2 to 22 are ordinary: at row 22 the run before
  // it is 20, one too many. The limits on size and order are tested on single rows, so that one
  // fault does not hide another.
  const struct {
    const char* name;
    std::string bytes;
    std::string fault;
  } cases[] = {
      {"empty", "", "no terminating record (Sx zero) - the file is empty; " + fix},
      {"a partial record", rowsBytes(1, 1) + "x",
       "size 81 bytes is not a whole number of 80-byte records - the file is damaged; " + fix},
      {"a partial record before the terminating record",
       rowsBytes(1, 1) + std::string(40, ' ') + withCheckedEnd(""),
       "size 200 bytes is not a whole number of 80-byte records - the file is damaged; " + fix},
      {"no end", rowsBytes(2, 1),
       "no terminating record (Sx zero) in its 2 records - the file is cut short; " + fix},
      {"no end in 1000", rowsBytes(1000, 10) + terminatingRecord(),
       "no terminating record (Sx zero) within the first 1000 records - a table holds at most 999 "
       "beam rows; shorten the section list and " +
           fix},
      {"Sx falls",
       encodeBeamRecord(row('*', "A", 10.0f), 0) + encodeBeamRecord(row('*', "B", 12.5f), 0) +
           encodeBeamRecord(row('*', "C", 11.2f), 0) + terminatingRecord(),
       "record 3: Sx falls from 12.5 to 11.2 - the table must be in order of rising Sx; " + fix},
      {"negative Sx after a positive one", withRow(2, row('*', "W", -0.5f)),
       "record 2: Sx falls from 1 to -0.5 - the table must be in order of rising Sx; " + fix},
      {"d zero", withRow(1, row('*', "W", 1.0f, 0.0f)), "record 1: d is 0" + positive},
      {"bf negative", withRow(3, row('*', "W", 3.0f, 8.0f, -4.0f)),
       "record 3: bf is -4" + positive},
      {"tf zero", withRow(2, row('*', "W", 2.0f, 8.0f, 4.0f, 0.0f)),
       "record 2: tf is 0" + positive},
      {"tw negative", withRow(2, row('*', "W", 2.0f, 8.0f, 4.0f, 0.5f, -0.3f)),
       "record 2: tw is -0.3" + positive},
      {"Ix zero", withRow(2, row('*', "W", 2.0f, 8.0f, 4.0f, 0.5f, 0.3f, 0.0f)),
       "record 2: Ix is 0" + positive},
      {"d too small", withRow(2, row('*', "W", 2.0f, 0.0099999f)),
       "record 2: d is 0.0099999" + lengths + correct},
      {"tw too large", withRow(2, row('*', "W", 2.0f, 8.0f, 4.0f, 0.5f, 1000.001f)),
       "record 2: tw is 1000.001" + lengths + correct},
      {"Ix too small", withRow(1, row('*', "W", 2.0f, 8.0f, 4.0f, 0.5f, 0.3f, 0.0009f)),
       "record 1: Ix is 9e-04 - Ix of a beam row must lie between 0.001 and 1e+08; " + correct},
      {"Sx too small", withRow(1, row('*', "W", 1e-20f)),
       "record 1: Sx is 1e-20 - Sx of a beam row must lie between 0.001 and 1e+07 in size; " +
           correct},
      {"Sx too large, below zero", withRow(1, row('*', "W", -2e7f)),
       "record 1: Sx is -2e+07 - Sx of a beam row must lie between 0.001 and 1e+07 in size; " +
           correct},
      {"negative weight", withRow(2, row('*', "W 9 x -5", 2.0f)),
       "record 2: the weight in the designation is -5 lb/ft - it must lie between 0 and 10000 "
       "lb/ft; " +
           correct},
      {"weight too large", withRow(2, row('*', "W 9 x 99999", 2.0f)),
       "record 2: the weight in the designation is 99999 lb/ft - it must lie between 0 and 10000 "
       "lb/ft; " +
           correct},
      {"an escape in the designation", escape + terminatingRecord(),
       "record 1: the designation holds a byte that does not print (code 27) at position 3" +
           printable},
      {"a byte above ASCII in the designation", csi + terminatingRecord(),
       "record 1: the designation holds a byte that does not print (code 155) at position 13" +
           printable},
      {"a bell as the flag", withRow(2, row('\a', "W 8 x 10", 2.0f)),
       "record 2: the flag is a byte that does not print (code 7)" + printable},
      {"20 ordinary rows before an economy row", rowsBytes(21, 21) + terminatingRecord(),
       "record 21: 20 ordinary rows stand before this economy row, more than 19 - a group of "
       "candidates holds at most 20 rows; flag an economy row (\"*\") among them and " +
           fix},
      {"20 ordinary rows before the last row",
       rowsBytes(1, 1) + rowsBytes(21, 0) + terminatingRecord(),
       "record 22: 20 ordinary rows stand before this last row, more than 19 - a group of "
       "candidates holds at most 20 rows; flag an economy row (\"*\") among them and " +
           fix},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(c.bytes);
    // Comparing the full text also shows that the message holds one fault and names the file once.
    EXPECT_EQ(load(), path + ": " + c.fault);
    // The index must be empty after a refusal, even when the rows were read and failed later.
    EXPECT_EQ(table->index.rowCount, 0);
    EXPECT_EQ(table->file, nullptr);  // a refused table is closed
  }
}

// Damage the check value finds, each class of it, and the message it gets.
TEST_F(BeamTableFile, RefusesATableWhoseCheckValueDoesNotMatch) {
  // Every fifth row is flagged, so the runs are 4 long and the rows pass all other checks. What is
  // then refused is refused for the damage done below.
  std::vector<BeamRecord> rows;
  for (int n = 1; n <= 150; ++n) {
    rows.push_back(row(n % 5 == 0 ? '*' : ' ', "W 16 x 26", static_cast<float>(n), 15.7f, 5.5f,
                       0.345f, 0.25f, 301.0f));
  }
  const std::string good = encodeBeamTable(rows);
  // Settles first that the writer's check value agrees with the one computed here; the expected
  // texts below rest on that.
  ASSERT_EQ(good, withCheckedEnd(good.substr(0, 150 * 80)));
  const auto flipped = [&](std::size_t at, int bit) {
    std::string bytes = good;
    // A single flipped bit is the smallest damage there is, and a CRC-32 finds it wherever it lies
    // in the bytes summed.
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
    return bytes;
  };
  // The message for a check value that does not match: the value written
  // in record n, and the one worked out here from the records as they are.
  const auto mismatch = [](const std::string& bytes, int n) {
    std::string read;
    // Sums the same 38 bytes per record as withCheckedEnd, but over the damaged bytes, as the
    // loader will see them.
    for (int r = 0; r < n; ++r) read += bytes.substr(r * 80, 14) + bytes.substr(r * 80 + 18, 24);
    const std::uint32_t crc =
        crc32({reinterpret_cast<const std::uint8_t*>(read.data()), read.size()});
    // The written value is copied from the file, not computed, so the case with a flipped check
    // digit shows the altered digits.
    return "the check value in record " + std::to_string(n) + " is " +
           bytes.substr(static_cast<std::size_t>(n - 1) * 80 + 59, 8) + ", its records give " +
           checkValueText(crc);
  };
  std::string removed = good;
  // Takes out record 41 whole. The size stays a multiple of 80 and Sx still rises from 40 to 42,
  // so the check value alone gives it away. The terminating record becomes number 150.
  removed.erase(40 * 80, 80);
  std::string earlyEnd = good;
  // Ends the table at record 100 with 51 records still to come. Its tail is blank, so there is no
  // check value to compare and the bytes that follow are what counts.
  earlyEnd[99 * 80 + 41] = 0;  // the exponent of Sx in record 100
  // The first record already has a zero exponent, so loading stops there: 10485760 - 80 = 10485680
  // bytes follow.
  std::string zeros(10 * 1024 * 1024, '\0');
  const std::size_t end = 150 * 80;  // the terminating record
  // The flips are chosen so that the rows would still look sound. The flag of record 8 turns from
  // a blank into a quotation mark, which prints, and the lowest exponent bit changes Ix from 301
  // by a factor of two, still in range. Bit 6 turns a hex digit into something that is none, and
  // bit 4 turns the "T" of the marker into "D"; both leave a tail that is neither blank nor
  // readable. A flip in the Sx exponent of the last record leaves no end at all, though its check
  // value is still there.
  const struct {
    const char* name;
    std::string bytes;
    std::string fault;  // after "<file>: is damaged - "
  } cases[] = {
      {"a bit of a flag", flipped(7 * 80, 1), mismatch(flipped(7 * 80, 1), 151)},
      {"a bit of a designation", flipped(80 + 5, 3), mismatch(flipped(80 + 5, 3), 151)},
      {"the lowest bit of the Ix exponent", flipped(60 * 80 + 37, 0),
       mismatch(flipped(60 * 80 + 37, 0), 151)},
      {"a bit of an Sx mantissa", flipped(60 * 80 + 38, 6),
       mismatch(flipped(60 * 80 + 38, 6), 151)},
      {"a bit of the terminating flag", flipped(end, 7), mismatch(flipped(end, 7), 151)},
      {"a bit of the terminating Sx mantissa", flipped(end + 39, 2),
       mismatch(flipped(end + 39, 2), 151)},
      {"a bit of the check value", flipped(end + 66, 0), mismatch(flipped(end + 66, 0), 151)},
      {"a check digit no longer hex", flipped(end + 59, 6),
       "the check value in record 151 cannot be read"},
      {"a bit of the marker", flipped(end + 46, 4), "the check value in record 151 cannot be read"},
      {"a bit of the blanks after it", flipped(end + 79, 0),
       "the check value in record 151 cannot be read"},
      {"a removed record", removed, mismatch(removed, 150)},
      {"the terminating Sx exponent", flipped(end + 41, 3),
       "record 151 carries the check value but its Sx is not zero"},
      {"an early zero Sx", earlyEnd,
       "record 100 has Sx zero but carries no check value, and 4080 bytes follow it"},
      {"10 MB of zeros", zeros,
       "record 1 has Sx zero but carries no check value, and 10485680 bytes follow it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(c.bytes);
    EXPECT_EQ(load(), path + ": is damaged - " + c.fault +
                          "; beamtab write makes a new one (beamtab write sections.csv "
                          "BEAMTAB.DAT)");
    EXPECT_EQ(table->index.rowCount, 0);
    // `checked` may not survive a refusal.
    EXPECT_FALSE(table->checked);
    EXPECT_EQ(table->file, nullptr);
  }
  // Loads the undamaged bytes into the same table after all the refusals, which shows that nothing
  // of them is left over.
  writeBytes(good);
  EXPECT_EQ(load(), "");
  EXPECT_TRUE(table->checked);
  EXPECT_EQ(table->index.rowCount, 150);
}

TEST_F(BeamTableFile, ListsEveryFaultOfTheRows) {
  // Holds three faults: d of record 1 is zero, Ix of record 2 is -1, and Sx falls from 5 to 4.
  writeBytes(encodeBeamRecord(row('*', "A", 5.0f, 0.0f), 0) +
             encodeBeamRecord(row('*', "B", 4.0f, 8.0f, 4.0f, 0.5f, 0.3f, -1.0f), 0) +
             terminatingRecord());
  std::string message;
  ASSERT_TRUE(openBeamTableAt(*table, path, message));
  // Succeeds although the rows are bad, since this half judges the file as a whole.
  ASSERT_TRUE(readBeamTableRecords(*table, message)) << message;
  // Room for two messages against three faults: the count must still be 3, and the third message
  // is dropped.
  std::string faults[2];
  EXPECT_EQ(findBeamTableFaults(*table, faults), 3);
  const std::string first = path + ": record 1: d is 0 - ";
  const std::string second = path + ": record 2: Ix is -1 - ";
  EXPECT_EQ(faults[0].substr(0, first.size()), first);
  // Within a row the dimensions come before the order of Sx, so the fall from 5 to 4 is the
  // message left out.
  EXPECT_EQ(faults[1].substr(0, second.size()), second);
}

TEST_F(BeamTableFile, RefusesWhatCannotBeOpened) {
  std::string message;
  const std::string missing = (dir / "none.dat").string();
  EXPECT_FALSE(openBeamTableAt(*table, missing, message));
  EXPECT_EQ(message, missing +
                         ": cannot be opened (No such file or directory) - check that the file "
                         "is there and readable");
  const std::string fifo = (dir / "fifo").string();
  // No writer ever opens this FIFO, so an open that waited for one would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = (dir / "link").string();
  // The link itself is not what is judged: stat follows it to the device.
  fs::create_symlink("/dev/null", link);
  const struct {
    std::string path;
    const char* kind;
  } cases[] = {
      {dir.string(), "a directory"},
      {fifo, "a FIFO (named pipe)"},  // refused at once, not waited on
      {link, "a character device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(openBeamTableAt(*table, c.path, message));
    EXPECT_EQ(message, c.path + ": is " + c.kind +
                           ", not a table file - remove it or rebuild it with the beamtab tool in "
                           "its place");
    // Refused before or after the open, no handle may stay behind.
    EXPECT_EQ(table->file, nullptr);
  }
}

// Every cut of a small table is either the whole table or a clean refusal.
TEST_F(BeamTableFile, EveryCutOfATableIsRefusedCleanly) {
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checked" : "classic");
    // Four records, 320 bytes, in both layouts. All rows are flagged, so the run rule cannot
    // interfere.
    const std::string whole =
        checked ? withCheckedEnd(rowsBytes(3, 1)) : rowsBytes(3, 1) + terminatingRecord();
    // Runs from the empty file to the whole one, both ends included. Of the 321 lengths, 320 alone
    // loads; 80, 160 and 240 end on a record and the others, apart from 0, inside one.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
      SCOPED_TRACE(length);
      writeBytes(whole.substr(0, length));
      const std::string result = load();
      if (length == whole.size()) {
        EXPECT_EQ(result, "");
        EXPECT_EQ(table->index.rowCount, 3);
        EXPECT_EQ(table->checked, checked);
      } else if (length % 80 != 0) {
        // Also holds for 1 to 79 bytes: there is no whole record, yet the file is not called
        // empty.
        EXPECT_EQ(result, path + ": size " + std::to_string(length) +
                              " bytes is not a whole number of 80-byte records - the file is "
                              "damaged; rebuild it with the beamtab tool");
      } else if (length == 0) {
        EXPECT_EQ(result, path +
                              ": no terminating record (Sx zero) - the file is empty; rebuild it "
                              "with the beamtab tool");
      } else {
        // A cut at 240 bytes leaves the three rows without their end. The rows are sound, and the
        // table is still refused.
        EXPECT_EQ(result, path + ": no terminating record (Sx zero) in its " +
                              std::to_string(length / 80) +
                              " records - the file is cut short; rebuild it with the beamtab tool");
      }
      closeBeamTable(*table);
    }
  }
}

// Working directory first, then beside the program, then the data directory.
TEST_F(BeamTableFile, FindsTheTableInItsPlaces) {
  // The working directory belongs to the whole process. It is put back at the end, as later tests
  // would otherwise start in a directory that has been removed.
  const fs::path before = fs::current_path();
  const fs::path work = dir / "work";
  const fs::path bin = dir / "bin";
  fs::create_directories(work);
  fs::create_directories(bin);
  fs::current_path(work);
  std::string message;
  // Just a name so far; no such file exists until further down.
  const std::string program = (bin / "torva").string();
  const std::string beside = (bin / "BEAMTAB.DAT").string();
  // BeamTable.h does not supply this macro, so the build has to define it here with the value
  // BeamTable.cpp gets.
  const std::string installed = std::string(TORVA_DATA_DIR) + "/BEAMTAB.DAT";

  // Expects no table in the data directory either: an installed one would be opened and the call
  // would succeed.
  EXPECT_FALSE(openBeamTable(*table, program, message));
  EXPECT_EQ(message,
            "BEAMTAB.DAT: not found - looked in the working directory (BEAMTAB.DAT), "
            "beside the program (" +
                beside + ") and the data directory (" + installed +
                "); build it with the beamtab tool (beamtab write sections.csv "
                "BEAMTAB.DAT) or install it");

  // A lone terminating record is the smallest table that loads, and opening does not look inside.
  std::ofstream(beside, std::ios::binary) << terminatingRecord();
  // The program file is still absent, so its directory must be found from the path alone.
  ASSERT_TRUE(openBeamTable(*table, program, message)) << message;
  EXPECT_EQ(table->path, beside);

  // Run through a link elsewhere, the table beside the program itself,
  // not one beside the link.
  const fs::path links = dir / "links";
  fs::create_directories(links);
  std::ofstream(program, std::ios::binary) << "a program";
  fs::create_symlink(program, links / "torva");
  // A decoy: if links were not followed, this table would be opened instead.
  std::ofstream(links / "BEAMTAB.DAT", std::ios::binary) << terminatingRecord();
  ASSERT_TRUE(openBeamTable(*table, (links / "torva").string(), message)) << message;
  // The path comes back with links resolved, so the expected one is resolved too; the temporary
  // directory may itself lie behind a link.
  EXPECT_EQ(table->path, fs::canonical(beside).string());

  // Tables now lie in the working directory and beside the program, so this shows which comes
  // first.
  std::ofstream("BEAMTAB.DAT", std::ios::binary) << terminatingRecord();
  ASSERT_TRUE(openBeamTable(*table, program, message)) << message;
  EXPECT_EQ(table->path, "BEAMTAB.DAT");
  // The bare name is relative, and the file was opened while the working directory was still
  // `work`.
  EXPECT_TRUE(loadBeamIndex(*table, message)) << message;
  fs::current_path(before);
}

TEST(SectionWeight, ReadsTheNumberAfterTheWeightLetter) {
  // The expected weights are hex floats, which state each bit, so rounding twice would show. For
  // "W 12 x 26" the value is 26 / 12000, about 0.0021667. A letter without a usable number counts
  // as found with weight 0; only a missing letter gives false.
  const struct {
    const char* section;
    bool found;
    float weight;  // kip/in, the double quotient rounded to single
  } cases[] = {
      {"W 12 x 26    ", true, 0x1.1bfd44p-9f},
      {"W 8 x 10", true, 0x1.b4e81cp-11f},       // blank before the number
      {"S 3 X 5.7    ", true, 0x1.f212d8p-12f},  // only "X"; a single-precision divide gives ...d6
      {"M 12.5 x 12.4", true, 0x1.0ee1d4p-10f},  // with its fraction, rounded once
      {"X 4 x 7.5", true, 0x1.47ae14p-11f},      // "x" wins over an earlier "X"
      {"C 15 x50ft", true, 0x1.111112p-8f},      // ends at the first non-digit
      {"W 9 x 26.5.3", true, 0x1.21735ep-9f},    // one point only
      {"W 9 x  .5", true, 0x1.5d867cp-15f},
      {"W 9 x -5", true, -0x1.b4e81cp-12f},
      {"W 12 x", true, 0.0f},  // weight letter last
      {"W 12 x .", true, 0.0f},
      {"W 12 x ft", true, 0.0f},
      {"W 12 - 26", false, 0.0f},
      {"", false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    // Starts from a value no case expects, so a call that left the weight unset would be noticed,
    // also where false is returned.
    float weight = -1.0f;
    EXPECT_EQ(sectionWeight(c.section, weight), c.found);
    EXPECT_EQ(weight, c.weight);
  }
}

}  // namespace
}  // namespace torva
