#include "analysis/LoadEnvelope.h"

#include <algorithm>
#include <cmath>

#include "analysis/Polynomial.h"

namespace torva {

namespace {

// The quantity a curve follows, with its degree; its rate (for the
// extremes) is the field below it.
enum class Field { Moment, Shear, Deflection };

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

template <std::size_t N>
void addScaledField(double (&into)[N], const double (&from)[N], double k) {
  for (std::size_t i = 0; i < N; ++i) into[i] += k * from[i];
}

// into += k * from, over every field.
void addScaled(BeamSegment& into, const BeamSegment& from, double k) {
  if (k == 0.0) return;
  addScaledField(into.load, from.load, k);
  addScaledField(into.shear, from.shear, k);
  addScaledField(into.moment, from.moment, k);
  addScaledField(into.slope, from.slope, k);
  addScaledField(into.deflection, from.deflection, k);
}

// The segment about t0 from its start, running from x0 to x1.
BeamSegment shifted(const BeamSegment& s, double t0, double x0, double x1) {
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
  LoadShape shape = LoadShape::Point;
  double x = 0, x2 = 0, q1 = 0, q2 = 0;
  SourceFactors shares{};
  std::size_t part = 0;
};

std::size_t partIndex(const std::vector<PartOfBeam>& parts, double x) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (x < parts[i].x1) return i;
  }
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
    const double q2 = load.shape == LoadShape::Uniform ? load.value : load.value2;
    const auto at = [&](double x) {
      return load.value + (q2 - load.value) * (x - load.x) / (load.x2 - load.x);
    };
    for (std::size_t p = 0; p < parts.size() || (p == 0 && parts.empty()); ++p) {
      const double from = parts.empty() ? load.x : std::max(load.x, parts[p].x0);
      const double to = parts.empty() ? load.x2 : std::min(load.x2, parts[p].x1);
      if (!(to > from)) continue;
      atom.x = from;
      atom.x2 = to;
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
  if (envelope.patterned) {
    w.live = factors[sourceIndex(LoadSource::L)];
    w.sources[sourceIndex(LoadSource::L)] = 0;
  }
  return w;
}

// Segment k of the case of `weights` with L on the parts of `pattern`.
BeamSegment caseSegment(const LoadEnvelope& envelope, const TermWeights& weights,
                        LivePattern pattern, std::size_t k) {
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
      if ((pattern >> p) & 1U) addScaled(s, envelope.liveParts[p].segments[k], weights.live);
    }
  }
  return s;
}

// The curve of the greatest (or least) value of `field` over the cases of
// `combinations`, each of factors `factors[i]`, named by `tags[i]`.
EnvelopeCurve buildCurve(const LoadEnvelope& envelope, const std::vector<SourceFactors>& factors,
                         const std::vector<std::size_t>& names, double weightFactor, Field field,
                         bool greatest) {
  EnvelopeCurve curve;
  curve.weightFactor = weightFactor;
  curve.applied.length = envelope.length;
  curve.applied.EI = 1;
  for (const BeamSupport& support : envelope.supports) {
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
        const int n = signChangeRoots(fieldOf(part.segments[k], field), degree, 0, h, roots.data());
        cuts.insert(cuts.end(), roots.begin(), roots.begin() + n);
      }
      std::sort(cuts.begin(), cuts.end());
      cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    const std::size_t firstPiece = curve.applied.segments.size();
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      const double ta = cuts[c], tb = cuts[c + 1];
      if (!(tb > ta)) continue;
      LivePattern pattern = 0;
      if (envelope.patterned) {
        const double tm = ta + (tb - ta) / 2;
        for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
          const double v =
              polynomialAt(fieldOf(envelope.liveParts[p].segments[k], field), degree, tm);
          if (greatest ? v > 0 : v < 0) pattern |= LivePattern{1} << p;
        }
      }
      for (std::size_t i = 0; i < factors.size(); ++i) {
        candidates[i] = caseSegment(envelope, weights[i], pattern, k);
      }
      // Where one combination overtakes another.
      crossings.assign({ta, tb});
      for (std::size_t i = 0; i < factors.size(); ++i) {
        for (std::size_t j = i + 1; j < factors.size(); ++j) {
          std::array<double, kMostPolynomialDegree + 1> difference{};
          const double* a = fieldOf(candidates[i], field);
          const double* b = fieldOf(candidates[j], field);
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
          if (greatest ? v > bestValue : v < bestValue) {
            best = i;
            bestValue = v;
          }
        }
        const bool holdsLive = weights[best].live != 0.0;
        const EnvelopeTag tag{names[best], holdsLive ? pattern : LivePattern{0}};
        // A piece of the same case as the one before it in this segment
        // runs on: the same polynomial.
        if (curve.applied.segments.size() > firstPiece &&
            curve.tags.back().combination == tag.combination &&
            curve.tags.back().pattern == tag.pattern) {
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
      curve.applied.segments.back().x1 = unit.x1;
      curve.unit.back().x1 = unit.x1;
    }
  }
  return curve;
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
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

