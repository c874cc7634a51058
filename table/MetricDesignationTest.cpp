/*
 * Checks the step from a US designation to the metric one, first on a small table made in memory,
 * then on the properties table of the build, read from its file.
 */
#include <gtest/gtest.h>

#include <string>

#include "table/MetricDesignation.h"

namespace torva {
namespace {

// The lookup compares designations alone, so the numbers stay as constructed; such a row is not
// meant to pass sectionPropertiesFault.
SectionProperties named(std::string_view section, std::string_view metric) {
  SectionProperties properties;
  properties.section = sectionField(section);
  properties.metric = sectionField(metric);
  return properties;
}

TEST(MetricDesignation, OfEachSectionWithoutItsPadding) {
  SectionTable table;
  table.sections = {named("W 16 x 26", "W410X38.8"), named("MC 18 x 51.9", "MC460X77.2"),
                    named("W 44 x 335", "W1100X499"), named("M 12.5 x 11.6", "M318X17.3123")};
  const struct {
    const char* section;
    const char* metric;
  } cases[] = {
      {"W 16 x 26", "W410X38.8"},
      {"W 16 x 26    ", "W410X38.8"},  // as the beam table writes it
      {"MC 18 x 51.9", "MC460X77.2"},
      {"W 44 x 335", "W1100X499"},
      {"M 12.5 x 11.6", "M318X17.3123"},  // all 13 characters
      {"W 16 x 31", ""},
      {"W 16 x 2", ""},
      {"", ""},
      {"W 16 x 26 and more", ""},  // wider than a designation
  };
  // Whole padded fields are compared, so "W 16 x 2" does not find "W 16 x 26" although it begins
  // it. The empty text becomes 13 blanks and matches no row here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(metricDesignation(table, c.section), c.metric);
  }
  EXPECT_EQ(metricDesignation(SectionTable{}, "W 16 x 26"), "");
}

// The properties table the build makes: one shape of each kind.
TEST(MetricDesignation, OfTheShippedTable) {
  SectionTable table;
  std::string message;
  ASSERT_TRUE(readSectionTable(TORVA_SHIPPED_PROPERTIES, table, message)) << message;
  const struct {
    const char* section;
    const char* metric;
  } cases[] = {
      {"W 16 x 26", "W410X38.8"},  {"W 18 x 50", "W460X74"},     {"M 12.5 x 11.6", "M318X17.3"},
      {"S 24 x 121", "S610X180"},  {"C 10 x 15.3", "C250X22.8"}, {"MC 18 x 51.9", "MC460X77.2"},
      {"MC 3 x 7.1", "MC75X10.6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(metricDesignation(table, c.section), c.metric);
  }
  // Beyond the samples, each row must find itself by its padded designation, and both names must
  // begin with the same letter, as "MC 3 x 7.1" and "MC75X10.6" do.
  for (const SectionProperties& section : table.sections) {
    const std::string metric = metricDesignation(table, sectionText(section.section));
    EXPECT_FALSE(metric.empty()) << sectionText(section.section);
    EXPECT_EQ(metric.front(), section.section[0]) << sectionText(section.section);
  }
}

}  // namespace
}  // namespace torva
