// Problems for the tests of the load types: the quantities a load type asks,
// drawn at random within the rules its entry states (each bound, and the way
// its distances meet the span), every other quantity zero.
#pragma once

#include <random>

#include "analysis/LoadType.h"

namespace torva {

class ProblemSampler {
 public:
  explicit ProblemSampler(unsigned seed) : random_(seed) {}

  // A problem of `type` that meets its rules: span 60 to 600 in, uniform
  // loads 0.05 to 2 kip/in, total and concentrated loads 1 to 50 kip; a
  // moment M of either sign; end moments M1 and M2 from -1/4 (0 where they
  // must not be negative) to 1 times the simple-span moment of the load,
  // so that the span moment stays inside the span; an overhang of 0.05 l
  // to 0.9 l; and distances that keep every load inside the span as the
  // geometry says.
  Problem problemOf(const LoadType& type) {
    Problem p{.loadType = static_cast<std::int16_t>(type.number)};
    p.l = between(60, 600);
    for (const AskedQuantity& asked : type.asked) {
      switch (asked.quantity) {
        case Quantity::w:
        case Quantity::w1:
        case Quantity::w2:
          quantityField(p, asked.quantity) = between(0.05f, 2);
          break;
        case Quantity::W:
        case Quantity::P:
        case Quantity::P1:
        case Quantity::P2:
          quantityField(p, asked.quantity) = between(1, 50);
          break;
        case Quantity::M:
          p.M = between(-500, 500);
          break;
        default:
          break;
      }
    }
    const float simpleMoment = p.w * (p.l * p.l) / 8.0f + p.P * p.l / 4.0f;
    if (asks(type, Quantity::M1)) {
      const float low = mayBeNegative(type, Quantity::M1) ? -0.25f : 0.0f;
      p.M1 = simpleMoment * between(low, 1);
      p.M2 = simpleMoment * between(low, 1);
    }
    placeDistances(type, p);
    return p;
  }

  float between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }

 private:
  static bool asks(const LoadType& type, Quantity quantity) {
    for (const AskedQuantity& asked : type.asked) {
      if (asked.quantity == quantity) return true;
    }
    return false;
  }

  static bool mayBeNegative(const LoadType& type, Quantity quantity) {
    for (const AskedQuantity& asked : type.asked) {
      if (asked.quantity == quantity) return asked.bound == Bound::AnySign;
    }
    return false;
  }

  void placeDistances(const LoadType& type, Problem& p) {
    const float l = p.l;
    switch (type.geometry) {
      case Geometry::None:
        if (asks(type, Quantity::a)) p.a = l * between(0.05f, 0.9f);  // the overhang
        break;
      case Geometry::InsideSpan:
        p.a = l * between(0.05f, 1);
        break;
      case Geometry::WithinHalfSpan:
        p.a = l * between(0.02f, 0.5f);
        break;
      case Geometry::LoadsInOrder:
        p.a = l * between(0, 0.6f);
        p.b = (l - p.a) * between(0, 1);
        break;
      case Geometry::TwoMakeSpan:
        p.a = l * between(0.02f, 0.98f);
        p.b = l - p.a;
        break;
      case Geometry::ThreeMakeSpan: {
        const float first = between(0.02f, 0.48f);
        const float second = between(0.52f, 0.98f);
        p.a = l * first;
        p.b = l * second - p.a;
        p.c = l - p.a - p.b;
        break;
      }
    }
  }

  std::mt19937 random_;
};

}  // namespace torva
