// Sections for the tests of the AISC 360 checks: the properties those rules
// read, as the properties list gives them, for shapes of each kind.
#pragma once

#include "table/SectionProperties.h"

namespace torva {

// The constants below fill this by position, so the order of the fields is part of every row: a
// float added or moved among the others shifts the later values without a compile error.
struct ShapeRow {
  const char* name;
  float d, tw, bf, tf, bfOver2tf, hOverTw, Zx, Sx, Iy, ry, J, Cw, rts, ho;
  float kdes = 0;  // for the web under a force
};

// Copies field by field, so a new field of ShapeRow reaches the properties only once it has a line
// here.
inline SectionProperties properties(const ShapeRow& s) {
  SectionProperties p;
  p.section = sectionField(s.name);
  p.d = s.d;
  p.tw = s.tw;
  p.bf = s.bf;
  p.tf = s.tf;
  p.bfOver2tf = s.bfOver2tf;
  p.hOverTw = s.hOverTw;
  p.Zx = s.Zx;
  p.Sx = s.Sx;
  p.Iy = s.Iy;
  p.ry = s.ry;
  p.J = s.J;
  p.Cw = s.Cw;
  p.rts = s.rts;
  p.ho = s.ho;
  p.kdes = s.kdes;
  return p;
}

// Works on its own copy, so the shared constants stay as they are and calls can be nested to
// change several fields. with(kW6x15, &ShapeRow::tw, 0.3f) gives a tw of 0.3 but leaves hOverTw at
// 21.6, since no ratio is worked out again.
inline ShapeRow with(ShapeRow s, float ShapeRow::*field, float value) {
  s.*field = value;
  return s;
}

inline const ShapeRow kW18x50 = {"W 18 x 50", 18,    0.355f, 7.5f,  0.57f, 6.57f, 45.2f, 101,
                                 88.9f,       40.1f, 1.65f,  1.24f, 3040,  1.98f, 17.4f, 0.972f};
inline const ShapeRow kW6x15 = {"W 6 x 15", 5.99f, 0.23f, 5.99f,  0.26f, 11.5f, 21.6f, 10.8f,
                                9.72f,      9.32f, 1.45f, 0.101f, 76.5f, 1.66f, 5.73f, 0.51f};
// bfOver2tf is given as 0 here and in the next row, and properties() hands that 0 on unchanged.
inline const ShapeRow kC10x15 = {"C 10 x 15.3", 10,    0.24f,  2.6f,   0.436f, 0,      35.3f, 15.9f,
                                 13.5f,         2.27f, 0.711f, 0.209f, 45.5f,  0.868f, 9.56f, 1};
inline const ShapeRow kMC10x6 = {"MC 10 x 6.5", 10,     0.152f, 1.17f,  0.202f, 0,
                                 59.8f,         5.9f,   4.59f,  0.133f, 0.262f, 0.0191f,
                                 2.76f,         0.363f, 9.8f,   0.563f};
inline const ShapeRow kM12x11 = {"M 12.5 x 11.6", 12.5f,  0.155f, 3.5f,  0.211f, 8.29f,
                                 74.8f,           15,     12.8f,  1.51f, 0.667f, 0.0414f,
                                 57.1f,           0.852f, 12.3f,  0.563f};
inline const ShapeRow kW24x62 = {"W 24 x 62", 23.7f, 0.43f, 7.04f, 0.59f, 5.97f, 50.1f, 153,
                                 131,         34.5f, 1.38f, 1.71f, 4620,  1.75f, 23.1f, 1.09f};
inline const ShapeRow kW16x26 = {"W 16 x 26", 15.7f, 0.25f, 5.5f,   0.345f, 7.97f, 56.8f, 44.2f,
                                 38.4f,       9.59f, 1.12f, 0.262f, 565,    1.38f, 15.4f, 0.747f};

}  // namespace torva
