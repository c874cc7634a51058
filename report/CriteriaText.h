// The design criteria as the report states them: the options in the page
// header, so that a report says under which criteria it was made, and the
// criteria in force in words after the design checks.
#pragma once

#include <string>
#include <vector>

#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"

namespace torva {

// A number of an option as it is written back: the shortest decimal text
// that reads as the same double ("360", "0.625", "2.4").
std::string optionNumberText(double value);

// The options, in the order of torva --help, each as "--name value":
// "--live-limit 360 --live-share 0.625 --shapes W". --check stands only
// when it is aisc360, --live-share only when it is not 1, --rejected and
// --web-checks or --no-web-checks only when given. Empty without criteria.
std::string criteriaOptionsText(const DesignCriteria& criteria);

// The header lines: "  Criteria: " and the options, broken at blanks so
// that no line passes column 79, the later lines indented under the first
// option. None without criteria.
std::vector<std::string> criteriaHeaderLines(const DesignCriteria& criteria);

// " CRITERIA IN FORCE" and one line each for bending, shear, the web under
// reactions and point loads (its rules and bearing lengths, or that it is
// not checked), the live and the total deflection, the sections that may be chosen, and the modulus
// and beam the checks take; lengths in the units of the problem. Under
// AISC 360 the method first, its bending and shear rules, and what lies
// outside the check after the sections.
std::vector<std::string> criteriaInForceLines(const DesignCriteria& criteria,
                                              const Problem& problem);

}  // namespace torva
