#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "console/AnswerRecorder.h"
#include "console/Console.h"
#include "console/MemoryBackEnd.h"
#include "console/TextRoutines.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// The lines of a record, as the piped mode takes them.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Keys typed one by one, as on a terminal: the console edits the answer.
struct TypedKeys : MemoryBackEnd {
  using MemoryBackEnd::MemoryBackEnd;
  bool answersAreLines() const override { return false; }
};

const std::string kF1("\0;", 2);
const std::string kLeft("\0K", 2);
const std::string kUp("\0H", 2);

// A console recording into `path`.
struct Recorded {
  Recorded(ConsoleBackEnd& backEnd, const fs::path& path) : console(backEnd) {
    std::string message;
    EXPECT_TRUE(recorder.open(path.string(), -1, message)) << message;
    console.recordInto(&recorder);
  }
  AnswerRecorder recorder;
  Console console;
};

TEST(AnswerRecorder, EachAnswerAndKeyIsOneLineAsThePipedModeReadsIt) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path file = dir.path / "record.txt";
  MemoryBackEnd backEnd({"  Brix  Eng ", "a, \"b\"  ", "B\t-1\x01\r", "", "abc", "36", "Print", "",
                         "q", kF1, "\xc3\xa9t\xc3\xa9", kUp, "x", "40000", "7"});
  Recorded r(backEnd, file);
  Console& console = r.console;

  // Each line is in the file as soon as it is complete.
  EXPECT_EQ(askText(console, "Company: ", PromptForm::Plain), "Brix  Eng");
  EXPECT_EQ(contents(file), "  Brix  Eng \n");
  EXPECT_EQ(askLine(console, ""), "a, \"b\"  ");
  EXPECT_EQ(askText(console, "Designation", PromptForm::Question), "B-1");
  EXPECT_EQ(askText(console, "Empty", PromptForm::Question), "");
  EXPECT_EQ(askReal(console, "Fy", PromptForm::Question), 36.0f);  // "abc" refused first
  EXPECT_EQ(waitKey(console), "P");
  EXPECT_EQ(waitKey(console), "\r");
  EXPECT_EQ(waitKey(console), "q");
  EXPECT_EQ(waitKey(console), kF1);  // ignored at the menu: no line
  EXPECT_EQ(askText(console, "Title", PromptForm::Plain), "\xc3\xa9t\xc3\xa9");
  waitForAnyKey(console);  // Up ends the wait: Enter stands for it
  waitForAnyKey(console);  // "x"
  EXPECT_EQ(askInteger(console, "n", PromptForm::Question), 7);  // 40000 refused first
  EXPECT_EQ(backEnd.remaining(), 0u);

  EXPECT_EQ(contents(file),
            "  Brix  Eng \n"
            "a, \"b\"  \n"
            "B-1\n"
            "\n"
            "abc\n"
            "36\n"
            "P\n"
            "\n"
            "q\n"
            "\xc3\xa9t\xc3\xa9\n"
            "\n"
            "x\n"
            "40000\n"
            "7\n");
  EXPECT_EQ(r.recorder.lines(), 14u);
  EXPECT_EQ(r.recorder.fault(), "");
}

TEST(AnswerRecorder, TypedAnswersAreRecordedAsFinishedNotKeyByKey) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path file = dir.path / "record.txt";
  // Backspace on nothing, an edit, a cursor and a function key typed into
  // the answer, both forms of Enter and of Backspace.
  TypedKeys backEnd({"\x7f", "B", "-", "9", "\x7f", "1", kLeft, kF1, "\r",  //
                     "3", "\b", "2", "4", "\n",                             //
                     "\r", kF1, "n"});
  Recorded r(backEnd, file);
  EXPECT_EQ(askText(r.console, "Designation", PromptForm::Question), "B-1");
  EXPECT_EQ(askReal(r.console, "Fy", PromptForm::Question), 24.0f);
  EXPECT_EQ(waitKey(r.console), "\r");
  EXPECT_EQ(waitKey(r.console), kF1);
  EXPECT_EQ(waitKey(r.console), "n");
  EXPECT_EQ(contents(file), "B-1\n24\n\nn\n");
}

