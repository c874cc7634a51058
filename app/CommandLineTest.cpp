// The criteria options of the command line: what each sets, and the one
// line that refuses a value with the option's rule (status 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "report/CriteriaText.h"

namespace torva {
namespace {

// Splits the text at whitespace, so no case can hold an empty argument or a value with a space in
// it. The word torva stands in the place of argv[0], and "" gives a command line of the program
// name alone.
CommandLine parse(const std::string& args, RunOptions& options) {
  std::vector<std::string> words{"torva"};
  std::istringstream in(args);
  for (std::string word; in >> word;) words.push_back(word);
  // The pointers are taken only once the list of words is complete: a later push_back could move
  // the strings and leave the earlier pointers dangling. The list also has to outlive the call
  // that reads them.
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

// Each case goes through the parser and back out through criteriaOptionsText, so the expected text
// is in the order the report uses, not the order typed: "--rejected 100 --live-limit 1e3" comes
// back as "--live-limit 1000 --rejected 100". Values equal to a default are left out, as with
// --live-share 1 or --design asd.
TEST(CommandLine, WhatTheCriteriaOptionsSet) {
  struct Case {
    const char* args;
    // Empty when what was given equals the defaults.
    const char* criteria;  // as the report's header writes them back
  };
  // A repeated option with one value keeps the last, but repeated --shapes add up: "w,mc" and then
  // "S,W" give W, MC and S, in the order first named, with the second W dropped and lower case
  // accepted.
  const Case cases[] = {
      {"", ""},
      {"--live-limit 360 --live-share 0.625 --shapes W",
       "--live-limit 360 --live-share 0.625 --shapes W"},
      {"--live-limit=360 --live-limit 240", "--live-limit 240"},  // the last one counts
      {"--total-limit 240 --unbraced 8 --cb 1.75", "--total-limit 240 --unbraced 8 --cb 1.75"},
      {"--unbraced 2.4 --cb 1 --cb 2.3", "--unbraced 2.4 --cb 2.3"},
      {"--tip-braced --unbraced 8", "--unbraced 8 --tip-braced"},
      {"--unbraced 8 --tip-braced --tip-braced", "--unbraced 8 --tip-braced"},
      {"--unbraced 8 --tip-braced=N", "--unbraced 8"},
      {"--unbraced 8 --tip-braced=false", "--unbraced 8"},
      {"--unbraced 8 --tip-braced=Y", "--unbraced 8 --tip-braced"},
      // A beam of the user's choice asks its bracing layout.
      {"--beam --tip-braced", "--tip-braced"},
      {"--shapes w,mc --shapes S,W", "--shapes W,MC,S"},
      {"--max-depth 18 --min-depth 18", "--max-depth 18 --min-depth 18"},
      {"--rejected 0", "--rejected 0"},
      {"--rejected 100 --live-limit 1e3", "--live-limit 1000 --rejected 100"},
      {"--live-limit 360 --live-share 0", "--live-limit 360 --live-share 0"},
      {"--live-limit 360 --live-share 1", "--live-limit 360"},
      {"--check aisc360", "--check aisc360"},
      {"--check=aisc360 --unbraced 8", "--check aisc360 --unbraced 8"},
      {"--check classic", ""},  // the default: no criteria
      {"--check aisc360 --check classic", ""},
      // The web: on by default under AISC 360, asked for the classic method.
      {"--web-checks", "--web-checks"},
      {"--check aisc360 --no-web-checks", "--check aisc360 --no-web-checks"},
      {"--no-web-checks", "--no-web-checks"},  // no criterion: the classic design keeps it
      {"--check aisc360 --bearing 3.5 --load-bearing 0",
       "--check aisc360 --bearing 3.5 --load-bearing 0"},
      {"--web-checks --load-bearing 6", "--web-checks --load-bearing 6"},
      {"--check aisc360 --design LRFD", "--check aisc360 --design lrfd"},
      {"--check aisc360 --design asd", "--check aisc360"},  // the default basis
      {"--live-limit 360 --live-sources s,L", "--live-sources L,S --live-limit 360"},
      {"--live-limit 360 --live-sources L", "--live-limit 360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Fresh options for each case, since the parser fills what it is handed and a field set by one
    // case would show up in the text of the next.
    RunOptions options;
    const CommandLine line = parse(c.args, options);
    // The error line is printed on failure, as it names the option that was refused.
    EXPECT_TRUE(line.run) << line.error;
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(criteriaOptionsText(options.criteria), c.criteria);
  }
}

// The messages are compared whole, so a change of wording in the parser or in the input rules has
// to be made here too. The cases fall into three kinds: a value the option does not take, an
// option without the one it depends on, and two options that contradict each other.
TEST(CommandLine, RefusesCriteriaThatMeanNothing) {
  // Shared by --live-limit and --total-limit. The cases hold it to zero, a negative number,
  // trailing letters, inf, nan and 1e999, which overflows a double; the message quotes the value
  // as it was typed.
  const std::string limit = "a number greater than zero (the limit is span/N)";
  // Both bearing options give the same reason. AISC 360 turns the web checks on by itself, so
  // --bearing is refused there only when --no-web-checks takes them away again.
  const auto kBearingNeeds = [](const std::string& option) {
    return option +
           " needs the web checks: --check aisc360 (without --no-web-checks) or --web-checks";
  };
  struct Case {
    const char* args;
    // The middle of the line only; the program's name before it and the pointer to --help after it
    // are added in the comparison below.
    std::string fault;
  };
  // Ranges are tried just past their ends: 2.31 and 0.99 for a Cb from 1 to 2.3, 101 for a count
  // up to 100. The ends themselves are accepted in the test above, as are equal depths of 18 and
  // 18, where 18 and 20 are refused.
  const Case cases[] = {
      {"--check aisc", "--check takes classic or aisc360, not 'aisc'"},
      {"--check AISC360", "--check takes classic or aisc360, not 'AISC360'"},
      {"--check", "--check: 1 required RULES missing"},
      {"--check aisc360 --live-limit 0", "--live-limit needs " + limit + ", not '0'"},
      {"--live-limit 0", "--live-limit needs " + limit + ", not '0'"},
      {"--live-limit -360", "--live-limit needs " + limit + ", not '-360'"},
      {"--live-limit 360x", "--live-limit needs " + limit + ", not '360x'"},
      {"--live-limit inf", "--live-limit needs " + limit + ", not 'inf'"},
      {"--live-limit 1e999", "--live-limit needs " + limit + ", not '1e999'"},
      {"--live-limit", "--live-limit: 1 required N missing"},
      {"--total-limit nan", "--total-limit needs " + limit + ", not 'nan'"},
      {"--live-limit 360 --live-share 1.5", "--live-share needs a number from 0 to 1, not '1.5'"},
      {"--live-limit 360 --live-share -0.1", "--live-share needs a number from 0 to 1, not '-0.1'"},
      {"--live-share 0.5", "--live-share needs --live-limit: the share is of the live-load limit"},
      {"--unbraced 0", "--unbraced needs a length greater than zero (ft, or m in SI), not '0'"},
      {"--unbraced 8 --cb 2.31", "--cb needs a number from 1 to 2.3, not '2.31'"},
      {"--unbraced 8 --cb 0.99", "--cb needs a number from 1 to 2.3, not '0.99'"},
      {"--cb 1.5", "--cb needs --unbraced: Cb is that of the unbraced lengths"},
      {"--tip-braced",
       "--tip-braced needs --unbraced: a braced tip is one more point of the bracing"},
      {"--shapes HP", "--shapes takes W, M, S, C and MC, separated by commas, not 'HP'"},
      {"--shapes W,WT", "--shapes takes W, M, S, C and MC, separated by commas, not 'WT'"},
      {"--max-depth -1", "--max-depth needs a depth greater than zero (in, or mm in SI), not '-1'"},
      {"--min-depth 0", "--min-depth needs a depth greater than zero (in, or mm in SI), not '0'"},
      {"--max-depth 18 --min-depth 20", "--min-depth 20 is more than --max-depth 18"},
      {"--rejected 2.5", "--rejected needs a whole number from 0 to 100, not '2.5'"},
      {"--rejected -1", "--rejected needs a whole number from 0 to 100, not '-1'"},
      {"--rejected 101", "--rejected needs a whole number from 0 to 100, not '101'"},
      {"--bearing 3", kBearingNeeds("--bearing")},
      {"--load-bearing 3 --live-limit 360", kBearingNeeds("--load-bearing")},
      {"--check aisc360 --no-web-checks --bearing 3", kBearingNeeds("--bearing")},
      {"--check aisc360 --bearing -0.5",
       "--bearing needs a bearing length at least 0 (in, or mm in SI), not '-0.5'"},
      {"--web-checks --load-bearing 1e999",
       "--load-bearing needs a bearing length at least 0 (in, or mm in SI), not '1e999'"},
      {"--web-checks --no-web-checks",
       "--web-checks and --no-web-checks ask opposite things - give one of them"},
      {"--design lrfd",
       "--design lrfd needs --check aisc360: the classic method is allowable stress design "
       "alone"},
      {"--check aisc360 --design usd", "--design takes asd or lrfd, not 'usd'"},
      {"--source W", "--source takes D, L, Lr, S or R, not 'W'"},
      // Said before what else the share lacks.
      {"--source D --live-share 0.5",
       "--source and --live-share together: the live share splits loads without a source - give "
       "one of them"},
      {"--live-limit 360 --live-sources L,D",
       "--live-sources takes L, Lr, S and R, separated by commas, not 'D'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunOptions options;
    const CommandLine line = parse(c.args, options);
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.status, 2);
    EXPECT_EQ(line.output, "");
    // The one line ends with its own newline, so the caller can write it as it stands.
    EXPECT_EQ(line.error, "torva: " + c.fault + " - see torva --help\n");
    // Options that were valid before the fault must not stay behind: "--unbraced 8 --cb 2.31"
    // leaves no unbraced length either.
    EXPECT_FALSE(criteriaGiven(options.criteria));  // nothing half set
  }
}

// The source is kept beside the criteria, in a field of its own, and its letters are taken in
// either case: lr gives Lr.
TEST(CommandLine, TheSourceOfTheEnteredLoads) {
  // std::pair turns each literal into a const char*, so both pairs have the same type although the
  // literals differ in length; the braced list needs that.
  for (const auto& [args, source] : {std::pair{"--source lr", LoadSource::Lr},
                                     std::pair{"--source S --live-limit 360", LoadSource::S}}) {
    RunOptions options;
    EXPECT_TRUE(parse(args, options).run) << args;
    EXPECT_EQ(options.source, source) << args;
  }
  // Without --source the field stays empty, which is distinct from every source, so later code can
  // tell that none was named.
  RunOptions none;
  EXPECT_TRUE(parse("--live-limit 360", none).run);
  EXPECT_FALSE(none.source);
}

// A schedule's --fy is held to the range of a row's Fy once --units says
// the units, with the rule a row breaks; without --units only a yield
// strength greater than zero is asked of it.
TEST(CommandLine, TheScheduleFyInTheUnitsGiven) {
  // Both ends belong to the range: 25 and 100 ksi are taken, 24.99 and 100.01 refused, and
  // likewise 170 and 690 MPa against 169.9 and 691.
  const std::string ksi = "the yield strength must be from 25 to 100 ksi in English units";
  const std::string mpa = "the yield strength must be from 170 to 690 MPa in SI units";
  const struct {
    const char* args;
    // The check waits for the whole line, since --fy may come before --units: "--fy 345 --units e"
    // is refused because 345 is above 100 ksi, though it would pass in SI. The message repeats the
    // letter of the units as typed.
    std::string fault;  // empty: taken
  } cases[] = {
      {"--units E --fy 25 a.csv", ""},
      {"--units E --fy 100 a.csv", ""},
      {"--units E --fy 24.99 a.csv", "--fy '24.99' with --units E: " + ksi},
      {"--units E --fy 100.01 a.csv", "--fy '100.01' with --units E: " + ksi},
      {"--fy 345 --units e a.csv", "--fy '345' with --units e: " + ksi},
      {"--units M --fy 170 a.csv", ""},
      {"--units M --fy 690 a.csv", ""},
      {"--units M --fy 169.9 a.csv", "--fy '169.9' with --units M: " + mpa},
      {"--units m --fy 691 a.csv", "--fy '691' with --units m: " + mpa},
      {"--units M --fy 36 a.csv", "--fy '36' with --units M: " + mpa},
      // The units of each row its own: each row's Fy is checked in them.
      {"--fy 345 a.csv", ""},
      {"--fy 36 a.csv", ""},
      {"--units M a.csv", ""},
  };
  // The fault alone decides what is expected: an empty one means that the program runs and the
  // error is empty too, any other that the run is refused with exactly that line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    RunOptions options;
    const CommandLine line = parse(c.args, options);
    EXPECT_EQ(line.run, c.fault.empty());
    EXPECT_EQ(line.error, c.fault.empty() ? "" : "torva: " + c.fault + " - see torva --help\n");
  }
}

}  // namespace
}  // namespace torva
