/*
 * Builds a section properties table in memory: a header record, then one record of the same length
 * for each section. The check value is worked out from the assembled bytes, so it goes in last.
 * The finished table is then written in one call.
 */
#include "table/SectionPropertiesWriter.h"

#include <bit>

#include "table/TableFile.h"

namespace torva {

namespace {

// The low byte goes first whatever the machine's own order: 258 becomes 02 01 00 00. The record
// must already reach offset + 4.
void putUint32(std::string& record, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

}  // namespace

std::string encodeSectionTableHeader(std::uint32_t count) {
  std::string bytes(kPropertiesRecordLength, '\0');
  bytes.replace(0, kPropertiesMagic.size(), kPropertiesMagic);
  putUint32(bytes, 16, kPropertiesVersion);
  putUint32(bytes, 20, count);
  return bytes;
}

std::string encodeSectionProperties(const SectionProperties& section) {
  std::string bytes(kPropertiesRecordLength, '\0');
  bytes.replace(0, 13, section.section.data(), 13);
  bytes.replace(13, 13, section.metric.data(), 13);
  // The two texts fill bytes 0 to 25; 26 and 27 stay zero.
  std::size_t offset = 28;
  for (const SectionPropertyField& field : sectionPropertyFields()) {
    putUint32(bytes, offset, std::bit_cast<std::uint32_t>(section.*field.value));
    offset += 4;
  }
  return bytes;
}

void sealSectionTable(std::string& bytes) {
  const std::uint32_t check =
      propertiesCheckValue({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // A string too short to hold the field is left unchanged.
  if (bytes.size() >= kPropertiesCheckOffset + 4) putUint32(bytes, kPropertiesCheckOffset, check);
}

std::string encodeSectionTable(std::span<const SectionProperties> sections) {
  std::string bytes = encodeSectionTableHeader(static_cast<std::uint32_t>(sections.size()));
  bytes.reserve((sections.size() + 1) * kPropertiesRecordLength);
  for (const SectionProperties& section : sections) bytes += encodeSectionProperties(section);
  sealSectionTable(bytes);
  return bytes;
}

bool writeSectionTable(const std::string& path, std::span<const SectionProperties> sections,
                       std::string& message) {
  return writeTableFile(path, encodeSectionTable(sections), message);
}

}  // namespace torva
