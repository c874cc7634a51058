// A beam's rows split into one beam per source: which loads go where, at
// what share, on whose supports and length.

#include <gtest/gtest.h>

#include <vector>

#include "analysis/SourceBeams.h"

namespace torva {
namespace {

BeamDefinition span(double length) {
  BeamDefinition beam;
  beam.length = length;
  beam.supports = {{0, SupportKind::Pinned}, {length, SupportKind::Pinned}};
  return beam;
}

SourcedLoads uniform(double w, LoadSourcing sourcing, double length = 360) {
  SourcedLoads row{span(length), sourcing};
  row.beam.distributedLoads = {{0, length, w, w}};
  return row;
}

// The loads of a beam as text: "q 0..360 1/1; P 120 10; C 0 50".
std::string loadsOf(const BeamDefinition& beam) {
  std::string text;
  auto add = [&](const std::string& item) { text += (text.empty() ? "" : "; ") + item; };
  char item[96];
  for (const DistributedLoad& q : beam.distributedLoads) {
    std::snprintf(item, sizeof item, "q %g..%g %g/%g", q.x1, q.x2, q.q1, q.q2);
    add(item);
  }
  for (const PointLoad& p : beam.pointLoads) {
    std::snprintf(item, sizeof item, "P %g %g", p.x, p.P);
    add(item);
  }
  for (const PointMoment& m : beam.pointMoments) {
    std::snprintf(item, sizeof item, "C %g %g", m.x, m.C);
    add(item);
  }
  return text;
}

TEST(SourceBeams, EachLoadGoesToItsSourcesAtItsShare) {
  std::vector<SourcedLoads> rows = {uniform(1.0, {LoadSource::D}),
                                    uniform(0.8, {std::nullopt, 0.625})};
  SourcedLoads point{span(360), {LoadSource::L}};
  point.beam.pointLoads = {{120, 10}};
  rows.push_back(point);
  SourcedLoads moment{span(360), {LoadSource::S}};
  moment.beam.pointMoments = {{0, 50}};
  rows.push_back(moment);

  const SourceBeams split = splitBySource(rows);
  EXPECT_EQ(split.present, (SourceSet{true, true, false, true, false}));
  const char* expected[] = {
      "q 0..360 1/1; q 0..360 0.3/0.3",  // D: its own row and 0.375 of the shared one
      "q 0..360 0.5/0.5; P 120 10",      // L: 0.625 of the shared row and the point load
      "",                                // Lr
      "C 0 50",                          // S
      "",                                // R
  };
  for (const LoadSource source : kAllLoadSources) {
    SCOPED_TRACE(loadSourceName(source));
    const BeamDefinition& beam = split.beams[sourceIndex(source)];
    EXPECT_EQ(loadsOf(beam), expected[sourceIndex(source)]);
    EXPECT_EQ(beam.length, 360);
    ASSERT_EQ(beam.supports.size(), 2u);
    EXPECT_EQ(beam.supports[1].x, 360);
  }
}

// A share of 0 adds nothing and makes no source present; a share of 1
// copies the load exactly. The beams take the longest row's length and
// the first row's supports.
TEST(SourceBeams, SharesAtTheEndsLengthAndSupports) {
  const double w = 0.1 / 3;  // not exact in binary: a copy keeps every bit
  const std::vector<SourcedLoads> rows = {uniform(w, {std::nullopt, 1}),
                                          uniform(w, {std::nullopt, 0}, 420)};
  const SourceBeams split = splitBySource(rows);
  EXPECT_EQ(split.present, (SourceSet{true, true, false, false, false}));
  ASSERT_EQ(split.beams[sourceIndex(LoadSource::L)].distributedLoads.size(), 1u);
  EXPECT_EQ(split.beams[sourceIndex(LoadSource::L)].distributedLoads[0].q1, w);
  ASSERT_EQ(split.beams[sourceIndex(LoadSource::D)].distributedLoads.size(), 1u);
  EXPECT_EQ(split.beams[sourceIndex(LoadSource::D)].distributedLoads[0].q2, w);
  for (const BeamDefinition& beam : split.beams) {
    EXPECT_EQ(beam.length, 420);
    EXPECT_EQ(beam.supports[1].x, 360);
  }

  const SourceBeams none = splitBySource({});
  EXPECT_EQ(none.present, SourceSet{});
  for (const BeamDefinition& beam : none.beams) EXPECT_EQ(beam.length, 0);
}

}  // namespace
}  // namespace torva
