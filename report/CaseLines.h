// The case title lines of a problem, as the dialogue shows them under the
// heading and the printed report prints them.
#pragma once

#include <string>
#include <string_view>

#include "analysis/LoadedBeam.h"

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

// The case title lines of a beam of the user's choice (analysis/LoadedBeam.h)
// in the units it was typed in, after the load types': "Load Case beam - 2
// SPANS, OVERHANG RIGHT - 36 KSI", its supports ("SUPPORTS PIN@0 PIN@240
// PIN@480 FIXED@500") and "3 LOADS, LENGTH 500 IN." (M in SI).
struct BeamCaseLines {
  std::string line1, line2, line3;
};
BeamCaseLines caseLinesOfBeam(const LoadedBeam& beam, float Fy, int metric);

}  // namespace torva
