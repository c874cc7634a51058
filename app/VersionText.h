// The text of `torva --version`.
#pragma once

#include <string>

namespace torva {

// "torva 2.0" and a line end: the program's name and the version set once
// in the build (project VERSION in CMakeLists.txt). Lines about the run's
// surroundings (the beam table found, for instance) belong after it here.
std::string versionText();

}  // namespace torva
