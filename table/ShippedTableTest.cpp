// The BEAMTAB.DAT the build generates from data/sections.csv, read as the
// program reads it and checked against the section list and the rules the
// selection relies on, each worked out here on its own.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShippedTable.h"
#include "table/BeamTable.h"
#include "table/CheckValue.h"
#include "table/Mbf.h"

namespace torva {
namespace {

struct Published {
  std::string weight;  // lb/ft as written
  float d, bf, tf, tw, Ix, Sx;
};

float toFloat(const std::string& text) {
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Designation -> published values, from the section list.
std::map<std::string, Published> readPublished() {
  std::ifstream in(TORVA_SECTIONS_CSV);
  std::map<std::string, Published> sections;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    EXPECT_EQ(f.size(), 9u) << line;
    if (f.size() != 9) continue;
    // "MC13X31.8" of shape "MC" -> "MC 13 x 31.8"
    const std::string sizes = f[1].substr(f[0].size());
    const std::size_t cross = sizes.find('X');
    const std::string name = f[0] + " " + sizes.substr(0, cross) + " x " + sizes.substr(cross + 1);
    sections[name] = {f[2],          toFloat(f[3]), toFloat(f[4]), toFloat(f[5]),
                      toFloat(f[6]), toFloat(f[7]), toFloat(f[8])};
  }
  return sections;
}

std::string trimmed(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// A decimal with an optional fraction ("12", "12.5") at the front of `text`;
// takes it off and says whether there was one.
bool takeNumber(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  if (n == 0) return false;
  if (n < text.size() && text[n] == '.') {
    const std::size_t point = n++;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    if (n == point + 1) return false;
  }
  text.remove_prefix(n);
  return true;
}

// "<W|M|S|C|MC> <depth> x <weight>", blank-padded.
bool inDesignationForm(std::string_view text) {
  bool shape = false;
  for (std::string_view letters : {"MC ", "W ", "M ", "S ", "C "}) {
    if (!shape && text.starts_with(letters)) {
      text.remove_prefix(letters.size());
      shape = true;
    }
  }
  if (!shape || !takeNumber(text) || !text.starts_with(" x ")) return false;
  text.remove_prefix(3);
  if (!takeNumber(text)) return false;
  return text.find_first_not_of(' ') == std::string_view::npos;
}

class ShippedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    rows = table->index.rowCount;
    for (int n = 1; n <= rows; ++n) {
      const std::string section(sectionText(table->records[n].section));
      weights.push_back(std::stod(section.substr(section.find(" x ") + 3)));
    }
  }

  bool economy(int n) const { return table->index.flag[n] == '*'; }

