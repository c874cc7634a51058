// The first questions of a problem: report header, units, own weight,
// designation, load type and yield strength; then the case title screen and
// the load quantities.
#pragma once

#include <optional>

#include "analysis/LoadSource.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "console/Console.h"

namespace torva {

// A beam of the user's choice (--beam): where it is asked, and the source
// each of its loads takes when none is typed (--source).
struct BeamAnswers {
  LoadedBeam* beam = nullptr;
  std::optional<LoadSource> source{};
};

// From the top: heading, company, engineer, title, date, units, weight,
// then as askProblemFromDesignation.
void askProblemFromTop(Console& console, Problem& problem, const BeamAnswers& beam = {});

// From the designation question: designation, load type (any whole number
// outside 1..33 leads back to the weight question; a fraction is asked
// again), yield strength (refused when not greater than zero), the case
// title screen and the load quantities. The header texts, units and weight
// answer are kept.
//
// With a beam (--beam) the load type is not asked: after the designation
// its length and supports, then the yield strength, the case title screen
// of the beam and its loads (app/BeamEntry.h); the problem's load type is
// 0 and its l the beam's length.
void askProblemFromDesignation(Console& console, Problem& problem, const BeamAnswers& beam = {});

}  // namespace torva
