// The problems of the benchmarks: one per load type, with the quantities the
// load type asks for set to moderate values (a 20 ft span, loads that the
// shipped table carries with room to spare), and the beam's own weight
// included, so that the weight iteration runs.
#pragma once

#include <string>
#include <vector>

#include "analysis/Problem.h"
#include "table/BeamTable.h"

namespace torva {

// The problem of load type 1..33 in internal units, Fy 36 ksi.
Problem benchProblem(int loadType);

// Appends the answers of the problem of `loadType` from the designation
// question on: designation "B-<number>", load type, yield strength and the
// load quantities, as typed.
void appendProblemAnswers(std::vector<std::string>& script, int loadType, int number);

// Opens and loads the table the build makes (build/BEAMTAB.DAT of the
// source tree). Returns false with the loader's message when it cannot.
bool loadShippedTable(BeamTable& table, std::string& message);

}  // namespace torva
