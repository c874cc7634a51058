// The first questions of a problem: report header, units, own weight,
// designation, load type and yield strength; then the case title screen and
// the load quantities.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Problem.h"
#include "console/Console.h"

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

// From the top: heading, company, engineer, title, date, units, weight,
// then as askProblemFromDesignation.
void askProblemFromTop(Console& console, Problem& problem);

// From the designation question: designation, load type (any whole number
// outside 1..33 leads back to the weight question; a fraction is asked
// again), yield strength (refused when not greater than zero), the case
// title screen and the load quantities. The header texts, units and weight
// answer are kept.
void askProblemFromDesignation(Console& console, Problem& problem);

}  // namespace torva
