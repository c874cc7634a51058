// The design criteria of a run, as the command line gives them: the rules
// each section is checked by, deflection limits, the bracing of the
// compression flange, and the sections that may be chosen. With none of them given the program
// designs as it always has; with any, it looks for the lightest section of the table that passes
// every check (CriteriaSelection.h).
//
// Lengths are held as typed, in the units of the dialogue: the bracing
// spacing in ft (m in SI), depths in in (mm in SI). The functions below give
// them in inches for a problem.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/LoadCombination.h"
#include "analysis/LoadSource.h"
#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

// The shapes of the beam table, named as its designations begin.
enum class Shape { W, M, S, C, MC };
inline constexpr Shape kAllShapes[] = {Shape::W, Shape::M, Shape::S, Shape::C, Shape::MC};

// "W", "M", "S", "C", "MC".
std::string_view shapeName(Shape shape);

// The shape named by `text` ("W", or "w": either case). False for any
// other text.
bool parseShape(std::string_view text, Shape& shape);

// The shape of a designation: the letters before its first blank
// ("W 21 x 44" is W, "MC 13 x 31.8" is MC). False when they name none of
// the shapes ("HP 14 x 73", "W12X26").
bool sectionShape(std::string_view section, Shape& shape);

inline constexpr int kDefaultRejected = 5;

// The rules by which each section is checked and chosen (--check).
enum class DesignMethod {
  Classic,  // the allowable stresses of the program (ClassicCriteria.h)
  Aisc360,  // AISC 360-16 allowable strength design (AiscCriteria.h)
};

// The sources the live deflection limit judges unless --live-sources says
// otherwise: L alone.
inline constexpr SourceSet kLiveLoadAlone = {false, true, false, false, false};

struct DesignCriteria {
  DesignMethod method = DesignMethod::Classic;
  DesignBasis basis = DesignBasis::Asd;    // LRFD under the AISC 360 method alone
  std::optional<double> liveLimit{};       // N of span/N for the live load
  std::optional<double> totalLimit{};      // N of span/N for the entered loads and the own weight
  double liveShare = 1;                    // the share of the entered loads that is live, 0..1
                                           // (of the loads without a source)
  SourceSet liveSources = kLiveLoadAlone;  // what the live deflection limit judges
  std::optional<double> unbraced{};        // ft (m in SI); none: the flange is braced throughout
  std::optional<double> cb{};              // Cb for every unbraced length; none: from the moments
  bool tipBraced = false;                  // free ends braced too; otherwise a free end is no brace
  std::vector<Shape> shapes{};             // empty: every shape
  std::optional<double> maxDepth{};        // in (mm in SI)
  std::optional<double> minDepth{};        // in (mm in SI)
  std::optional<int> rejected{};           // lighter sections the report explains
  // The web under reactions and point loads (WebCriteria.h).
  std::optional<bool> webChecks{};      // --web-checks, --no-web-checks; none: the method's own
  std::optional<double> bearing{};      // at the supports, in (mm in SI); none: k of each section
  std::optional<double> loadBearing{};  // under the point loads, in (mm in SI); none: 0
};

// True when any criterion is given (--web-checks among them, --no-web-checks
// not), or the AISC 360 method: then the search of CriteriaSelection.h takes
// the place of the classic one.
bool criteriaGiven(const DesignCriteria& criteria);

// How many lighter sections the report explains: --rejected, or
// kDefaultRejected.
int rejectedCount(const DesignCriteria& criteria);

// The bracing spacing in inches for a problem in English (ft) or SI (m)
// units; none when the flange is braced throughout.
std::optional<double> unbracedInches(const DesignCriteria& criteria, const Problem& problem);

// A depth limit in inches for a problem in English (in) or SI (mm) units.
double depthInches(double depth, const Problem& problem);

// True when the section may be chosen: its shape is one of the shapes
// given (any, when none is given) and its depth d lies within the depth
// limits. A depth within a part in a million of a limit counts as on it,
// so that a limit typed as the table's value (17.9, or 454.66 mm) holds
// the section it names.
bool sectionAllowed(const DesignCriteria& criteria, const Problem& problem,
                    const BeamRecord& section);

}  // namespace torva
