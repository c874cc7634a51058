/*
 * Writes through writeTableFile to real paths and checks both outcomes: the exact bytes with the
 * message left empty, and a refused write with the full message text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchFiles.h"
#include "table/TableFile.h"

namespace torva {
namespace {

TEST(TableFile, WritesTheBytesWholeInPlaceOfTheOldFile) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const std::filesystem::path path = dir.path / "BEAMTAB.DAT";
  writeFile(path, std::string(200, 'x'));
  // The explicit length 13 keeps the NUL and the three control bytes after it; without it the
  // string would end after the nine characters of the name.
  const std::string bytes = std::string("W 12 x 26\0\r\n\x1A", 13) + std::string(9000, '\xFF');
  std::string message;
  ASSERT_TRUE(writeTableFile(path.string(), bytes, message)) << message;
  EXPECT_EQ(contents(path), bytes);
  EXPECT_EQ(message, "");
}

// The directory "no" is never created, and /dev/full is the Linux device on which writes fail for
// lack of space.
TEST(TableFile, NamesTheFileAndTheFaultWhenItCannotWrite) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const struct {
    std::string path;
    std::size_t size;
    const char* reason;
  } cases[] = {
      {(dir.path / "no" / "BEAMTAB.DAT").string(), 80, "No such file or directory"},
      {dir.path.string(), 80, "Is a directory"},
      // Held in the buffer until the close, and too much for it.
      {"/dev/full", 80, "No space left on device"},
      {"/dev/full", 70000, "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + ", " + std::to_string(c.size) + " bytes");
    std::string message;
    EXPECT_FALSE(writeTableFile(c.path, std::string(c.size, 'x'), message));
    EXPECT_EQ(message, c.path + ": cannot be written (" + c.reason +
                           ") - check the directory and the free space");
  }
}

}  // namespace
}  // namespace torva
