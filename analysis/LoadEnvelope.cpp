/*
 * Solves a beam once for each load source, for the L of each part when L is patterned, and for a
 * unit uniform load, then adds those solutions in proportion to get any case. For each quantity it
 * builds a greatest and a least curve of polynomial pieces, each tagged with its governing case.
 * The own weight stays out of the pieces: a curve holds its applied share and its unit share side
 * by side, and a query adds them at the weight asked for. buildLoadEnvelope must have succeeded
 * before the other functions read the envelope. They rely on every term having the same segments.
 */
#include "analysis/LoadEnvelope.h"

#include <algorithm>
#include <cmath>

#include "analysis/Polynomial.h"

namespace torva {

namespace {

// The quantity a curve follows, with its degree; its rate (for the
// extremes) is the field below it.
enum class Field { Moment, Shear, Deflection };

// The highest power of the field's polynomial. A distributed load varies at most linearly, and
// each integration adds one degree: shear 2, moment 3, slope 4, deflection 5.
int degreeOf(Field field) {
  switch (field) {
    case Field::Moment:
      return 3;
    case Field::Shear:
      return 2;
    case Field::Deflection:
      return 5;
  }
  return 0;
}

// The coefficients, lowest power first, in the distance from the segment's start. The pointer goes
// into `segment` and is good only while that segment lives.
const double* fieldOf(const BeamSegment& segment, Field field) {
  switch (field) {
    case Field::Moment:
      return segment.moment;
    case Field::Shear:
      return segment.shear;
    case Field::Deflection:
      return segment.deflection;
  }
  return segment.moment;
}

// N is deduced from both arrays, so adding fields of different degree does not compile.
template <std::size_t N>
void addScaledField(double (&into)[N], const double (&from)[N], double k) {
  for (std::size_t i = 0; i < N; ++i) into[i] += k * from[i];
}

// into += k * from, over every field.
void addScaled(BeamSegment& into, const BeamSegment& from, double k) {
  // Leaves `into` as it is for a term that carries no weight. The ends x0 and x1 are never touched
  // here, so a caller that starts from an empty segment must set them itself.
  if (k == 0.0) return;
  addScaledField(into.load, from.load, k);
  addScaledField(into.shear, from.shear, k);
  addScaledField(into.moment, from.moment, k);
  addScaledField(into.slope, from.slope, k);
  addScaledField(into.deflection, from.deflection, k);
}

// The segment about t0 from its start, running from x0 to x1.
BeamSegment shifted(const BeamSegment& s, double t0, double x0, double x1) {
  // t0 is a distance from the start of `s`, while x0 and x1 are places on the beam; the caller
  // keeps them in step. For a segment starting at 10, a piece from 14 to 20 needs t0 = 4, and its
  // polynomials then count from 14.
  BeamSegment out;
  out.x0 = x0;
  out.x1 = x1;
  shiftedPolynomial(s.load, 1, t0, out.load);
  shiftedPolynomial(s.shear, 2, t0, out.shear);
  shiftedPolynomial(s.moment, 3, t0, out.moment);
  shiftedPolynomial(s.slope, 4, t0, out.slope);
  shiftedPolynomial(s.deflection, 5, t0, out.deflection);
  return out;
}

// One load of the beam, on one part when the beam is patterned.
struct Atom {
  // A point load or moment uses x and q1 alone. A distributed one runs from x to x2 with
  // intensities q1 and q2. The shares tell how much of the value belongs to each source, and the
  // part decides which pattern bit turns its L on.
  LoadShape shape = LoadShape::Point;
  double x = 0, x2 = 0, q1 = 0, q2 = 0;
  SourceFactors shares{};
  std::size_t part = 0;
};

std::size_t partIndex(const std::vector<PartOfBeam>& parts, double x) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The test is strict, so a load right on an inner support belongs to the part on its right.
    // With parts 0 to 10 and 10 to 25, x = 10 gives 1.
    if (x < parts[i].x1) return i;
  }
  // A load at the far end of the beam lies below no x1 and goes to the last part. With no parts
  // the index is 0.
  return parts.empty() ? 0 : parts.size() - 1;
}

// The loads of the beam as atoms: a distributed load split at the ends of
// the parts, so that each atom lies on one part.
std::vector<Atom> atomsOf(const LoadedBeam& beam, const std::vector<PartOfBeam>& parts) {
  std::vector<Atom> atoms;
  for (const BeamLoad& load : beam.loads) {
    Atom atom;
    atom.shape = load.shape;
    atom.shares = sourceShares(load.sourcing);
    if (load.shape == LoadShape::Point || load.shape == LoadShape::Moment) {
      atom.x = load.x;
      atom.q1 = load.value;
      atom.part = partIndex(parts, load.x);
      atoms.push_back(atom);
      continue;
    }
    // A uniform load is treated as a linear one with equal ends, so one interpolation serves both.
    const double q2 = load.shape == LoadShape::Uniform ? load.value : load.value2;
    const auto at = [&](double x) {
      return load.value + (q2 - load.value) * (x - load.x) / (load.x2 - load.x);
    };
    // With no parts the body still runs once, for p = 0, and the load stays whole. The same atom
    // is reused for each part, and every field that depends on the part is set again.
    for (std::size_t p = 0; p < parts.size() || (p == 0 && parts.empty()); ++p) {
      const double from = parts.empty() ? load.x : std::max(load.x, parts[p].x0);
      const double to = parts.empty() ? load.x2 : std::min(load.x2, parts[p].x1);
      // Passes over a part the load does not reach or only touches, so no atom of zero length is
      // made.
      if (!(to > from)) continue;
      atom.x = from;
      atom.x2 = to;
      // At the load's own ends the given values are taken as they are, free of rounding; only a
      // cut inside is interpolated. A load from 100 at 0 to 200 at 20, cut at 10, becomes 100 to
      // 150 and 150 to 200.
      atom.q1 = from == load.x ? load.value : at(from);
      atom.q2 = to == load.x2 ? q2 : at(to);
      atom.part = p;
      atoms.push_back(atom);
    }
  }
  return atoms;
}

// The beam of every atom at `scale(atom)` times its value: zero loads stay,
// so that every term has the same segments.
template <typename Scale>
BeamDefinition termBeam(const LoadedBeam& beam, const std::vector<Atom>& atoms, Scale scale) {
  BeamDefinition definition;
  definition.length = beam.length;
  definition.supports = beam.supports;
  for (const Atom& atom : atoms) {
    // A load with no share in the term gives k = 0 but is still pushed, which lets segment k of
    // one solution be added to segment k of another.
    const double k = scale(atom);
    switch (atom.shape) {
      case LoadShape::Point:
        definition.pointLoads.push_back({atom.x, k * atom.q1});
        break;
      case LoadShape::Moment:
        definition.pointMoments.push_back({atom.x, k * atom.q1});
        break;
      case LoadShape::Uniform:
      case LoadShape::Linear:
        definition.distributedLoads.push_back({atom.x, atom.x2, k * atom.q1, k * atom.q2});
        break;
    }
  }
  return definition;
}

