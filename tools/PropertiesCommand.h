// The properties commands of the beamtab tool:
//   beamtab props <properties.csv> <BEAMTAB.DAT> <BEAMPROP.DAT>
//   beamtab check <BEAMTAB.DAT> <BEAMPROP.DAT>
#pragma once

#include <string>

namespace torva {

// Builds the properties table `target` from the properties list `csv` for
// the beam table `beamTable`, its records in the order of the beam rows: 0
// when it is written, reads back as the program reads it and matches the
// beam table (a one-line summary in `out`); 1 with the fault in `err`, and
// no table left behind, otherwise (a list that lacks a beam row or holds a
// section the beam table does not is refused before anything is written).
int writePropertiesTable(const std::string& csv, const std::string& beamTable,
                         const std::string& target, std::string& out, std::string& err);

// The check of the beam table (as `beamtab check <BEAMTAB.DAT>`), then of
// the properties table against it (its check value, its ranges and its
// match, row by row): 0 with the summary of each, or 1 with every fault,
// one a line, in `out`. A properties table that cannot be read or does not
// match the beam table is one fault.
int checkWithPropertiesTable(const std::string& beamTable, const std::string& properties,
                             std::string& out, std::string& err);

}  // namespace torva
