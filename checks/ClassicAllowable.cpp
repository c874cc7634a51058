#include "checks/ClassicAllowable.h"

#include <cmath>

#include "checks/Channel.h"

namespace torva {

namespace {

// The classic limits, in single precision and in the order the classic
// checks work them out: the largest yield strengths for which
// bf/2tf <= 65/sqrt(Fy), bf/2tf <= 95/sqrt(Fy) and d/tw <= 640/sqrt(Fy).
float squared(float x) { return x * x; }
float compactFlangeLimit(const BeamRecord& s) { return squared((s.tf / s.bf) * 130.0f); }
float partialFlangeLimit(const BeamRecord& s) { return squared((s.tf / s.bf) * 190.0f); }
float compactWebLimit(const BeamRecord& s) { return squared((s.tw / s.d) * 640.0f); }

// Lc in inches: the smaller of 76 bf / sqrt(Fy) and 20000 bf tf / (Fy d),
// the latter alone for a channel.
float classicLc(const BeamRecord& s, float Fy) {
  const float lc1 = (s.bf / std::sqrt(Fy)) * 76.0f;
  float lc = ((s.bf / (Fy * s.d)) * s.tf) * 20000.0f;
  if (!isChannel(sectionText(s.section)) && lc > lc1) lc = lc1;
  return lc;
}

}  // namespace

std::string_view classicBendingText(ClassicBending rule) {
  switch (rule) {
    case ClassicBending::Compact:
      return "compact, 0.66 Fy";
    case ClassicBending::PartiallyCompactFlange:
      return "partially compact flange";
    case ClassicBending::Noncompact:
      return "non-compact, 0.60 Fy";
    case ClassicBending::UnbracedCap:
      return "Lb > Lc, 0.60 Fy";
    case ClassicBending::InelasticBuckling:
      return "Lb > Lc, Lb/rT inelastic";
    case ClassicBending::ElasticBuckling:
      return "Lb > Lc, Lb/rT elastic";
    case ClassicBending::FlangeAreaBuckling:
      return "Lb > Lc, d/Af";
  }
  return "";
}

double compressionFlangeRadius(double d, double bf, double tf, double tw) {
  const double hw = (d - 2 * tf) / 6;
  const double I = (tf * bf * bf * bf + hw * tw * tw * tw) / 12;
  const double A = bf * tf + hw * tw;
  if (!(A > 0)) return NAN;
  return std::sqrt(I / A);
}

bool classicAllowableStress(const BeamRecord& section, double Fy, double Lb, double Cb,
                            ClassicAllowableStress& result) {
  result = ClassicAllowableStress{};
  const double d = section.d, bf = section.bf, tf = section.tf, tw = section.tw;
  for (const double positive : {Fy, Cb, d, bf, tf, tw}) {
    if (!(positive > 0) || !std::isfinite(positive)) return false;
  }
  if (!(Lb >= 0) || !std::isfinite(Lb)) return false;
  const bool channel = isChannel(sectionText(section.section));
  result.Lc = classicLc(section, static_cast<float>(Fy));
  result.dOverAf = d / (bf * tf);
  if (!channel) {
    result.rT = compressionFlangeRadius(d, bf, tf, tw);
    result.slenderness = Lb / result.rT;
  }
  if (!std::isfinite(result.Lc) || !std::isfinite(result.dOverAf) ||
      !std::isfinite(result.slenderness)) {
    return false;
  }

  if (Lb <= result.Lc) {
    const float fy = static_cast<float>(Fy);
    const bool webCompact = !(compactWebLimit(section) < fy);
    if (webCompact && !(compactFlangeLimit(section) < fy)) {
      result.rule = ClassicBending::Compact;
      result.Fb = 0.66 * Fy;
    } else if (webCompact && !(partialFlangeLimit(section) < fy)) {
      result.rule = ClassicBending::PartiallyCompactFlange;
      result.Fb = Fy * (0.79 - 0.002 * (bf / (2 * tf)) * std::sqrt(Fy));
    } else {
      result.rule = ClassicBending::Noncompact;
      result.Fb = 0.60 * Fy;
    }
    return std::isfinite(result.Fb);
  }

  // Lb > Lc: the larger of the buckling stresses, the one by Lb/rT first.
  const double cap = 0.60 * Fy;
  const double byFlangeArea = 12000 * Cb / (Lb * result.dOverAf);
  double Fb = byFlangeArea;
  ClassicBending rule = ClassicBending::FlangeAreaBuckling;
  if (!channel) {
    const double s = result.slenderness;
    if (s < std::sqrt(102000 * Cb / Fy)) {
      Fb = cap;
      rule = ClassicBending::UnbracedCap;
    } else if (s <= std::sqrt(510000 * Cb / Fy)) {
      Fb = (2.0 / 3.0 - Fy * s * s / (1530000 * Cb)) * Fy;
      rule = ClassicBending::InelasticBuckling;
    } else {
      Fb = 170000 * Cb / (s * s);
      rule = ClassicBending::ElasticBuckling;
    }
    if (byFlangeArea > Fb) {
      Fb = byFlangeArea;
      rule = ClassicBending::FlangeAreaBuckling;
    }
  }
  if (Fb >= cap) {
    Fb = cap;
    rule = ClassicBending::UnbracedCap;
  }
  result.Fb = Fb;
  result.rule = rule;
  return std::isfinite(result.Fb);
}

}  // namespace torva
