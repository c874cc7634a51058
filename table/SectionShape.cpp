/*
 * Checks a section's stored properties against values worked out from its other properties. The
 * weight in the designation is compared first, then each rule that applies divides one stored
 * value by its reference and looks whether the ratio lies in the rule's band. The first failure
 * ends the check and becomes the message. The references divide by stored values without testing
 * them, so those must be positive and finite beforehand.
 */
#include "table/SectionShape.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace torva {

namespace {

using S = SectionProperties;

double plateArea(const S& s) { return 2.0 * s.bf * s.tf + (double{s.d} - 2.0 * s.tf) * s.tw; }

// The centroid of a channel's plates from the back of its web.
double channelCentroid(const S& s) {
  const double web = double{s.d} - 2.0 * s.tf;
  // Moments about the back of the web: each flange has area bf tf at bf/2, so the pair gives bf^2
  // tf with no factor of 2 left. The web between them acts at tw/2.
  return (double{s.bf} * s.bf * s.tf + web * s.tw * s.tw / 2.0) / plateArea(s);
}

// Iy of a channel's plates about their centroid.
double channelIy(const S& s) {
  const double x = channelCentroid(s);
  const double web = double{s.d} - 2.0 * s.tf;
  // One flange: its own inertia, then its area times the squared distance from its middle to the
  // common centroid.
  const double flange = double{s.tf} * s.bf * s.bf * s.bf / 12.0 +
                        double{s.bf} * s.tf * (s.bf / 2.0 - x) * (s.bf / 2.0 - x);
  return 2.0 * flange + web * s.tw * s.tw * s.tw / 12.0 +
         web * s.tw * (x - s.tw / 2.0) * (x - s.tw / 2.0);
}

// The thin-walled channel: flanges b' = bf - tw/2 wide, h = d - tf apart.
double channelWarping(const S& s) {
  const double b = s.bf - s.tw / 2.0, h = double{s.d} - s.tf;
  return s.tf * b * b * b * h * h / 12.0 * (3.0 * b * s.tf + 2.0 * h * s.tw) /
         (6.0 * b * s.tf + h * s.tw);
}

// Its shear centre from the back of the web.
double channelShearCentre(const S& s) {
  const double b = s.bf - s.tw / 2.0, h = double{s.d} - s.tf;
  // The quotient is measured from the middle of the web, so half the web thickness comes off to
  // reach its back.
  return 3.0 * b * b * s.tf / (6.0 * b * s.tf + h * s.tw) - s.tw / 2.0;
}

// Order matters: h/tw is worked out from kdes, so a bad kdes has to be caught first or h/tw would
// be blamed for it. Likewise ry needs A and Iy, a channel's Sy needs x, and rts needs Cw. A new
// rule also changes the count expected in the test of the bands.
constexpr SectionShapeRule kRules[] = {
    {"A", "the area of its plates, 2 bf tf + (d - 2tf) tw", ShapeKind::Any, 0.97, 1.15, &S::A,
     plateArea},
    {"kdes", "tf", ShapeKind::Any, 1.0, 5.0, &S::kdes, [](const S& s) { return double{s.tf}; }},
    {"bf/2tf", "bf/(2 tf)", ShapeKind::IShape, 0.98, 1.02, &S::bfOver2tf,
     [](const S& s) { return s.bf / (2.0 * s.tf); }},
    {"h/tw", "(d - 2 kdes)/tw", ShapeKind::Any, 0.97, 1.25, &S::hOverTw,
     [](const S& s) { return (double{s.d} - 2.0 * s.kdes) / s.tw; }},
    {"Zx", "Sx", ShapeKind::Any, 1.05, 1.40, &S::Zx, [](const S& s) { return double{s.Sx}; }},
    {"Zx", "the Zx of its plates, bf tf (d - tf) + tw (d - 2tf)^2/4", ShapeKind::Any, 0.97, 1.15,
     &S::Zx,
     [](const S& s) {
       const double web = double{s.d} - 2.0 * s.tf;
       return double{s.bf} * s.tf * (double{s.d} - s.tf) + s.tw * web * web / 4.0;
     }},
    {"rx", "sqrt(Ix/A)", ShapeKind::Any, 0.98, 1.02, &S::rx,
     [](const S& s) { return std::sqrt(double{s.Ix} / s.A); }},
    {"Iy", "the Iy of its flanges, tf bf^3/6", ShapeKind::IShape, 0.75, 1.05, &S::Iy,
     [](const S& s) { return double{s.tf} * s.bf * s.bf * s.bf / 6.0; }},
    {"Iy", "the Iy of its plates", ShapeKind::Channel, 0.75, 1.05, &S::Iy, channelIy},
    {"ry", "sqrt(Iy/A)", ShapeKind::Any, 0.98, 1.02, &S::ry,
     [](const S& s) { return std::sqrt(double{s.Iy} / s.A); }},
    {"x", "the centroid of its plates", ShapeKind::Channel, 0.80, 1.05, &S::x, channelCentroid},
    {"eo", "the shear centre of its plates", ShapeKind::Channel, 0.97, 1.03, &S::eo,
     channelShearCentre},
    {"Sy", "2 Iy/bf", ShapeKind::IShape, 0.98, 1.02, &S::Sy,
     [](const S& s) { return 2.0 * s.Iy / s.bf; }},
    {"Sy", "Iy/(bf - x)", ShapeKind::Channel, 0.98, 1.02, &S::Sy,
     [](const S& s) { return s.Iy / (double{s.bf} - s.x); }},
    {"Zy", "Sy", ShapeKind::IShape, 1.45, 1.95, &S::Zy, [](const S& s) { return double{s.Sy}; }},
    {"Zy", "Sy", ShapeKind::Channel, 1.75, 2.40, &S::Zy, [](const S& s) { return double{s.Sy}; }},
    {"J", "the J of its plates, (2 bf tf^3 + (d - tf) tw^3)/3", ShapeKind::Any, 0.85, 2.10, &S::J,
     [](const S& s) {
       return (2.0 * s.bf * s.tf * s.tf * s.tf + (double{s.d} - s.tf) * s.tw * s.tw * s.tw) / 3.0;
     }},
    {"ho", "d - tf", ShapeKind::Any, 0.98, 1.02, &S::ho,
     [](const S& s) { return double{s.d} - s.tf; }},
    {"Cw", "Iy ho^2/4", ShapeKind::IShape, 0.97, 1.03, &S::Cw,
     [](const S& s) { return double{s.Iy} * s.ho * s.ho / 4.0; }},
    {"Cw", "the Cw of its plates", ShapeKind::Channel, 0.97, 1.06, &S::Cw, channelWarping},
    {"rts", "sqrt(sqrt(Iy Cw)/Sx)", ShapeKind::Any, 0.98, 1.02, &S::rts,
     [](const S& s) { return std::sqrt(std::sqrt(double{s.Iy} * s.Cw) / s.Sx); }},
};

// Gives the shortest text that reads back as the same float, so 201.6f shows as 201.6 and not
// 201.600006. No terminator is written; result.ptr marks the end.
std::string realText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string fixed(double value, int decimals) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  return buffer.data();
}

