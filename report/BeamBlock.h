// The beam of the user's choice as its printed report describes it, after
// the classic page (analysis/LoadedBeam.h): its length and parts, its
// supports, each load with its source, how the checks took the bracing,
// and how pattern live load was applied. In the problem's units; every
// line at most 79 characters, without a line end.
//
//   THE BEAM - 480.00 in. long, 2 spans
//     supports  pin@0 pin@240 pin@480 (x in.)
//     loads     P 10.00 Kips at x = 120.00 in. - L
//               w 0.10 K/in. from x = 0.00 to 480.00 in. - D
//     bracing   the top flange braced throughout; where the moment hogs over an
//               interior support the bottom flange, braced at the supports alone
//     patterns  the L of each span and overhang part by part, the extreme of
//               every subset; each check names its pattern
#pragma once

#include <string>
#include <vector>

#include "analysis/LoadEnvelope.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "report/CriteriaText.h"
#include "selection/BeamDesign.h"
#include "selection/DesignCriteria.h"

namespace torva {

// The block of `beam` (internal units) of the lead row `lead` (its units)
// under `criteria`, designed by source when `bySource`.
std::vector<std::string> beamBlock(const LoadedBeam& beam, const Problem& lead,
                                   const DesignCriteria& criteria, bool bySource);

// The reactions of a beam with pattern live load (envelope.patterned),
// each support's least and greatest force and moment under the loads at
// their full value with the own weight `weight` (kip/in), L on every
// subset of its parts:
//
//   REACTIONS UNDER PATTERN LIVE LOAD, all loads at their full value
//     support   kind        x in.        force Kips          moment K-in.
//     R1        pin          0.00     -1.50 to 10.50
std::vector<std::string> patternReactionLines(const LoadEnvelope& envelope, const Problem& lead,
                                              double weight);

// What the report of a design of a beam of the user's choice (beam.beam)
// adds after its loads: its block, its reactions and sketch on the section
// of table row `tableRow` (report/DiagramBlock.h, reactionsAndSketch), and
// with pattern live load the range of each reaction; an empty line after.
std::vector<std::string> beamReportLines(const BeamToDesign& beam, const DesignCriteria& criteria,
                                         const DesignTables& tables, std::int16_t tableRow);

// The bracing as the report states it, in one sentence: braced throughout
// (and the bottom flange over interior supports at the supports alone),
// or at the supports and the points of the spacing and the layout, free
// ends as the criteria say. For the criteria's text of any design.
std::string bracingText(const LoadedBeam& beam, const Problem& lead,
                        const DesignCriteria& criteria);

// The same with whether the flange is braced at points (a spacing, a
// layout, or the supports alone under the hogging over an interior
// support), for the criteria in force (report/CriteriaText.h).
StatedBracing statedBracing(const LoadedBeam& beam, const Problem& lead,
                            const DesignCriteria& criteria);

}  // namespace torva
