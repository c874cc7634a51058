#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFiles.h"
#include "console/LineDevice.h"
#include "report/PrinterFile.h"

namespace torva {
namespace {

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

// Asked before a run that prints: whether the file can take a report,
// creating and changing nothing; and what was printed can be dropped.
TEST(PrinterFile, CanPrintAndDiscard) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const auto file = [&](const char* name) { return (dir.path / name).string(); };
  writeFile(dir.path / "earlier.prn", "earlier run\n");
  std::filesystem::create_directory(dir.path / "folder.prn");
  ASSERT_EQ(mkfifo(file("fifo.prn").c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* reason;  // "" when it can
  } cases[] = {
      {file("earlier.prn"), ""},
      {file("new.prn"), ""},
      {file("folder.prn"), "Is a directory"},
      {file("fifo.prn"), "No such device or address"},
      {file("missing/new.prn"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    PrinterFile printer(c.path);
    std::string reason = "stale";
    EXPECT_EQ(printer.canPrint(reason), *c.reason == '\0');
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path / "new.prn"));
  EXPECT_EQ(contents(dir.path / "earlier.prn"), "earlier run\n");

  {
    PrinterFile printer(file("earlier.prn"));
    putLine(printer, "dropped");
    printer.discard();
    putLine(printer, "kept");
  }
  EXPECT_EQ(contents(dir.path / "earlier.prn"), "earlier run\nkept\n");
}

// What is printed stays in memory until the flush appends it.
TEST(PrinterFile, NothingReachesTheFileBeforeTheFlush) {
  ScratchPath scratch;
  PrinterFile printer(scratch.path.string());
  putLine(printer, std::string(70000, 'x'));
  EXPECT_FALSE(std::filesystem::exists(scratch.path));
  std::string reason;
  ASSERT_TRUE(printer.flush(reason)) << reason;
  EXPECT_EQ(contents(scratch.path), std::string(70000, 'x') + "\n");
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

// The printer file's fault on a schedule's stderr, as it has always read.
TEST(PrinterFile, TheFaultOfTheFile) {
  EXPECT_EQ(printerFileFault("Is a directory", "no beam is designed"),
            "TORVA.PRN cannot be written - Is a directory; no beam is designed");
  EXPECT_EQ(printerFileFault("No space left on device", "no report printed"),
            "TORVA.PRN cannot be written - No space left on device; no report printed");
}

// The run's first page gets a form feed exactly when the file holds text
// that this run did not print, as the file stands when the page goes out.
TEST(PrinterFile, FirstPageBeginsASheetOfItsOwn) {
  enum class Before { Missing, Empty, Text };
  struct Case {
    const char* name;
    Before before;
    std::string thisRunFirst;   // printed and flushed by this run before the page
    std::string othersBetween;  // appended by another program after that
    bool removedBetween;        // the file removed after this run's first text
    bool formFeed;
  };
  const Case cases[] = {
      {"missing file", Before::Missing, "", "", false, false},
      {"empty file", Before::Empty, "", "", false, false},
      {"file with text", Before::Text, "", "", false, true},
      {"only this run's text", Before::Missing, "body\n", "", false, false},
      {"this run's text after older text", Before::Text, "body\n", "", false, true},
      {"another program's text after this run's", Before::Missing, "body\n", "other\n", false,
       true},
      {"file removed and made anew by another program", Before::Missing, "body\n", "other\n", true,
       true},
      {"file removed after this run's text", Before::Text, "body\n", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchPath scratch;
    if (c.before == Before::Empty) writeFile(scratch.path, "");
    if (c.before == Before::Text) writeFile(scratch.path, "earlier\n");
    const std::string start = contents(scratch.path);
    PrinterFile printer(scratch.path.string());
    std::string reason;
    std::string expected = start;
    if (!c.thisRunFirst.empty()) {
      putText(printer, c.thisRunFirst.substr(0, c.thisRunFirst.size() - 1));
      printer.endLine();
      ASSERT_TRUE(printer.flush(reason)) << reason;
      expected += c.thisRunFirst;
    }
    if (c.removedBetween) {
      std::filesystem::remove(scratch.path);
      expected.clear();
    }
    if (!c.othersBetween.empty()) {
      appendFile(scratch.path, c.othersBetween);
      expected += c.othersBetween;
    }
    printer.beginFirstPage();
    putLine(printer, "page 1");
    printer.formFeed();
    printer.beginFirstPage();  // only the first mark of a piece counts
    putLine(printer, "page 2");
    ASSERT_TRUE(printer.flush(reason)) << reason;
    expected += std::string(c.formFeed ? "\f" : "") + "page 1\n\fpage 2\n";
    EXPECT_EQ(contents(scratch.path), expected);
  }
}

// A piece cut short (here by the file size limit, as by a full disk) is cut
// off the file again: the file holds what it held before, the fault is the
// one that stopped the write, and the next piece goes in whole.
TEST(PrinterFile, PieceThatDoesNotFitIsCutBack) {
  ScratchPath scratch;
  writeFile(scratch.path, "earlier run\n");
  PrinterFile printer(scratch.path.string());
  std::string reason;
  {
    const FileSizeLimit limit(100);
    for (const std::size_t size : {10000u, 89u, 88u}) {
      SCOPED_TRACE(size);
      putText(printer, std::string(size - 1, 'r'));
      printer.endLine();
      const bool fits = 12 + size <= 100;
      EXPECT_EQ(printer.flush(reason), fits);
      EXPECT_EQ(reason, fits ? "" : "File too large");
      if (fits) break;
      EXPECT_EQ(contents(scratch.path), "earlier run\n");
    }
  }
  EXPECT_EQ(contents(scratch.path), "earlier run\n" + std::string(87, 'r') + "\n");
  putLine(printer, std::string(9999, 'n'));
  ASSERT_TRUE(printer.flush(reason)) << reason;
  EXPECT_EQ(contents(scratch.path),
            "earlier run\n" + std::string(87, 'r') + "\n" + std::string(9999, 'n') + "\n");
}

// A report longer than the spill goes into the spool and from there into
// the file whole at the flush, the form feed of the first page where it
// began, wherever that is; the spool leaves no file behind.
TEST(PrinterFile, ALongReportPassesThroughTheSpoolWhole) {
  const std::string line = std::string(99, 'x') + "\n";
  const std::size_t lines = 3 * kPrinterSpill / line.size();
  for (const std::size_t firstPageLine : {std::size_t{0}, kPrinterSpill / line.size() + 3}) {
    SCOPED_TRACE(firstPageLine);
    const ScratchPath folder(ScratchPath::EmptyDirectory);
    const std::filesystem::path path = folder.path / "TORVA.PRN";
    writeFile(path, "earlier\n");
    PrinterFile printer(path.string());
    std::string expected = "earlier\n";
    for (std::size_t i = 0; i < lines; ++i) {
      if (i == firstPageLine) {
        printer.beginFirstPage();
        expected += '\f';
      }
      putLine(printer, line.substr(0, 99));
      expected += line;
    }
    EXPECT_EQ(contents(path), "earlier\n");
    std::string reason;
    ASSERT_TRUE(printer.flush(reason)) << reason;
    EXPECT_EQ(contents(path), expected);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      names.push_back(entry.path().filename());
    }
    EXPECT_EQ(names, std::vector<std::string>{"TORVA.PRN"});
  }
}

// A spool that cannot take the report (the file size limit, as a full
// disk) loses that report, and the file holds what it held before; the
// next report goes in whole.
TEST(PrinterFile, ASpoolThatFailsLeavesTheFileAsItWas) {
  const ScratchPath folder(ScratchPath::EmptyDirectory);
  const std::filesystem::path path = folder.path / "TORVA.PRN";
  writeFile(path, "earlier\n");
  PrinterFile printer(path.string());
  std::string reason;
  {
    const FileSizeLimit limit(kPrinterSpill + kPrinterSpill / 2);
    for (int i = 0; i < 3 * 1024; ++i) putLine(printer, std::string(1023, 'y'));
    EXPECT_FALSE(printer.flush(reason));
    EXPECT_EQ(reason, "File too large");
  }
  EXPECT_EQ(contents(path), "earlier\n");
  putLine(printer, "next");
  ASSERT_TRUE(printer.flush(reason)) << reason;
  EXPECT_EQ(contents(path), "earlier\nnext\n");
}

// The flush waits while another program holds the file's lock, then
// appends after what that program wrote.
TEST(PrinterFile, FlushWaitsForTheLockOfAnotherProgram) {
  ScratchPath scratch;
  const int other = ::open(scratch.path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  PrinterFile printer(scratch.path.string());
  putLine(printer, "mine");
  std::atomic<bool> done = false;
  std::thread flushing([&] {
    std::string reason;
    EXPECT_TRUE(printer.flush(reason)) << reason;
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(done);
  EXPECT_EQ(contents(scratch.path), "");
  ASSERT_EQ(::write(other, "theirs\n", 7), 7);
  ::close(other);  // releases the lock
  flushing.join();
  EXPECT_EQ(contents(scratch.path), "theirs\nmine\n");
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
