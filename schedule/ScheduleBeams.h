// The beams of a schedule: rows with the same mark are the loads of one
// beam, wherever they stand in the file. The rows of a beam must make one
// beam: the same units, own-weight answer and yield strength, the same
// design criteria, the same span, the same supports (a simple span with end moments, load types 32
// and 33, is a simple span) and, over one support, the same overhang (load
// type 28 asks none and takes that of the others). The rows of a beam of
// type beam are all of that type, and share its length, supports and
// bracing.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/LoadType.h"
#include "schedule/ScheduleFile.h"

namespace torva {

struct ScheduleBeam {
  std::size_t first = 0;  // its rows are ScheduleBeams::rows[first .. first + count - 1]
  std::size_t count = 0;
  bool faulty = false;  // a row of it is faulty; `fault` is the first one's
  RowFault fault;
};

struct ScheduleBeams {
  std::vector<std::size_t>
      rows;  // indices into the schedule's rows, each beam's together in file order
  std::vector<ScheduleBeam> beams;  // in the order of their first rows
};

// The rows of `beam` as indices into the schedule's rows.
std::span<const std::size_t> rowsOf(const ScheduleBeams& beams, const ScheduleBeam& beam);

// The supports of a load type as the rows of one beam must share them.
enum class BeamSupports {
  SimpleSpan,  // simple beams and end moments
  Propped,
  FixedEnds,
  Cantilever,
  Guided,
  Overhanging,
  TwoEqualSpans,
};
BeamSupports supportsOf(const LoadType& type);

// Groups `rows` into beams by mark. A faulty row without a mark is a beam
// of its own. A row that cannot join the first row of its beam is made
// faulty here, its fault naming the column and the first row's line. A
// beam is faulty when any of its rows is, with the fault of the first.
// Reuses the capacity of `beams`.
void groupScheduleBeams(std::span<ScheduleRow> rows, ScheduleBeams& beams);

}  // namespace torva
