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

}  // namespace torva
