// The envelope of a loaded beam's cases (analysis/LoadedBeam.h) under any
// own weight: each load combination of the beam's sources
// (analysis/LoadCombination.h) for the strength checks, the live and the
// total case for the deflection limits, each with pattern live load. Every
// term (the loads of each source, the L of each part, a unit uniform load
// over the whole beam) is solved once, so that the envelope under a
// section's own weight is a sum of solutions and never a new solve.
//
// Pattern live load. On a beam of two or more parts (spans and overhangs,
// analysis/LoadedBeam.h) the L loads of each part are applied part by
// part: a case that holds L takes, at each point of the beam, the L of the
// parts that raise the quantity there (for its greatest value) or lower it
// (for its least). That is the extreme over every subset of the parts
// loaded, the span-by-span patterns (every span, alternate spans, the two
// spans beside a support, one span alone) among them. A beam of one part,
// or without L, is not patterned.
//
// Each curve of the envelope (the greatest or the least value of a
// quantity over a set of cases) is a beam solution whose segments are its
// pieces: where one combination with one pattern gives the extreme, which
// the piece's tag names. The pieces split where a part's L changes sign
// and where one combination overtakes another, so that each piece is one
// case's polynomial and the curve's extremes are exact. Double precision;
// stiffness EI = 1 (deflections times EI).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadCombination.h"
#include "analysis/LoadSource.h"
#include "analysis/LoadedBeam.h"

