// Writes section properties tables in the layout of SectionProperties.h:
// the table tool builds BEAMPROP.DAT with it, and tests write their small
// fixture tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "table/SectionProperties.h"

namespace torva {

// The header record for `count` sections, with the current version and a
// check value of zero (encodeSectionTable puts in the right one).
std::string encodeSectionTableHeader(std::uint32_t count);

// One section record; the values as they are, unchecked. Never fails.
std::string encodeSectionProperties(const SectionProperties& section);

// The whole table: the header with its check value, then `sections` in the
// order given, unchecked. Never fails.
std::string encodeSectionTable(std::span<const SectionProperties> sections);

// Puts the check value of the table `bytes` (its header at least) into its
// header, as encodeSectionTable does; tests use it on tables they changed.
void sealSectionTable(std::string& bytes);

// Writes encodeSectionTable(sections) whole (io/WholeFile.h). Returns false
// and a message naming the file and the fault when it cannot be written.
bool writeSectionTable(const std::string& path, std::span<const SectionProperties> sections,
                       std::string& message);

}  // namespace torva
