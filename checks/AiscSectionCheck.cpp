/*
 * Checks a steel section's bending and shear demands against its AISC 360 strengths and reports
 * the governing ratio and limit state. checkAisc360 turns the bracing into segments, each with its
 * own length, Cb and share of the moment, then hands them to checkAisc360Lengths, which computes
 * strengths, ratios and the verdict. Callers that already have the lengths can enter at that
 * second step. A refusal leaves the check at its defaults and the reason in the message.
 */
#include "checks/AiscSectionCheck.h"

#include <cmath>
#include <limits>

#include "checks/Governing.h"
#include "checks/MomentGradient.h"

namespace torva {

namespace {

// NaN fails the first comparison, so it is rejected along with zero, negatives and infinity.
bool finitePositive(double x) { return x > 0 && std::isfinite(x); }

AiscLimit limitOf(FlexureLimit limit) {
  switch (limit) {
    case FlexureLimit::Yielding:
      return AiscLimit::Yielding;
    case FlexureLimit::LateralTorsionalBuckling:
      return AiscLimit::LateralTorsionalBuckling;
    case FlexureLimit::FlangeLocalBuckling:
      return AiscLimit::FlangeLocalBuckling;
    case FlexureLimit::OutsideCheck:
      break;
  }
  return AiscLimit::OutsideCheck;
}

// Clears the check so that no half-filled result survives, and returns false so that a caller can
// refuse in one return statement.
bool refuse(AiscSectionCheck& check, std::string& message, std::string text) {
  check = AiscSectionCheck{};
  message = std::move(text);
  return false;
}

}  // namespace

std::string_view aiscLimitText(AiscLimit limit) {
  switch (limit) {
    case AiscLimit::Yielding:
      return "yielding";
    case AiscLimit::LateralTorsionalBuckling:
      return "lateral-torsional buckling";
    case AiscLimit::FlangeLocalBuckling:
      return "flange local buckling";
    case AiscLimit::Shear:
      return "shear";
    case AiscLimit::OutsideCheck:
      return "outside this check";
  }
  return "";
}

bool checkAisc360(const SectionProperties& section, double Fy, double Ma, double Va,
                  const BeamSolution* solution, const AiscBracing& bracing, AiscSectionCheck& check,
                  std::string& message, DesignBasis basis) {
  check = AiscSectionCheck{};
  if (!finitePositive(Fy)) {
    return refuse(check, message, "the yield strength must be greater than zero");
  }
  if (!std::isfinite(Ma) || !std::isfinite(Va)) {
    return refuse(check, message, "the design moment and shear must be finite");
  }
  // Tested before any segment is built, because a cantilever segment takes 1.0 instead of the
  // given Cb and would hide a bad value.
  if (bracing.Cb && !finitePositive(*bracing.Cb)) {
    return refuse(check, message, "Cb must be greater than zero");
  }
  check.Ma = std::abs(Ma);
  check.Va = std::abs(Va);

  // A layout that is present but empty still goes to the other branch, where the supports alone
  // brace the flange.
  if (!bracing.unbraced && !bracing.braces) {
    AiscSegmentCheck braced;
    // Without a solution the length is unknown and x1 stays 0; Lb is 0 either way, so the strength
    // does not depend on it.
    braced.x1 = solution != nullptr ? solution->length : 0;
    braced.Cb = bracing.Cb.value_or(1.0);
    braced.Ma = check.Ma;
    check.segments.push_back(braced);
  } else {
    if (solution == nullptr) {
      return refuse(check, message, "an unbraced length needs the solved beam");
    }
    std::vector<UnbracedSegment> segments;
    const std::span<const double> layout =
        bracing.braces ? std::span<const double>(*bracing.braces) : std::span<const double>{};
    // With a layout alone the spacing is infinite, so it adds no brace points. On failure the
    // message set by this call is kept, which is why refuse is not used.
    if (!unbracedSegments(*solution, bracing.unbraced.value_or(HUGE_VAL), bracing.tipBraced,
                          segments, message, layout)) {
      check = AiscSectionCheck{};
      return false;
    }
    const double largest =
        std::abs(quantityExtremes(*solution, BeamQuantity::Moment).largest().value);
    for (const UnbracedSegment& s : segments) {
      AiscSegmentCheck segment;
      segment.x0 = s.x0;
      segment.x1 = s.x1;
      segment.Lb = s.Lb;
      segment.cantilever = s.cantilever;
      segment.Cb = segmentCb(s, bracing.Cb, s.aiscCb);
      // With a design moment of 1200, a segment peaking at 50 where the beam peaks at 100 carries
      // 600. The test on largest avoids 0 / 0 in a beam without moment.
      segment.Ma = largest > 0 ? check.Ma * (std::abs(s.Mmax.value) / largest) : check.Ma;
      check.segments.push_back(segment);
    }
  }
  // The segments are moved out first because checkAisc360Lengths begins by resetting check.
  std::vector<AiscSegmentCheck> lengths = std::move(check.segments);
  return checkAisc360Lengths(section, Fy, Ma, Va, std::move(lengths), check, message, basis);
}

// Only the beam's Ma and Va lose their sign here; the demand in each length is used as given, so
// it must come as a size.
bool checkAisc360Lengths(const SectionProperties& section, double Fy, double Ma, double Va,
                         std::vector<AiscSegmentCheck> lengths, AiscSectionCheck& check,
                         std::string& message, DesignBasis basis) {
  check = AiscSectionCheck{};
  if (!finitePositive(Fy)) {
    return refuse(check, message, "the yield strength must be greater than zero");
  }
  if (!std::isfinite(Ma) || !std::isfinite(Va)) {
    return refuse(check, message, "the design moment and shear must be finite");
  }
  // The code below reads the first segment without asking whether there is one.
  if (lengths.empty()) return refuse(check, message, "the beam has no length to check");
  for (const AiscSegmentCheck& length : lengths) {
    if (!finitePositive(length.Cb) || !std::isfinite(length.Ma)) {
      return refuse(check, message, "Cb must be greater than zero");
    }
  }
  check.Ma = std::abs(Ma);
  check.Va = std::abs(Va);
  check.segments = std::move(lengths);

  for (AiscSegmentCheck& segment : check.segments) {
    if (!aiscFlexure(section, Fy, segment.Lb, segment.Cb, segment.flexure)) {
      return refuse(check, message,
                    "the properties of " + std::string(trimmedDesignation(section.section)) +
                        " give no flexural strength");
    }
  }
  if (!aiscShear(section, Fy, check.shear)) {
    return refuse(check, message,
                  "the properties of " + std::string(trimmedDesignation(section.section)) +
                      " give no shear strength");
  }
  message.clear();
  check.basis = basis;

  // Outside the check is a property of the section, the same in every
  // segment.
  const AiscFlexure& first = check.segments.front().flexure;
  // Returning before the ratios are formed leaves them at 0, while the infinite utilisation ranks
  // the section behind any that can be checked.
  if (first.limit == FlexureLimit::OutsideCheck) {
    check.limit = AiscLimit::OutsideCheck;
    check.outside = first.outside;
    check.utilisation = std::numeric_limits<double>::infinity();
    check.passes = false;
    return true;
  }

  for (std::size_t i = 0; i < check.segments.size(); ++i) {
    AiscSegmentCheck& segment = check.segments[i];
    segment.ratio = segment.Ma / availableFlexure(segment.flexure, basis);
    // The ratio must be stored before this comparison, since governing starts at 0 and the first
    // pass compares segment 0 with itself. Ratios 0.68, 0.94, 0.68 give governing 1.
    if (governsOver(segment.ratio, check.segments[check.governing].ratio)) check.governing = i;
  }
  const AiscSegmentCheck& governing = check.segments[check.governing];
  check.flexureRatio = governing.ratio;
  check.shearRatio = check.Va / availableShear(check.shear, basis);
  check.limit = limitOf(governing.flexure.limit);
  check.utilisation = check.flexureRatio;
  // Flexure is the default and shear has to exceed it: 0.50 in flexure and 0.93 in shear report
  // Shear with utilisation 0.93.
  if (governsOver(check.shearRatio, check.flexureRatio)) {
    check.limit = AiscLimit::Shear;
    check.utilisation = check.shearRatio;
  }
  // Both ratios are compared with 1 directly, without a tolerance: exactly 1 passes and 1 + 1e-12
  // fails.
  check.passes = check.flexureRatio <= 1 && check.shearRatio <= 1;
  return true;
}

}  // namespace torva
