#include "table/SectionPropertiesWriter.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace torva {

namespace {

void putUint32(std::string& record, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

std::string writeFault(const std::string& path, int error) {
  return tableFault(path, "cannot be written (" + std::generic_category().message(error) +
                              ") - check the directory and the free space");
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
  std::size_t offset = 28;
  for (const SectionPropertyField& field : sectionPropertyFields()) {
    putUint32(bytes, offset, std::bit_cast<std::uint32_t>(section.*field.value));
    offset += 4;
  }
  return bytes;
}

bool writeSectionTable(const std::string& path, std::span<const SectionProperties> sections,
                       std::string& message) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    message = writeFault(path, errno);
    return false;
  }
  const std::string header = encodeSectionTableHeader(static_cast<std::uint32_t>(sections.size()));
  bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
  for (const SectionProperties& section : sections) {
    const std::string bytes = encodeSectionProperties(section);
    written = written && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    message = writeFault(path, written ? errno : error);
    return false;
  }
  return true;
}

}  // namespace torva
