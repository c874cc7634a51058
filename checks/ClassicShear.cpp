#include "checks/ClassicShear.h"

#include <cmath>

#include "analysis/Steel.h"

namespace torva {

namespace {

// The rule's numbers, in the units of ksi.
template <typename Real>
struct SlenderWeb {
  static constexpr Real kLimit = 380;          // h/tw above 380 / sqrt(Fy) is slender
  static constexpr Real kFyOver = Real(2.89);  // Fv = (Fy / 2.89) Cv
  static constexpr Real kKv = Real(5.34);      // a web without stiffeners
  static constexpr Real kElastic = 45000;      // Cv = 45000 kv / (Fy (h/tw)^2)
  static constexpr Real kElasticBelow = Real(0.8);
  static constexpr Real kInelastic = 190;  // Cv = (190 / (h/tw)) sqrt(kv / Fy)
};

template <typename Real>
Real allowable(Real Fy, Real hOverTw, Real share) {
  using W = SlenderWeb<Real>;
  const Real stocky = Fy * share;
  if (!(hOverTw > W::kLimit / std::sqrt(Fy))) return stocky;
  Real Cv = W::kElastic * W::kKv / (Fy * (hOverTw * hOverTw));
  if (!(Cv < W::kElasticBelow)) Cv = (W::kInelastic / hOverTw) * std::sqrt(W::kKv / Fy);
  const Real slender = (Fy / W::kFyOver) * Cv;
  return slender < stocky ? slender : stocky;
}

}  // namespace

float classicShearAllowable(float Fy, float hOverTw) {
  return allowable(Fy, hOverTw, kClassicShearShare);
}

double classicShearAllowable(double Fy, double hOverTw) {
  return allowable(Fy, hOverTw, kShearShare);
}

float webSlenderness(const BeamRecord& record) {
  if (record.hOverTw > 0) return record.hOverTw;
  return (record.d - 2.0f * record.tf) / record.tw;
}

}  // namespace torva
