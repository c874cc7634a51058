// The drawing of a design: a plain SVG 1.1 document with no script, text
// made safe for XML, and labelled extremes equal to the model's. (That the
// documents the program writes parse as XML is checked end to end, in
// tests/svg_run.sh.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/Steel.h"
#include "report/DiagramUnits.h"
#include "report/SvgDrawing.h"

namespace torva {
namespace {

constexpr SupportKind kPin = SupportKind::Pinned;
constexpr SupportKind kFixed = SupportKind::Fixed;

BeamDefinition beamOf(double length, std::vector<BeamSupport> supports,
                      std::vector<PointLoad> points = {}, std::vector<PointMoment> moments = {},
                      std::vector<DistributedLoad> spread = {}) {
  return {length, std::move(supports), std::move(points), std::move(moments), std::move(spread)};
}

ChosenBeam solved(BeamDefinition beam, double ownWeight = 0) {
  ChosenBeam chosen;
  chosen.section = "W 16 x 26";
  chosen.Ix = 301;
  chosen.ownWeight = ownWeight;
  chosen.classicDeflection = true;
  chosen.beam = std::move(beam);
  if (ownWeight != 0) {
    chosen.beam.distributedLoads.push_back({0, chosen.beam.length, ownWeight, ownWeight});
  }
  std::string message;
  EXPECT_TRUE(solveBeam(chosen.beam, kClassicE * chosen.Ix, chosen.solution, message)) << message;
  chosen.extremes = beamExtremes(chosen.solution);
  return chosen;
}

Problem problemOf(int loadType, const char* designation = "B-1", int metric = 0) {
  Problem problem;
  problem.loadType = static_cast<std::int16_t>(loadType);
  problem.designation = designation;
  problem.metric = static_cast<std::int16_t>(metric);
  problem.caseLine1 = "Load Case 24 - BEAM OVERHANGING ONE SUPPORT - 36 KSI";
  problem.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
  return problem;
}

// The text of the element with `id`, or "(none)".
std::string textOf(const std::string& document, const std::string& id) {
  const std::size_t at = document.find("id=\"" + id + "\"");
  if (at == std::string::npos) return "(none)";
  const std::size_t open = document.find('>', at) + 1;
  return document.substr(open, document.find('<', open) - open);
}

// The number after `prefix` in `text`.
double numberAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  EXPECT_NE(at, std::string::npos) << text;
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + prefix.size(), nullptr);
}

TEST(SvgDrawing, PlainSvgWithNothingActive) {
  const std::string document = svgDrawing(
      problemOf(1), solved(beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}})));
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg "
                           "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"",
                           0),
            0u);
  EXPECT_EQ(document.substr(document.size() - 7), "</svg>\n");
  for (const char* active : {"<script", "onload", "onclick", "href", "<style", "<foreignObject"}) {
    EXPECT_EQ(document.find(active), std::string::npos) << active;
  }
}

TEST(SvgDrawing, LabelledExtremesAreTheModels) {
  struct Case {
    const char* name;
    BeamDefinition beam;
    int metric;
    std::vector<std::pair<const char*, const char*>> labels;  // id, text; "(none)" when absent
  } cases[] = {
      {"simple span, hand values",
       beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       0,
       {{"shear-max", "max 12.00 Kips at x = 0.00 in."},
        {"shear-min", "min -12.00 Kips at x = 240.00 in."},
        {"moment-max", "max 720.00 K-in. sagging at x = 120.00 in."},
        {"moment-min", "(none)"},
        {"deflection-max", "max 0.478 in. down at x = 120.00 in."},
        {"deflection-min", "(none)"}}},
      {"overhang of load type 24, hand values",
       beamOf(300, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 300, 0.1, 0.1}}),
       0,
       {{"shear-max", "max 11.25 Kips at x = 0.00 in."},
        {"shear-min", "min -12.75 Kips at x = 240.00 in."},
        {"moment-max", "max 632.81 K-in. sagging at x = 112.50 in."},
        {"moment-min", "min -180.00 K-in. hogging at x = 240.00 in."}}},
      {"fixed ends in SI",
       beamOf(240, {{0, kFixed}, {240, kFixed}}, {{80, 10}}),
       1,
       {{"moment-min", "min -40.18 kN-m hogging at x = 0.000 m"},
        {"shear-max", "max 32.95 kN at x = 0.000 m"}}},
  };
  for (const Case& c : cases) {
    const std::string document = svgDrawing(problemOf(1, "B-1", c.metric), solved(c.beam));
    for (const auto& [id, text] : c.labels) EXPECT_EQ(textOf(document, id), text) << c.name;
  }
}

