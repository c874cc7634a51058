// The case title lines of a problem, as the dialogue shows them under the
// heading and the printed report prints them.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// The three case title lines of a load type (its entry in
// analysis/LoadType.h), yield strength as typed and units: "Load Case 1 -
// SIMPLE BEAM - 36 KSI", the support line of load types 20 and 23 (empty
// for the others), and the load description. A number outside 1..33 has
// no support title and empty second and third lines.
struct CaseLines {
  std::string line1;
  std::string_view line2;
  std::string_view line3;
};
CaseLines caseLinesOf(int loadType, float Fy, int metric);

}  // namespace torva
