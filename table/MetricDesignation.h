// The metric designation of a section, which the program prints beside the
// US one when it works in SI: W 16 x 26 is W410X38.8 (depth in mm, mass in
// kg/m), as the properties table holds it.
#pragma once

#include <string>
#include <string_view>

#include "table/SectionProperties.h"

namespace torva {

// The metric designation of `section` (a designation as the beam table
// writes it; trailing blanks may be left off) in `table`, without its
// padding blanks: "W410X38.8" for "W 16 x 26". "" when the table does not
// hold the section.
std::string metricDesignation(const SectionTable& table, std::string_view section);

}  // namespace torva
