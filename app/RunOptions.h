// The choices of the command line for one run, filled by parseCommandLine
// and read by the flow through the Session.
//
// An option is one field here (with its default, the program's behaviour
// without the option) and one line in parseCommandLine that binds it.
#pragma once

#include <optional>
#include <string>

#include "selection/DesignCriteria.h"

namespace torva {

// The rules by which each section is checked and chosen (--check).
enum class DesignMethod {
  Classic,  // allowable stress, 0.66 Fy: the program as ever
  Aisc360,  // AISC 360-16 allowable strength design (checks/Aisc360.h)
};

struct RunOptions {
  // Without options the program runs exactly as the classic one.

  // --record FILE: every answer and key of the dialogue goes into FILE, one
  // per line, for a replay with `torva < FILE` (console/AnswerRecorder.h).
  std::optional<std::string> recordFile;
  // --diagrams: each printed report ends with the reactions and diagrams
  // of its chosen beam.
  bool diagrams = false;
  // --svg DIR: the folder into which the drawing of every design goes;
  // empty for none.
  std::string svgDirectory{};
  // --check classic|aisc360: with aisc360 the properties table is loaded
  // beside the beam table and each section is checked by AISC 360.
  DesignMethod method = DesignMethod::Classic;
  // --live-limit, --total-limit, --live-share, --unbraced, --cb, --shapes,
  // --max-depth, --min-depth, --rejected: the design criteria. None given:
  // the classic design.
  DesignCriteria criteria{};
};

}  // namespace torva
