// The text of `torva --version`.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// "torva 2.0" and a line end: the program's name and the version set once
// in the build (project VERSION in CMakeLists.txt); then the beam table the
// run would use, found as the run finds it from `executablePath`, in the
// splash screen's words ("Beam table /usr/share/torva/BEAMTAB.DAT - 401
// sections"), or "Beam table: " and why no table can serve. Never fails.
std::string versionText(std::string_view executablePath);

}  // namespace torva
