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
  EXPECT_EQ(pollKey(f.console), "x");  // the rest of the line goes with it
  EXPECT_EQ(askLine(f.console, "> "), "last");
  EXPECT_THROW(waitKey(f.console), InputEnded);
  EXPECT_EQ(f.output(), "Company?   first \n> last\n");
}

TEST(StreamBackEnd, KeyWaitingAsksThePipeAndNeverBlocks) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* in = fdopen(fds[0], "r");
  StreamBackEnd backEnd(in, stdout);
  EXPECT_FALSE(backEnd.keyWaiting());  // open and empty
  ASSERT_EQ(write(fds[1], "y\nn\n", 4), 4);
  std::string key;
  EXPECT_TRUE(backEnd.keyWaiting());
  EXPECT_TRUE(backEnd.readKey(key));
  EXPECT_EQ(key, "y");
  EXPECT_TRUE(backEnd.keyWaiting());  // the second line, not buffered away
  EXPECT_TRUE(backEnd.readKey(key));
  EXPECT_EQ(key, "n");
  EXPECT_FALSE(backEnd.keyWaiting());
  close(fds[1]);
  EXPECT_TRUE(backEnd.keyWaiting());  // closed: the read reports the end
  EXPECT_FALSE(backEnd.readKey(key));
  std::fclose(in);
}

}  // namespace
}  // namespace torva