// How a case weighs the terms: each source's, and the L of each part.
struct TermWeights {
  SourceFactors sources{};
  double live = 0;  // on each part's L, when patterned
};

TermWeights weightsOf(const LoadEnvelope& envelope, const SourceFactors& factors) {
  TermWeights w;
  w.sources = factors;
  // When L is patterned its factor moves from the sources to `live`. Leaving it in both would
  // count L twice, since the solutions of the parts together make up the whole L.
  if (envelope.patterned) {
    w.live = factors[sourceIndex(LoadSource::L)];
    w.sources[sourceIndex(LoadSource::L)] = 0;
  }
  return w;
}

// The parts whose L pushes a support's reaction up under `weights`, and
// those that pull it down, with their sums.
struct ReactionLive {
  double up = 0, down = 0;
  LivePattern raising = 0, lowering = 0;
};

ReactionLive reactionLive(const LoadEnvelope& envelope, const TermWeights& weights,
                          std::size_t support) {
  ReactionLive live;
  for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
    // The factor is already in R, so the sums can be added straight to a factored reaction. A part
    // whose L gives exactly no reaction joins neither pattern.
    const double R = weights.live * envelope.liveParts[p].reactions[support].force;
    if (R > 0) {
      live.up += R;
      live.raising |= LivePattern{1} << p;
    } else if (R < 0) {
      live.down += R;
      live.lowering |= LivePattern{1} << p;
    }
  }
  return live;
}

// Segment k of the case of `weights` with L on the parts of `pattern`.
BeamSegment caseSegment(const LoadEnvelope& envelope, const TermWeights& weights,
                        LivePattern pattern, std::size_t k) {
  // Only the ends are wanted from the unit solution. Its coefficients are cleared, because the own
  // weight is added later, by whoever knows the weight.
  BeamSegment s = envelope.unit.segments[k];
  const double x0 = s.x0, x1 = s.x1;
  s = BeamSegment{};
  s.x0 = x0;
  s.x1 = x1;
  for (const LoadSource source : kAllLoadSources) {
    addScaled(s, envelope.sources[sourceIndex(source)].segments[k],
              weights.sources[sourceIndex(source)]);
  }
  if (weights.live != 0.0) {
    for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
      // Bit p of the pattern stands for part p. Without patterning `live` is 0, the L is among the
      // sources above, and the pattern has no effect.
      if ((pattern >> p) & 1U) addScaled(s, envelope.liveParts[p].segments[k], weights.live);
    }
  }
  return s;
}

// The curve of the greatest (or least) value of `field` over the cases of
// `combinations`, each of factors `factors[i]`, named by `tags[i]`.
BeamQuantity quantityOf(Field field) {
  // buildCurve works with Field for the coefficients and degree, while segmentExtremes asks for a
  // BeamQuantity; boundPieces goes the other way.
  switch (field) {
    case Field::Moment:
      return BeamQuantity::Moment;
    case Field::Shear:
      return BeamQuantity::Shear;
    case Field::Deflection:
      return BeamQuantity::Deflection;
  }
  return BeamQuantity::Moment;
}

// The bounds of each piece of a curve built.
void boundPieces(EnvelopeCurve& curve) {
  // Works out, for each piece, the figures that let a search skip it at any weight. At a unit
  // multiplier q a piece is applied + q * unit, so for q >= 0 its maximum cannot pass the applied
  // maximum + q * unitMax. It must run again whenever the pieces of a curve change, since byPeak
  // holds their indices.
  curve.bounds.clear();
  const Field field = curve.quantity == BeamQuantity::Shear    ? Field::Shear
                      : curve.quantity == BeamQuantity::Moment ? Field::Moment
                                                               : Field::Deflection;
  const int degree = degreeOf(field);
  for (std::size_t i = 0; i < curve.unit.size(); ++i) {
    const BeamSegment& a = curve.applied.segments[i];
    const BeamSegment& u = curve.unit[i];
    const double h = a.x1 - a.x0;
    EnvelopeCurve::PieceBound bound;
    bound.appliedStart = polynomialAt(fieldOf(a, field), degree, 0);
    bound.unitStart = polynomialAt(fieldOf(u, field), degree, 0);
    bound.appliedEnd = polynomialAt(fieldOf(a, field), degree, h);
    bound.unitEnd = polynomialAt(fieldOf(u, field), degree, h);
    const ExtremePair applied = segmentExtremes(a, curve.quantity, a.x0, a.x1);
    // The peak is the extreme on the curve's own side, the maximum for a greatest curve and the
    // minimum for a least one. The other extreme is kept for largestInSize, which looks at both
    // signs.
    bound.appliedPeak = curve.greatest ? applied.max : applied.min;
    // The unit share at the place of the applied peak gives a value the curve really takes there,
    // which makes a good first guess for the search.
    bound.unitAtPeak = polynomialAt(fieldOf(u, field), degree, bound.appliedPeak.x - a.x0);
    bound.appliedOther = curve.greatest ? applied.min : applied.max;
    bound.unitAtOther = polynomialAt(fieldOf(u, field), degree, bound.appliedOther.x - a.x0);
    const ExtremePair unit = segmentExtremes(u, curve.quantity, a.x0, a.x1);
    bound.unitMax = unit.max.value;
    bound.unitMin = unit.min.value;
    curve.bounds.push_back(bound);
  }
  curve.byPeak.resize(curve.bounds.size());
  for (std::size_t i = 0; i < curve.byPeak.size(); ++i) curve.byPeak[i] = i;
  const double side = curve.greatest ? 1.0 : -1.0;
  // Best peak first: descending for a greatest curve, ascending for a least one. The stable sort
  // keeps pieces of equal peak in their order along the beam, so ties come out the same each time.
  std::stable_sort(curve.byPeak.begin(), curve.byPeak.end(), [&](std::size_t x, std::size_t y) {
    return side * curve.bounds[x].appliedPeak.value > side * curve.bounds[y].appliedPeak.value;
  });
  curve.unitMax = curve.unitMin = 0;
  for (std::size_t i = 0; i < curve.bounds.size(); ++i) {
    // The first piece sets both bounds whatever its sign; comparing with the 0 above would be
    // wrong for a unit share that is negative throughout.
    if (i == 0 || curve.bounds[i].unitMax > curve.unitMax) curve.unitMax = curve.bounds[i].unitMax;
    if (i == 0 || curve.bounds[i].unitMin < curve.unitMin) curve.unitMin = curve.bounds[i].unitMin;
  }
}

