// The answers of one problem, filled by the dialogue. Load quantities are in
// internal units once the dialogue is done: in, kip, kip-in, kip/in, ksi.
// Every quantity the load type does not ask for is exactly zero.
#pragma once

#include <cstdint>
#include <string>

namespace torva {

struct Problem {
  std::string companyLine{};  // "  Company: " + answer
  std::string engineer{};
  std::string titleLine{};  // "  Title  : " + answer
  std::string date{};
  std::int16_t metric = 0;         // 1 SI, 0 English
  std::int16_t includeWeight = 0;  // 1 when the beam's own weight counts
  std::string designation{};
  std::int16_t loadType = 1;  // 1 to 33
  float Fy = 0;               // ksi (as typed until the SI conversion)
  std::string caseLine1{}, caseLine2{}, caseLine3{};

  float l = 0;                  // span, in
  float w = 0, w1 = 0, w2 = 0;  // uniform loads, kip/in
  float W = 0;                  // total load, kip
  float P = 0, P1 = 0, P2 = 0;  // concentrated loads, kip
  float M = 0, M1 = 0, M2 = 0;  // moments, kip-in
  float a = 0, b = 0, c = 0;    // distances, in
};

}  // namespace torva