  const BeamTable* table = &shippedTable();
  int rows = 0;
  std::vector<double> weights;  // lb/ft of row n at [n - 1]
};

TEST_F(ShippedTable, HoldsEverySectionWithItsPublishedValues) {
  const std::map<std::string, Published> published = readPublished();
  ASSERT_EQ(published.size(), 401u);
  ASSERT_EQ(rows, 401);

  std::ifstream in(TORVA_SHIPPED_TABLE, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 402u * 80u);

  std::map<std::string, int> seen;
  for (int n = 1; n <= rows; ++n) {
    const BeamRecord& r = table->records[n];
    const std::string section(sectionText(r.section));
    SCOPED_TRACE(section);
    EXPECT_TRUE(inDesignationForm(section));
    const auto p = published.find(trimmed(section));
    ASSERT_NE(p, published.end());
    ++seen[p->first];
    EXPECT_EQ(r.d, p->second.d);
    EXPECT_EQ(r.bf, p->second.bf);
    EXPECT_EQ(r.tf, p->second.tf);
    EXPECT_EQ(r.tw, p->second.tw);
    EXPECT_EQ(r.Ix, p->second.Ix);
    EXPECT_EQ(r.Sx, p->second.Sx);
    EXPECT_EQ(table->index.Sx[n], p->second.Sx);

    const auto* record = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (n - 1) * 80;
    EXPECT_EQ(decodeMbf(record + 14), toFloat(p->second.weight));
    EXPECT_EQ(bytes.substr((n - 1) * 80 + 42, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr((n - 1) * 80 + 46, 34), std::string(34, ' '));
  }
  EXPECT_EQ(seen.size(), 401u);  // each section once

  const std::string end = bytes.substr(401 * 80);
  EXPECT_EQ(end.substr(0, 14), std::string(14, ' '));
  EXPECT_EQ(end.substr(14, 32), std::string(32, '\0'));
  // The check value in the tail, and the table marked as checked.
  EXPECT_EQ(end.substr(46, 13), "TORVA CRC-32 ");
  EXPECT_EQ(end.substr(67), std::string(13, ' '));
  EXPECT_TRUE(table->checked);
  for (const char* name : {"W 12 x 26    ", "M 12.5 x 12.4", "MC 13 x 31.8 ", "C 15 x 50    "}) {
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  }
}

TEST_F(ShippedTable, RisesInSxWithTheHeavierFirstOnEqualSx) {
  int ties = 0;
  for (int n = 2; n <= rows; ++n) {
    SCOPED_TRACE(n);
    ASSERT_LE(table->index.Sx[n - 1], table->index.Sx[n]);
    if (table->index.Sx[n - 1] == table->index.Sx[n]) {
      ++ties;
      EXPECT_GT(weights[n - 2], weights[n - 1]);
    }
  }
  EXPECT_GT(ties, 0);  // the list does have sections of equal Sx
}

TEST_F(ShippedTable, FlagsTheLightestSectionThatReachesItsSx) {
  int flagged = 0;
  for (int n = 1; n <= rows; ++n) {
    bool lighterThanAllAfter = true;
    for (int later = n + 1; later <= rows; ++later) {
      lighterThanAllAfter = lighterThanAllAfter && weights[n - 1] < weights[later - 1];
    }
    EXPECT_EQ(economy(n), lighterThanAllAfter) << "row " << n;
    flagged += economy(n);
  }
  EXPECT_TRUE(economy(rows));
  EXPECT_EQ(flagged, 70);

  int run = 0;
  int longest = 0;
  for (int n = 1; n <= rows; ++n) {
    if (economy(n) || n == rows) longest = std::max(longest, run);
    run = economy(n) ? 0 : run + 1;
  }
  EXPECT_LE(longest, 19);
}

// One bit flipped at every byte of the table in turn (bit n mod 8 of byte
// n), and every bit of the terminating record: each table is refused as
// damaged, or loads with every value the program reads as it was. Of the
// 80 bytes of a beam row, 38 are read (flag, designation, d to Sx); the 42
// others, never read, may change - 401 x 42 = 16842 such tables load, and
// 64 more with a bit off in the 8 unread bytes of the terminating record
// before its tail (14 to 17, 42 to 45), all 8 bits of each tried.
TEST_F(ShippedTable, EveryFlippedBitIsRefusedOrChangesNothingRead) {
  std::ifstream in(TORVA_SHIPPED_TABLE, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(good.size(), 402u * 80u);
  std::vector<std::pair<std::size_t, int>> flips;
  for (std::size_t at = 0; at < good.size(); ++at) flips.emplace_back(at, static_cast<int>(at % 8));
  for (std::size_t at = 401 * 80; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      if (bit != static_cast<int>(at % 8)) flips.emplace_back(at, bit);
    }
  }

  const auto damaged = std::make_unique<BeamTable>();
  int loaded = 0;
  int refused = 0;
  std::string bytes = good;
  for (const auto& [at, bit] : flips) {
    bytes[at] = static_cast<char>(good[at] ^ (1 << bit));
    damaged->path = "BEAMTAB.DAT";
    damaged->file = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(damaged->file, nullptr);
    std::string message;
    if (loadBeamIndex(*damaged, message)) {
      ++loaded;
      bool same = damaged->index.rowCount == rows;
      for (int n = 1; same && n <= rows + 1; ++n) {
        const BeamRecord& a = damaged->records[n];
        const BeamRecord& b = table->records[n];
        same = a.flag == b.flag && a.section == b.section && a.d == b.d && a.bf == b.bf &&
               a.tf == b.tf && a.tw == b.tw && a.Ix == b.Ix && a.Sx == b.Sx &&
               damaged->index.flag[n] == b.flag && damaged->index.Sx[n] == b.Sx;
      }
      EXPECT_TRUE(same) << "byte " << at << " bit " << bit << " changed what is read";
      EXPECT_NE(at % 80, 0u);
      closeBeamTable(*damaged);
    } else {
      ++refused;
      EXPECT_EQ(message.substr(0, 26), "BEAMTAB.DAT: is damaged - ") << message;
    }
    bytes[at] = good[at];
  }
  EXPECT_EQ(loaded, 401 * 42 + 64);
  EXPECT_EQ(refused, static_cast<int>(flips.size()) - loaded);
}

}  // namespace
}  // namespace torva