EnvelopeCurve buildCurve(const LoadEnvelope& envelope, const std::vector<SourceFactors>& factors,
                         const std::vector<std::size_t>& names, double weightFactor, Field field,
                         bool greatest) {
  // Each segment is cut where the governing live pattern changes, then where one combination
  // overtakes another, and the best case is picked at the middle of each interval left. The own
  // weight takes no part in the choice: all combinations given here must share `weightFactor`, so
  // it adds the same to each and cannot change which one governs.
  EnvelopeCurve curve;
  curve.quantity = quantityOf(field);
  curve.greatest = greatest;
  curve.weightFactor = weightFactor;
  curve.applied.length = envelope.length;
  curve.applied.EI = 1;
  for (const BeamSupport& support : envelope.supports) {
    // The curve carries the supports with zero reactions. The governing case changes along the
    // beam, so no single set of reactions belongs to it.
    curve.applied.reactions.push_back({support, 0, 0});
  }
  const int degree = degreeOf(field);
  std::vector<TermWeights> weights;
  for (const SourceFactors& f : factors) weights.push_back(weightsOf(envelope, f));

  std::vector<double> cuts, crossings;
  std::vector<BeamSegment> candidates(factors.size());
  std::array<double, kMostPolynomialDegree> roots{};
  const std::size_t segmentCount = envelope.unit.segments.size();
  for (std::size_t k = 0; k < segmentCount; ++k) {
    const BeamSegment& unit = envelope.unit.segments[k];
    const double h = unit.x1 - unit.x0;
    // Where a part's L changes sign, the parts that raise the value change.
    cuts.assign({0.0, h});
    if (envelope.patterned) {
      for (const BeamSolution& part : envelope.liveParts) {
        // The roots are distances from the segment's start, like the cuts, not places on the beam.
        const int n = signChangeRoots(fieldOf(part.segments[k], field), degree, 0, h, roots.data());
        cuts.insert(cuts.end(), roots.begin(), roots.begin() + n);
      }
      std::sort(cuts.begin(), cuts.end());
      // Two parts can change sign at the same point. Equal cuts are dropped here, and the tests
      // below pass over an interval with no length.
      cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    const std::size_t firstPiece = curve.applied.segments.size();
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      const double ta = cuts[c], tb = cuts[c + 1];
      if (!(tb > ta)) continue;
      LivePattern pattern = 0;
      if (envelope.patterned) {
        // No part's L changes sign between two cuts, so its sign at the middle holds for the whole
        // interval.
        const double tm = ta + (tb - ta) / 2;
        for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
          const double v =
              polynomialAt(fieldOf(envelope.liveParts[p].segments[k], field), degree, tm);
          // Takes each part whose L helps this side of the curve and leaves out the rest. With
          // part values 6, -2 and 3, a greatest curve takes parts 0 and 2, pattern 5, and a least
          // curve takes part 1, pattern 2. The pattern serves every combination, as load factors
          // are not negative and do not turn the sign.
          if (greatest ? v > 0 : v < 0) pattern |= LivePattern{1} << p;
        }
      }
      for (std::size_t i = 0; i < factors.size(); ++i) {
        // These polynomials count from the start of the whole segment, so every comparison below
        // is in that coordinate; a piece is shifted to its own start only when stored.
        candidates[i] = caseSegment(envelope, weights[i], pattern, k);
      }
      // Where one combination overtakes another.
      crossings.assign({ta, tb});
      for (std::size_t i = 0; i < factors.size(); ++i) {
        for (std::size_t j = i + 1; j < factors.size(); ++j) {
          std::array<double, kMostPolynomialDegree + 1> difference{};
          const double* a = fieldOf(candidates[i], field);
          const double* b = fieldOf(candidates[j], field);
          // One candidate less the other changes sign where they cross. Every pair is compared, so
          // between neighbouring crossings the order of the candidates does not change.
          for (int d = 0; d <= degree; ++d) difference[static_cast<std::size_t>(d)] = a[d] - b[d];
          const int n = signChangeRoots(difference.data(), degree, ta, tb, roots.data());
          crossings.insert(crossings.end(), roots.begin(), roots.begin() + n);
        }
      }
      std::sort(crossings.begin(), crossings.end());
      crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
      for (std::size_t u = 0; u + 1 < crossings.size(); ++u) {
        const double ua = crossings[u], ub = crossings[u + 1];
        if (!(ub > ua)) continue;
        const double um = ua + (ub - ua) / 2;
        std::size_t best = 0;
        double bestValue = polynomialAt(fieldOf(candidates[0], field), degree, um);
        for (std::size_t i = 1; i < factors.size(); ++i) {
          const double v = polynomialAt(fieldOf(candidates[i], field), degree, um);
          // The comparison is strict, so on a tie the earlier combination governs.
          if (greatest ? v > bestValue : v < bestValue) {
            best = i;
            bestValue = v;
          }
        }
        const bool holdsLive = weights[best].live != 0.0;
        // A combination without L gets pattern 0 whatever the interval's pattern is. Otherwise
        // pieces of the same case would carry different tags and would not be joined.
        const EnvelopeTag tag{names[best], holdsLive ? pattern : LivePattern{0}};
        // A piece of the same case as the one before it in this segment
        // runs on: the same polynomial.
        if (curve.applied.segments.size() > firstPiece &&
            curve.tags.back().combination == tag.combination &&
            curve.tags.back().pattern == tag.pattern) {
          // The curve's three lists go index by index, so the applied and unit pieces are
          // lengthened together and the tag is left. Pieces are joined only within one segment, as
          // the next one has other polynomials.
          curve.applied.segments.back().x1 = unit.x0 + ub;
          curve.unit.back().x1 = unit.x0 + ub;
          continue;
        }
        curve.applied.segments.push_back(shifted(candidates[best], ua, unit.x0 + ua, unit.x0 + ub));
        curve.unit.push_back(shifted(unit, ua, unit.x0 + ua, unit.x0 + ub));
        curve.tags.push_back(tag);
      }
    }
    // The last piece of a segment ends where the segment does, exactly.
    if (curve.applied.segments.size() > firstPiece) {
      // unit.x0 + h can miss unit.x1 by a rounding, which would leave a gap or an overlap with the
      // next segment.
      curve.applied.segments.back().x1 = unit.x1;
      curve.unit.back().x1 = unit.x1;
    }
  }
  boundPieces(curve);
  return curve;
}

