/*
 * Cuts a solved beam at the supports that hold it up and measures the deflection of each part
 * against span/N. checkDeflectionLimits takes the parts from beamParts, finds the largest
 * deflection in each and passes it with the part's length to deflectionLimit, which gets its ratio
 * from spanRatio. The ratio is only for showing: a part passes or fails on the deflection itself.
 * deflectionRatioText turns a ratio into its text.
 */
#include "checks/DeflectionLimit.h"

#include <cmath>

#include "checks/Governing.h"
namespace torva {

namespace {

constexpr double kLargestShownRatio = 99999;

bool holdsUp(const SupportReaction& reaction) {
  return reaction.support.kind == SupportKind::Pinned ||
         reaction.support.kind == SupportKind::Fixed;
}

}  // namespace

double spanRatio(double length, double deflection) {
  const double size = std::abs(deflection);
  if (!(length > 0) || !std::isfinite(length) || !std::isfinite(size)) return 0;
  // Multiplies instead of dividing, so that a deflection of zero, or one like 1e-320 whose
  // quotient would overflow to infinity, never reaches the division below.
  if (size * kNoDeflectionRatio <= length) return kNoDeflectionRatio;
  return length / size;
}

bool deflectionLimit(double length, bool overhang, double N, double deflection,
                     DeflectionLimit& limit) {
  limit = DeflectionLimit{};
  if (!(length > 0) || !(N > 0) || !std::isfinite(length) || !std::isfinite(N) ||
      !std::isfinite(deflection)) {
    return false;
  }
  limit.limitLength = overhang ? 2 * length : length;
  limit.allowed = limit.limitLength / N;
  limit.deflection = deflection;
  limit.ratio = spanRatio(limit.limitLength, deflection);
  limit.passes = std::abs(deflection) <= limit.allowed;
  return true;
}

std::string deflectionRatioText(double ratio) {
  if (ratio >= kNoDeflectionRatio) return "none";
  if (!(ratio >= 0)) return "L/0";
  // The factor lifts 360 - 1e-13 to just over 360, which shows L/360, while 359.999 still rounds
  // down to 359.
  const double shown = std::floor(ratio * (1 + 1e-12));
  // Tested before the cast: a ratio such as 1e299 does not fit in a long.
  if (!(shown <= kLargestShownRatio)) return "L/>99999";
  return "L/" + std::to_string(static_cast<long>(shown));
}

std::vector<BeamPart> beamParts(const BeamSolution& solution) {
  // Filled in the order of the reactions and not sorted, so these must already run in order of x.
  std::vector<double> supports;
  for (const SupportReaction& reaction : solution.reactions) {
    if (holdsUp(reaction)) supports.push_back(reaction.support.x);
  }
  std::vector<BeamPart> parts;
  if (supports.empty()) return parts;
  if (supports.front() > 0) parts.push_back({0, supports.front(), true});
  for (std::size_t i = 1; i < supports.size(); ++i) {
    parts.push_back({supports[i - 1], supports[i], false});
  }
  if (supports.back() < solution.length) parts.push_back({supports.back(), solution.length, true});
  return parts;
}

bool checkDeflectionLimits(const BeamSolution& solution, double N, double scale,
                           DeflectionCheck& check, std::string& message) {
  check = DeflectionCheck{};
  if (!(N > 0) || !std::isfinite(N)) {
    message = "the deflection limit span/N needs N greater than zero";
    return false;
  }
  if (!(scale >= 0) || !std::isfinite(scale)) {
    message = "the share of the loads must be zero or more";
    return false;
  }
  const std::vector<BeamPart> parts = beamParts(solution);
  if (parts.empty()) {
    message = "the beam has no support that holds it up - no span to take a limit on";
    return false;
  }
  // Below every utilisation, so that the first part governs even when nothing deflects.
  double worst = -1;
  for (const BeamPart& part : parts) {
    const Extreme largest =
        quantityExtremes(solution, BeamQuantity::Deflection, part.x0, part.x1).largest();
    PartDeflection checked{part, largest.x, {}};
    if (!deflectionLimit(part.x1 - part.x0, part.overhang, N, scale * largest.value,
                         checked.limit)) {
      check = DeflectionCheck{};
      message = "the deflection is not a finite number";
      return false;
    }
    const double use = std::abs(checked.limit.deflection) / checked.limit.allowed;
    if (governsOver(use, worst)) {
      worst = use;
      // The index this part gets from the push_back below.
      check.governing = check.parts.size();
    }
    check.parts.push_back(checked);
  }
  check.passes = true;
  for (const PartDeflection& part : check.parts) check.passes = check.passes && part.limit.passes;
  message.clear();
  return true;
}

}  // namespace torva