TEST(AnswerRecorder, NoRecordWithoutARecorder) {
  // The console alone reads as ever; nothing is told to anyone.
  MemoryBackEnd backEnd({"B-1", "P"});
  Console console(backEnd);
  EXPECT_EQ(console.recorder(), nullptr);
  EXPECT_EQ(askText(console, "", PromptForm::Plain), "B-1");
  EXPECT_EQ(waitKey(console), "P");
}

// A dialogue as the program runs it; returns every value it acted on.
// The menu, as the program's, ignores every key but P and Q.
std::vector<std::string> dialogue(Console& console) {
  std::vector<std::string> got;
  got.push_back(askText(console, "       Company: ", PromptForm::Plain));
  got.push_back(std::to_string(askReal(console, "       Span (l) in. ", PromptForm::Question)));
  got.push_back(std::to_string(askWholeNumber(console, "       Load type", PromptForm::Question)));
  got.push_back(askText(console, "       Beam designation per dwg.:", PromptForm::Question));
  centreOnScreenInline(console, "SELECT - (P-Print Data   Q-Quit) ? ");
  std::string key;
  while (key != "P" && key != "Q") key = waitKey(console);
  got.push_back(key);
  console.placeCursor(console.cursorRow() + 1, 8);
  got.push_back(askLine(console, "Start a new page ? (Y/N) "));
  waitForAnyKey(console);
  got.push_back(askText(console, "       Company: ", PromptForm::Plain));
  return got;
}

// The whole screen model: every row and the cursor.
std::vector<std::string> shownScreen(const Console& console) {
  std::vector<std::string> rows;
  for (int row = 1; row <= console.screen().rows; ++row) {
    rows.push_back(rowText(console.screen(), row));
  }
  rows.push_back("cursor " + std::to_string(console.screen().cursorRow) + "," +
                 std::to_string(console.screen().cursorColumn));
  return rows;
}

TEST(AnswerRecorder, ATypedDialogueReplayedFromItsRecordGivesTheSameAnswersAndScreen) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path typed = dir.path / "typed.txt";
  const fs::path replayed = dir.path / "replayed.txt";
  // Typed with edits, a refused number, a fraction for the load type, an
  // answer that wraps past column 80 and is edited back across the wrap,
  // keys the menu ignores, and a function key at the wait.
  std::vector<std::string> keys;
  const auto type = [&keys](const std::string& text) {
    for (const char c : text) keys.emplace_back(1, c);
  };
  type("Brix\x7f\x7f\x7fIX Engineering\r");
  type("abc\r2x0\x7f\x7f");
  keys.push_back(kF1);  // ignored in an answer
  type("40\r");
  type("1.5\r1\r");
  type(std::string(50, 'B') + std::string(8, '\x7f') + "AB-1\r");
  keys.push_back(kF1);
  type("x\rP y \r");
  keys.push_back(kUp);
  type("Next\r");

  TypedKeys keyBackEnd(keys);
  Recorded first(keyBackEnd, typed);
  const std::vector<std::string> wanted = {"BIX Engineering",
                                           std::to_string(240.0f),
                                           "1",
                                           std::string(42, 'B') + "AB-1",
                                           "P",
                                           " y ",
                                           "Next"};
  EXPECT_EQ(dialogue(first.console), wanted);
  EXPECT_EQ(keyBackEnd.remaining(), 0u);
  EXPECT_EQ(contents(typed), "BIX Engineering\nabc\n240\n1.5\n1\n" + std::string(42, 'B') +
                                 "AB-1\nx\n\nP\n y \n\nNext\n");

  MemoryBackEnd lineBackEnd(linesOf(contents(typed)));
  Recorded second(lineBackEnd, replayed);
  EXPECT_EQ(dialogue(second.console), wanted);
  EXPECT_EQ(lineBackEnd.remaining(), 0u);
  EXPECT_EQ(shownScreen(second.console), shownScreen(first.console));
  EXPECT_EQ(contents(replayed), contents(typed)) << "a replay records the same again";
}

