#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchFiles.h"
#include "io/SpoolFile.h"

namespace torva {
namespace {

// Every byte value, over more than one buffer.
std::string everyByte(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 % 256);
  return bytes;
}

std::string readAll(SpoolFile& spool) {
  std::string back;
  FileFailure failure;
  EXPECT_TRUE(spool.readBack(
      [&back](std::string_view piece) {
        EXPECT_LE(piece.size(), kSpoolBuffer);
        back += piece;
        return true;
      },
      failure))
      << failure.reason;
  return back;
}

// Pieces of every size around the buffer's come back whole and in order,
// and the folder holds no name of the spool, open or closed.
TEST(SpoolFile, GivesBackEveryByteInOrderAndLeavesNoName) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  SpoolFile spool;
  FileFailure failure;
  ASSERT_TRUE(spool.open(dir.path.string(), failure)) << failure.reason;
  std::string written;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kSpoolBuffer - 1, kSpoolBuffer,
                                 kSpoolBuffer + 1, std::size_t{7}, 3 * kSpoolBuffer + 5}) {
    const std::string piece = everyByte(size + written.size()).substr(written.size());
    ASSERT_TRUE(spool.write(piece, failure)) << failure.reason;
    written += piece;
  }
  EXPECT_EQ(spool.size(), written.size());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
  EXPECT_EQ(readAll(spool), written);
  // Read back twice, and written on after a read.
  ASSERT_TRUE(spool.write("end", failure));
  EXPECT_EQ(readAll(spool), written + "end");
  spool.close();
  EXPECT_FALSE(spool.isOpen());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

// A reader that stops ends the read; a folder that is not there, or a
// spool not open, is said.
TEST(SpoolFile, StopsAndFails) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  SpoolFile spool;
  FileFailure failure;
  EXPECT_FALSE(spool.write("x", failure));
  EXPECT_EQ(failure.step, FileStep::Write);
  EXPECT_FALSE(spool.open((dir.path / "missing").string(), failure));
  EXPECT_EQ(failure.step, FileStep::Open);
  EXPECT_EQ(failure.reason, "No such file or directory");
  ASSERT_TRUE(spool.open(dir.path.string(), failure));
  ASSERT_TRUE(spool.write(everyByte(3 * kSpoolBuffer), failure));
  int pieces = 0;
  EXPECT_FALSE(spool.readBack([&pieces](std::string_view) { return ++pieces < 2; }, failure));
  EXPECT_EQ(pieces, 2);
}

// A file that cannot grow fails the write that reaches the disk.
TEST(SpoolFile, AFullFileFailsTheWrite) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  SpoolFile spool;
  FileFailure failure;
  ASSERT_TRUE(spool.open(dir.path.string(), failure));
  const FileSizeLimit limit(1000);
  EXPECT_TRUE(spool.write(std::string(999, 'a'), failure));
  EXPECT_FALSE(spool.write(std::string(kSpoolBuffer, 'b'), failure));
  EXPECT_EQ(failure.step, FileStep::Write);
  EXPECT_EQ(failure.reason, "File too large");
}

}  // namespace
}  // namespace torva
