// The reactions and diagrams block that follows the classic content of a
// printed report: the support reactions of the chosen beam with their
// senses in words, a sketch of the beam and its loads to scale, and
// character plots of the shear, the bending moment and the deflection along
// the beam, each with its extremes and where they occur, in the units of
// the problem. Every line is at most 79 characters; lines carry no line
// ends.
//
// The block (English units; SI shows m, kN, kN-m and mm):
//
//   REACTIONS AND DIAGRAMS - W 16 x 26
//     E = 30,000 ksi, Ix = 301.00 in^4, own weight not included
//
//       support   kind            x in.   force Kips      moment K-in.
//       R1        pinned           0.00        12.00 up
//       R2        pinned         240.00        12.00 up
//       Loads 24.00 Kips down in all; reactions 24.00 Kips up in all
//
// then the sketch and the three plots: 61 columns along the beam, each
// column the range of the value over its stretch of the beam, rows above
// the axis for positive values (for the deflection: rows below the axis
// for a deflection down), the extreme values written beside the top and
// bottom rows, and supports and loads marked on the axis. A beam under
// pattern live load (chosen.patterned) is drawn as its envelope: each
// column the range over the greatest and the least curve, the extremes
// those of the envelope, each with the pattern that gives it ("max
// 551.25 K-in. sagging at x = 105.00 in., L on span 1"), and a line under
// the heading that says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/Problem.h"
#include "report/ChosenBeam.h"
#include "report/DiagramUnits.h"

namespace torva {

inline constexpr int kPlotColumns = 61;  // column 0 at x = 0, column 60 at the far end
inline constexpr int kPlotRows = 8;      // rows above and below the axis together, about

// The block for `chosen`, the solved beam of `problem` (problem.metric
// chooses the units; the load type says whether the classic table gives a
// deflection, which the block's deflection title says).
std::vector<std::string> diagramBlock(const Problem& problem, const ChosenBeam& chosen);

// A support reaction as the block writes it, in `units`: the support's
// kind ("pinned", "fixed", "guided"), its force with its sense ("12.00
// up"; empty at a guided support, which takes none) and the bending moment
// it puts into the beam beside it with its sense ("337.50 hogging"; empty
// at a pinned support). A value that shows as zero has no sense. `length`
// is the beam's: at its right end the moment on the beam turns round.
std::string_view supportKindText(SupportKind kind);  // "pinned", "fixed" or "guided"
struct ReactionText {
  std::string kind, force, moment;
};
ReactionText reactionText(const DiagramUnits& units, const SupportReaction& reaction,
                          double length);

// The reactions and the sketch of the block alone, under a heading that
// names the section and its own weight: what the report of a beam of the
// user's choice always shows of it.
std::vector<std::string> reactionsAndSketch(const Problem& problem, const ChosenBeam& chosen);

// The block when there is no beam to show: its heading and `reason`, cut
// into lines of at most 79 characters at blanks.
std::vector<std::string> diagramBlockFault(std::string_view reason);

}  // namespace torva
