// The tables the build makes, for the tests that work on the real
// sections: BEAMTAB.DAT at TORVA_SHIPPED_TABLE and the properties table
// beside it, each loaded once per test program as the program loads them
// (at its start, for a test suite that holds them), and kept open to its
// end: each record of the beam table carries the web slenderness of the
// properties table, as in a run. A test program that includes this
// defines TORVA_SHIPPED_TABLE (its CMakeLists.txt) and depends on the
// targets that make the tables (beam_table_data and
// section_properties_data).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// No test of the real sections means anything without them: the test
// program ends at once, naming the table and the fault.
[[noreturn]] inline void shippedTableMissing(const std::string& message) {
  std::fprintf(stderr, "%s - the tests need the tables the build makes\n", message.c_str());
  std::exit(1);
}

struct ShippedTables {
  BeamTable table;
  SectionTable properties;
};

inline const ShippedTables& shippedTables() {
  static const std::unique_ptr<ShippedTables> tables = [] {
    auto loaded = std::make_unique<ShippedTables>();
    std::string message;
    if (!openBeamTableAt(loaded->table, TORVA_SHIPPED_TABLE, message) ||
        !loadBeamIndex(loaded->table, message) ||
        !loadSectionTableFor(loaded->table, loaded->properties, message)) {
      shippedTableMissing(message);
    }
    attachWebSlenderness(loaded->table, loaded->properties);
    return loaded;
  }();
  return *tables;
}

// The shipped beam table, loaded and checked, as a run loads it.
inline const BeamTable& shippedTable() { return shippedTables().table; }

// The properties table beside the shipped beam table, matched to it.
inline const SectionTable& shippedProperties() { return shippedTables().properties; }

}  // namespace torva
