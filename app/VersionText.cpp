#include "app/VersionText.h"

#ifndef TORVA_VERSION
#error "TORVA_VERSION is set by the build from the project version"
#endif

namespace torva {

std::string versionText() { return std::string("torva ") + TORVA_VERSION + "\n"; }

}  // namespace torva