TEST(AnswerRecorder, AFileThatCannotServeIsNamedWithItsFault) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const std::string base = dir.path.string();
  struct Case {
    std::string path;
    std::string message;
  };
  const std::string advice = ") - name a file in a directory you can write to";
  const Case cases[] = {
      {base, base + ": cannot be opened for the record (Is a directory" + advice},
      {base + "/missing/record.txt",
       base + "/missing/record.txt: cannot be opened for the record (No such file or directory" +
           advice},
      {"", ": cannot be opened for the record (No such file or directory" + advice},
  };
  for (const Case& c : cases) {
    AnswerRecorder recorder;
    std::string message;
    EXPECT_FALSE(recorder.open(c.path, -1, message)) << c.path;
    EXPECT_EQ(message, c.message);
    EXPECT_FALSE(recorder.isOpen());
    recorder.answer("nothing goes anywhere");
    EXPECT_EQ(recorder.lines(), 0u);
  }
}

TEST(AnswerRecorder, TheInputOfTheRunIsNeverEmptied) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path answers = dir.path / "answers.txt";
  writeFile(answers, "Brix\nJ. Doe\n");
  fs::create_hard_link(answers, dir.path / "linked.txt");
  fs::create_symlink(answers, dir.path / "symlink.txt");
  const int input = ::open(answers.c_str(), O_RDONLY);
  ASSERT_GE(input, 0);
  for (const char* name : {"answers.txt", "linked.txt", "symlink.txt"}) {
    const std::string path = (dir.path / name).string();
    AnswerRecorder recorder;
    std::string message;
    EXPECT_FALSE(recorder.open(path, input, message)) << name;
    EXPECT_EQ(message, path + ": is the input of this run - record into another file");
  }
  EXPECT_EQ(contents(answers), "Brix\nJ. Doe\n");

  // Another file is emptied and takes the record; so is any file when the
  // input is not a file (a terminal, a pipe).
  const fs::path other = dir.path / "other.txt";
  writeFile(other, "an older record\n");
  AnswerRecorder recorder;
  std::string message;
  ASSERT_TRUE(recorder.open(other.string(), input, message)) << message;
  EXPECT_EQ(contents(other), "");
  recorder.answer("B-1");
  EXPECT_EQ(contents(other), "B-1\n");
  ::close(input);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  AnswerRecorder fromPipe;
  EXPECT_TRUE(fromPipe.open(answers.string(), pipeEnds[0], message)) << message;
  EXPECT_EQ(contents(answers), "");
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

TEST(AnswerRecorder, AWriteFaultEndsTheRecordAtItsLastWholeLineAndTheRunGoesOn) {
  const ScratchPath dir(ScratchPath::EmptyDirectory);
  const fs::path file = dir.path / "record.txt";
  // "Brix\n" fits in 8 bytes, "36\n" would not: "36" would replay as 3.
  MemoryBackEnd backEnd({"Brix", "36", "P", "", "Q"});
  Recorded r(backEnd, file);
  {
    const FileSizeLimit limit(7);
    EXPECT_EQ(askText(r.console, "", PromptForm::Plain), "Brix");
    EXPECT_EQ(r.recorder.fault(), "");
    EXPECT_EQ(askReal(r.console, "", PromptForm::Plain), 36.0f);
  }
  const std::string fault =
      file.string() +
      ": cannot be written (File too large) - the record stops after 1 line; the run went on "
      "without it";
  EXPECT_EQ(r.recorder.fault(), fault);
  EXPECT_EQ(contents(file), "Brix\n");
  // Nothing more goes in, though it would fit now; the program still gets
  // every answer and key.
  EXPECT_EQ(waitKey(r.console), "P");
  EXPECT_EQ(waitKey(r.console), "\r");
  EXPECT_EQ(waitKey(r.console), "Q");
  EXPECT_EQ(contents(file), "Brix\n");
  EXPECT_EQ(r.recorder.fault(), fault);
  EXPECT_EQ(r.recorder.lines(), 1u);
}

TEST(AnswerRecorder, AFullDeviceIsSaidWithNoLineWritten) {
  AnswerRecorder recorder;
  std::string message;
  ASSERT_TRUE(recorder.open("/dev/full", -1, message)) << message;
  recorder.key("P");
  EXPECT_EQ(recorder.fault(),
            "/dev/full: cannot be written (No space left on device) - the record stops after 0 "
            "lines; the run went on without it");
}

}  // namespace
}  // namespace torva
