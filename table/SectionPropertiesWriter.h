// Writes section properties tables in the layout of SectionProperties.h:
// the table tool builds BEAMPROP.DAT with it, and tests write their small
// fixture tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "table/SectionProperties.h"

namespace torva {

// The header record for `count` sections, with the current version.
std::string encodeSectionTableHeader(std::uint32_t count);

// One section record; the values as they are, unchecked. Never fails.
std::string encodeSectionProperties(const SectionProperties& section);

// Writes the header and `sections` in the order given, unchecked. Returns
// false and a message naming the file and the fault when it cannot be
// written.
bool writeSectionTable(const std::string& path, std::span<const SectionProperties> sections,
                       std::string& message);

}  // namespace torva