// The pieces of a curve on one part of the beam (no piece runs past a
// support), as a curve of its own.
EnvelopeCurve curvePart(const EnvelopeCurve& curve, const PartOfBeam& part) {
  EnvelopeCurve cut;
  cut.quantity = curve.quantity;
  cut.weightFactor = curve.weightFactor;
  cut.greatest = curve.greatest;
  cut.applied.length = curve.applied.length;
  cut.applied.EI = curve.applied.EI;
  cut.applied.reactions = curve.applied.reactions;
  for (std::size_t i = 0; i < curve.unit.size(); ++i) {
    const BeamSegment& piece = curve.applied.segments[i];
    // A piece that only touches the part at a support belongs to the neighbour and is left out.
    if (piece.x1 <= part.x0 || piece.x0 >= part.x1) continue;
    cut.applied.segments.push_back(piece);
    cut.unit.push_back(curve.unit[i]);
    cut.tags.push_back(curve.tags[i]);
  }
  // The copied pieces have new indices, so the bounds and the peak order are made anew. The tags
  // keep the names they had.
  boundPieces(cut);
  return cut;
}

QuantityEnvelope buildQuantity(const LoadEnvelope& envelope,
                               const std::vector<SourceFactors>& factors,
                               const std::vector<std::size_t>& names, double weightFactor,
                               Field field) {
  return {buildCurve(envelope, factors, names, weightFactor, field, true),
          buildCurve(envelope, factors, names, weightFactor, field, false)};
}

CaseSet buildSet(const LoadEnvelope& envelope, std::vector<std::size_t> combinations) {
  CaseSet set;
  set.combinations = std::move(combinations);
  std::vector<SourceFactors> factors;
  for (const std::size_t c : set.combinations) factors.push_back(envelope.combinations[c].factors);
  // Takes the D factor of the first combination for the whole set, so the list must not be empty
  // and its combinations must agree on that factor.
  set.weightFactor = factors.front()[sourceIndex(LoadSource::D)];
  set.moment = buildQuantity(envelope, factors, set.combinations, set.weightFactor, Field::Moment);
  set.shear = buildQuantity(envelope, factors, set.combinations, set.weightFactor, Field::Shear);
  return set;
}

// An unfactored case of `sources`, named by those the beam has (D always,
// for the own weight).
LoadCombination unfactored(const SourceSet& sources, const SourceSet& present) {
  LoadCombination combination{};
  for (const LoadSource source : kAllLoadSources) {
    const std::size_t i = sourceIndex(source);
    if (!sources[i]) continue;
    // Every source asked for gets factor 1, even one the beam lacks, whose solution is that of
    // zero loads. Only the name leaves it out: with all sources asked for on a beam with D and S,
    // the name is "D + S".
    combination.factors[i] = 1;
    if (!present[i] && source != LoadSource::D) continue;
    if (!combination.name.empty()) combination.name += " + ";
    combination.name += loadSourceName(source);
  }
  return combination;
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Puts "and" before the last item and commas before the others: "1", "1 and 3", "1, 2 and 4".
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The name of each tag of every curve, each name once: the case's
// combination (or deflection case) and, when it holds patterned L, its
// pattern.
void nameCases(LoadEnvelope& envelope) {
  // The keys already named. Entry i here belongs to envelope.names[i], so the two lists grow
  // together.
  std::vector<std::pair<std::size_t, LivePattern>> named;
  // The combinations first, in order, so that a beam without patterns
  // names combination c by name c; a patterned one's names follow.
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const bool patterned =
        envelope.patterned && envelope.combinations[c].factors[sourceIndex(LoadSource::L)] != 0.0;
    // A combination with patterned L has its plain name stored under the pattern of all ones,
    // which keeps it apart from pattern 0. A tag with pattern 0 thus gets a name of its own,
    // ending "with no L".
    named.push_back({c, patterned ? ~LivePattern{0} : 0});
    envelope.names.push_back(envelope.combinations[c].name);
  }
  const auto nameOf = [&](const EnvelopeTag& tag) {
    // An index past the strength combinations is a deflection case: the first is the live one, the
    // second the total. With 4 combinations, 4 is live and 5 is total.
    const bool deflection = tag.combination >= envelope.combinations.size();
    const LoadCombination& combination = !deflection ? envelope.combinations[tag.combination]
                                         : tag.combination == envelope.combinations.size()
                                             ? envelope.live
                                             : envelope.total;
    const bool patterned =
        envelope.patterned && combination.factors[sourceIndex(LoadSource::L)] != 0.0;
    const std::pair<std::size_t, LivePattern> key{tag.combination, patterned ? tag.pattern : 0};
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (named[i] == key) return i;
    }
    named.push_back(key);
    envelope.names.push_back(patterned
                                 ? combination.name + " with " + patternText(envelope, tag.pattern)
                                 : combination.name);
    return named.size() - 1;
  };
  const auto nameCurve = [&](EnvelopeCurve& curve) {
    for (EnvelopeTag& tag : curve.tags) tag.name = nameOf(tag);
  };
  const auto nameQuantity = [&](QuantityEnvelope& curves) {
    nameCurve(curves.greatest);
    nameCurve(curves.least);
  };
  for (std::vector<CaseSet>* sets : {&envelope.strength, &envelope.eachCombination}) {
    for (CaseSet& set : *sets) {
      nameQuantity(set.moment);
      nameQuantity(set.shear);
    }
  }
  // Marks where the names of the strength curves end. Deflection keys have higher combination
  // indices and never match a strength key, so their names all come after this point.
  envelope.strengthNames = envelope.names.size();
  nameQuantity(envelope.liveDeflection);
  nameQuantity(envelope.totalDeflection);
}

}  // namespace

