// Test problems written with designated initializers: the load type, the
// weight option, Fy and the load quantities in internal units. Every
// quantity not named is zero, as the dialogue leaves it.
#pragma once

#include <cstdint>

#include "analysis/Problem.h"

namespace torva {

struct ProblemInputs {
  std::int16_t type = 1;
  std::int16_t includeWeight = 0;
  float Fy = 0;
  float l = 0, w = 0, w1 = 0, w2 = 0, W = 0, P = 0, P1 = 0, P2 = 0, M = 0, M1 = 0, M2 = 0;
  float a = 0, b = 0, c = 0;
};

inline Problem problemOf(const ProblemInputs& in) {
  Problem problem;
  problem.loadType = in.type;
  problem.includeWeight = in.includeWeight;
  problem.Fy = in.Fy;
  problem.l = in.l;
  problem.w = in.w;
  problem.w1 = in.w1;
  problem.w2 = in.w2;
  problem.W = in.W;
  problem.P = in.P;
  problem.P1 = in.P1;
  problem.P2 = in.P2;
  problem.M = in.M;
  problem.M1 = in.M1;
  problem.M2 = in.M2;
  problem.a = in.a;
  problem.b = in.b;
  problem.c = in.c;
  return problem;
}

}  // namespace torva
