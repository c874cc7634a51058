// The beamtab tool run as a process, the way the build and a user run it,
// in a scratch directory of each test's own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "ScratchFiles.h"

namespace torva {

class BeamtabRun : public ::testing::Test {
 protected:
  // Runs beamtab with `args` (quoted as the shell needs); keeps what it
  // wrote to stdout and stderr; returns its exit status, -1 when it did not
  // exit.
  int run(const std::string& args) {
    const std::string command = std::string("'") + TORVA_BEAMTAB + "' " + args + " >'" +
                                file("out") + "' 2>'" + file("err") + "'";
    const int status = std::system(command.c_str());
    out = contents(file("out"));
    err = contents(file("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // `name` in the scratch directory.
  std::string file(const char* name) const { return (scratch.path / name).string(); }

  const ScratchPath scratch{ScratchPath::EmptyDirectory};
  std::string out, err;
};

}  // namespace torva
