// A beam of the user's choice: supports at any positions, each pinned,
// fixed or guided (free to deflect, not to rotate), an end without one
// free; one to kMostSpans spans, an overhang at either end; and loads
// anywhere on it, each with its source (analysis/LoadSource.h): point
// loads, point moments, and uniform or linearly varying loads over any part
// of it. Loads are entered as magnitudes acting down (zero or more); a
// point moment is positive clockwise, as the exact beam takes it
// (analysis/BeamModel.h). Each of the 33 load types is such a beam
// (loadedBeamOf), so that one model serves them all.
//
// Any consistent units: the faults below quote the numbers as they stand,
// so that input is checked in the units it was typed in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadSource.h"
#include "analysis/SourceBeams.h"

namespace torva {

inline constexpr int kMostSpans = 10;

enum class LoadShape {
  Point,    // P at x
  Moment,   // M at x
  Uniform,  // w from x to x2
  Linear,   // w at x to w2 at x2
};

struct BeamLoad {
  LoadShape shape = LoadShape::Point;
  double x = 0;       // where a point load or moment acts; where a distributed load starts
  double x2 = 0;      // where a distributed load ends (x < x2); unused for the others
  double value = 0;   // P (down), M (clockwise), or w at x (down)
  double value2 = 0;  // w at x2; a uniform load's is its w
  LoadSourcing sourcing{};
};

struct LoadedBeam {
  double length = 0;
  std::vector<BeamSupport> supports;  // in order of x, one a point
  std::vector<BeamLoad> loads;
  // A bracing layout: where the compression flange is braced besides the
  // supports, in order of x (empty: at the supports alone); none: no
  // layout given.
  std::optional<std::vector<double>> braces;
};

// A part of a beam: a span between two neighbouring supports that hold it
// up (pinned or fixed), or an overhang beyond the outermost of them (the
// whole of a cantilever). A guided support bounds no part.
struct PartOfBeam {
  double x0 = 0, x1 = 0;
  bool overhang = false;
};

// The parts of a beam `length` long on `supports` (in order of x), in order
// of x; none without a support that holds it up.
std::vector<PartOfBeam> partsOf(std::span<const BeamSupport> supports, double length);

// How many spans (parts between two supports) the parts make.
int spanCount(std::span<const PartOfBeam> parts);

// "span 2", "the left overhang", "the right overhang", "the cantilever":
// part `i` of `parts` as the report names it, spans counted from 1.
std::string partName(std::span<const PartOfBeam> parts, std::size_t i);

// "pin", "fixed", "guided": a support kind as the input names it.
std::string_view supportKindName(SupportKind kind);

// The kind named by `text` ("pin", "pinned", "fixed", "guided"; either
// case). False for any other text.
bool parseSupportKind(std::string_view text, SupportKind& kind);

// The supports written as the input takes them: "pin@0 pin@240".
std::string supportsText(std::span<const BeamSupport> supports);

// Reads "KIND@X KIND@X ..." (blanks between, any number of them) into
// `supports`. False with `fault` saying what is wrong and what to do when
// an item is no KIND@X or X is no number; the supports read are not
// checked against each other (supportsFault does that).
bool parseSupports(std::string_view text, std::vector<BeamSupport>& supports, std::string& fault);

// What is wrong with supports on a beam `length` long, the first fault of:
// a length not greater than zero or not finite; no support; a support
// outside 0..length; supports not in order of x, or two at one point;
// supports that leave the beam free to move (a mechanism: a single pinned
// support, guided supports alone); more than kMostSpans spans. Empty when
// the beam stands.
std::string supportsFault(double length, std::span<const BeamSupport> supports);

// Which value of a load a fault is in.
enum class LoadPart { Position, End, Value, EndValue };

struct LoadFault {
  LoadPart part = LoadPart::Position;
  std::string text;  // what is wrong and what to do; empty: no fault
};

// What is wrong with a load on a beam `length` long: a position outside
// 0..length or not finite; a distributed load whose end is not beyond its
// start; a value not finite, or below zero for a load acting down (a
// moment may have either sign). Empty text when the load is sound.
LoadFault loadFault(const BeamLoad& load, double length);

// What is wrong with the brace positions of a beam `length` long: one
// outside 0..length, not finite, or not after the one before. Empty when
// none is.
std::string bracesFault(std::span<const double> braces, double length);

// The exact beam of all the loads at their full value, whatever their
// source: the loads as they stand.
BeamDefinition beamDefinitionOf(const LoadedBeam& beam);

// The loads of `definition` as loads of a loaded beam, each with
// `sourcing`, appended to `loads`: a point load, a point moment, and a
// distributed load uniform or linear as its ends say.
void appendLoadsOf(const BeamDefinition& definition, const LoadSourcing& sourcing,
                   std::vector<BeamLoad>& loads);

// The loaded beam of load-type rows (the beam of each row's diagram and
// how its loads count by source): the supports of the first row, the
// length of the longest (a row of load type 28 asks no overhang), and
// every load of every row with its row's sourcing, in order. No bracing.
LoadedBeam loadedBeamOf(std::span<const SourcedLoads> rows);

}  // namespace torva
