#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/CsvReader.h"

namespace torva {
namespace {

// Every record of `text`: its line, its fields joined by "|" in brackets,
// and its fault ("!after 2" for text after a quote in field 2, "!open 0").
std::vector<std::string> recordsOf(std::string_view text, char separator = ',') {
  std::vector<std::string> out;
  CsvReader reader = csvReaderOf(text, separator);
  CsvRecord record;
  while (readCsvRecord(reader, record)) {
    std::string shown = std::to_string(record.line) + ":";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      shown += (i == 0 ? "[" : "|") + std::string(record.fields[i]);
    }
    shown += "]";
    if (record.fault == CsvFault::TextAfterQuote) {
      shown += "!after " + std::to_string(record.faultField);
    } else if (record.fault == CsvFault::UnclosedQuote) {
      shown += "!open " + std::to_string(record.faultField);
    }
    out.push_back(shown);
  }
  return out;
}

using Records = std::vector<std::string>;

TEST(CsvReader, ReadsRecordsAsSpreadsheetsWriteThem) {
  const struct {
    std::string text;
    Records records;
  } cases[] = {
      {"", {}},
      {"a,b,c", {"1:[a|b|c]"}},
      {"a,b,c\n", {"1:[a|b|c]"}},
      {"a,b\r\nc,d\r\n", {"1:[a|b]", "2:[c|d]"}},
      {"a,b\rc,d\r", {"1:[a|b]", "2:[c|d]"}},  // lone CR, as old spreadsheets write
      {"a\n\nb\n", {"1:[a]", "2:[]", "3:[b]"}},
      {",,\n", {"1:[||]"}},
      {"a,\n", {"1:[a|]"}},
      {"\"a,b\",c\n", {"1:[a,b|c]"}},
      {"\"say \"\"hi\"\"\",x", {"1:[say \"hi\"|x]"}},
      {"\"\"\"\"", {"1:[\"]"}},
      {"\"\",x", {"1:[|x]"}},
      // A quoted line end stays in the field and counts as a line.
      {"\"two\r\nlines\",x\r\ny,z\r\n", {"1:[two\r\nlines|x]", "3:[y|z]"}},
      {"\"a\nb\nc\"\nd", {"1:[a\nb\nc]", "4:[d]"}},
      {"\"cr\r\",x\ny", {"1:[cr\r|x]", "3:[y]"}},
      // A quote inside an unquoted field is an ordinary character.
      {"12\" beam,x", {"1:[12\" beam|x]"}},
      {" \"a\" ,b", {"1:[ \"a\" |b]"}},
      // A byte-order mark at the start is skipped, and only there.
      {"\xEF\xBB\xBFmark,type\n", {"1:[mark|type]"}},
      {"x\n\xEF\xBB\xBFy", {"1:[x]", "2:[\xEF\xBB\xBFy]"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recordsOf(c.text), c.records) << c.text;
  }
  // With ";" between fields a comma is an ordinary character.
  EXPECT_EQ(recordsOf("a;0,1;\"x; y\"\r\n\"q\"z;b", ';'),
            (Records{"1:[a|0,1|x; y]", "2:[qz|b]!after 0"}));
  // A NUL byte is an ordinary character.
  EXPECT_EQ(recordsOf(std::string("a\0b,c", 5)), Records{std::string("1:[a\0b|c]", 9)});
}

TEST(CsvReader, FaultsNameTheirFieldAndTheReadingGoesOn) {
  const struct {
    std::string text;
    Records records;
  } cases[] = {
      {"a,\"b\"x,c\nd\n", {"1:[a|bx|c]!after 1", "2:[d]"}},
      {"\"a\" ,b\n", {"1:[a |b]!after 0"}},
      {"\"a\"\"b\"c\"d\"\n", {"1:[a\"bc\"d\"]!after 0"}},
      {"a,\"b\n", {"1:[a|b\n]!open 1"}},
      {"x\n\"open,\ny,z\n", {"1:[x]", "2:[open,\ny,z\n]!open 0"}},
      {"\"", {"1:[]!open 0"}},
      // The first fault of a record is the one it names.
      {"\"a\"b,\"c", {"1:[ab|c]!after 0"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recordsOf(c.text), c.records) << c.text;
  }
}

TEST(CsvReader, EveryCutOfAFileReadsAsFarAsItGoes) {
  const std::string text =
      "\xEF\xBB\xBF"
      "mark,type,l,\"w\"\r\n"
      "\"B \"\"1\"\"\",1,240,0.1\r\n"
      "\"two\nlines\",7,,\r\n"
      ",,,\r\n"
      "B3,8,240,\"1,5\"";
  const Records whole = recordsOf(text);
  ASSERT_EQ(whole.size(), 5u);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    const std::string_view prefix = std::string_view(text).substr(0, cut);
    const Records part = recordsOf(prefix);
    ASSERT_LE(part.size(), whole.size()) << cut;
    // Every record but the last one read is whole.
    for (std::size_t i = 0; i + 1 < part.size(); ++i) EXPECT_EQ(part[i], whole[i]) << cut;
    // A cut inside quotes leaves the last field open; any other cut reads cleanly.
    const bool insideQuotes = std::count(prefix.begin(), prefix.end(), '"') % 2 == 1;
    const bool open = !part.empty() && part.back().find("!open") != std::string::npos;
    EXPECT_EQ(open, insideQuotes) << cut;
    for (const std::string& record : part) {
      EXPECT_EQ(record.find("!after"), std::string::npos) << cut;
    }
  }
}

TEST(CsvReader, BlankRecordsAreEmptyLinesAndRowsOfCommas) {
  const struct {
    std::string text;
    bool blank;
  } cases[] = {
      {"\n", true}, {",,,\n", true}, {"\"\",\n", true}, {" ,\n", false}, {"a\n", false},
  };
  for (const auto& c : cases) {
    CsvReader reader = csvReaderOf(c.text);
    CsvRecord record;
    ASSERT_TRUE(readCsvRecord(reader, record));
    EXPECT_EQ(isBlankRecord(record), c.blank) << c.text;
  }
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  const struct {
    std::string value, field;
  } cases[] = {
      {"", ""},
      {"W 16 x 26", "W 16 x 26"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(csvField(c.value), c.field);
    // What is written reads back as the value.
    const std::string line = csvField(c.value) + ",x\n";
    CsvReader reader = csvReaderOf(line);
    CsvRecord record;
    ASSERT_TRUE(readCsvRecord(reader, record));
    ASSERT_EQ(record.fields.size(), 2u);
    EXPECT_EQ(record.fields[0], c.value);
    EXPECT_EQ(record.fault, CsvFault::None);
  }
}

}  // namespace
}  // namespace torva
