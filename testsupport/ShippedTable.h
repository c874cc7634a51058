// The tables the build makes, for the tests that work on the real
// sections: BEAMTAB.DAT at TORVA_SHIPPED_TABLE and the properties table
// beside it, each loaded once per test program as the program loads them,
// and kept open to its end. A test program that includes this defines
// TORVA_SHIPPED_TABLE (its CMakeLists.txt) and depends on the targets that
// make the tables (beam_table_data, and section_properties_data for the
// properties).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// The shipped beam table, loaded and checked; a failure to load it fails
// the test that asked first, and leaves the table empty.
inline const BeamTable& shippedTable() {
  static const std::unique_ptr<BeamTable> table = [] {
    auto loaded = std::make_unique<BeamTable>();
    std::string message;
    if (!openBeamTableAt(*loaded, TORVA_SHIPPED_TABLE, message) ||
        !loadBeamIndex(*loaded, message)) {
      ADD_FAILURE() << message;
    }
    return loaded;
  }();
  return *table;
}

// The properties table beside the shipped beam table, matched to it.
inline const SectionTable& shippedProperties() {
  static const std::unique_ptr<SectionTable> properties = [] {
    auto loaded = std::make_unique<SectionTable>();
    std::string message;
    if (!loadSectionTableFor(shippedTable(), *loaded, message)) ADD_FAILURE() << message;
    return loaded;
  }();
  return *properties;
}

}  // namespace torva
