/*
 * Finds the allowable bending stress in two stages: classicSectionBending gathers what depends on
 * the section and Fy, then the overload taking those constants applies Lb and Cb. The overload
 * taking a BeamRecord runs both in turn, so the two routes share one set of formulas. A section
 * whose constants are not sound is refused in the second stage.
 */
#include "checks/ClassicAllowable.h"

#include <cmath>

#include "analysis/Steel.h"
#include "checks/ClassicLimits.h"

namespace torva {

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
  // Half the clear web is in compression and a third of that half counts, hence the sixth: (18 - 2
  // * 0.57) / 6 = 2.81.
  const double hw = (d - 2 * tf) / 6;
  const double I = (tf * bf * bf * bf + hw * tw * tw * tw) / 12;
  const double A = bf * tf + hw * tw;
  if (!(A > 0)) return NAN;
  return std::sqrt(I / A);
}

ClassicSectionBending classicSectionBending(const BeamRecord& section, double Fy) {
  ClassicSectionBending c;
  c.Fy = Fy;
  const double d = section.d, bf = section.bf, tf = section.tf, tw = section.tw;
  for (const double positive : {Fy, d, bf, tf, tw}) {
    // The negated comparison also catches NaN. Returning here leaves sound false.
    if (!(positive > 0) || !std::isfinite(positive)) return c;
  }
  c.sound = true;
  c.channel = isChannel(section.section);
  c.Lc = classicLc(section, static_cast<float>(Fy)).Lc;
  c.dOverAf = d / (bf * tf);
  // For a channel rT stays 0, so nothing may divide by it.
  if (!c.channel) c.rT = compressionFlangeRadius(d, bf, tf, tw);
  const float fy = static_cast<float>(Fy);
  // Compared in float, as the limits are, so that an Fy equal to a limit still counts as compact.
  const bool webCompact = !(compactWebFy(section) < fy);
  if (webCompact && !(compactFlangeFy(section) < fy)) {
    c.bracedRule = ClassicBending::Compact;
    c.bracedFb = kCompactBendingShare * Fy;
  } else if (webCompact && !(partiallyCompactFlangeFy(section) < fy)) {
    c.bracedRule = ClassicBending::PartiallyCompactFlange;
    // At bf/2tf 10 and Fy 50 this gives 50 * (0.79 - 0.02 * 7.071) = 32.4, between 0.60 Fy = 30
    // and 0.66 Fy = 33.
    c.bracedFb = Fy * (0.79 - 0.002 * (bf / (2 * tf)) * std::sqrt(Fy));
  } else {
    c.bracedRule = ClassicBending::Noncompact;
    c.bracedFb = kNoncompactBendingShare * Fy;
  }
  return c;
}

bool classicAllowableStress(const BeamRecord& section, double Fy, double Lb, double Cb,
                            ClassicAllowableStress& result) {
  result = ClassicAllowableStress{};
  if (!(Cb > 0) || !std::isfinite(Cb) || !(Lb >= 0) || !std::isfinite(Lb)) return false;
  return classicAllowableStress(classicSectionBending(section, Fy), Lb, Cb, result);
}

bool classicAllowableStress(const ClassicSectionBending& section, double Lb, double Cb,
                            ClassicAllowableStress& result) {
  // Clears what an earlier call left in a reused result, also when this one is refused.
  result = ClassicAllowableStress{};
  if (!section.sound || !(Cb > 0) || !std::isfinite(Cb)) return false;
  if (!(Lb >= 0) || !std::isfinite(Lb)) return false;
  const double Fy = section.Fy;
  const bool channel = section.channel;
  result.Lc = section.Lc;
  result.dOverAf = section.dOverAf;
  if (!channel) {
    result.rT = section.rT;
    result.slenderness = Lb / result.rT;
  }
  // Positive dimensions can still give a NaN rT, as when 2 tf exceeds d and a thick web turns the
  // area negative; it reaches the slenderness and is refused here.
  if (!std::isfinite(result.Lc) || !std::isfinite(result.dOverAf) ||
      !std::isfinite(result.slenderness)) {
    return false;
  }

  // Lb = 0 always ends here, so the divisions by Lb below are by a positive length.
  if (Lb <= result.Lc) {
    result.rule = section.bracedRule;
    result.Fb = section.bracedFb;
    return std::isfinite(result.Fb);
  }

  // Lb > Lc: the larger of the buckling stresses, the one by Lb/rT first.
  const double cap = kNoncompactBendingShare * Fy;
  const double byFlangeArea = 12000 * Cb / (Lb * result.dOverAf);
  double Fb = byFlangeArea;
  ClassicBending rule = ClassicBending::FlangeAreaBuckling;
  if (!channel) {
    const double s = result.slenderness;
    // The branches meet at their limits: the inelastic formula gives (2/3 - 1/15) Fy = 0.60 Fy at
    // the lower one and (2/3 - 1/3) Fy = Fy/3 at the upper, where the elastic one gives
    // 170000/510000 Fy, the same.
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
  // Applied after the larger stress is chosen, so it also limits a channel.
  if (Fb >= cap) {
    Fb = cap;
    rule = ClassicBending::UnbracedCap;
  }
  result.Fb = Fb;
  result.rule = rule;
  return std::isfinite(result.Fb);
}

}  // namespace torva