bool buildLoadEnvelope(const LoadedBeam& beam, DesignBasis basis, const SourceSet& live,
                       LoadEnvelope& envelope, std::string& message) {
  envelope = LoadEnvelope{};
  envelope.length = beam.length;
  envelope.supports = beam.supports;
  // Sorted along the beam before the parts are made from them.
  std::sort(envelope.supports.begin(), envelope.supports.end(),
            [](const BeamSupport& a, const BeamSupport& b) { return a.x < b.x; });
  envelope.parts = partsOf(envelope.supports, beam.length);

  const std::vector<Atom> atoms = atomsOf(beam, envelope.parts);
  // Kept with the source shares and the part, unweighed, for users that need the point loads
  // themselves.
  for (const Atom& atom : atoms) {
    if (atom.shape == LoadShape::Point) {
      envelope.pointLoads.push_back({atom.x, atom.q1, atom.shares, atom.part});
    }
  }
  SourceSet present{};
  for (const Atom& atom : atoms) {
    for (const LoadSource source : kAllLoadSources) {
      if (atom.shares[sourceIndex(source)] > 0) present[sourceIndex(source)] = true;
    }
  }
  // A beam of one part has its L either on or off, and a beam without L has nothing to arrange;
  // both are handled through the sources alone.
  envelope.patterned = envelope.parts.size() >= 2 && present[sourceIndex(LoadSource::L)];

  const auto solve = [&](const BeamDefinition& definition, BeamSolution& solution) {
    // Solved with EI = 1, the value the curves record as well, so deflections are not yet those of
    // a real section. On failure the message gets a prefix, and the envelope is left partly
    // filled.
    if (solveBeam(definition, 1.0, solution, message)) return true;
    message = "the beam cannot be solved: " + message;
    return false;
  };
  for (const LoadSource source : kAllLoadSources) {
    const std::size_t s = sourceIndex(source);
    // The beam is solved for a source even when it has none of it, so the sums can run over all
    // sources without asking.
    if (!solve(termBeam(beam, atoms, [s](const Atom& a) { return a.shares[s]; }),
               envelope.sources[s])) {
      return false;
    }
  }
  if (envelope.patterned) {
    envelope.liveParts.resize(envelope.parts.size());
    for (std::size_t p = 0; p < envelope.parts.size(); ++p) {
      if (!solve(termBeam(beam, atoms,
                          [p](const Atom& a) {
                            return a.part == p ? a.shares[sourceIndex(LoadSource::L)] : 0.0;
                          }),
                 envelope.liveParts[p])) {
        return false;
      }
    }
  }
  // Zero copies of the loads give the same segments as the other terms. The added load of 1 covers
  // the whole length, so it makes no new cut, and its solution times a weight is the effect of
  // that weight.
  BeamDefinition unit = termBeam(beam, atoms, [](const Atom&) { return 0.0; });
  unit.distributedLoads.push_back({0, beam.length, 1, 1});
  if (!solve(unit, envelope.unit)) return false;

  envelope.combinations = loadCombinations(basis, present);
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const double g = envelope.combinations[c].factors[sourceIndex(LoadSource::D)];
    bool placed = false;
    for (CaseSet& set : envelope.strength) {
      // Combinations are grouped by their D factor, since a curve can serve only those that weigh
      // the own weight alike. In LRFD a beam with D and L gets a set at 1.4 with combination 0 and
      // a set at 1.2 with combinations 1 and 2; in ASD all share the factor 1.
      if (set.weightFactor == g) {
        set.combinations.push_back(c);
        placed = true;
      }
    }
    if (!placed) envelope.strength.push_back({{c}, g, {}, {}});
  }
  for (CaseSet& set : envelope.strength) set = buildSet(envelope, set.combinations);
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    // A set for every combination alone, at the same index as the combination.
    envelope.eachCombination.push_back(buildSet(envelope, {c}));
  }

  SourceSet liveSources = live;
  // D is taken out even if the caller asked for it: the live deflection holds no dead load, and
  // below it gets a weight factor of 0 to leave out the own weight too.
  liveSources[sourceIndex(LoadSource::D)] = false;
  envelope.live = unfactored(liveSources, present);
  if (envelope.live.name.empty()) envelope.live.name = "L";
  SourceSet all;
  all.fill(true);
  envelope.total = unfactored(all, present);
  // Combination indices past the strength combinations name the two
  // deflection cases.
  const std::size_t liveName = envelope.combinations.size();
  envelope.liveDeflection =
      buildQuantity(envelope, {envelope.live.factors}, {liveName}, 0.0, Field::Deflection);
  envelope.totalDeflection =
      buildQuantity(envelope, {envelope.total.factors}, {liveName + 1}, 1.0, Field::Deflection);
  // Must come before the curves are cut by part below, because the cut curves copy their tags with
  // the name index in them.
  nameCases(envelope);
  if (envelope.patterned) {
    for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
      const LoadCombination& combination = envelope.combinations[c];
      if (combination.factors[sourceIndex(LoadSource::L)] == 0.0) continue;
      const TermWeights weights = weightsOf(envelope, combination.factors);
      for (std::size_t r = 0; r < envelope.supports.size(); ++r) {
        const ReactionLive parts = reactionLive(envelope, weights, r);
        for (const LivePattern pattern : {parts.raising, parts.lowering}) {
          const auto known = [&](const LoadEnvelope::NamedCase& named) {
            return named.combination == c && named.pattern == pattern;
          };
          // Two supports can want the same pattern; the case is listed once. Naming them ahead
          // lets caseName find a reaction's case without building the text again.
          if (std::none_of(envelope.reactionCases.begin(), envelope.reactionCases.end(), known)) {
            envelope.reactionCases.push_back(
                {c, pattern, combination.name + " with " + patternText(envelope, pattern)});
          }
        }
      }
    }
  }
  for (const PartOfBeam& part : envelope.parts) {
    // The list by part follows the order of envelope.parts, so index p is part p in both.
    envelope.liveByPart.push_back({curvePart(envelope.liveDeflection.greatest, part),
                                   curvePart(envelope.liveDeflection.least, part)});
    envelope.totalByPart.push_back({curvePart(envelope.totalDeflection.greatest, part),
                                    curvePart(envelope.totalDeflection.least, part)});
  }
  message.clear();
  return true;
}

void curveAt(const EnvelopeCurve& curve, double weight, BeamSolution& solution, double loadFactor) {
  solution.length = curve.applied.length;
  solution.EI = 1;
  solution.reactions = curve.applied.reactions;
  const std::size_t n = curve.applied.segments.size();
  // Writes into the caller's solution, so one object can serve for many weights.
  solution.segments.resize(n);
  const double q = curve.weightFactor * weight;
  for (std::size_t i = 0; i < n; ++i) {
    BeamSegment& s = solution.segments[i];
    s = curve.applied.segments[i];
    // addScaled only adds, so a factor other than 1 needs the coefficients cleared first and the
    // loads added back from a copy. With a factor of 0 nothing comes back, and only the own weight
    // below remains.
    if (loadFactor != 1.0) {
      BeamSegment zero;
      zero.x0 = s.x0;
      zero.x1 = s.x1;
      const BeamSegment loads = s;
      s = zero;
      addScaled(s, loads, loadFactor);
    }
    addScaled(s, curve.unit[i], q);
  }
}

