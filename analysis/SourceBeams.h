// A beam's loads split by their source into one exact beam per source
// (analysis/BeamModel.h): each holds the beam's length and supports and the
// loads of its source, so that any factored sum of them is the beam of a
// load combination, exact by superposition.
#pragma once

#include <array>
#include <span>

#include "analysis/BeamModel.h"
#include "analysis/LoadSource.h"

namespace torva {

// The loads of one row of a beam (the beam of its load type) and how they
// count by source.
struct SourcedLoads {
  BeamDefinition beam;
  LoadSourcing sourcing;
};

struct SourceBeams {
  std::array<BeamDefinition, kLoadSourceCount> beams{};  // indexed by sourceIndex
  SourceSet present{};  // a source that holds a load of a share above zero
};

// Splits the loads of `rows` by source: every load of a row goes to each
// source of a share above zero (analysis/LoadSource.h), scaled by that
// share (copied exactly at a share of 1). Every beam takes the supports of
// the first row and the length of the longest (a row of load type 28 asks
// no overhang); the rows must share supports, as the rows of one beam do.
// No rows give beams of length 0.
SourceBeams splitBySource(std::span<const SourcedLoads> rows);

// Adds the loads of `from` times `factor` to `to` (copied exactly at a
// factor of 1); supports and length stay those of `to`.
void addScaledLoads(const BeamDefinition& from, double factor, BeamDefinition& to);

}  // namespace torva