namespace torva {

// Which parts carry their L: bit i for part i.
using LivePattern = std::uint32_t;

// The case of a piece: a combination (an index into the set the curve
// belongs to) and the parts that carry their L in it.
struct EnvelopeTag {
  std::size_t combination = 0;
  LivePattern pattern = 0;
  std::size_t name = 0;  // its name, in LoadEnvelope::names
};

struct EnvelopeCurve {
  BeamQuantity quantity = BeamQuantity::Moment;  // the quantity it is the extreme of
  BeamSolution applied;                          // the loads' share; its segments are the pieces
  std::vector<BeamSegment> unit;  // a unit uniform load over the whole beam, on the same pieces
  std::vector<EnvelopeTag> tags;  // of each piece
  double weightFactor = 0;        // the factor on the own weight of every case of the set
  bool greatest = true;           // the greatest value over the cases; false: the least
  // Of each piece, the values that bound the curve under any own weight.
  struct PieceBound {
    double appliedStart = 0, unitStart = 0;  // at its start
    double appliedEnd = 0, unitEnd = 0;      // at its end
    Extreme appliedPeak;                     // the loads' share at its extreme on the curve's side
    double unitAtPeak = 0;
    Extreme appliedOther;  // and at its extreme on the other side
    double unitAtOther = 0;
    double unitMax = 0, unitMin = 0;  // the unit load's extremes
  };
  std::vector<PieceBound> bounds;
  // The pieces by the peak of the loads' share, the best on the curve's
  // side first, and the unit load's extremes over the whole curve.
  std::vector<std::size_t> byPeak;
  double unitMax = 0, unitMin = 0;
};

struct QuantityEnvelope {
  EnvelopeCurve greatest, least;
};

// Cases of one factor on the own weight: their envelopes of M and V.
struct CaseSet {
  std::vector<std::size_t> combinations;  // indices into LoadEnvelope::combinations
  double weightFactor = 0;
  QuantityEnvelope moment, shear;
};

struct LoadEnvelope {
  double length = 0;
  std::vector<BeamSupport> supports;
  std::vector<PartOfBeam> parts;
  bool patterned = false;  // L applied part by part
  // The strength combinations, in the order of loadCombinations; the sets
  // of one own-weight factor each (ASD one, LRFD two), in order of their
  // first combination; and a set of each combination alone.
  std::vector<LoadCombination> combinations;
  std::vector<CaseSet> strength;
  std::vector<CaseSet> eachCombination;
  // The deflection cases, unfactored (analysis/LoadCase.h names them): the
  // live sources without the own weight, every source with it; their
  // envelopes of the deflection.
  LoadCombination live, total;
  QuantityEnvelope liveDeflection, totalDeflection;
  // The same cut into the parts of the beam, one a part, in order.
  std::vector<QuantityEnvelope> liveByPart, totalByPart;
  // The terms: the loads of each source (without L when patterned), the L
  // of each part when patterned, and a unit uniform load, all on the same
  // segments.
  std::array<BeamSolution, kLoadSourceCount> sources;
  std::vector<BeamSolution> liveParts;
  BeamSolution unit;
  // The name of each case a tag names (strengthCaseName, deflectionCaseName):
  // the strength combinations first, in order, then the patterns of those
  // that hold L, then the deflection cases; the first strengthNames are
  // the strength cases'.
  std::vector<std::string> names;
  std::size_t strengthNames = 0;
  // The names of the cases largestReaction can give (of each support and
  // combination, the pattern that raises the reaction and the one that
  // lowers it), worked out once, so that caseName need not make them for
  // every section.
  struct NamedCase {
    std::size_t combination = 0;
    LivePattern pattern = 0;
    std::string name;
  };
  std::vector<NamedCase> reactionCases;
  // The point loads, each with its shares by source and its part, for the
  // forces they bring into the web.
  struct PointLoadTerm {
    double x = 0, P = 0;
    SourceFactors shares{};
    std::size_t part = 0;
  };
  std::vector<PointLoadTerm> pointLoads;
};

// The name of combination `combination` with L on the parts of `pattern`:
// "D + L with L on span 1"; the combination's name alone when the beam is
// not patterned or the combination holds no L.
std::string caseName(const LoadEnvelope& envelope, std::size_t combination, LivePattern pattern);

// The reactions at support `support` (in order of x) of every strength
// case under an own weight of `weight`: the largest in size, up positive,
// of the greatest and the least over the cases and patterns, and the case
// that gives it (an index into envelope.combinations, and its pattern).
struct ReactionExtreme {
  double force = 0;
  std::size_t combination = 0;
  LivePattern pattern = 0;
};
ReactionExtreme largestReaction(const LoadEnvelope& envelope, std::size_t support, double weight);

// The least and the greatest force and moment at support `support` under
// the loads at their full value (the total deflection case: every source
// unfactored, the own weight `weight`), L on every subset of the parts
// when patterned.
struct ReactionRange {
  double leastForce = 0, greatestForce = 0;
  double leastMoment = 0, greatestMoment = 0;
};
ReactionRange serviceReactions(const LoadEnvelope& envelope, std::size_t support, double weight);

// Builds the envelope of `beam` (supports and loads sound: supportsFault,
// loadFault) designed by `basis`, the live deflection case judging the
// sources `live`. A load without a source splits by its live share. Returns
// false with the model's message when a term cannot be solved.
bool buildLoadEnvelope(const LoadedBeam& beam, DesignBasis basis, const SourceSet& live,
                       LoadEnvelope& envelope, std::string& message);

// The curve under an own weight of `weight` per unit length with the loads
// times `loadFactor` (the own weight is never multiplied): each piece the
// loads' share times loadFactor plus weightFactor * weight times the unit
// load's, into `solution` (its storage reused), EI = 1.
void curveAt(const EnvelopeCurve& curve, double weight, BeamSolution& solution,
             double loadFactor = 1.0);

// An extreme of a curve, and the piece that takes it (where the curve
// jumps, the piece on the side of the jump it is taken on).
struct CurveExtreme {
  double value = 0;
  double x = 0;
  std::size_t piece = 0;
};

// The curve's extreme over from..to on its own side (the greatest value of
// a greatest curve, the least of a least one) under an own weight of
// `weight` with the loads times `loadFactor` (>= 0), as quantityExtremes
// finds it on curveAt's solution, without making it: a piece whose bounds
// cannot pass the values already found is not searched. A value that is
// not beyond `threshold` on the curve's side (NaN: none) is of no interest
// to the caller: the extreme is exact when it is beyond it.
CurveExtreme curveExtreme(const EnvelopeCurve& curve, double weight, double from, double to,
                          double loadFactor = 1.0,
                          double threshold = std::numeric_limits<double>::quiet_NaN());

// The curve with its pieces split at `points` as well (in order of x), so
// that the stretch between two neighbouring points is whole pieces; a
// point on a piece's end splits nothing.
EnvelopeCurve splitCurve(const EnvelopeCurve& curve, std::span<const double> points);

// The value of the curve largest in size over its pieces first..end - 1
// under an own weight of `weight`, of either sign, exact (the greater on a
// tie of sizes, as ExtremePair::largest takes it).
CurveExtreme largestInSize(const EnvelopeCurve& curve, double weight, std::size_t first,
                           std::size_t end);

// The piece of a solution holding x: the last whose start is at or left
// of x.
std::size_t pieceAt(const BeamSolution& solution, double x);

// "L on spans 1 and 3", "L on span 2 and the right overhang", "L on every
// span" ("... and overhang" when there are overhangs), "no L": the parts of
// `pattern`.
std::string patternText(const LoadEnvelope& envelope, LivePattern pattern);

// The case of piece `piece` of a strength curve of `set`: the
// combination's name, and when the beam is patterned and the combination
// holds L, its pattern: "D + L with L on spans 1 and 3".
const std::string& strengthCaseName(const LoadEnvelope& envelope, const CaseSet& set,
                                    const EnvelopeCurve& curve, std::size_t piece);

// The same for a deflection curve of `deflectionCase` (envelope.live or
// envelope.total): "L with L on span 2".
const std::string& deflectionCaseName(const LoadEnvelope& envelope,
                                      const LoadCombination& deflectionCase,
                                      const EnvelopeCurve& curve, std::size_t piece);

// The exact solution of one case (EI = 1): the loads of each source times
// `factors` (L on the parts of `pattern` alone when patterned), and
// weightFactor * weight over the whole beam.
void caseSolution(const LoadEnvelope& envelope, const SourceFactors& factors, LivePattern pattern,
                  double weightFactor, double weight, BeamSolution& solution);

// Every part loaded.
LivePattern everyPart(const LoadEnvelope& envelope);

// The envelope of the shear or the moment (`quantity`) under the loads at
// their full value (the total deflection case: every source unfactored,
// the own weight with the factor 1), L on every subset of the parts when
// patterned: what a diagram of the beam draws, beside totalDeflection.
// The tags name the patterns (patternText); their names are not set.
QuantityEnvelope serviceEnvelope(const LoadEnvelope& envelope, BeamQuantity quantity);

}  // namespace torva