bool buildLoadEnvelope(const LoadedBeam& beam, DesignBasis basis, const SourceSet& live,
                       LoadEnvelope& envelope, std::string& message) {
  envelope = LoadEnvelope{};
  envelope.length = beam.length;
  envelope.supports = beam.supports;
  std::sort(envelope.supports.begin(), envelope.supports.end(),
            [](const BeamSupport& a, const BeamSupport& b) { return a.x < b.x; });
  envelope.parts = partsOf(envelope.supports, beam.length);

  const std::vector<Atom> atoms = atomsOf(beam, envelope.parts);
  SourceSet present{};
  for (const Atom& atom : atoms) {
    for (const LoadSource source : kAllLoadSources) {
      if (atom.shares[sourceIndex(source)] > 0) present[sourceIndex(source)] = true;
    }
  }
  envelope.patterned = envelope.parts.size() >= 2 && present[sourceIndex(LoadSource::L)];

  const auto solve = [&](const BeamDefinition& definition, BeamSolution& solution) {
    if (solveBeam(definition, 1.0, solution, message)) return true;
    message = "the beam cannot be solved: " + message;
    return false;
  };
  for (const LoadSource source : kAllLoadSources) {
    const std::size_t s = sourceIndex(source);
    if (!solve(termBeam(beam, atoms, [s](const Atom& a) { return a.shares[s]; }),
               envelope.sources[s])) {
      return false;
    }
  }
  if (envelope.patterned) {
    envelope.liveParts.resize(envelope.parts.size());
    const std::size_t l = sourceIndex(LoadSource::L);
    for (std::size_t p = 0; p < envelope.parts.size(); ++p) {
      if (!solve(termBeam(beam, atoms,
                          [l, p](const Atom& a) { return a.part == p ? a.shares[l] : 0.0; }),
                 envelope.liveParts[p])) {
        return false;
      }
    }
  }
  BeamDefinition unit = termBeam(beam, atoms, [](const Atom&) { return 0.0; });
  unit.distributedLoads.push_back({0, beam.length, 1, 1});
  if (!solve(unit, envelope.unit)) return false;

  envelope.combinations = loadCombinations(basis, present);
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const double g = envelope.combinations[c].factors[sourceIndex(LoadSource::D)];
    bool placed = false;
    for (CaseSet& set : envelope.strength) {
      if (set.weightFactor == g) {
        set.combinations.push_back(c);
        placed = true;
      }
    }
    if (!placed) envelope.strength.push_back({{c}, g, {}, {}});
  }
  for (CaseSet& set : envelope.strength) set = buildSet(envelope, set.combinations);
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    envelope.eachCombination.push_back(buildSet(envelope, {c}));
  }

  SourceSet liveSources = live;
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
  message.clear();
  return true;
}

void curveAt(const EnvelopeCurve& curve, double weight, BeamSolution& solution, double loadFactor) {
  solution.length = curve.applied.length;
  solution.EI = 1;
  solution.reactions = curve.applied.reactions;
  const std::size_t n = curve.applied.segments.size();
  solution.segments.resize(n);
  const double q = curve.weightFactor * weight;
  for (std::size_t i = 0; i < n; ++i) {
    BeamSegment& s = solution.segments[i];
    s = curve.applied.segments[i];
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

std::size_t pieceAt(const BeamSolution& solution, double x) {
  const auto& segments = solution.segments;
  const auto after =
      std::upper_bound(segments.begin(), segments.end(), x,
                       [](double value, const BeamSegment& s) { return value < s.x0; });
  if (after == segments.begin()) return 0;
  return static_cast<std::size_t>(after - segments.begin()) - 1;
}

LivePattern everyPart(const LoadEnvelope& envelope) {
  return envelope.parts.size() >= 32 ? ~LivePattern{0}
                                     : (LivePattern{1} << envelope.parts.size()) - 1;
}

std::string patternText(const LoadEnvelope& envelope, LivePattern pattern) {
  if (pattern == 0) return "no L";
  if (pattern == everyPart(envelope)) {
    const bool overhangs = std::any_of(envelope.parts.begin(), envelope.parts.end(),
                                       [](const PartOfBeam& p) { return p.overhang; });
    return overhangs ? "L on every span and overhang" : "L on every span";
  }
  std::vector<std::string> spans, overhangs;
  int span = 0;
  for (std::size_t p = 0; p < envelope.parts.size(); ++p) {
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

std::string strengthCaseName(const LoadEnvelope& envelope, const CaseSet& /*set*/,
                             const EnvelopeCurve& curve, std::size_t piece) {
  const EnvelopeTag& tag = curve.tags[piece];
  const LoadCombination& combination = envelope.combinations[tag.combination];
  if (!envelope.patterned || combination.factors[sourceIndex(LoadSource::L)] == 0.0) {
    return combination.name;
  }
  return combination.name + " with " + patternText(envelope, tag.pattern);
}

std::string deflectionCaseName(const LoadEnvelope& envelope, const LoadCombination& deflectionCase,
                               const EnvelopeCurve& curve, std::size_t piece) {
  if (!envelope.patterned || deflectionCase.factors[sourceIndex(LoadSource::L)] == 0.0) {
    return deflectionCase.name;
  }
  return deflectionCase.name + " with " + patternText(envelope, curve.tags[piece].pattern);
}

void caseSolution(const LoadEnvelope& envelope, const SourceFactors& factors, LivePattern pattern,
                  double weightFactor, double weight, BeamSolution& solution) {
  solution = envelope.unit;
  const TermWeights weights = weightsOf(envelope, factors);
  for (std::size_t k = 0; k < solution.segments.size(); ++k) {
    BeamSegment s = caseSegment(envelope, weights, pattern, k);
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
    reaction.force = 0;
    reaction.moment = 0;
    add(envelope.unit, q);
    for (const LoadSource source : kAllLoadSources) {
      add(envelope.sources[sourceIndex(source)], weights.sources[sourceIndex(source)]);
    }
    for (std::size_t p = 0; p < envelope.liveParts.size(); ++p) {
      if ((pattern >> p) & 1U) add(envelope.liveParts[p], weights.live);
    }
  }
}

}  // namespace torva
