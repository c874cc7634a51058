// The values of the design checks in the printed report's units, in single
// precision as its fields print them: English (ft, in, Kips, K-in, ksi) or
// SI (m, mm, kN, kN-m, MPa), from the internal units (in, kips, kip-in,
// ksi).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace torva {

float alongBeam(double inches, bool metric);       // a place or length along the beam: ft or m
float shortLength(double inches, bool metric);     // a bearing length or deflection: in or mm
float forceShown(double kips, bool metric);        // Kips or kN
float momentShown(double kipInches, bool metric);  // K-in or kN-m
float stressShown(double ksi, bool metric);        // ksi or MPa

// The values in the fields of `fieldTemplate` (console/NumberText.h,
// formatFields).
std::string fieldsText(std::string_view fieldTemplate, std::initializer_list<float> values);

}  // namespace torva