CurveExtreme curveExtreme(const EnvelopeCurve& curve, double weight, double from, double to,
                          double loadFactor, double threshold) {
  // Finds the best value of applied * loadFactor + q * unit between two places. It first takes
  // values the curve surely reaches, then searches exactly only the pieces whose bound could beat
  // them. A curve with no pieces gives the default result.
  CurveExtreme best;
  const std::vector<BeamSegment>& pieces = curve.applied.segments;
  if (pieces.empty()) return best;
  // The ends are brought onto the beam and put in order. Equal ends are allowed and ask for the
  // value at one place.
  from = std::clamp(from, 0.0, curve.applied.length);
  to = std::clamp(to, 0.0, curve.applied.length);
  if (from > to) std::swap(from, to);
  const double q = curve.weightFactor * weight;
  const Field field = curve.quantity == BeamQuantity::Shear    ? Field::Shear
                      : curve.quantity == BeamQuantity::Moment ? Field::Moment
                                                               : Field::Deflection;
  const int degree = degreeOf(field);
  // On the curve's side a value is better when it is greater (or less).
  const double side = curve.greatest ? 1.0 : -1.0;
  bool seen = false;
  const auto consider = [&](double value, double x, std::size_t piece) {
    // A tie keeps the value found first.
    if (!seen || side * value > side * best.value) best = {value, x, piece};
    seen = true;
  };
  // What a piece must pass to matter: the best found, or the threshold.
  const auto passes = [&](double bound) {
    // Multiplying by `side` turns "less" into "greater" for a least curve. A threshold of NaN
    // means none. With a threshold, a piece that cannot pass it is not searched, so a result short
    // of it may be only a sampled value, not the exact extreme.
    return side * bound > side * best.value &&
           (std::isnan(threshold) || side * bound > side * threshold);
  };
  const auto counts = [&](const BeamSegment& s) {
    // Over a range a piece must overlap it by some length. At a single place a piece that merely
    // touches it counts, so both sides of a jump in shear are looked at.
    return from < to ? s.x1 > from && s.x0 < to : s.x0 <= from && from <= s.x1;
  };
  // Over the whole curve, the pieces by their peaks: the search stops at the
  // first whose peak cannot reach the best found.
  if (from <= pieces.front().x0 && to >= pieces.back().x1 && !(loadFactor < 0)) {
    // The unit value that helps most: the maximum for a greatest curve with q >= 0 or a least
    // curve with q < 0, otherwise the minimum.
    const double unitBest = curve.greatest == (q >= 0) ? curve.unitMax : curve.unitMin;
    for (const std::size_t i : curve.byPeak) {
      const EnvelopeCurve::PieceBound& b = curve.bounds[i];
      // Later pieces have peaks no better than this one, so none can pass the bound either. With
      // an applied peak of 100, q = 2 and a unit maximum of 10 the bound is 120, and a best of 125
      // ends the search.
      if (seen && !passes(loadFactor * b.appliedPeak.value + q * unitBest)) {
        break;
      }
      consider(loadFactor * b.appliedStart + q * b.unitStart, pieces[i].x0, i);
      consider(loadFactor * b.appliedPeak.value + q * b.unitAtPeak, b.appliedPeak.x, i);
      consider(loadFactor * b.appliedEnd + q * b.unitEnd, pieces[i].x1, i);
      const double unitBound = curve.greatest == (q >= 0) ? b.unitMax : b.unitMin;
      // The same test with this piece's own unit bound, which is tighter. Failing it skips one
      // piece only, since a later one may have a better unit share.
      if (!passes(loadFactor * b.appliedPeak.value + q * unitBound)) {
        continue;
      }
      BeamSegment scaled;
      scaled.x0 = pieces[i].x0;
      scaled.x1 = pieces[i].x1;
      addScaled(scaled, pieces[i], loadFactor);
      addScaled(scaled, curve.unit[i], q);
      // The maximum of a sum can lie away from the peaks of both shares, so the shares are added
      // and the sum is searched.
      const ExtremePair found = segmentExtremes(scaled, curve.quantity, scaled.x0, scaled.x1);
      const Extreme& extreme = curve.greatest ? found.max : found.min;
      consider(extreme.value, extreme.x, i);
    }
    return best;
  }
  // The pieces from the one before the first that reaches past `from` to
  // the last that starts at or before `to`.
  const auto after =
      std::upper_bound(pieces.begin(), pieces.end(), from,
                       [](double value, const BeamSegment& s) { return value < s.x1; });
  // One piece back, to include one that ends exactly at `from`. For pieces 0 to 5 and 5 to 10 and
  // the single place 5, the search starts at the first and both count.
  const std::size_t first =
      after == pieces.begin() ? 0 : static_cast<std::size_t>(after - pieces.begin()) - 1;
  std::size_t last = first;
  while (last < pieces.size() && pieces[last].x0 <= to) ++last;
  const auto valueAt = [&](std::size_t i, double x) {
    const double t = x - pieces[i].x0;
    return loadFactor * polynomialAt(fieldOf(pieces[i], field), degree, t) +
           q * polynomialAt(fieldOf(curve.unit[i], field), degree, t);
  };
  // Values the curve takes: the ends of each piece, and where the loads'
  // share peaks.
  for (std::size_t i = first; i < last; ++i) {
    const BeamSegment& piece = pieces[i];
    if (!counts(piece)) continue;
    const EnvelopeCurve::PieceBound& b = curve.bounds[i];
    const double xlo = std::max(from, piece.x0), xhi = std::min(to, piece.x1);
    // The stored end values save an evaluation when the range covers that end of the piece; an end
    // inside is evaluated.
    consider(xlo == piece.x0 ? loadFactor * b.appliedStart + q * b.unitStart : valueAt(i, xlo), xlo,
             i);
    const double peak = b.appliedPeak.x;
    // A peak outside the range is not a value of the range and is left out; one at an end is
    // already covered.
    if (peak > xlo && peak < xhi)
      consider(loadFactor * b.appliedPeak.value + q * b.unitAtPeak, peak, i);
    consider(xhi == piece.x1 ? loadFactor * b.appliedEnd + q * b.unitEnd : valueAt(i, xhi), xhi, i);
  }
  // A piece whose bound passes those is searched exactly.
  for (std::size_t i = first; i < last; ++i) {
    const BeamSegment& piece = pieces[i];
    if (!counts(piece)) continue;
    const EnvelopeCurve::PieceBound& b = curve.bounds[i];
    const double unitBound = curve.greatest == (q >= 0) ? b.unitMax : b.unitMin;
    // The bound is that of the whole piece even when the range covers a part of it. That can cause
    // a search that finds nothing better, but for a loadFactor that is not negative it misses
    // nothing.
    const double bound = loadFactor * b.appliedPeak.value + q * unitBound;
    if (!passes(bound)) continue;
    BeamSegment scaled;
    scaled.x0 = piece.x0;
    scaled.x1 = piece.x1;
    addScaled(scaled, piece, loadFactor);
    addScaled(scaled, curve.unit[i], q);
    const ExtremePair found =
        segmentExtremes(scaled, curve.quantity, std::max(from, piece.x0), std::min(to, piece.x1));
    const Extreme& extreme = curve.greatest ? found.max : found.min;
    consider(extreme.value, extreme.x, i);
  }
  return best;
}

