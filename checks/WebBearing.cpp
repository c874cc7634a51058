/*
 * Weighs the web of a section against yielding and crippling under concentrated forces, one force
 * at a time or for a whole beam. Each strength is set up as a straight line in the bearing length,
 * so the same two coefficients give the strength at the given bearing and, solved backwards, the
 * least bearing that carries the force. For a beam, the reactions and merged point loads are
 * gathered into one list, each is checked, and the totals are settled last, since they are read
 * from the finished checks.
 */
#include "checks/WebBearing.h"

#include <algorithm>
#include <cmath>

#include "analysis/Steel.h"
#include "checks/Aisc360.h"
#include "checks/Governing.h"

namespace torva {

namespace {

constexpr double E = kChecksE;

// NaN fails the comparison and infinity fails isfinite, so both are refused along with zero and
// negatives.
bool finitePositive(double x) { return x > 0 && std::isfinite(x); }
bool finiteNotNegative(double x) { return x >= 0 && std::isfinite(x); }

// A strength that grows with the bearing length: Rn = a + b lb.
struct Linear {
  // b must be above zero, as needed divides by it; checkWebBearing builds its lines after refusing
  // dimensions that are not positive. Where a alone covers the force the quotient is negative and
  // is held at 0.
  double a = 0, b = 0;
  double at(double lb) const { return a + b * lb; }
  // The least lb >= 0 at which Rn reaches RnNeeded.
  double needed(double RnNeeded) const { return std::max(0.0, (RnNeeded - a) / b); }
};

struct Factors {
  double yielding = 1, crippling = 1;
  bool divide = false;  // Omega divides Rn; phi multiplies it
};

Factors factorsOf(WebRules rules) {
  switch (rules) {
    case WebRules::Aisc360Asd:
      return {1.50, 2.00, true};
    case WebRules::Aisc360Lrfd:
      return {1.00, 0.75, false};
    case WebRules::Classic1989:
      // Leaves the switch for the neutral factors below; dividing by 1 keeps the allowable load as
      // it is.
      break;
  }
  return {1, 1, true};
}

double availableOf(double Rn, double factor, bool divide) {
  return divide ? Rn / factor : Rn * factor;
}

// The nominal strength that makes the available strength R.
double nominalFor(double R, double factor, bool divide) { return divide ? R * factor : R / factor; }

void finish(WebLimit& limit, double R, double Rn, double factor, bool divide) {
  limit.Rn = Rn;
  limit.factor = factor;
  limit.available = availableOf(Rn, factor, divide);
  limit.ratio = R / limit.available;
}

}  // namespace

std::string_view webEquationText(WebEquation equation) {
  switch (equation) {
    case WebEquation::J10_2:
      return "J10-2";
    case WebEquation::J10_3:
      return "J10-3";
    case WebEquation::J10_4:
      return "J10-4";
    case WebEquation::J10_5a:
      return "J10-5a";
    case WebEquation::J10_5b:
      return "J10-5b";
    case WebEquation::K1_2:
      return "K1-2";
    case WebEquation::K1_3:
      return "K1-3";
    case WebEquation::K1_4:
      return "K1-4";
    case WebEquation::K1_5:
      return "K1-5";
  }
  return "";
}

bool checkWebBearing(const SectionProperties& section, double Fy, const WebForce& force,
                     WebRules rules, WebBearingCheck& check) {
  check = WebBearingCheck{};
  const double d = section.d, tw = section.tw, tf = section.tf, k = section.kdes;
  // Set ahead of the refusals, so a refused check still reports its k.
  check.k = k;
  for (const double value : {Fy, d, tw, tf, k}) {
    if (!finitePositive(value)) return false;
  }
  for (const double value : {force.R, force.fromEnd, force.lb, force.longestBearing}) {
    if (!finiteNotNegative(value)) return false;
  }
  const bool classic = rules == WebRules::Classic1989;
  const Factors f = factorsOf(rules);
  const double R = force.R, lb = force.lb;

  // Local yielding.
  {
    const bool end = force.fromEnd <= d;
    const double n = end ? 2.5 : 5.0;
    const double stress = classic ? kWebYieldingShare * Fy : Fy;
    // With Fy = 50, tw = 0.3, k = 1 and n = 5 the line is 75 + 15 lb: 90 at lb = 1, or 60 after
    // Omega 1.50. R = 80 asks for a nominal 120, so lb = (120 - 75) / 15 = 3.
    const Linear rn{stress * tw * n * k, stress * tw};
    WebLimit& limit = check.yielding;
    limit.equation = classic ? (end ? WebEquation::K1_3 : WebEquation::K1_2)
                             : (end ? WebEquation::J10_3 : WebEquation::J10_2);
    finish(limit, R, rn.at(lb), f.yielding, f.divide);
    limit.neededLb = rn.needed(nominalFor(R, f.yielding, f.divide));
  }

  // Crippling.
  {
    const bool end = force.fromEnd < d / 2;
    const double s = std::pow(tw / tf, 1.5);
    // The classic coefficients already hold E and the safety factor: 0.40 sqrt(29000) / 2.00 is
    // about 34.
    const double base = classic ? (end ? 34.0 : 67.5) * tw * tw * std::sqrt(Fy * tf / tw)
                                : (end ? 0.40 : 0.80) * tw * tw * std::sqrt(E * Fy * tf / tw);
    const Linear shortBearing{base, base * 3 * s / d};                 // 1 + 3 (lb/d) s
    // Both lines give 1 + 0.6 s at lb/d = 0.2, so the strength does not jump where the equation
    // changes.
    const Linear longBearing{base * (1 - 0.2 * s), base * 4 * s / d};  // 1 + (4 lb/d - 0.2) s
    const bool split = !classic && end;                                // J10-5a and J10-5b
    const bool isLong = split && lb / d > 0.2;
    WebLimit& limit = check.crippling;
    limit.equation = classic  ? (end ? WebEquation::K1_5 : WebEquation::K1_4)
                     : !end   ? WebEquation::J10_4
                     : isLong ? WebEquation::J10_5b
                              : WebEquation::J10_5a;
    finish(limit, R, (isLong ? longBearing : shortBearing).at(lb), f.crippling, f.divide);
    const double RnNeeded = nominalFor(R, f.crippling, f.divide);
    limit.neededLb = shortBearing.needed(RnNeeded);
    // The short line is tried first and gives way once its answer leaves its range. With base =
    // 40, s = 0.5, d = 10 and 60 needed, it gives 20 / 6 = 3.33, above 2, so the long line
    // decides: (60 - 36) / 8 = 3.
    if (split && limit.neededLb / d > 0.2) limit.neededLb = longBearing.needed(RnNeeded);
  }

  const bool reaction = force.kind == WebForceKind::Reaction;
  check.shortBearing = reaction && lb < k;
  check.neededLb =
      std::max({check.yielding.neededLb, check.crippling.neededLb, reaction ? k : 0.0});
  check.lengthSuffices = check.neededLb <= force.longestBearing;
  check.ratio = std::max(check.yielding.ratio, check.crippling.ratio);
  check.passes = check.ratio <= 1 && !check.shortBearing;
  // Finite inputs can still overflow in the products, so the results are tested too.
  return std::isfinite(check.ratio) && std::isfinite(check.neededLb);
}

bool checkWebForces(const SectionProperties& section, double Fy, double length,
                    std::span<const SupportReaction> reactions, std::span<const PointLoad> loads,
                    const WebBearings& bearings, WebRules rules, BeamWebChecks& checks,
                    std::string& message) {
  checks = BeamWebChecks{};
  // A default bearing equals k exactly, which the strict lb < k does not count as short.
  const double supportBearing = bearings.support.value_or(section.kdes);
  const auto add = [&](WebForceKind kind, double x, double R, int support, double lb) {
    BeamWebForce item;
    // An x outside the beam makes the distance to the nearer end negative, which checkWebBearing
    // refuses.
    item.force = {kind, std::abs(R), std::min(x, length - x), lb, length};
    item.x = x;
    item.support = support;
    checks.forces.push_back(item);
  };
  int number = 0;
  for (const SupportReaction& reaction : reactions) {
    ++number;  // as the reactions block numbers them, guided supports too
    if (reaction.support.kind != SupportKind::Guided && reaction.force != 0) {
      add(WebForceKind::Reaction, reaction.support.x, reaction.force, number, supportBearing);
    }
  }
  // The loads come as a read-only view in any order; sorting a copy brings those at one x together
  // for the merging below.
  std::vector<PointLoad> sorted(loads.begin(), loads.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PointLoad& a, const PointLoad& b) { return a.x < b.x; });
  for (std::size_t i = 0; i < sorted.size();) {
    double P = 0;
    std::size_t j = i;
    // Loads of 5 and -5 at one x cancel and add no force; 5 and 3 make one of 8.
    for (; j < sorted.size() && sorted[j].x == sorted[i].x; ++j) P += sorted[j].P;
    if (P != 0) add(WebForceKind::Load, sorted[i].x, P, 0, bearings.load);
    i = j;
  }

