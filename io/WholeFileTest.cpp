/*
 * Runs readWholeFile, writeWholeFile and WholeFileOutput against real files in a scratch directory
 * of each test's own, plus /dev/null and /dev/full. Contents are compared whole, failures by step
 * and system text, and the directory's list of names shows whether a scratch file was left. The
 * failing cases lean on errors of the system itself, so the expected reasons are its own wording.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "io/WholeFile.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Every byte value, many times over: more than one read's buffer.
std::string everyByte(std::size_t size) {
  std::string bytes(size, '\0');
  // 7 and 256 have no common factor, so 256 bytes in a row hold each value once: 0, 7, 14 and so
  // on, with 259 % 256 = 3 at i = 37.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
  return bytes;
}

// The names in `dir`, sorted: a scratch file left behind shows here.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  return status.st_mode & 07777;
}

TEST(WholeFile, ReadsEveryByteAsItIs) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  // 65536 fills the read buffer exactly, 65537 leaves one byte for a second read, and 300000 takes
  // four full buffers and 37856 bytes more.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{300000}}) {
    SCOPED_TRACE(size);
    const fs::path path = dir.path / "file";
    writeFile(path, everyByte(size));
    // Old text in bytes shows that a read replaces it instead of adding to it.
    std::string bytes = "left from before";
    FileFailure failure;
    ASSERT_TRUE(readWholeFile(path.string(), bytes, failure)) << failure.reason;
    EXPECT_EQ(bytes, everyByte(size));
  }
}

TEST(WholeFile, ReadFailuresGiveTheStepAndTheSystemsReason) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  // A folder can be opened for reading and fails at the first read, hence the step Read, where a
  // missing file stops at Open.
  const struct {
    fs::path path;
    FileStep step;
    const char* reason;
  } cases[] = {
      {dir.path / "missing", FileStep::Open, "No such file or directory"},
      {dir.path, FileStep::Read, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string bytes = "left from before";
    FileFailure failure;
    EXPECT_FALSE(readWholeFile(c.path.string(), bytes, failure));
    EXPECT_EQ(failure.step, c.step);
    EXPECT_EQ(failure.reason, c.reason);
    EXPECT_EQ(bytes, "");
  }
}

TEST(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path path = dir.path / "out.csv";
  FileFailure failure;
  ASSERT_TRUE(writeWholeFile(path.string(), everyByte(70000), failure)) << failure.reason;
  EXPECT_EQ(contents(path), everyByte(70000));
  // umask tells the old mask only by setting a new one, so it is set to 0 and put back at once.
  // With 022, the new file is expected at 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(modeOf(path), 0666 & ~mask);

  // 0600 is not what a new file gets under a umask such as 022, so the check below tells a kept
  // mode from a fresh one. The short text over 70000 bytes would also show an old tail left
  // behind.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(writeWholeFile(path.string(), "short", failure)) << failure.reason;
  EXPECT_EQ(contents(path), "short");
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"out.csv"}) << "no scratch file left";
}

TEST(WholeFile, ALinkIsReplacedNotFollowedAndADeviceIsWrittenInPlace) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  writeFile(dir.path / "outside.txt", "keep");
  fs::create_symlink(dir.path / "outside.txt", dir.path / "link.csv");
  FileFailure failure;
  // The rename takes the place of the link itself, so outside.txt keeps its text and link.csv
  // becomes a regular file.
  ASSERT_TRUE(writeWholeFile((dir.path / "link.csv").string(), "new", failure)) << failure.reason;
  EXPECT_EQ(contents(dir.path / "outside.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink(dir.path / "link.csv"));
  EXPECT_EQ(contents(dir.path / "link.csv"), "new");

  ASSERT_TRUE(writeWholeFile("/dev/null", "nothing", failure)) << failure.reason;
  EXPECT_TRUE(fs::is_character_file("/dev/null")) << "a device is never replaced";
}

TEST(WholeFile, AFailedWriteLeavesWhatTheFileHeldAndNoScratchFile) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  writeFile(dir.path / "plain", "a file, not a folder");
  fs::create_directory(dir.path / "taken.csv");
  writeFile(dir.path / "old.csv", "the old contents");
  // The first two have no folder to put a scratch file in; taken.csv is refused before one is
  // made; /dev/full is opened in place and fails at the write. Their 80 bytes are within the limit
  // of 1000, so it is not what stops them, while the 5000 for old.csv run into it.
  const struct {
    fs::path path;
    std::size_t size;
    FileStep step;
    const char* reason;
  } cases[] = {
      {dir.path / "missing" / "out.csv", 80, FileStep::Open, "No such file or directory"},
      {dir.path / "plain" / "out.csv", 80, FileStep::Open, "Not a directory"},
      {dir.path / "taken.csv", 80, FileStep::Open, "Is a directory"},
      {"/dev/full", 80, FileStep::Write, "No space left on device"},
      // More than the disk takes: the old file stays as it was.
      {dir.path / "old.csv", 5000, FileStep::Write, "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const FileSizeLimit disk(1000);
    FileFailure failure;
    EXPECT_FALSE(writeWholeFile(c.path.string(), std::string(c.size, 'x'), failure));
    EXPECT_EQ(failure.step, c.step);
    EXPECT_EQ(failure.reason, c.reason);
  }
  EXPECT_EQ(contents(dir.path / "old.csv"), "the old contents");
  EXPECT_TRUE(fs::is_empty(dir.path / "taken.csv"));
  EXPECT_EQ(namesIn(dir.path), (std::vector<std::string>{"old.csv", "plain", "taken.csv"}));
}

// An output opened before the work that fills it: the target holds what it
// held until finish, and an output left unfinished - abandoned, destroyed,
// or at an ending signal - leaves no scratch file.
TEST(WholeFileOutput, InPlaceOnlyWhenFinishedAndNoScratchFileOtherwise) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path target = dir.path / "out.csv";
  writeFile(target, "the old contents");
  FileFailure failure;
  {
    WholeFileOutput output;
    ASSERT_TRUE(output.open(target.string(), failure)) << failure.reason;
    EXPECT_EQ(namesIn(dir.path).size(), 2u) << "the scratch file beside the target";
    ASSERT_TRUE(output.write("first, ", failure));
    ASSERT_TRUE(output.write("second", failure));
    EXPECT_EQ(contents(target), "the old contents");
    ASSERT_TRUE(output.finish(failure)) << failure.reason;
    EXPECT_FALSE(output.isOpen());
  }
  EXPECT_EQ(contents(target), "first, second");
  EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"out.csv"});

  // Each round ends the output another way. After abandon the destructor runs it again, with
  // nothing left to do.
  for (const char* end : {"destroyed", "abandoned", "at a signal"}) {
    SCOPED_TRACE(end);
    {
      WholeFileOutput output;
      ASSERT_TRUE(output.open(target.string(), failure));
      ASSERT_TRUE(output.write("never in place", failure));
      if (end == std::string_view("abandoned")) output.abandon();
      if (end == std::string_view("at a signal")) {
        // Called while the output is still open, as a handler would. The destructor then unlinks a
        // name already gone, which does no harm.
        removeUnfinishedOutputs();
        EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"out.csv"});
      }
    }
    EXPECT_EQ(contents(target), "first, second");
    EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"out.csv"});
  }

  // An output that cannot be made is found at open, before any work.
  WholeFileOutput output;
  EXPECT_FALSE(output.open((dir.path / "missing" / "out.csv").string(), failure));
  EXPECT_EQ(failure.step, FileStep::Open);
  EXPECT_EQ(failure.reason, "No such file or directory");
  // A FIFO that nothing reads is refused at once, not waited on.
  ASSERT_EQ(mkfifo((dir.path / "pipe").c_str(), 0600), 0);
  // Opening a FIFO for writing blocks while it has no reader; O_NONBLOCK turns this into ENXIO,
  // whose text is expected here.
  EXPECT_FALSE(output.open((dir.path / "pipe").string(), failure));
  EXPECT_EQ(failure.reason, "No such device or address");
  EXPECT_FALSE(writeWholeFile((dir.path / "pipe").string(), "x", failure));
  EXPECT_TRUE(fs::is_fifo(dir.path / "pipe"));
}

}  // namespace
}  // namespace torva