// For an I-shape, channel is false: an IShape rule compares false with false and applies, a
// Channel rule does not.
bool applies(ShapeKind kind, bool channel) {
  return kind == ShapeKind::Any || (kind == ShapeKind::Channel) == channel;
}

}  // namespace

std::span<const SectionShapeRule> sectionShapeRules() { return kRules; }

std::string sectionShapeFault(const SectionProperties& section, bool channel) {
  // Stays 0 when the designation holds no weight: "W 18" with W 50 is then refused as giving 0
  // lb/ft.
  double poundsPerFoot = 0.0;
  sectionPoundsPerFoot(sectionText(section.section), poundsPerFoot);
  // W is held as a float, and 15.3 as a float differs from 15.3 as a double; without this cast a
  // correct W would be refused.
  const auto written = static_cast<float>(poundsPerFoot);
  if (section.W != written) {
    return "W is " + realText(section.W) + " - the designation \"" +
           std::string(trimmedDesignation(section.section)) + "\" gives " + realText(written) +
           " lb/ft";
  }
  for (const SectionShapeRule& rule : kRules) {
    if (!applies(rule.kind, channel)) continue;
    const double value = section.*rule.value;
    const double ratio = value / rule.of(section);
    // Both ends of the band pass. A ratio that is not a number fails both comparisons and so is
    // reported, which testing for "outside" instead would miss.
    if (ratio >= rule.least && ratio <= rule.most) continue;
    // The wording follows the rule's kind, not the section's: a Zx fault says "rolled shapes" even
    // for an I-shape.
    const char* shapes = rule.kind == ShapeKind::IShape    ? "rolled I-shapes"
                         : rule.kind == ShapeKind::Channel ? "rolled channels"
                                                           : "rolled shapes";
    return std::string(rule.field) + " is " + realText(section.*rule.value) + ", " +
           fixed(ratio, 3) + " times " + std::string(rule.reference) + " - " + shapes + " have " +
           fixed(rule.least, 2) + " to " + fixed(rule.most, 2) + " times";
  }
  return "";
}

}  // namespace torva
