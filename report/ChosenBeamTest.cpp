// The chosen beam of a problem: the reactions of the load types against
// values worked out by hand, the block's lines for them, statics for every
// load type with the own weight, and the beams the model refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProblemSamples.h"
#include "analysis/CombinedBeam.h"
#include "analysis/LoadType.h"
#include "report/ChosenBeam.h"
#include "report/DiagramBlock.h"
#include "report/SvgDrawing.h"

namespace torva {
namespace {

BeamRecord section(const char* designation = "W 16 x 26", float Ix = 301) {
  BeamRecord record;
  record.section = sectionField(designation);
  record.Ix = Ix;
  return record;
}

Problem problemOf(int loadType) {
  Problem problem;
  problem.loadType = static_cast<std::int16_t>(loadType);
  return problem;
}

struct Expected {
  double x, force, moment;  // kips up, kip-in clockwise on the beam
};

struct HandCase {
  const char* name;
  Problem problem;
  std::vector<Expected> reactions;
  std::vector<std::string> lines;  // lines of the block, as they stand
};

Problem with(int loadType, std::initializer_list<std::pair<Quantity, float>> values,
             std::int16_t includeWeight = 0) {
  Problem problem = problemOf(loadType);
  problem.includeWeight = includeWeight;
  for (const auto& [quantity, value] : values) quantityField(problem, quantity) = value;
  return problem;
}

using enum Quantity;

// By hand, l = 240 in unless said: w·l/2 and w·l²/8; the overhang's
// w(l² - a²)/(2l) and w(l + a)²/(2l); the fixed ends' P·a·b²/l² and
// P·a²·b/l² with P·b²(3a + b)/l³ and P·a²(a + 3b)/l³; two spans' 7/16,
// 5/8 and -1/16 of w·l; the propped beam's 3/8 and 5/8 of w·l and w·l²/8;
// the cantilevers' P·l and w·l²/2.
const HandCase kHandCases[] = {
    {"1: simple span, uniform load",
     with(1, {{l, 240}, {w, 0.1f}}),
     {{0, 12, 0}, {240, 12, 0}},
     {"    R1        pinned           0.00        12.00 up",
      "    R2        pinned         240.00        12.00 up",
      "    max     720.00 K-in. sagging at x = 120.00 in."}},
    {"1 with the own weight of a W 16 x 26",
     with(1, {{l, 240}, {w, 0.1f}}, 1),
     {{0, 12.26, 0}, {240, 12.26, 0}},
     {"  E = 30,000 ksi, Ix = 301.00 in^4, own weight 0.0022 K/in. included",
      "    R1        pinned           0.00        12.26 up",
      "    Loads 24.52 Kips down in all; reactions 24.52 Kips up in all"}},
    {"24: overhang, l = 240, a = 60, w = 0.1",
     with(24, {{l, 240}, {w, 0.1f}, {a, 60}}),
     {{0, 11.25, 0}, {240, 18.75, 0}},
     {"    R1        pinned           0.00        11.25 up",
      "    R2        pinned         240.00        18.75 up",
      "    free end                 300.00         none",
      "    max     632.81 K-in. sagging at x = 112.50 in.",
      "    min    -180.00 K-in. hogging at x = 240.00 in.",
      "  from the beam model: the classic table gives no deflection for this load type"}},
    {"17: fixed ends, P = 10 at a = 80, b = 160",
     with(17, {{l, 240}, {P, 10}, {a, 80}, {b, 160}}),
     {{0, 7.4074074, -355.5555556}, {240, 2.5925926, 177.7777778}},
     {"    R1        fixed            0.00         7.41 up         355.56 hogging",
      "    R2        fixed          240.00         2.59 up         177.78 hogging"}},
    {"29: two equal spans, the left one loaded",
     with(29, {{l, 240}, {w, 0.1f}}),
     {{0, 10.5, 0}, {240, 15, 0}, {480, -1.5, 0}},
     {"    R2        pinned         240.00        15.00 up",
      "    R3        pinned         480.00         1.50 down"}},
    {"12: propped, uniform load",
     with(12, {{l, 240}, {w, 0.1f}}),
     {{0, 9, 0}, {240, 15, 720}},
     {"    R2        fixed          240.00        15.00 up         720.00 hogging"}},
    {"22: cantilever, load at the free end",
     with(22, {{l, 120}, {P, 10}}),
     {{120, 10, 1200}},
     {"    free end                   0.00         none",
      "    R1        fixed          120.00        10.00 up        1200.00 hogging"}},
    {"19: cantilever, uniform load",
     with(19, {{l, 120}, {w, 0.1f}}),
     {{120, 12, 720}},
     {"    R1        fixed          120.00        12.00 up         720.00 hogging"}},
};

TEST(ChosenBeam, ReactionsOfTheLoadTypesWorkedOutByHand) {
  for (const HandCase& c : kHandCases) {
    SCOPED_TRACE(c.name);
    std::vector<SupportReaction> reactions;
    std::string message;
    ASSERT_TRUE(problemReactions(c.problem, section(), reactions, message)) << message;
    ASSERT_EQ(reactions.size(), c.reactions.size());
    for (std::size_t i = 0; i < reactions.size(); ++i) {
      EXPECT_DOUBLE_EQ(reactions[i].support.x, c.reactions[i].x);
      // The loads are typed in single precision (0.1 is held as
      // 0.100000001); the own weight of 26 lb/ft, 26/12000 kip/in, the
      // hand values carry to the cent.
      auto tolerance = [&](double expected) {
        return c.problem.includeWeight == 1 ? 0.005 : 1e-7 * std::fabs(expected) + 1e-9;
      };
      EXPECT_NEAR(reactions[i].force, c.reactions[i].force, tolerance(c.reactions[i].force))
          << "R" << i + 1;
      EXPECT_NEAR(reactions[i].moment, c.reactions[i].moment, tolerance(c.reactions[i].moment))
          << "R" << i + 1;
    }
    ChosenBeam chosen;
    ASSERT_TRUE(solveChosenBeam(c.problem, section(), chosen, message)) << message;
    const std::vector<std::string> block = diagramBlock(c.problem, chosen);
    for (const std::string& line : c.lines) {
      EXPECT_NE(std::find(block.begin(), block.end(), line), block.end())
          << "no line [" << line << "]";
    }
  }
}

TEST(ChosenBeam, ReactionsBalanceTheLoadsOfEveryLoadType) {
  ProblemSampler sampler(18);
  for (const LoadType& type : allLoadTypes()) {
    for (int sample = 0; sample < 20; ++sample) {
      Problem problem = sampler.problemOf(type);
      problem.includeWeight = static_cast<std::int16_t>(sample % 2);
      SCOPED_TRACE("load type " + std::to_string(type.number) + ", sample " +
                   std::to_string(sample));
      ChosenBeam chosen;
      std::string message;
      ASSERT_TRUE(solveChosenBeam(problem, section("W 24 x 55", 1350), chosen, message)) << message;
      EXPECT_EQ(chosen.ownWeight != 0, problem.includeWeight == 1);
      EXPECT_EQ(chosen.classicDeflection, type.deflection != nullptr);
      // Forces up and moments about x = 0, clockwise: the loads' against
      // the reactions'.
      double force = 0, moment = 0, scale = 0;
      for (const PointLoad& load : chosen.beam.pointLoads) {
        force -= load.P;
        moment += load.P * load.x;
        scale += std::fabs(load.P);
      }
      for (const PointMoment& load : chosen.beam.pointMoments) moment += load.C;
      for (const DistributedLoad& load : chosen.beam.distributedLoads) {
        const double span = load.x2 - load.x1;
        const double total = (load.q1 + load.q2) / 2 * span;
        const double centroid =
            total == 0 ? load.x1
                       : load.x1 + span * (load.q1 + 2 * load.q2) / (3 * (load.q1 + load.q2));
        force -= total;
        moment += total * centroid;
        scale += std::fabs(total);
      }
      for (const SupportReaction& reaction : chosen.solution.reactions) {
        force += reaction.force;
        moment += reaction.moment - reaction.force * reaction.support.x;
      }
      EXPECT_NEAR(force, 0, 1e-9 * scale);
      EXPECT_NEAR(moment, 0, 1e-9 * scale * chosen.beam.length);
    }
  }
}

TEST(ChosenBeam, BeamsTheModelRefusesAreSaidSo) {
  struct Case {
    Problem problem;
    std::string message;
  } cases[] = {
      {problemOf(0),
       "load type 0 is not one of the 33 beam diagrams; choose a load type from 1 to 33"},
      {with(8, {{l, 240}, {P, 10}, {a, 300}, {b, -60}}),
       "the beam model cannot solve this beam: the point load at x = 300 lies outside the beam (0 "
       "to 240); place it on the beam"},
  };
  for (const Case& c : cases) {
    ChosenBeam chosen;
    chosen.section = "left over";
    std::string message;
    EXPECT_FALSE(solveChosenBeam(c.problem, section(), chosen, message));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(chosen.section, "");
    std::vector<SupportReaction> reactions{SupportReaction{}};
    EXPECT_FALSE(problemReactions(c.problem, section(), reactions, message));
    EXPECT_TRUE(reactions.empty());
  }
}

// The exact beam of one row superposed (analysis/CombinedBeam.h, as a
// schedule takes its beams) has the reactions of the dialogue's reactions
// block, with the own weight and without, for every load type; and every
// load type fits the schedule's reaction columns: at most three supports,
// and a fixed or guided one only among the first two.
TEST(ChosenBeam, TheReactionsOfOneRowAreTheDialoguesForEveryLoadType) {
  ProblemSampler sampler(16);
  const BeamRecord weighed = section("W 16 x 26", 301);
  for (const LoadType& type : allLoadTypes()) {
    for (const std::int16_t weight : {0, 1}) {
      Problem p = sampler.problemOf(type);
      p.Fy = 36;
      p.includeWeight = weight;
      std::vector<SupportReaction> dialogue;
      std::string message;
      ASSERT_TRUE(problemReactions(p, weighed, dialogue, message)) << type.number << message;
      CombinedBeam combined;
      superposeRows(std::span<const Problem>(&p, 1), combined);
      float own = 0;
      if (weight == 1) sectionWeight(sectionText(weighed.section), own);
      std::vector<SupportReaction> schedule;
      ASSERT_TRUE(combinedReactions(combined, weight == 1, own, schedule)) << combined.message;
      ASSERT_EQ(schedule.size(), dialogue.size()) << type.number;
      ASSERT_LE(schedule.size(), 3u) << type.number;
      for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(schedule[i].support.kind, dialogue[i].support.kind) << type.number;
        EXPECT_NEAR(schedule[i].force, dialogue[i].force, 1e-9 * (1 + std::abs(dialogue[i].force)))
            << type.number;
        EXPECT_NEAR(schedule[i].moment, dialogue[i].moment,
                    1e-9 * (1 + std::abs(dialogue[i].moment)))
            << type.number;
        if (i >= 2) {
          EXPECT_EQ(schedule[i].support.kind, SupportKind::Pinned) << type.number;
        }
      }
    }
  }
}

// Two equal spans of 240 in under 0.1 kip/in of L over both, W 16 x 26
// (EI 30000 x 301) without its own weight: the diagrams under pattern live
// load reach what some pattern gives and name it. The span moment of one
// span loaded alone, (7/16)^2 w l^2 / 2 = 551.25 kip-in at 7/16 l = 105 in
// (or its mirror in span 2); the support moment of both, w l^2 / 8 = 720;
// the shear beside the middle support of both, 5/8 w l = 15 kips; the
// deflection of one span loaded, 0.0091506 w l^4 / EI. The same loads
// without a source are taken as they stand: no envelope.
TEST(ChosenBeam, TheDiagramsOfABeamUnderPatternLiveLoad) {
  using enum SupportKind;
  LoadedBeam beam;
  beam.length = 480;
  beam.supports = {{0, Pinned}, {240, Pinned}, {480, Pinned}};
  beam.loads = {{LoadShape::Uniform, 0, 480, 0.1, 0.1, {LoadSource::L, 1}}};
  Problem lead = problemOf(0);
  lead.designation = "C-1";
  BeamToDesign toDesign{{&lead, 1}};
  toDesign.beam = &beam;
  ChosenBeam chosen;
  std::string message;
  ASSERT_TRUE(solveChosenBeam(toDesign, {}, section(), chosen, message)) << message;
  ASSERT_TRUE(chosen.patterned.has_value());
  const PatternedDiagrams& d = *chosen.patterned;
  const double EI = 30000.0 * 301;
  EXPECT_NEAR(d.moment.max.value, 551.25, 1e-9);
  EXPECT_NEAR(d.moment.max.x, 105, 1e-6);
  EXPECT_EQ(d.moment.maxPattern, "L on span 1");
  EXPECT_NEAR(d.moment.min.value, -720, 1e-9);
  EXPECT_NEAR(d.moment.min.x, 240, 1e-9);
  EXPECT_EQ(d.moment.minPattern, "L on every span");
  EXPECT_NEAR(d.shear.max.value, 15, 1e-9);
  EXPECT_NEAR(d.shear.min.value, -15, 1e-9);
  EXPECT_EQ(d.shear.maxPattern, "L on every span");
  EXPECT_NEAR(d.deflection.max.value, 0.0091506 * 0.1 * std::pow(240.0, 4) / EI, 1e-5 * 0.34);
  // Of the two mirror images, span 2's, 0.4725 l from the right end.
  EXPECT_NEAR(d.deflection.max.x, 480 - 0.4725 * 240, 0.05);
  EXPECT_EQ(d.deflection.maxPattern, "L on span 2");
  // Each curve's own field is that quantity's envelope: at 105 in the
  // greatest moment is span 1's alone, the least span 2's alone, -1/16 w l
  // x = -157.5 kip-in.
  EXPECT_NEAR(momentAt(d.moment.greatest, 105), 551.25, 1e-9);
  EXPECT_NEAR(momentAt(d.moment.least, 105), -157.5, 1e-9);
  EXPECT_NEAR(deflectionAt(d.deflection.greatest, d.deflection.max.x), d.deflection.max.value,
              1e-12);

  const std::vector<std::string> lines = diagramBlock(lead, chosen);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("  diagrams under pattern live load: at each point the range of the value with"));
  EXPECT_TRUE(has("    max     551.25 K-in. sagging at x = 105.00 in., L on span 1"));
  EXPECT_TRUE(has("    min    -720.00 K-in. hogging at x = 240.00 in., L on every span"));
  EXPECT_TRUE(has("  from the beam model, as every deflection of a beam of the user's choice"));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("        551.25 |");
  }));
  const std::string drawing = svgDrawing(lead, chosen, {});
  EXPECT_NE(drawing.find(">max 551.25 K-in. sagging at x = 105.00 in., L on span 1<"),
            std::string::npos);
  EXPECT_NE(drawing.find(">Beam C-1 - a beam of the user&apos;s choice<"), std::string::npos);

  beam.loads[0].sourcing.source = std::nullopt;
  ASSERT_TRUE(solveChosenBeam(toDesign, {}, section(), chosen, message)) << message;
  EXPECT_FALSE(chosen.patterned.has_value());
  EXPECT_NEAR(chosen.extremes.moment.max.value, 9.0 / 128 * 0.1 * 240 * 240, 1e-9);
  for (const std::string& line : diagramBlock(lead, chosen)) {
    EXPECT_EQ(line.find("pattern"), std::string::npos) << line;
    EXPECT_EQ(line.find(", L on"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace torva
