#include <gtest/gtest.h>

#include "io/FileFault.h"

namespace torva {
namespace {

// The file's name and the fault, a colon between them, or the name as the
// subject of the fault's sentence.
TEST(FileFault, TheFileThenTheFault) {
  const struct {
    const char* file;
    const char* fault;
    FileNamed named;
    const char* message;
  } cases[] = {
      {"BEAMTAB.DAT", "is empty - build it again with beamtab", FileNamed::BeforeColon,
       "BEAMTAB.DAT: is empty - build it again with beamtab"},
      {"/tmp/a b/rec.txt", "cannot be written", FileNamed::BeforeColon,
       "/tmp/a b/rec.txt: cannot be written"},
      {"TORVA.PRN", "cannot be written - Is a directory; no report printed", FileNamed::AsSubject,
       "TORVA.PRN cannot be written - Is a directory; no report printed"},
      {"", "", FileNamed::BeforeColon, ": "},
      {"", "", FileNamed::AsSubject, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(fileFault(c.file, c.fault, c.named), c.message);
  EXPECT_EQ(fileFault("x.csv", "is empty"), "x.csv: is empty");
}

}  // namespace
}  // namespace torva