TEST(SvgDrawing, LabelsFollowTheModelForEveryKindOfBeam) {
  // Against the model itself: value and place of every labelled extreme.
  const BeamDefinition beams[] = {
      beamOf(480, {{0, kPin}, {240, kPin}, {480, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
      beamOf(120, {{120, kFixed}}, {{0, 10}}),
      beamOf(240, {{0, SupportKind::Guided}, {240, kFixed}}, {}, {}, {{0, 240, 0.1, 0.1}}),
      beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}, {{0, -300}, {240, 100}}),
      beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 120, 0, 0.2}, {120, 240, 0.2, 0}}),
  };
  const DiagramUnits units = diagramUnits(false);
  for (const BeamDefinition& beam : beams) {
    const ChosenBeam chosen = solved(beam, 26.0 / 12000);
    const std::string document = svgDrawing(problemOf(1), chosen);
    const struct {
      const char* id;
      const ExtremePair& pair;
      const Measure& measure;
    } quantities[] = {{"shear", chosen.extremes.shear, units.force},
                      {"moment", chosen.extremes.moment, units.moment},
                      {"deflection", chosen.extremes.deflection, units.deflection}};
    for (const auto& q : quantities) {
      for (const auto& [which, extreme] :
           {std::pair{"max", q.pair.max}, std::pair{"min", q.pair.min}}) {
        const std::string text = textOf(document, std::string(q.id) + "-" + which);
        const bool shown =
            std::string(which) == "max" ? extreme.value > 1e-9 : extreme.value < -1e-9;
        if (!shown) {
          EXPECT_EQ(text, "(none)");
          continue;
        }
        const double half = 0.5 / std::pow(10, q.measure.decimals);
        EXPECT_NEAR(numberAfter(text, std::string(which) + " "), extreme.value, half) << text;
        EXPECT_NEAR(numberAfter(text, "at x = "), extreme.x, 0.005) << text;
      }
    }
  }
}

TEST(SvgDrawing, LoadsAndOwnWeightAreDrawnAndLabelled) {
  const std::string document =
      svgDrawing(problemOf(33),
                 solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}, {{0, -300}, {240, 100}}),
                        26.0 / 12000));
  for (const char* text : {">P = 10.00 Kips<", ">M = 300.00 K-in. anticlockwise<",
                           ">M = 100.00 K-in. clockwise<", ">own weight 0.0022 K/in.<",
                           ">W 16 x 26: Ix = 301.00 in^4, E = 30,000 ksi, own weight 0.0022 "
                           "K/in. included<"}) {
    EXPECT_NE(document.find(text), std::string::npos) << text;
  }
}

TEST(SvgDrawing, ModelOnlyDeflectionIsSaid) {
  ChosenBeam chosen = solved(beamOf(300, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 300, 0.1, 0.1}}));
  chosen.classicDeflection = false;
  EXPECT_NE(svgDrawing(problemOf(24), chosen)
                .find(">Deflection (in.), total load, E = 30,000 ksi, down positive - "
                      "from the beam model: the classic table gives none<"),
            std::string::npos);
}

TEST(SvgDrawing, DesignationIsEscaped) {
  const std::string document = svgDrawing(
      problemOf(1, "B<1> & \"R\"\x01"), solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}})));
  EXPECT_NE(document.find(">Beam B&lt;1&gt; &amp; &quot;R&quot;? - load type 1<"),
            std::string::npos);
}

TEST(SvgDrawing, XmlTextKeepsValidUtf8Only) {
  struct Case {
    std::string text, xml;
  } cases[] = {
      {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {"tab\there", "tab\there"},
      {"bell\x07 del\x7f nl\n", "bell? del? nl?"},
      {"Tr\xc3\xa4ger \xe2\x80\x93 \xf0\x9f\x94\xa9",
       "Tr\xc3\xa4ger \xe2\x80\x93 \xf0\x9f\x94\xa9"},
      {"cut \xc3", "cut ?"},
      {"lone \xa4 byte", "lone ? byte"},
      {"overlong \xc0\xaf \xe0\x80\xaf", "overlong ?? ???"},
      {"surrogate \xed\xa0\x80", "surrogate ???"},
      {"past U+10FFFF \xf4\x90\x80\x80", "past U+10FFFF ????"},
      {"\xe2\x80", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlText(c.text), c.xml) << c.text;
}

}  // namespace
}  // namespace torva
