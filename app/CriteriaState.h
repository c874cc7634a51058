// What the flow keeps of a problem designed under criteria: the passing
// sections and the page of them on the screen.
#pragma once

#include <cstddef>
#include <string>

#include "selection/CriteriaSelection.h"
#include "selection/RivalChoices.h"

namespace torva {

struct CriteriaState {
  CriteriaRows rows;
  RivalChoices rivals;        // the strength checks' and the classic choice, for the report
  std::size_t shownFrom = 0;  // the first passing section on the screen
  std::size_t shownCount = 0;
  std::string fault;  // why the last search could not judge a section; empty after a design
};

}  // namespace torva