EnvelopeCurve splitCurve(const EnvelopeCurve& curve, std::span<const double> points) {
  EnvelopeCurve split;
  split.quantity = curve.quantity;
  split.weightFactor = curve.weightFactor;
  split.greatest = curve.greatest;
  split.applied.length = curve.applied.length;
  split.applied.EI = curve.applied.EI;
  split.applied.reactions = curve.applied.reactions;
  // `next` only moves forward, so the points must be in ascending order.
  std::size_t next = 0;
  for (std::size_t i = 0; i < curve.unit.size(); ++i) {
    const BeamSegment& a = curve.applied.segments[i];
    const BeamSegment& u = curve.unit[i];
    while (next < points.size() && points[next] <= a.x0) ++next;
    double from = a.x0;
    // Only points strictly inside the piece cut it, so no empty piece is made. A piece from 0 to
    // 10 with points 0, 4 and 10 becomes 0 to 4 and 4 to 10.
    for (std::size_t k = next; k < points.size() && points[k] < a.x1; ++k) {
      split.applied.segments.push_back(shifted(a, from - a.x0, from, points[k]));
      split.unit.push_back(shifted(u, from - a.x0, from, points[k]));
      // Both sides of a cut are the same case, so the tag and its name are copied.
      split.tags.push_back(curve.tags[i]);
      from = points[k];
    }
    split.applied.segments.push_back(shifted(a, from - a.x0, from, a.x1));
    split.unit.push_back(shifted(u, from - a.x0, from, a.x1));
    split.tags.push_back(curve.tags[i]);
  }
  // The bounds of the shorter pieces are tighter, and the indices have changed.
  boundPieces(split);
  return split;
}

CurveExtreme largestInSize(const EnvelopeCurve& curve, double weight, std::size_t first,
                           std::size_t end) {
  // Looks for the largest absolute value over the pieces from `first` up to but not including
  // `end`, whichever sign it has. An empty range gives the default result.
  const double q = curve.weightFactor * weight;
  CurveExtreme most, least;
  bool seen = false;
  const auto consider = [&](double value, double x, std::size_t piece) {
    if (!seen) {
      // The first value starts both extremes, so `most` is never below `least` and a later value
      // can improve only one of them.
      most = least = {value, x, piece};
      seen = true;
    } else if (value > most.value) {
      most = {value, x, piece};
    } else if (value < least.value) {
      least = {value, x, piece};
    }
  };
  // Values the curve takes: the ends of each piece and the peaks of its
  // loads' share.
  for (std::size_t i = first; i < end; ++i) {
    const EnvelopeCurve::PieceBound& b = curve.bounds[i];
    const BeamSegment& piece = curve.applied.segments[i];
    consider(b.appliedStart + q * b.unitStart, piece.x0, i);
    consider(b.appliedPeak.value + q * b.unitAtPeak, b.appliedPeak.x, i);
    consider(b.appliedOther.value + q * b.unitAtOther, b.appliedOther.x, i);
    consider(b.appliedEnd + q * b.unitEnd, piece.x1, i);
  }
  // A piece whose bounds pass the largest size found is searched exactly.
  for (std::size_t i = first; i < end; ++i) {
    const EnvelopeCurve::PieceBound& b = curve.bounds[i];
    // Taken anew for each piece, as an exact search may have raised it and so spare the pieces
    // that follow.
    const double size = std::max(std::abs(most.value), std::abs(least.value));
    // The peak is the maximum only on a greatest curve; here the two applied extremes are put back
    // as maximum and minimum.
    const double aMax = curve.greatest ? b.appliedPeak.value : b.appliedOther.value;
    const double aMin = curve.greatest ? b.appliedOther.value : b.appliedPeak.value;
    const double high = aMax + q * (q >= 0 ? b.unitMax : b.unitMin);
    const double low = aMin + q * (q >= 0 ? b.unitMin : b.unitMax);
    // A piece is skipped when neither sign can beat the size found. With a size of 50, a high of
    // 48 and a low of -60 still call for a search.
    if (!(high > size) && !(-low > size)) continue;
    BeamSegment scaled;
    scaled.x0 = curve.applied.segments[i].x0;
    scaled.x1 = curve.applied.segments[i].x1;
    addScaled(scaled, curve.applied.segments[i], 1.0);
    addScaled(scaled, curve.unit[i], q);
    const ExtremePair exact = segmentExtremes(scaled, curve.quantity, scaled.x0, scaled.x1);
    consider(exact.max.value, exact.max.x, i);
    consider(exact.min.value, exact.min.x, i);
  }
  // The value keeps its sign. When both are equal in size, the greater one is returned.
  return std::abs(most.value) >= std::abs(least.value) ? most : least;
}

std::size_t pieceAt(const BeamSolution& solution, double x) {
  const auto& segments = solution.segments;
  const auto after =
      std::upper_bound(segments.begin(), segments.end(), x,
                       [](double value, const BeamSegment& s) { return value < s.x0; });
  // The piece is the last that starts at or before x, so a joint belongs to the piece on its
  // right. A place before the first start gives 0, and one past the end gives the last piece.
  if (after == segments.begin()) return 0;
  return static_cast<std::size_t>(after - segments.begin()) - 1;
}

QuantityEnvelope serviceEnvelope(const LoadEnvelope& envelope, BeamQuantity quantity) {
  // Anything but shear is taken as moment.
  const Field field = quantity == BeamQuantity::Shear ? Field::Shear : Field::Moment;
  // The index is the one the total deflection uses, so a tag means the same case in both. The
  // curves are built at each call and not stored.
  return buildQuantity(envelope, {envelope.total.factors}, {envelope.combinations.size() + 1}, 1.0,
                       field);
}

LivePattern everyPart(const LoadEnvelope& envelope) {
  // One bit for each part: 3 parts give binary 111, or 7. The case of 32 parts or more is apart
  // because shifting by the width of the type or more is undefined.
  return envelope.parts.size() >= 32 ? ~LivePattern{0}
                                     : (LivePattern{1} << envelope.parts.size()) - 1;
}

