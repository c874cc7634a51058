#include <gtest/gtest.h>

#include <string>

#include "PropertiesRows.h"
#include "table/SectionShape.h"

namespace torva {
namespace {

SectionProperties with(SectionProperties s, float SectionProperties::*field, float value) {
  s.*field = value;
  return s;
}

TEST(SectionShapeFault, DamageThatWouldChangeADesign) {
  // By hand: W 10 x 12 has Sx 10.9, so Zx 12.6 x 16 = 201.6 is 18.495 Sx.
  // W 18 x 50's plates give J = (2 x 7.5 x 0.57^3 + 17.43 x 0.355^3)/3 =
  // 1.1859 in^4, of which W 10 x 12's 0.0547 is 0.046. C 10 x 15.3's shear
  // centre: b' = 2.48, h = 9.564, 3 b'^2 tf / (6 b' tf + h tw) - tw/2 =
  // 8.0447 / 8.7830 - 0.12 = 0.7959 in, of which 1.0 is 1.256.
  const struct {
    const char* what;
    SectionProperties section;
    bool channel;
    const char* fault;
  } cases[] = {
      {"W 10 x 12 as shipped", w10x12(), false, ""},
      {"W 18 x 50 as shipped", w18x50(), false, ""},
      {"C 10 x 15.3 as shipped", c10x15(), true, ""},
      {"Zx sixteen times", with(w10x12(), &SectionProperties::Zx, 201.6f), false,
       "Zx is 201.6, 18.495 times Sx - rolled shapes have 1.05 to 1.40 times"},
      {"J of another section", with(w18x50(), &SectionProperties::J, 0.0547f), false,
       "J is 0.0547, 0.046 times the J of its plates, (2 bf tf^3 + (d - tf) tw^3)/3 - rolled "
       "shapes have 0.85 to 2.10 times"},
      {"eo out of place", with(c10x15(), &SectionProperties::eo, 1.0f), true,
       "eo is 1, 1.256 times the shear centre of its plates - rolled channels have 0.97 to 1.03 "
       "times"},
      {"W of another section", with(w18x50(), &SectionProperties::W, 55), false,
       "W is 55 - the designation \"W 18 x 50\" gives 50 lb/ft"},
      // Cw of an I-shape: Iy ho^2/4 = 40.1 x 17.4^2 / 4 = 3035.2 in^6.
      {"Cw a bit flip too large", with(w18x50(), &SectionProperties::Cw, 3040 * 1.5f), false,
       "Cw is 4560, 1.502 times Iy ho^2/4 - rolled I-shapes have 0.97 to 1.03 times"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sectionShapeFault(c.section, c.channel), c.fault);
  }
}

// Each rule just inside and just outside both ends of its band, on an
// I-shape and a channel: outside, the fault names the field and the rule;
// inside, this rule finds nothing (a later rule on the changed value may).
TEST(SectionShapeFault, EveryBandFromBothSides) {
  int checked = 0;
  for (const SectionShapeRule& rule : sectionShapeRules()) {
    for (const bool channel : {false, true}) {
      if (rule.kind == ShapeKind::IShape && channel) continue;
      if (rule.kind == ShapeKind::Channel && !channel) continue;
      const SectionProperties base = channel ? c10x15() : w18x50();
      const std::string ruleText = " times " + std::string(rule.reference) + " - ";
      const double reference = rule.of(base);
      const struct {
        double bound, factor;
        bool refused;
      } sides[] = {{rule.least, 0.999, true},
                   {rule.least, 1.001, false},
                   {rule.most, 0.999, false},
                   {rule.most, 1.001, true}};
      for (const auto& side : sides) {
        SCOPED_TRACE(std::string(rule.field) + " against " + std::string(rule.reference) + " at " +
                     std::to_string(side.bound * side.factor));
        const SectionProperties section =
            with(base, rule.value, static_cast<float>(reference * side.bound * side.factor));
        const std::string fault = sectionShapeFault(section, channel);
        if (side.refused) {
          EXPECT_TRUE(fault.starts_with(std::string(rule.field) + " is ")) << fault;
          EXPECT_NE(fault.find(ruleText), std::string::npos) << fault;
        } else {
          EXPECT_EQ(fault.find(ruleText), std::string::npos) << fault;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 4 * (2 * 10 + 5 + 6));  // 10 rules for both kinds, 5 and 6 for one
}

TEST(SectionShapeFault, ADesignationWithoutAWeight) {
  SectionProperties noWeight = w18x50();
  noWeight.section = sectionField("W 18");
  EXPECT_EQ(sectionShapeFault(noWeight, false), "W is 50 - the designation \"W 18\" gives 0 lb/ft");
}

}  // namespace
}  // namespace torva
