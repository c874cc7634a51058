// The first line of a record: written as a shell would read it, read back
// to the same arguments, told from an answer, and the options a replay
// runs under.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplayOptions.h"

namespace torva {
namespace {

using Arguments = std::vector<std::string>;

// Each case goes both ways. The reader is given the expected text rather than what recordHeader
// returned, so a mistake in the writer cannot cancel out one in the reader.
TEST(ReplayOptions, TheHeaderReadsBackToTheSameArguments) {
  const struct {
    Arguments kept;
    const char* header;
  } cases[] = {
      {{}, "# torva"},
      {{"--live-limit", "360", "--live-share", "0.625", "--shapes", "W,MC"},
       "# torva --live-limit 360 --live-share 0.625 --shapes W,MC"},
      {{"--svg", "my drawings"}, "# torva --svg 'my drawings'"},
      {{"--svg", "Bob's"}, "# torva --svg 'Bob'\\''s'"},
      {{"--svg", "a\"b$c"}, "# torva --svg 'a\"b$c'"},
      {{"--svg=Träger"}, "# torva '--svg=Träger'"},
      {{""}, "# torva ''"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recordHeader(c.kept), c.header);
    const auto read = recordedOptions(c.header);
    // An ASSERT, because the lines below dereference `read`; an EXPECT would go on with an empty
    // optional.
    ASSERT_TRUE(read) << c.header;
    EXPECT_EQ(read->fault, "") << c.header;
    EXPECT_EQ(read->arguments, c.kept) << c.header;
  }
}

// The answers come close to a header but miss it by one thing: a longer word, no blank after the
// #, a blank in front, or capitals. The empty line must also pass as an answer.
TEST(ReplayOptions, OnlyAHeaderIsTakenFromTheAnswers) {
  for (const char* answer :
       {"Brix Engineering", "", "# torvalds", "#torva", " # torva", "# TORVA"}) {
    EXPECT_FALSE(recordedOptions(answer)) << answer;
  }
  const struct {
    const char* line;
    Arguments arguments;
    const char* fault;
  } cases[] = {
      {"# torva", {}, ""},
      {"# torva ", {}, ""},
      {"# torva  --capacity\t--diagrams ", {"--capacity", "--diagrams"}, ""},
      {"# torva --svg \"a \\\"b\\\\\"", {"--svg", "a \"b\\"}, ""},
      {"# torva --svg a\\ b", {"--svg", "a b"}, ""},
      {"# torva --svg 'a b", {}, "an unclosed quote"},
      {"# torva --svg \"a b", {}, "an unclosed quote"},
  };
  for (const auto& c : cases) {
    const auto read = recordedOptions(c.line);
    ASSERT_TRUE(read) << c.line;
    EXPECT_EQ(read->fault, c.fault) << c.line;
    // A failed read keeps the words before the open quote, here --svg, while the table lists none,
    // so the arguments are compared only when there is no fault.
    if (read->fault.empty()) {
      EXPECT_EQ(read->arguments, c.arguments) << c.line;
    }
  }
}

TEST(ReplayOptions, ARecordKeepsEveryArgumentButItsOwnFile) {
  EXPECT_EQ(keptArguments({"--record", "f.txt", "--live-limit", "360"}),
            (Arguments{"--live-limit", "360"}));
  // The = form carries its file within the same argument, so the one after it, --diagrams, must
  // not be skipped as the file.
  EXPECT_EQ(keptArguments({"--capacity", "--record=f.txt", "--diagrams"}),
            (Arguments{"--capacity", "--diagrams"}));
  EXPECT_EQ(keptArguments({"--record", "f.txt"}), Arguments{});
}

// The cases follow the branches of replayArguments: nothing given but a record option, the same
// arguments as the record, and different ones.
TEST(ReplayOptions, AReplayTakesTheRecordsOptionsOrSaysWhyNot) {
  const Arguments recorded = {"--live-limit", "360", "--live-share", "0.625"};
  // `inForce` keeps the record option of the command line, while the note leaves it out:
  // --capacity --record g.txt runs with all three arguments, but the note names --capacity alone.
  const struct {
    Arguments given;
    Arguments recorded;
    Arguments inForce;
    const char* note;
  } cases[] = {
      {{}, recorded, recorded, ""},
      {{"--record", "g.txt"},
       recorded,
       {"--live-limit", "360", "--live-share", "0.625", "--record", "g.txt"},
       ""},
      {{"--record=g.txt"},
       recorded,
       {"--live-limit", "360", "--live-share", "0.625", "--record=g.txt"},
       ""},
      {recorded, recorded, recorded, ""},
      {{"--live-limit", "240"},
       recorded,
       {"--live-limit", "240"},
       "the record was made with --live-limit 360 --live-share 0.625; this run takes "
       "--live-limit 240 from its command line instead"},
      {{"--capacity", "--record", "g.txt"},
       {},
       {"--capacity", "--record", "g.txt"},
       "the record was made with no options; this run takes --capacity from its command line "
       "instead"},
      {{}, {}, {}, ""},
  };
  for (const auto& c : cases) {
    const ReplayArguments replay = replayArguments(c.given, c.recorded);
    EXPECT_EQ(replay.arguments, c.inForce);
    EXPECT_EQ(replay.note, c.note);
  }
}

}  // namespace
}  // namespace torva
