// beamtab: builds BEAMTAB.DAT from the section list, lists it and checks it.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/BeamtabCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string out;
  std::string err;
  const int status = torva::runBeamtab(args, out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