std::string patternText(const LoadEnvelope& envelope, LivePattern pattern) {
  // Asked before the full pattern, because with no parts that one is 0 as well.
  if (pattern == 0) return "no L";
  if (pattern == everyPart(envelope)) {
    const bool overhangs = std::any_of(envelope.parts.begin(), envelope.parts.end(),
                                       [](const PartOfBeam& p) { return p.overhang; });
    return overhangs ? "L on every span and overhang" : "L on every span";
  }
  std::vector<std::string> spans, overhangs;
  int span = 0;
  for (std::size_t p = 0; p < envelope.parts.size(); ++p) {
    // Counted before the pattern is looked at, so an unloaded span still takes its number. An
    // overhang takes none: with a left overhang and two spans, pattern 4 is "L on span 2".
    if (!envelope.parts[p].overhang) ++span;
    if (!((pattern >> p) & 1U)) continue;
    if (envelope.parts[p].overhang) {
      overhangs.push_back(partName(envelope.parts, p));
    } else {
      spans.push_back(std::to_string(span));
    }
  }
  std::vector<std::string> items;
  if (!spans.empty()) items.push_back((spans.size() == 1 ? "span " : "spans ") + listed(spans));
  items.insert(items.end(), overhangs.begin(), overhangs.end());
  return "L on " + listed(items);
}

const std::string& strengthCaseName(const LoadEnvelope& envelope, const CaseSet& /*set*/,
                                    const EnvelopeCurve& curve, std::size_t piece) {
  // Valid for curves whose tags nameCases has filled in, and for the copies cut or split from
  // them.
  return envelope.names[curve.tags[piece].name];
}

const std::string& deflectionCaseName(const LoadEnvelope& envelope,
                                      const LoadCombination& /*deflectionCase*/,
                                      const EnvelopeCurve& curve, std::size_t piece) {
  return envelope.names[curve.tags[piece].name];
}

std::string caseName(const LoadEnvelope& envelope, std::size_t combination, LivePattern pattern) {
  // Takes strength combinations only; the indices of the two deflection cases lie past the end of
  // this list.
  const LoadCombination& c = envelope.combinations[combination];
  if (!envelope.patterned || c.factors[sourceIndex(LoadSource::L)] == 0.0) return c.name;
  for (const LoadEnvelope::NamedCase& named : envelope.reactionCases) {
    if (named.combination == combination && named.pattern == pattern) return named.name;
  }
  // A pattern that no support asked for has no ready name, so its text is made here.
  return c.name + " with " + patternText(envelope, pattern);
}

ReactionExtreme largestReaction(const LoadEnvelope& envelope, std::size_t support, double weight) {
  ReactionExtreme largest;
  bool seen = false;
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const SourceFactors& f = envelope.combinations[c].factors;
    const TermWeights weights = weightsOf(envelope, f);
    // The unit reaction times the weight is the own weight's share, under the factor of D. The
    // loads of source D given on the beam come in the loop below.
    double base = f[sourceIndex(LoadSource::D)] * weight * envelope.unit.reactions[support].force;
    for (const LoadSource source : kAllLoadSources) {
      base += weights.sources[sourceIndex(source)] *
              envelope.sources[sourceIndex(source)].reactions[support].force;
    }
    const ReactionLive live = reactionLive(envelope, weights, support);
    // Each combination is tried with its raising L and with its lowering L. A base of -4 with 1 up
    // and -3 down gives -3 and -7, and -7 is kept. Without patterning both are the base, and the
    // first stays, with pattern 0.
    for (const auto& [force, pattern] :
         {std::pair{base + live.up, live.raising}, {base + live.down, live.lowering}}) {
      // Compared by size, so an uplift can win; the force keeps its sign. On a tie the first
      // combination stands.
      if (!seen || std::abs(force) > std::abs(largest.force)) {
        largest = {force, c, pattern};
        seen = true;
      }
    }
  }
  return largest;
}

ReactionRange serviceReactions(const LoadEnvelope& envelope, std::size_t support, double weight) {
  const SourceFactors& f = envelope.total.factors;
  const TermWeights weights = weightsOf(envelope, f);
  // The total case has D at factor 1, so the own weight enters unfactored.
  double force = weight * envelope.unit.reactions[support].force;
  double moment = weight * envelope.unit.reactions[support].moment;
  for (const LoadSource source : kAllLoadSources) {
    const SupportReaction& r = envelope.sources[sourceIndex(source)].reactions[support];
    force += weights.sources[sourceIndex(source)] * r.force;
    moment += weights.sources[sourceIndex(source)] * r.moment;
  }
  // Both ends start from the loads always there, and each part's L then moves one end only. Force
  // and moment are gathered apart, so their extremes may come from different patterns.
  ReactionRange range{force, force, moment, moment};
  for (const BeamSolution& part : envelope.liveParts) {
    const double R = weights.live * part.reactions[support].force;
    const double C = weights.live * part.reactions[support].moment;
    (R < 0 ? range.leastForce : range.greatestForce) += R;
    (C < 0 ? range.leastMoment : range.greatestMoment) += C;
  }
  return range;
}

void caseSolution(const LoadEnvelope& envelope, const SourceFactors& factors, LivePattern pattern,
                  double weightFactor, double weight, BeamSolution& solution) {
  // The copy brings the length, supports and segment ends; the coefficients and reactions are then
  // replaced.
  solution = envelope.unit;
  const TermWeights weights = weightsOf(envelope, factors);
  for (std::size_t k = 0; k < solution.segments.size(); ++k) {
    BeamSegment s = caseSegment(envelope, weights, pattern, k);
    // caseSegment holds the loads alone, so the own weight is added here at its own factor.
    addScaled(s, envelope.unit.segments[k], weightFactor * weight);
    solution.segments[k] = s;
  }
  for (std::size_t r = 0; r < solution.reactions.size(); ++r) {
    SupportReaction& reaction = solution.reactions[r];
    const auto add = [&](const BeamSolution& term, double k) {
      reaction.force += k * term.reactions[r].force;
      reaction.moment += k * term.reactions[r].moment;
    };
    const double q = weightFactor * weight;
    // Clears the unit load's reaction that came with the copy, as it is added back below times q.
    reaction.force = 0;
    reaction.moment = 0;
    add(envelope.unit, q);
    for (const LoadSource source : kAllLoadSources) {
      add(envelope.sources[sourceIndex(source)], weights.sources[sourceIndex(source)]);
    }
    for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
      // Follows the same rule as caseSegment, so the reactions and the segments describe the same
      // pattern.
      if ((pattern >> p) & 1U) add(envelope.liveParts[p], weights.live);
    }
  }
}

}  // namespace torva