  for (BeamWebForce& item : checks.forces) {
    // The first refusal ends the run before the totals are settled, so they still hold their
    // defaults.
    if (!checkWebBearing(section, Fy, item.force, rules, item.check)) {
      message = "the web cannot be checked at " +
                (item.support > 0 ? "R" + std::to_string(item.support) : std::string("a load"));
      return false;
    }
  }
  settleWebChecks(checks);
  return true;
}

bool checkBeamWeb(const SectionProperties& section, double Fy, const BeamDefinition& beam,
                  const BeamSolution& solution, const WebBearings& bearings, WebRules rules,
                  BeamWebChecks& checks, std::string& message) {
  return checkWebForces(section, Fy, beam.length, solution.reactions, beam.pointLoads, bearings,
                        rules, checks, message);
}

void settleWebChecks(BeamWebChecks& checks) {
  checks.governing = 0;
  checks.ratio = 0;
  checks.passes = true;
  for (std::size_t i = 0; i < checks.forces.size(); ++i) {
    const WebBearingCheck& check = checks.forces[i].check;
    // The first of equal ratios governs, whatever the rounding of the forces.
    if (governsOver(check.ratio, checks.ratio)) {
      checks.ratio = check.ratio;
      checks.governing = i;
    }
    // Kept apart from the ratio, because a reaction on a short bearing fails even with a ratio
    // below 1 and need not be the governing force.
    checks.passes = checks.passes && check.passes;
  }
}

}  // namespace torva
