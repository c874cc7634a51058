// The command line of torva, parsed with CLI11.
#pragma once

#include <string>

#include "app/RunOptions.h"

namespace torva {

// What main does after the parse: run the program, or write `output` on
// stdout and `error` on stderr and end with `status` without a question.
struct CommandLine {
  bool run = true;
  int status = 0;
  std::string output;  // the usage text of --help, the version text of -V
  std::string error;   // one line naming the fault and pointing at --help
};

// Takes main's arguments and fills `options`. Returns:
// - run: no argument, or the schedule and options that set fields of
//   `options`;
// - status 0 and the usage text (-h, --help) or the version text (-V,
//   --version) as output;
// - status 2 and one error line for an unknown option, an argument the
//   program does not take (a second one), an option without its value, a
//   value the option does not take (--check other than classic or
//   aisc360; a number of the criteria outside its rule in
//   selection/InputRules.h), or an option of the schedule without one.
// Never throws and never writes.
CommandLine parseCommandLine(int argc, const char* const* argv, RunOptions& options);

}  // namespace torva
