// The little state that outlives one problem.
#pragma once

#include <cstdint>

#include "report/PrintedReport.h"

namespace torva {

struct RunState {
  PageState pages;             // page number and form-feed rule of the printer
  std::int16_t promptRow = 0;  // screen row of the new-page question
};

}  // namespace torva
