// The web of a rolled section where a force comes in through a flange: a
// support reaction or a concentrated load, spread over a bearing length lb
// along the member. Two limit states, each with its strength, its ratio and
// the least bearing length that carries the force. Double precision; in,
// kips, ksi; E = 29,000 ksi.
//
// AISC 360-16 (Omega for allowable strength design, phi for load and
// resistance factor design):
//   local yielding, Omega 1.50, phi 1.00:
//     J10-2  Rn = Fy tw (5k + lb)      farther than d from the member end
//     J10-3  Rn = Fy tw (2.5k + lb)    within d of it (at d too)
//   crippling, Omega 2.00, phi 0.75, with s = (tw/tf)^1.5 and
//   C = sqrt(E Fy tf / tw):
//     J10-4  Rn = 0.80 tw^2 [1 + 3 (lb/d) s] C            d/2 or more from the end
//     J10-5a Rn = 0.40 tw^2 [1 + 3 (lb/d) s] C            nearer, lb/d <= 0.2
//     J10-5b Rn = 0.40 tw^2 [1 + (4 lb/d - 0.2) s] C      nearer, lb/d > 0.2
// The 1989 allowable stress rules of the classic method (the allowable
// load itself, no factor):
//   local yielding, R / (tw (N + 5k)) <= 0.66 Fy:
//     K1-2   R = 0.66 Fy tw (5k + lb)  farther than d from the end
//     K1-3   R = 0.66 Fy tw (2.5k + lb) within d of it (at d too)
//   crippling, with s as above:
//     K1-4   R = 67.5 tw^2 [1 + 3 (lb/d) s] sqrt(Fy tf / tw)  d/2 or more from the end
//     K1-5   R = 34 tw^2 [1 + 3 (lb/d) s] sqrt(Fy tf / tw)    nearer
// The 1989 yielding rule names interior loads and end reactions; a load
// within d of the end takes the end form here, as J10.2 has it.
//
// k is kdes of the properties table. A reaction's bearing is to be at least
// k (J10.2 and K1.3): a shorter one fails the force, and the length a
// reaction needs is never less than k. Crippling is a limit of a force
// that pushes the flange into the web; a force of either sense is taken
// to push (an uplift reaction may bear through a hold-down on the flange),
// the safe side. Neither limit counts stiffeners: where the force needs a
// longer bearing than the member offers, no bearing length suffices
// without them.
//
// A beam's forces (checkBeamWeb): every support reaction that is not zero
// (a guided support has none), named R1, R2, ... as the supports stand in
// order of x, each taken as bearing on the flange; and every point load that is not zero, loads at
// one point as one. Distributed loads and point moments bring no
// concentrated force. Each is measured from the nearer end of the beam,
// and the longest bearing it can have is the beam's length.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BeamModel.h"
#include "table/SectionProperties.h"

namespace torva {

// The rules and the method: AISC 360-16 by allowable strength (Omega) or
// by load and resistance factors (phi, the force then a factored one), or
// the 1989 allowable stress rules.
enum class WebRules { Aisc360Asd, Aisc360Lrfd, Classic1989 };

enum class WebEquation { J10_2, J10_3, J10_4, J10_5a, J10_5b, K1_2, K1_3, K1_4, K1_5 };

// "J10-2", "J10-3", "J10-4", "J10-5a", "J10-5b", "K1-2", "K1-3", "K1-4",
// "K1-5".
std::string_view webEquationText(WebEquation equation);

enum class WebForceKind { Reaction, Load };

struct WebForce {
  WebForceKind kind = WebForceKind::Load;
  double R = 0;               // the size of the force, kips
  double fromEnd = 0;         // in, from the nearer end of the member
  double lb = 0;              // bearing length, in
  double longestBearing = 0;  // the longest bearing the member offers, in
};

struct WebLimit {
  WebEquation equation = WebEquation::J10_2;
  double Rn = 0;         // nominal strength; the 1989 allowable load; kips
  double factor = 1;     // Omega, phi, or 1 under the 1989 rules
  double available = 0;  // Rn / Omega, phi Rn, or the 1989 allowable load, kips
  double ratio = 0;      // R / available
  double neededLb = 0;   // the least lb with a ratio at most 1, in; 0 when none is needed
};

struct WebBearingCheck {
  WebLimit yielding, crippling;
  bool shortBearing = false;   // a reaction on less than k
  double k = 0;                // kdes, in
  double neededLb = 0;         // the larger of both, and at least k for a reaction, in
  bool lengthSuffices = true;  // neededLb is within the longest bearing
  double ratio = 0;            // the larger ratio
  bool passes = false;         // both ratios at most 1 and no short bearing
};

// Checks the web of `section` (its d, tw, tf and kdes) at yield strength Fy
// under `force` by `rules`. Returns false, with `check` as far as it was
// worked out, when Fy or a dimension is not greater than zero or not
// finite, or R, fromEnd, lb or longestBearing is negative or not finite.
bool checkWebBearing(const SectionProperties& section, double Fy, const WebForce& force,
                     WebRules rules, WebBearingCheck& check);

// The bearing lengths of a beam, in: none at the supports takes k of each
// section, the least that J10.2 and K1.3 allow.
struct WebBearings {
  std::optional<double> support{};
  double load = 0;
};

// One force of a beam and its check.
struct BeamWebForce {
  WebForce force;
  double x = 0;     // in, along the beam
  int support = 0;  // 1 for R1, ...; 0 for a load
  WebBearingCheck check;
  // The load case the force is checked under, as the beam's cases name it
  // ("D + L"): for a beam checked over several cases, the one of its
  // largest size; empty for a beam's loads as entered.
  std::string combination{};
};

struct BeamWebChecks {
  std::vector<BeamWebForce> forces;  // the reactions in order of x, then the loads in order of x
  std::size_t governing = 0;         // the force of the largest ratio; the first on a tie
  double ratio = 0;                  // its ratio; 0 without forces
  bool passes = true;                // every force passes
};

// The forces a beam of length `length` brings into the web of `section`:
// its support reactions `reactions` (in order of x) and its point loads
// `loads` (any order), on the bearing lengths `bearings`, and the check of
// each at yield strength Fy by `rules`. Returns false with a message when a
// force cannot be checked (as checkWebBearing refuses it, or a bearing
// length negative or not finite).
bool checkWebForces(const SectionProperties& section, double Fy, double length,
                    std::span<const SupportReaction> reactions, std::span<const PointLoad> loads,
                    const WebBearings& bearings, WebRules rules, BeamWebChecks& checks,
                    std::string& message);

// The same for `beam` solved as `solution`: its length and point loads,
// and the reactions of the solution.
bool checkBeamWeb(const SectionProperties& section, double Fy, const BeamDefinition& beam,
                  const BeamSolution& solution, const WebBearings& bearings, WebRules rules,
                  BeamWebChecks& checks, std::string& message);

// Sets `checks.governing`, `ratio` and `passes` from its forces: the
// first of the largest ratio (checks/Governing.h), every force passing.
void settleWebChecks(BeamWebChecks& checks);

}  // namespace torva
