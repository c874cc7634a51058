// The first questions of a problem: report header, units, own weight,
// designation, load type and yield strength; then the case title screen and
// the load quantities.
#pragma once

#include "analysis/Problem.h"
#include "console/Console.h"

namespace torva {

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
