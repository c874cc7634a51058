#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "io/RunFiles.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Hostile outputs against the files of a schedule run: the same file by
// its name, another name, a link, a hard link; files not there yet that
// make one path; and outputs that stand apart.
TEST(RunFiles, AnOutputThatIsAnotherFileOfTheRunIsRefused) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path before = fs::current_path();
  fs::current_path(dir.path);
  writeFile("floor.csv", "mark,type,l\n");
  writeFile("BEAMTAB.DAT", "a table");
  fs::create_directory("out");
  fs::create_symlink("floor.csv", "link.csv");
  fs::create_hard_link("BEAMTAB.DAT", "hard.dat");
  const std::vector<RunFile> kept = {{"floor.csv", "the schedule"},
                                     {"BEAMTAB.DAT", "the beam table"},
                                     {"TORVA.PRN", "the printer file"}};
  const struct {
    std::vector<RunFile> outputs;
    std::string fault;  // "" when they stand apart
  } cases[] = {
      {{{"out.csv", "the CSV output"}}, ""},
      {{{"out/out.csv", "the CSV output"}, {"out.csv", "the record"}}, ""},
      {{{"floor.csv", "the CSV output"}},
       "floor.csv: is the schedule floor.csv - give the CSV output a file of its own"},
      {{{"./out/../floor.csv", "the CSV output"}},
       "./out/../floor.csv: is the schedule floor.csv - give the CSV output a file of its own"},
      {{{"link.csv", "the CSV output"}},
       "link.csv: is the schedule floor.csv - give the CSV output a file of its own"},
      {{{"hard.dat", "the CSV output"}},
       "hard.dat: is the beam table BEAMTAB.DAT - give the CSV output a file of its own"},
      // Not there yet: the printer file, and two outputs of one path.
      {{{"TORVA.PRN", "the CSV output"}},
       "TORVA.PRN: is the printer file TORVA.PRN - give the CSV output a file of its own"},
      {{{"out/../TORVA.PRN", "the record"}},
       "out/../TORVA.PRN: is the printer file TORVA.PRN - give the record a file of its own"},
      {{{"new.csv", "the CSV output"}, {"./new.csv", "the record"}},
       "./new.csv: is the CSV output new.csv - give the record a file of its own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outputs.front().path);
    std::string message;
    EXPECT_EQ(checkOutputsApart(kept, c.outputs, message), c.fault.empty());
    if (!c.fault.empty()) {
      EXPECT_EQ(message, c.fault);
    }
  }
  // Nothing was written.
  EXPECT_EQ(contents("floor.csv"), "mark,type,l\n");
  EXPECT_FALSE(fs::exists("TORVA.PRN"));
  EXPECT_FALSE(fs::exists("out.csv"));
  fs::current_path(before);
}

}  // namespace
}  // namespace torva
