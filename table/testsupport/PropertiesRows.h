// Sections as the properties list gives them, every field, for the tests
// of the properties table and its range checks.
#pragma once

#include "table/SectionProperties.h"

namespace torva {

// W 18 x 50, an I-shape.
inline SectionProperties w18x50() {
  return {sectionField("W 18 x 50"),
          sectionField("W460X74"),
          50,
          14.7f,
          18,
          7.5f,
          0.57f,
          0.355f,
          0.972f,
          6.57f,
          45.2f,
          800,
          101,
          88.9f,
          7.38f,
          40.1f,
          16.6f,
          10.7f,
          1.65f,
          1.24f,
          3040,
          1.98f,
          17.4f,
          0,
          0};
}

// W 10 x 12, a light I-shape.
inline SectionProperties w10x12() {
  return {sectionField("W 10 x 12"),
          sectionField("W250X17.9"),
          12,
          3.54f,
          9.87f,
          3.96f,
          0.21f,
          0.19f,
          0.51f,
          9.43f,
          46.6f,
          53.8f,
          12.6f,
          10.9f,
          3.9f,
          2.18f,
          1.74f,
          1.1f,
          0.785f,
          0.0547f,
          50.9f,
          0.983f,
          9.66f,
          0,
          0};
}

// C 10 x 15.3, a channel.
inline SectionProperties c10x15() {
  return {sectionField("C 10 x 15.3"),
          sectionField("C250X22.8"),
          15.3f,
          4.48f,
          10,
          2.6f,
          0.436f,
          0.24f,
          1,
          0,
          35.3f,
          67.3f,
          15.9f,
          13.5f,
          3.88f,
          2.27f,
          2.34f,
          1.15f,
          0.711f,
          0.209f,
          45.5f,
          0.868f,
          9.56f,
          0.634f,
          0.796f};
}

}  // namespace torva
