// The result of one analysis of the current problem for one beam weight.
#pragma once

#include <cstdint>

namespace torva {

struct DesignLoads {
  float Mmax = 0;        // design moment, kip-in
  float Vmax = 0;        // design shear, kip
  float Sxreq = 0;       // required section modulus, in^3
  float beamWeight = 0;  // kip/in; set by the caller before each analysis
  float Mw = 0;          // moment due to the beam's weight, kip-in
  float Vw = 0;          // shear due to the beam's weight, kip
  // For loads by source (selection/ClassicAnalysis.h): the case of Mmax and
  // that of Vmax, as indices into the names of the envelope's cases
  // (analysis/LoadEnvelope.h: the combination, and its live load pattern);
  // 0 otherwise.
  std::uint16_t momentCase = 0;
  std::uint16_t shearCase = 0;
};

struct MomentShear {
  float moment = 0;  // kip-in
  float shear = 0;   // kip
};

}  // namespace torva
