/*
 * Turns a design basis and the set of sources present into named, factored combinations. Each
 * basis is a table of rules; addRules writes a rule with a roof term out once per roof load
 * present, and makeCombination drops absent sources while building the name and the factors side
 * by side.
 */
#include "analysis/LoadCombination.h"

#include <cctype>
#include <cstdio>

namespace torva {

namespace {

// A term of a combination as the code writes it: a source, or the roof
// load (Lr or S or R), with its factor.
enum class Term { D, L, Roof };
struct FactoredTerm {
  Term term;
  double factor;
};
struct CombinationRule {
  FactoredTerm terms[3];
  // Entries past count are zero-filled and would read as D with factor 0, so loops must stop at
  // count. A rule with a fourth term needs a longer array.
  int count;
};

constexpr CombinationRule kAsd[] = {
    {{{Term::D, 1.0}}, 1},
    {{{Term::D, 1.0}, {Term::L, 1.0}}, 2},
    {{{Term::D, 1.0}, {Term::Roof, 1.0}}, 2},
    {{{Term::D, 1.0}, {Term::L, 0.75}, {Term::Roof, 0.75}}, 3},
};

// The order of the terms is their order in the name: with L and S present, the third rule reads
// "1.2D + 1.6S + L".
constexpr CombinationRule kLrfd[] = {
    {{{Term::D, 1.4}}, 1},
    {{{Term::D, 1.2}, {Term::L, 1.6}, {Term::Roof, 0.5}}, 3},
    {{{Term::D, 1.2}, {Term::Roof, 1.6}, {Term::L, 1.0}}, 3},
};

constexpr LoadSource kRoofSources[] = {LoadSource::Lr, LoadSource::S, LoadSource::R};

bool hasRoof(const CombinationRule& rule) {
  for (int i = 0; i < rule.count; ++i) {
    if (rule.terms[i].term == Term::Roof) return true;
  }
  return false;
}

std::string factorText(double factor) {
  if (factor == 1.0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%g", factor);
  return text;
}

// The combination of `rule` with `roof` as its roof load; false when none
// of its sources but D is present and it has any.
bool makeCombination(const CombinationRule& rule, LoadSource roof, const SourceSet& present,
                     LoadCombination& combination) {
  combination = LoadCombination{};
  bool others = false, othersPresent = false;
  for (int i = 0; i < rule.count; ++i) {
    const FactoredTerm& term = rule.terms[i];
    LoadSource source = LoadSource::D;
    if (term.term == Term::L) source = LoadSource::L;
    if (term.term == Term::Roof) source = roof;
    if (source != LoadSource::D) {
      others = true;
      // The factor of an absent source stays zero. D is not put to this test, so it remains in the
      // combination even when the beam has no dead load.
      if (!present[sourceIndex(source)]) continue;
      othersPresent = true;
    }
    if (!combination.name.empty()) combination.name += " + ";
    combination.name += factorText(term.factor);
    combination.name += loadSourceName(source);
    combination.factors[sourceIndex(source)] = term.factor;
  }
  // A rule of D alone stands. D + L without any L is refused, as nothing but D would be left of
  // it.
  return !others || othersPresent;
}

void addRules(const CombinationRule* rules, std::size_t count, const SourceSet& present,
              std::vector<LoadCombination>& combinations) {
  // "(Lr or S or R)" stands for each roof load the beam has; with none the
  // term drops out.
  std::vector<LoadSource> roofs;
  for (const LoadSource roof : kRoofSources) {
    if (present[sourceIndex(roof)]) roofs.push_back(roof);
  }
  // Lr serves here as a roof load known to be absent, which keeps roofs[0] valid. With only D and
  // L present, ASD then gives D, D + L and D + 0.75L, while D + roof is refused.
  if (roofs.empty()) roofs.push_back(LoadSource::Lr);
  for (std::size_t r = 0; r < count; ++r) {
    const CombinationRule& rule = rules[r];
    // A rule without a roof term is made once. With L, Lr and S present, LRFD gives 1 + 2 + 2 = 5
    // combinations.
    const std::size_t choices = hasRoof(rule) ? roofs.size() : 1;
    for (std::size_t k = 0; k < choices; ++k) {
      LoadCombination combination;
      if (!makeCombination(rule, roofs[k], present, combination)) continue;
      bool made = false;
      for (const LoadCombination& other : combinations) {
        if (other.factors == combination.factors) made = true;
      }
      if (!made) combinations.push_back(std::move(combination));
    }
  }
}

}  // namespace

std::string_view designBasisName(DesignBasis basis) {
  return basis == DesignBasis::Lrfd ? "LRFD" : "ASD";
}

bool parseDesignBasis(std::string_view text, DesignBasis& basis) {
  std::string lower;
  // The cast is needed because std::tolower is undefined for negative values other than EOF, which
  // a plain char can hold.
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "asd") {
    basis = DesignBasis::Asd;
    return true;
  }
  if (lower == "lrfd") {
    basis = DesignBasis::Lrfd;
    return true;
  }
  // On failure basis keeps the value it had.
  return false;
}

std::vector<LoadCombination> loadCombinations(DesignBasis basis, const SourceSet& present) {
  std::vector<LoadCombination> combinations;
  if (basis == DesignBasis::Lrfd) {
    addRules(kLrfd, std::size(kLrfd), present, combinations);
  } else {
    addRules(kAsd, std::size(kAsd), present, combinations);
  }
  return combinations;
}

}  // namespace torva
