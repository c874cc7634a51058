#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/LineDevice.h"
#include "report/PrinterFile.h"

namespace torva {
namespace {

// A path of its own for each test, removed before and after.
struct ScratchPath {
  ScratchPath() {
    path =
        std::filesystem::temp_directory_path() /
        ("torva-prn-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
  }
  ~ScratchPath() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST(PrinterFile, NothingPrintedCreatesNoFile) {
  ScratchPath scratch;
  {
    PrinterFile printer(scratch.path.string());
    std::string reason = "stale";
    EXPECT_TRUE(printer.flush(reason));
    EXPECT_EQ(reason, "");
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.path));
}

// Line feeds and form feeds go out as printed, after what the file already
// held, and are on disk once flushed, while the printer is still open.
TEST(PrinterFile, AppendsAndIsWholeOnDiskAfterFlush) {
  ScratchPath scratch;
  writeFile(scratch.path, "earlier run\n");
  PrinterFile printer(scratch.path.string());
  putText(printer, "first");
  printer.endLine();
  printer.formFeed();
  putLine(printer, "second");
  std::string reason;
  ASSERT_TRUE(printer.flush(reason)) << reason;
  EXPECT_EQ(contents(scratch.path), "earlier run\nfirst\n\fsecond\n");

  PrinterFile nextRun(scratch.path.string());
  putLine(nextRun, "third");
  ASSERT_TRUE(nextRun.flush(reason)) << reason;
  EXPECT_EQ(contents(scratch.path), "earlier run\nfirst\n\fsecond\nthird\n");
}

// A fault is reported once, by the next flush; the printing after it tries
// the file again.
TEST(PrinterFile, FaultIsReportedOnceAndTheNextPrintingTriesAgain) {
  ScratchPath scratch;
  std::filesystem::create_directory(scratch.path);
  PrinterFile printer(scratch.path.string());
  putLine(printer, "lost");
  std::string reason;
  EXPECT_FALSE(printer.flush(reason));
  EXPECT_EQ(reason, "Is a directory");
  EXPECT_TRUE(printer.flush(reason));
  EXPECT_EQ(reason, "");

  std::filesystem::remove(scratch.path);
  putLine(printer, "kept");
  EXPECT_TRUE(printer.flush(reason)) << reason;
  EXPECT_EQ(contents(scratch.path), "kept\n");
}

TEST(PrinterFile, FullDiskIsReportedAtEachFlush) {
  PrinterFile printer("/dev/full");
  std::string reason;
  for (int printing = 1; printing <= 2; ++printing) {
    putLine(printer, "report");
    EXPECT_FALSE(printer.flush(reason)) << "printing " << printing;
    EXPECT_EQ(reason, "No space left on device");
  }
}

}  // namespace
}  // namespace torva
