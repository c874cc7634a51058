/*
 * Groups the rows of a schedule into beams by mark and makes faulty the rows that contradict the
 * beam they belong to. groupScheduleBeams sorts row indices rather than rows, cuts them into runs
 * of one mark, puts the runs back in file order and then sends the rows of each through checkJoins
 * against one leading row. Faults are written into the rows first, and the earliest in file order
 * is then copied to the beam. The rows must have been read beforehand, because their faulty flags
 * decide which of them are compared at all.
 */
#include "schedule/ScheduleBeams.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

namespace {

// The shortest text that reads back as the same float, so two values that compare unequal also
// look different in a message: 240.5 gives "240.5", 36 gives "36". to_chars writes no terminator,
// hence the length taken from result.ptr.
std::string valueText(float value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), result.ptr);
}

std::string_view supportsText(BeamSupports supports) {
  switch (supports) {
    case BeamSupports::SimpleSpan:
      return "a simple span";
    case BeamSupports::Propped:
      return "fixed at one end and supported at the other";
    case BeamSupports::FixedEnds:
      return "fixed at both ends";
    case BeamSupports::Cantilever:
      return "a cantilever";
    case BeamSupports::Guided:
      return "fixed at one end and guided at the other";
    case BeamSupports::Overhanging:
      return "overhanging one support";
    case BeamSupports::TwoEqualSpans:
      return "continuous over two equal spans";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

// Load types 24 to 27 ask the overhang as a; 28 places its load with a.
bool asksOverhang(const LoadType& type) {
  return type.support == Support::Overhanging && type.geometry == Geometry::None;
}

// The fault takes its line from the row itself, so row.line must be set before. A second call
// would overwrite the first fault; the else-if chain in checkJoins makes at most one call for a
// row.
void makeFaulty(ScheduleRow& row, std::string subject, std::string reason) {
  row.faulty = true;
  row.fault.line = row.line;
  row.fault.subject = std::move(subject);
  row.fault.reason = std::move(reason);
}

// The first criterion in which two rows differ, as its column; none when
// they are the same.
std::optional<ScheduleColumn> differingCriterion(const DesignCriteria& x, const DesignCriteria& y) {
  // The order of the tests decides which column is named when several differ: a row with both
  // another live_limit and other shapes is reported for live_limit alone.
  if (x.liveLimit != y.liveLimit) return ScheduleColumn::live_limit;
  if (x.totalLimit != y.totalLimit) return ScheduleColumn::total_limit;
  if (x.liveShare != y.liveShare) return ScheduleColumn::live_share;
  if (x.unbraced != y.unbraced) return ScheduleColumn::unbraced;
  if (x.tipBraced != y.tipBraced) return ScheduleColumn::tip_braced;
  if (x.shapes != y.shapes) return ScheduleColumn::shapes;
  if (x.maxDepth != y.maxDepth) return ScheduleColumn::max_depth;
  if (x.minDepth != y.minDepth) return ScheduleColumn::min_depth;
  if (x.bearing != y.bearing) return ScheduleColumn::bearing;
  if (x.loadBearing != y.loadBearing) return ScheduleColumn::load_bearing;
  return std::nullopt;
}

// Whether `row` can join the beam whose first row is `first`; makes it
// faulty when it cannot. `overhangRow` is the first row of the beam that
// asks an overhang, if any.
void checkJoins(const ScheduleRow& first, const ScheduleRow* overhangRow, ScheduleRow& row) {
  const Problem& f = first.problem;
  const Problem& p = row.problem;
  const std::string beam = "beam " + f.designation;
  const std::string onLine = " on line " + std::to_string(first.line);
  // Units are compared before any quantity, since Fy and l are compared as plain numbers. A row in
  // SI with Fy 250 joining one in English units with Fy 36 is told about its units, not about its
  // yield strength.
  if (p.metric != f.metric) {
    makeFaulty(row, "column units",
               beam + " is in " + (f.metric == 1 ? "SI" : "English") + " units" + onLine +
                   " - the rows of a beam share their units");
  } else if (p.includeWeight != f.includeWeight) {
    makeFaulty(row, "column weight",
               beam + (f.includeWeight == 1 ? " includes" : " leaves out") + " its own weight" +
                   onLine + " - the rows of a beam share the weight answer");
  } else if (p.Fy != f.Fy) {
    makeFaulty(row, "column Fy",
               beam + " has Fy " + valueText(f.Fy) + onLine +
                   " - the rows of a beam share one yield strength (this row: " + valueText(p.Fy) +
                   ")");
  } else if (p.l != f.l && !first.beam && !row.beam) {
    // The comparison is exact, so 240 and 240.5 are different spans. It is left out as soon as
    // either row is of type beam: two such rows are compared by length below, and a mixed pair is
    // caught by the type column.
    makeFaulty(row, "column l",
               beam + " has the span " + valueText(f.l) + onLine +
                   " - the rows of a beam share their span (this row: " + valueText(p.l) + ")");
  } else if (const std::optional<ScheduleColumn> criterion =
                 differingCriterion(first.criteria, row.criteria)) {
    makeFaulty(row, "column " + std::string(scheduleColumnName(*criterion)),
               beam + " is designed under other criteria" + onLine +
                   " - the rows of a beam share their criteria");
  } else if (first.beam.has_value() != row.beam.has_value()) {
    const std::string of =
        first.beam ? std::string("of type beam") : "of load type " + std::to_string(f.loadType);
    makeFaulty(row, "column type",
               beam + " is " + of + onLine +
                   " - the rows of a beam are all of type beam, or all of load types");
  } else if (first.beam) {
    // The branch before has established that both rows hold a beam or neither does, so row.beam
    // can be dereferenced here too.
    const ScheduleBeamRow& b = *first.beam;
    const ScheduleBeamRow& r = *row.beam;
    if (r.length != b.length) {
      makeFaulty(row, "column length",
                 beam + " is " + valueText(static_cast<float>(b.length)) + " long" + onLine +
                     " - the rows of a beam share its length (this row: " +
                     valueText(static_cast<float>(r.length)) + ")");
    } else if (supportsText(r.supports) != supportsText(b.supports)) {
      makeFaulty(row, "column supports",
                 beam + " stands on " + supportsText(b.supports) + onLine +
                     " - the rows of a beam share its supports (this row: " +
                     supportsText(r.supports) + ")");
    } else if (r.braces != b.braces) {
      makeFaulty(row, "column braces",
                 beam + " is braced otherwise" + onLine +
                     " - the rows of a beam share its braces and brace_spacing");
    }
  } else {
    // The results of findLoadType are dereferenced unchecked, which relies on both rows having
    // been read without fault. The caller skips faulty rows before it gets here.
    const LoadType& firstType = *findLoadType(f.loadType);
    const LoadType& type = *findLoadType(p.loadType);
    // Compared through supportsOf, not by the support of the load type itself, so that end moments
    // (type 32) can join a uniform row of type 1 on a simple span.
    if (supportsOf(type) != supportsOf(firstType)) {
      makeFaulty(row, "column type",
                 "load type " + std::to_string(type.number) + " (" +
                     std::string(supportsText(supportsOf(type))) + ") cannot join load type " +
                     std::to_string(firstType.number) + " (" +
                     std::string(supportsText(supportsOf(firstType))) + ") of " + beam + onLine +
                     " - the rows of a beam share its supports");
    } else if (overhangRow != nullptr && overhangRow != &row && asksOverhang(type) &&
               p.a != overhangRow->problem.a) {
      makeFaulty(row, "column a",
                 beam + " overhangs a = " + valueText(overhangRow->problem.a) + " on line " +
                     std::to_string(overhangRow->line) +
                     " - the rows of a beam share its overhang (this row: " + valueText(p.a) + ")");
    }
  }
}

}  // namespace

// A view into beams.rows, not a copy: it holds only until that vector is changed or grouped anew.
// The beam must come from the same ScheduleBeams, or its first and count mean nothing.
std::span<const std::size_t> rowsOf(const ScheduleBeams& beams, const ScheduleBeam& beam) {
  return std::span<const std::size_t>(beams.rows).subspan(beam.first, beam.count);
}

BeamSupports supportsOf(const LoadType& type) {
  switch (type.support) {
    case Support::SimpleBeam:
    case Support::EndMoments:
      return BeamSupports::SimpleSpan;
    case Support::Propped:
      return BeamSupports::Propped;
    case Support::FixedEnds:
      return BeamSupports::FixedEnds;
    case Support::Cantilever:
      return BeamSupports::Cantilever;
    case Support::Guided:
      return BeamSupports::Guided;
    case Support::Overhanging:
      return BeamSupports::Overhanging;
    case Support::TwoEqualSpans:
      return BeamSupports::TwoEqualSpans;
  }
  return BeamSupports::SimpleSpan;
}

// Works in three passes: sort and cut into runs, order the beams, then compare the rows within
// each beam. With the marks B1, B2, B1, B3, B1 the index order becomes 0, 2, 4, 1, 3 and the beams
// (first, count) are (0, 3), (3, 1) and (4, 1).
void groupScheduleBeams(std::span<ScheduleRow> rows, ScheduleBeams& beams) {
  beams.beams.clear();
  beams.rows.clear();

  // The rows in order of mark, each mark's in file order: every run of one
  // mark is a beam, but for rows without a mark, which stand alone.
  std::vector<std::size_t>& order = beams.rows;
  order.resize(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort must be stable: equal marks keep their file order, on which both the choice of the
  // leading row and the first fault of a beam depend.
  std::stable_sort(order.begin(), order.end(), [&rows](std::size_t x, std::size_t y) {
    return rows[x].problem.designation < rows[y].problem.designation;
  });
  for (std::size_t at = 0; at < order.size();) {
    const std::string& mark = rows[order[at]].problem.designation;
    // A run has at least one row, so the loop moves on even at an empty mark and rowsOf(beams,
    // beam)[0] exists for each beam.
    std::size_t end = at + 1;
    if (!mark.empty()) {
      while (end < order.size() && rows[order[end]].problem.designation == mark) ++end;
    }
    ScheduleBeam& beam = beams.beams.emplace_back();
    beam.first = at;
    beam.count = end - at;
    at = end;
  }
  // The beams in the order of their first rows.
  std::sort(beams.beams.begin(), beams.beams.end(),
            [&order](const ScheduleBeam& x, const ScheduleBeam& y) {
              // No two beams share a first row, so there are no ties and a plain sort is enough.
              // Only the beams move; the indices in order stay put, which keeps each first and
              // count valid.
              return order[x.first] < order[y.first];
            });

  for (ScheduleBeam& beam : beams.beams) {
    const std::span<const std::size_t> members = rowsOf(beams, beam);
    // Only rows read whole can be compared; the first of them leads.
    const ScheduleRow* lead = nullptr;
    // Kept apart from the lead because the lead may be a load type 28, which gives no overhang.
    // With types 28, 26 (a = 48) and 25 (a = 50), the third row is compared with the 48 of the
    // second.
    const ScheduleRow* overhangRow = nullptr;
    for (const std::size_t r : members) {
      ScheduleRow& row = rows[r];
      if (row.faulty) continue;
      if (lead == nullptr) {
        lead = &row;
      } else {
        checkJoins(*lead, overhangRow, row);
      }
      // Tested after checkJoins, so a row just made faulty cannot set the overhang for those after
      // it. Rows of type beam are excluded before the load type is looked up.
      if (!row.faulty && overhangRow == nullptr && !row.beam &&
          asksOverhang(*findLoadType(row.problem.loadType))) {
        overhangRow = &row;
      }
    }
    // A separate pass, since it has to see the faults of reading and those checkJoins has just
    // added, whichever comes first in the file.
    for (const std::size_t r : members) {
      if (rows[r].faulty) {
        beam.faulty = true;
        beam.fault = rows[r].fault;
        break;
      }
    }
  }
}

}  // namespace torva
