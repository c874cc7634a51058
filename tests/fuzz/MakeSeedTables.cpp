// Writes the seed tables of the beam table fuzz target into a directory:
// the fixture table (with its check value and in the classic layout), a
// table of no rows, the fixture with two rows out of order, and, when the
// shipped table's path is given, its first rows and the whole of it in both
// layouts (some 32 KB each). Given the shipped properties table too, writes
// the seeds of the properties table fuzz target into PROPERTIES_DIR: the
// properties of the fixture's rows in their order (a table that matches
// the fixture), the same rows other way round, and the first three alone.
//
//   fuzz_seed_tables DIR [SHIPPED_TABLE [SHIPPED_PROPERTIES PROPERTIES_DIR]]

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "table/BeamTable.h"
#include "table/BeamTableWriter.h"
#include "table/SectionProperties.h"
#include "table/SectionPropertiesWriter.h"
#include "tests/fuzz/FixtureTable.h"

namespace {

bool write(const std::string& path, std::span<const torva::BeamRecord> rows,
           torva::TableLayout layout = torva::TableLayout::Checked) {
  std::string message;
  if (torva::writeBeamTable(path, rows, message, layout)) return true;
  std::fprintf(stderr, "fuzz_seed_tables: %s\n", message.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_seed_tables DIR [SHIPPED_TABLE]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::span<const torva::BeamRecord> fixture = torva::fixtureRows();
  std::vector<torva::BeamRecord> swapped(fixture.begin(), fixture.end());
  std::swap(swapped[2], swapped[3]);
  bool ok = write(dir + "/fixture.dat", fixture) &&
            write(dir + "/fixture-classic.dat", fixture, torva::TableLayout::Classic) &&
            write(dir + "/no-rows.dat", {}) && write(dir + "/falling-sx.dat", swapped);

  if (ok && argc > 2) {
    static torva::BeamTable shipped;
    std::string message;
    if (!torva::openBeamTableAt(shipped, argv[2], message) ||
        !torva::loadBeamIndex(shipped, message)) {
      std::fprintf(stderr, "fuzz_seed_tables: %s\n", message.c_str());
      return 1;
    }
    // Up to the first economy row after row 30: a table that ends in one.
    int last = std::min<int>(30, shipped.index.rowCount);
    while (last < shipped.index.rowCount && shipped.records[last].flag != '*') ++last;
    ok = write(dir + "/shipped-head.dat", std::span<const torva::BeamRecord>(
                                              &shipped.records[1], static_cast<std::size_t>(last)));
    const std::span<const torva::BeamRecord> whole(
        &shipped.records[1], static_cast<std::size_t>(shipped.index.rowCount));
    ok = ok && write(dir + "/shipped.dat", whole) &&
         write(dir + "/shipped-classic.dat", whole, torva::TableLayout::Classic);
    torva::closeBeamTable(shipped);
  }
  if (ok && argc > 4) {
    torva::SectionTable properties;
    std::string message;
    if (!torva::readSectionTable(argv[3], properties, message)) {
      std::fprintf(stderr, "fuzz_seed_tables: %s\n", message.c_str());
      return 1;
    }
    std::vector<torva::SectionProperties> rows;
    for (const torva::BeamRecord& row : fixture) {
      const torva::SectionProperties* found =
          torva::findSectionProperties(properties, torva::sectionText(row.section));
      if (found == nullptr) {
        std::fprintf(stderr, "fuzz_seed_tables: a fixture row is not in %s\n", argv[3]);
        return 1;
      }
      rows.push_back(*found);
    }
    const std::string out = argv[4];
    std::vector<torva::SectionProperties> reversed(rows.rbegin(), rows.rend());
    const std::vector<torva::SectionProperties> three(rows.begin(), rows.begin() + 3);
    ok = torva::writeSectionTable(out + "/fixture.dat", rows, message) &&
         torva::writeSectionTable(out + "/fixture-reversed.dat", reversed, message) &&
         torva::writeSectionTable(out + "/first-three.dat", three, message);
    if (!ok) std::fprintf(stderr, "fuzz_seed_tables: %s\n", message.c_str());
  }
  return ok ? 0 : 1;
}
