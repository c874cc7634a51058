// The run-wide records of the program: everything that lives from start to
// Quit, in fixed-size records but for the passing sections of a design
// under criteria (one instance, owned by main).
#pragma once

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "app/CriteriaState.h"
#include "app/RunOptions.h"
#include "app/RunState.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

struct Session {
  RunOptions options;  // from the command line, set before the run starts
  RunState run;
  Problem problem;
  DesignLoads loads;
  SelectionState selection;
  CandidateList candidates;
  CriteriaState criteria;  // the design under the options' criteria
  BeamTable table;
  SectionTable properties;  // loaded with --check aisc360 alone
};

}  // namespace torva
