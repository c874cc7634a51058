// The design criteria as the report states them: the options in the page
// header, so that a report says under which criteria it was made, and the
// criteria in force in words after the design checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/Problem.h"
#include "selection/DesignCriteria.h"

namespace torva {

// A number of an option as it is written back: the shortest plain decimal
// that reads as the same double ("360", "0.625", "200000", "0.0000001"),
// never in an exponent's form; only a number whose plain decimal would take
// more than 20 characters (1e20, 1e-19) is written in the shortest
// scientific form ("1e+20").
std::string optionNumberText(double value);

// The options, in the order of torva --help, each as "--name value":
// "--live-limit 360 --live-share 0.625 --shapes W". --check stands only
// when it is aisc360, --design only when it is lrfd, --live-sources only
// when it is not L alone, --live-share only when it is not 1, --rejected
// and --web-checks or --no-web-checks only when given. Empty without
// criteria.
std::string criteriaOptionsText(const DesignCriteria& criteria);

// The header lines: "  Criteria: " and the options, broken at blanks so
// that no line passes column 79, the later lines indented under the first
// option. None without criteria.
std::vector<std::string> criteriaHeaderLines(const DesignCriteria& criteria);

// What the criteria in force say when the bracing spacing is no shorter
// than the problem's beam, whose flange is then braced at its supports
// alone (no point of the bracing falls inside the beam): "the beam is 8 ft
// long, no longer than the spacing: the flange is braced at the supports
// alone", the length in ft (m in SI) to two places (three) without
// trailing zeros ("at the supports and free ends alone" for a beam with a
// free end under --tip-braced). A spacing within a millionth of the length counts as
// that length. Empty without a spacing, with a shorter one, and for a beam
// of no length.
std::string bracingBeyondBeamText(const DesignCriteria& criteria, const Problem& problem);

// " CRITERIA IN FORCE" and one line each for bending, shear, the web under
// reactions and point loads (its rules and bearing lengths, or that it is
// not checked), the live and the total deflection, the sections that may be chosen, and the modulus
// and beam the checks take; lengths in the units of the problem. Under
// AISC 360 the method first (by ASD or LRFD), its bending and shear rules,
// and what lies outside the check after the sections. Under the bracing
// line, bracingBeyondBeamText where it says something, broken at blanks
// within 79 columns. For a beam designed
// `bySource` the deflection limits name the sources they judge,
// unfactored, and a line says that the strength checks take the envelope
// of the load combinations.
//
// A beam of the user's choice states its own bracing (`bracing`: the
// sentence of report/BeamBlock.h, bracingText, and whether the flange is
// braced at points, its unbraced lengths checked with their Cb) in place
// of the criteria's.
struct StatedBracing {
  std::string text;
  bool atPoints = false;
};
std::vector<std::string> criteriaInForceLines(const DesignCriteria& criteria,
                                              const Problem& problem, bool bySource = false,
                                              const StatedBracing* bracing = nullptr);

// The method of the criteria as the SELECTED line and the drawing name it:
// "AISC 360-16 allowable strength design", "AISC 360-16 load and
// resistance factor design", "classic allowable stress".
std::string_view criteriaMethodText(const DesignCriteria& criteria);

// The sources `sources` names, as the texts list them: "L", "L, S".
std::string sourceSetText(const SourceSet& sources);

}  // namespace torva
