// The run-wide records of the program: everything that lives from start to
// Quit, in fixed-size records but for the passing sections of a design
// under criteria and the pages of the calculation package (one instance,
// owned by main).
#pragma once

#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "app/RunOptions.h"
#include "app/RunState.h"
#include "report/CalculationPackage.h"
#include "report/SvgFile.h"
#include "selection/BeamDesign.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

struct Session {
  RunOptions options;  // from the command line, set before the run starts
  RunState run;
  Problem problem;
  LoadedBeam beam;    // with --beam: the problem's beam of the user's choice, in internal units
  BeamDesign design;  // of the problem, under the options' criteria
  BeamTable table;
  SectionTable properties;     // empty when the run has none (table/RunTables.h)
  SvgNames drawings;           // the names of the drawings of --svg given so far
  CalculationPackage package;  // with --html: a page for each beam designed
};

}  // namespace torva
