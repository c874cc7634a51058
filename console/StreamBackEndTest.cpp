#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/Console.h"
#include "console/LineDevice.h"
#include "console/StreamBackEnd.h"

namespace torva {
namespace {

// A stream back end reading `input` from memory and writing into memory.
struct StreamFixture {
  explicit StreamFixture(const std::string& input)
      : text(input),
        in(fmemopen(text.data(), text.size(), "r")),
        out(open_memstream(&buffer, &size)),
        backEnd(in, out),
        console(backEnd) {}
  ~StreamFixture() {
    std::fclose(in);
    std::fclose(out);
    std::free(buffer);
  }
  std::string output() {
    std::fflush(out);
    return std::string(buffer, size);
  }

  std::string text;
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* in;
  std::FILE* out;
  StreamBackEnd backEnd;
  Console console;
};

TEST(StreamBackEnd, ScreenGoesOutAsPlainLines) {
  StreamFixture f("");
  putLine(f.console, "ab");
  putText(f.console, std::string(81, 'w'));  // a wrap is a line end
  f.console.placeCursor(5, 4);               // another row: end the line, pad
  putText(f.console, "x");
  f.console.placeCursor(5, 8);  // the same row, further on
  putText(f.console, "y");
  f.console.clear();  // ends the line only
  f.console.clear();  // nothing at all
  f.console.placeCursor(1, 3);
  putLine(f.console, "z");
  f.console.showCursor();
  EXPECT_EQ(f.output(), "ab\n" + std::string(80, 'w') + "\nw\n   x   y\n  z\n");
}

TEST(StreamBackEnd, AnswersAndKeysAreWholeLines) {
  StreamFixture f("  first \r\n\nxyz\nlast");
  EXPECT_EQ(askText(f.console, "Company", PromptForm::Question), "first");
  EXPECT_EQ(waitKey(f.console), "\r");
  EXPECT_EQ(waitKey(f.console), "x");  // the rest of the line goes with it
  EXPECT_EQ(askLine(f.console, "> "), "last");
  EXPECT_THROW(waitKey(f.console), InputEnded);
  EXPECT_EQ(f.output(), "Company?   first \n> last\n");
}

TEST(StreamBackEnd, AnswersAreUtf8TextAndTheOutputToo) {
  // UTF-8 as typed, Latin-1 bytes, a C1 control byte (dropped), and keys
  // whose first character takes two bytes.
  StreamFixture f(
      "Tr\xc3\xa4ger \xc3\x9c"
      "1 Stra\xc3\x9f"
      "e\n"
      "Tr\xe4ger \xdc"
      "1 Stra\xdf"
      "e\n"
      "a\x9c"
      "b\n"
      "\xc3\xa4xyz\n"
      "\xe4\n");
  const std::string trager =
      "Tr\xc3\xa4ger \xc3\x9c"
      "1 Stra\xc3\x9f"
      "e";
  EXPECT_EQ(askText(f.console, "", PromptForm::Plain), trager);
  EXPECT_EQ(askText(f.console, "", PromptForm::Plain), trager);
  EXPECT_EQ(askText(f.console, "", PromptForm::Plain), "ab");
  EXPECT_EQ(waitKey(f.console), "\xc3\xa4");
  EXPECT_EQ(waitKey(f.console), "\xc3\xa4");
  putText(f.console, std::string(64, '-'));
  putText(f.console, trager);  // 16 characters: fits in the row, 80 in all
  putText(f.console, "x");     // wraps
  EXPECT_EQ(f.output(), trager + "\n" + trager + "\nab\n" + std::string(64, '-') + trager + "\nx");
}

TEST(StreamBackEnd, LongAnswersKeepTheirFirst255Characters) {
  const std::string line = std::string(254, 'a') + "\xc3\xa4\xc3\xa4" + std::string(100000, 'z');
  StreamFixture f(line + "\n" + std::string(254, 'b') + "\t\tc\ncut\n");
  EXPECT_EQ(askLine(f.console, ""), std::string(254, 'a') + "\xc3\xa4");
  EXPECT_EQ(askLine(f.console, ""), std::string(254, 'b') + "c");  // tabs are not characters
  EXPECT_EQ(askLine(f.console, ""), "cut");  // the rest of the long line was dropped
}

TEST(StreamBackEnd, AnErasedRowLeavesNoLineOfBlanks) {
  // The printer's new-page question: the row is blanked before each ask.
  StreamFixture f("X\nY\n");
  putText(f.console, "menu ? ");
  for (int ask = 0; ask < 2; ++ask) {
    f.console.eraseRow(2);
    tabTo(f.console, 8);
    putText(f.console, "Start a new page ? (Y/N) ");
    askLine(f.console, "");
  }
  putText(f.console, "menu ? ");
  EXPECT_EQ(f.output(),
            "menu ? \n"
            "       Start a new page ? (Y/N) X\n"
            "       Start a new page ? (Y/N) Y\n"
            "menu ? ");
  EXPECT_EQ(rowText(f.console.screen(), 2), "       Start a new page ? (Y/N) Y");
}

TEST(StreamBackEnd, OutputThatCannotBeWrittenIsReportedAtTheFlush) {
  {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    StreamBackEnd backEnd(stdin, full);
    Console console(backEnd);
    putLine(console, "lost");
    try {
      backEnd.flush();
      ADD_FAILURE() << "no OutputLost for /dev/full";
    } catch (const OutputLost& lost) {
      EXPECT_STREQ(lost.what(), "No space left on device");
    }
    std::fclose(full);
  }
  {
    // A descriptor closed before the run: reported even with nothing written.
    const int fd = dup(STDERR_FILENO);
    ASSERT_GE(fd, 0);
    std::FILE* closed = fdopen(fd, "w");
    ASSERT_NE(closed, nullptr);
    close(fd);
    StreamBackEnd backEnd(stdin, closed);
    try {
      backEnd.flush();
      ADD_FAILURE() << "no OutputLost for a closed descriptor";
    } catch (const OutputLost& lost) {
      EXPECT_STREQ(lost.what(), "Bad file descriptor");
    }
    std::fclose(closed);
  }
}

}  // namespace
}  // namespace torva
