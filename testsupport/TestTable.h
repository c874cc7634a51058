// For the tests of the design and the program flow: a small beam table
// written to a scratch file and loaded as the program loads BEAMTAB.DAT.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>

#include "table/BeamTable.h"
#include "table/BeamTableWriter.h"
#include "table/SectionProperties.h"

namespace torva {

inline BeamRecord testBeam(char flag, const char* section, float Sx) {
  return {flag, sectionField(section), 12.0f, 6.5f, 0.4f, 0.25f, 10.0f * Sx, Sx};
}

// `rows` as the table.
inline void loadTestTable(BeamTable& table, std::span<const BeamRecord> rows) {
  static int made = 0;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("torva-app-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".dat");
  std::string message;
  EXPECT_TRUE(writeBeamTable(path.string(), rows, message)) << message;
  EXPECT_TRUE(openBeamTableAt(table, path.string(), message)) << message;
  EXPECT_TRUE(loadBeamIndex(table, message)) << message;
  std::filesystem::remove(path);  // the open file stays readable
}

// Five rows, economy rows 2 and 4: 720 kip-in at 36 ksi (30.30 in^3) is met
// first by row 4; row 5 is the last group.
inline void loadTestTable(BeamTable& table) {
  const BeamRecord rows[] = {testBeam(' ', "W 8 x 10", 10), testBeam('*', "W 10 x 12", 20),
                             testBeam(' ', "W 12 x 16", 30), testBeam('*', "W 12 x 19", 40),
                             testBeam(' ', "W 14 x 22", 50)};
  loadTestTable(table, rows);
}

// The properties table of a loaded table, as the program finds it beside
// the beam table: each row's designation, d, bf, tf, tw, Ix and Sx, and
// kdes = tf + 0.5 in, the fillet of a rolled shape of their size (the
// other properties are left zero: the web checks read no more).
inline SectionTable testProperties(const BeamTable& table) {
  SectionTable properties;
  properties.path = "BEAMPROP.DAT";
  for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
    const BeamRecord& row = table.records[static_cast<std::size_t>(r)];
    SectionProperties p;
    p.section = row.section;
    p.d = row.d;
    p.bf = row.bf;
    p.tf = row.tf;
    p.tw = row.tw;
    p.Ix = row.Ix;
    p.Sx = row.Sx;
    p.kdes = row.tf + 0.5f;
    properties.sections.push_back(p);
  }
  return properties;
}

}  // namespace torva
