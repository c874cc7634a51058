/*
 * Solves each compactness inequality for Fy, so a caller compares one yield strength per limit,
 * and takes Lc from two candidate lengths.
 */
#include "checks/ClassicLimits.h"

#include <cmath>

namespace torva {

namespace {

constexpr float kLcByFlangeWidth = 76.0f;
constexpr float kLcByFlangeArea = 20000.0f;
constexpr float kCompactFlange = 130.0f;           // twice 65
constexpr float kPartiallyCompactFlange = 190.0f;  // twice 95
constexpr float kCompactWeb = 640.0f;

float squared(float x) { return x * x; }

}  // namespace

ClassicLc classicLc(const BeamRecord& section, float Fy) {
  ClassicLc lc;
  lc.byFlangeWidth = (section.bf / std::sqrt(Fy)) * kLcByFlangeWidth;
  // Regrouping these factors could change the last bits of Lc and so the outcome for an Lb right
  // at it.
  lc.byFlangeArea = ((section.bf / (Fy * section.d)) * section.tf) * kLcByFlangeArea;
  lc.Lc = lc.byFlangeArea;
  if (!isChannel(section.section) && lc.Lc > lc.byFlangeWidth) lc.Lc = lc.byFlangeWidth;
  return lc;
}

float compactFlangeFy(const BeamRecord& section) {
  // With tf 0.5 and bf 10: (0.05 * 130)^2 = 42.25 ksi.
  return squared((section.tf / section.bf) * kCompactFlange);
}

float partiallyCompactFlangeFy(const BeamRecord& section) {
  return squared((section.tf / section.bf) * kPartiallyCompactFlange);
}

float compactWebFy(const BeamRecord& section) {
  return squared((section.tw / section.d) * kCompactWeb);
}

}  // namespace torva
