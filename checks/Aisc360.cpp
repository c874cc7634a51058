/*
 * Computes the bending and shear strengths of a section into result records that are reset at the
 * start of each call. Bending refuses unusable input, then sets aside sections outside its range,
 * and only then takes the lowest limit state; shear picks its factors and web coefficient by
 * section type and web slenderness. The two selectors at the end read a finished record by design
 * basis.
 */
#include "checks/Aisc360.h"

#include <cmath>
#include <numbers>

#include "analysis/Steel.h"

namespace torva {

namespace {

constexpr double E = kChecksE;

// A NaN fails the first comparison, so it is refused along with zero, negative values and
// infinity.
bool finitePositive(double x) { return x > 0 && std::isfinite(x); }

}  // namespace

std::string_view flexureLimitText(FlexureLimit limit) {
  switch (limit) {
    case FlexureLimit::Yielding:
      return "yielding";
    case FlexureLimit::LateralTorsionalBuckling:
      return "lateral-torsional buckling";
    case FlexureLimit::FlangeLocalBuckling:
      return "flange local buckling";
    case FlexureLimit::OutsideCheck:
      return "outside this check";
  }
  return "";
}

std::string_view outsideReasonText(OutsideReason reason) {
  switch (reason) {
    case OutsideReason::None:
      return "";
    case OutsideReason::SlenderFlange:
      return "slender flange";
    case OutsideReason::NoncompactWeb:
      return "web h/tw above 3.76 sqrt(E/Fy)";
  }
  return "";
}

bool aiscFlexure(const SectionProperties& section, double Fy, double Lb, double Cb,
                 AiscFlexure& result) {
  result = AiscFlexure{};
  // Written as !(Lb >= 0) and not Lb < 0, so that a NaN is refused too.
  if (!finitePositive(Fy) || !finitePositive(Cb) || !(Lb >= 0) || !std::isfinite(Lb)) {
    return false;
  }
  const bool channel = isChannel(section.section);
  const double Zx = section.Zx, Sx = section.Sx, ry = section.ry, rts = section.rts;
  const double J = section.J, ho = section.ho, Iy = section.Iy, Cw = section.Cw;
  const double rootEFy = std::sqrt(E / Fy);

  result.Mp = Fy * Zx;
  result.Lp = 1.76 * ry * rootEFy;
  const double c = channel ? (ho / 2) * std::sqrt(Iy / Cw) : 1.0;
  const double torsion = J * c / (Sx * ho);
  const double strain = 0.7 * Fy / E;
  result.Lr = 1.95 * rts * (E / (0.7 * Fy)) *
              std::sqrt(torsion + std::sqrt(torsion * torsion + 6.76 * strain * strain));
  result.lambda = channel ? double{section.bf} / section.tf : double{section.bfOver2tf};
  result.lambdaPf = 0.38 * rootEFy;
  result.lambdaRf = 1.0 * rootEFy;
  // Stops bad section data before the comparisons below: a zero Cw, for one, makes c and with it
  // Lr infinite for a channel, and a NaN lambda would fail each test and pass for yielding.
  for (const double value : {result.Mp, result.Lp, result.Lr, result.lambda}) {
    if (!finitePositive(value)) return false;
  }

  // The flange is tested first, so a section beyond both limits is reported as SlenderFlange. Mn
  // and the strengths from it stay 0, while Mp, Lp and Lr are already filled in.
  if (result.lambda > result.lambdaRf) {
    result.limit = FlexureLimit::OutsideCheck;
    result.outside = OutsideReason::SlenderFlange;
    return true;
  }
  if (section.hOverTw > 3.76 * rootEFy) {
    result.limit = FlexureLimit::OutsideCheck;
    result.outside = OutsideReason::NoncompactWeb;
    return true;
  }

  const double Mp = result.Mp;
  const double Mr = 0.7 * Fy * Sx;
  // Mp is both the starting value and the cap: another state replaces it only when strictly lower,
  // so a tie keeps the earlier one.
  result.Mn = Mp;
  result.limit = FlexureLimit::Yielding;
  if (Lb > result.Lp) {
    double Mltb = 0;
    if (Lb <= result.Lr) {
      // Lb is above Lp and at most Lr here, so Lr - Lp cannot be zero.
      Mltb = Cb * (Mp - (Mp - Mr) * (Lb - result.Lp) / (result.Lr - result.Lp));
    } else {
      const double s = Lb / rts;
      const double Fcr = Cb * std::numbers::pi * std::numbers::pi * E / (s * s) *
                         std::sqrt(1 + 0.078 * torsion * s * s);
      Mltb = Fcr * Sx;
    }
    if (Mltb < result.Mn) {
      result.Mn = Mltb;
      result.limit = FlexureLimit::LateralTorsionalBuckling;
    }
  }
  if (result.lambda > result.lambdaPf) {
    // The slender case has returned, so lambda is at most lambdaRf. At Fy 36 the limits are 10.785
    // and 28.382: a flange of 19.58 lies half way and gets about the mean of Mp and Mr.
    const double Mflb =
        Mp - (Mp - Mr) * (result.lambda - result.lambdaPf) / (result.lambdaRf - result.lambdaPf);
    if (Mflb < result.Mn) {
      result.Mn = Mflb;
      result.limit = FlexureLimit::FlangeLocalBuckling;
    }
  }
  result.allowable = result.Mn / kOmegaFlexure;
  result.design = kPhiFlexure * result.Mn;
  return std::isfinite(result.allowable) && std::isfinite(result.design);
}

bool aiscShear(const SectionProperties& section, double Fy, AiscShear& result) {
  result = AiscShear{};
  if (!finitePositive(Fy)) return false;
  const double hOverTw = section.hOverTw;
  const bool channel = isChannel(section.section);
  if (!channel && hOverTw <= 2.24 * std::sqrt(E / Fy)) {
    result.Cv1 = 1;
    result.omega = 1.50;
    result.phi = 1.00;
  } else {
    constexpr double kv = 5.34;
    const double limit = 1.10 * std::sqrt(kv * E / Fy);
    // The two cases meet at 1, without a jump. At Fy 36 the limit is 72.15, so h/tw 80 gives 72.15
    // / 80 = 0.902.
    result.Cv1 = hOverTw <= limit ? 1.0 : limit / hOverTw;
    result.omega = 1.67;
    result.phi = 0.90;
  }
  result.Vn = 0.6 * Fy * section.d * section.tw * result.Cv1;
  result.allowable = result.Vn / result.omega;
  result.design = result.phi * result.Vn;
  // Zero is refused here, so a section without web thickness has no shear strength to report.
  return finitePositive(result.allowable) && finitePositive(result.design);
}

// A section outside the flexure check gives 0 on either basis.
double availableFlexure(const AiscFlexure& flexure, DesignBasis basis) {
  return basis == DesignBasis::Lrfd ? flexure.design : flexure.allowable;
}

double availableShear(const AiscShear& shear, DesignBasis basis) {
  return basis == DesignBasis::Lrfd ? shear.design : shear.allowable;
}

}  // namespace torva
