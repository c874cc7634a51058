// Sections checked by AISC 360 for the tests of the criteria layouts, judged
// as the program judges them (selection/AiscCriteria.h) on a simple span
// with a uniform load, from the properties of checks/testsupport.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AiscShapes.h"
#include "selection/AiscCriteria.h"
#include "selection/CriteriaSelection.h"

namespace torva {

struct AiscCase {
  const ShapeRow* shape = &kW18x50;
  const char* metric = "W460X74";
  float Ix = 800;  // in^4, as the beam table holds it
  float Fy = 50;
  float l = 420, w = 0.1f;            // in, kip/in: the textbook beam
  std::optional<double> unbraced{};   // ft
  std::optional<double> liveLimit{};  // span/N on all of the load
  char flag = ' ';
  std::optional<bool> webChecks{};  // none: checked, as by default
};

// The row of `c.shape` as the search fills it: evaluated, and its classic
// flag and designation.
inline CriteriaRow aiscRow(const AiscCase& c) {
  SectionTable table;
  SectionProperties properties = torva::properties(*c.shape);
  properties.metric = sectionField(c.metric);
  table.sections.push_back(properties);
  table.path = "BEAMPROP.DAT";
  const BeamRecord record{c.flag,        properties.section, properties.d, properties.bf,
                          properties.tf, properties.tw,      c.Ix,         properties.Sx};
  const Problem problem{.loadType = 1, .Fy = c.Fy, .l = c.l, .w = c.w};
  DesignCriteria criteria{.method = DesignMethod::Aisc360};
  criteria.unbraced = c.unbraced;
  criteria.liveLimit = c.liveLimit;
  criteria.webChecks = c.webChecks;

  CriteriaRow row;
  row.section = record.section;
  row.classic.flag = c.flag;
  row.classic.section = record.section;
  row.classic.Sx = record.Sx;
  std::string message;
  EXPECT_TRUE(evaluateAiscCriteria(table, checkedBeamOf(problem), criteria, 1, record,
                                   row.evaluation, message))
      << message;
  return row;
}

}  // namespace torva
