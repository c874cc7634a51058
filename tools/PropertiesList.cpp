#include "tools/PropertiesList.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "tools/SectionList.h"

namespace torva {

namespace {

constexpr std::string_view kHeader =
    "Type,AISC_Manual_Label,SI_Label,W,A,d,bf,tf,tw,kdes,bf/2tf,h/tw,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry,J,Cw,"
    "rts,ho,x,eo";
constexpr std::size_t kColumns = 26;
constexpr std::size_t kFirstNumber = 3;  // the numbers follow in the order of sectionPropertyFields

bool mayBeBlank(std::string_view name) { return name == "bf/2tf" || name == "x" || name == "eo"; }

}  // namespace

bool readPropertiesList(const std::string& path, std::vector<SectionProperties>& sections,
                        std::string& message) {
  sections.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    message = tableFault(path, "cannot be opened - give the path of the properties list");
    return false;
  }
  const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto fault = [&](int lineNumber, const std::string& why) {
    message = tableFault(path, "line " + std::to_string(lineNumber) + ": " + why);
    sections.clear();
    return false;
  };

  CsvReader reader = csvReaderOf(contents);
  CsvRecord record;
  if (!readCsvRecord(reader, record) || !isListHeader(record, kHeader)) {
    return fault(1, "the header must read " + std::string(kHeader));
  }
  while (readCsvRecord(reader, record)) {
    const int lineNumber = record.line;
    if (record.fault != CsvFault::None) {
      return fault(lineNumber, "field " + std::to_string(record.faultField + 1) + ": " +
                                   std::string(csvFaultText(record.fault)));
    }
    if (record.fields.size() == 1 && record.fields[0].empty()) continue;
    const std::vector<std::string_view>& fields = record.fields;
    if (fields.size() != kColumns) {
      return fault(lineNumber,
                   std::to_string(fields.size()) + " fields, not " + std::to_string(kColumns));
    }
    if (static_cast<int>(sections.size()) == kMaxRecords - 1) {
      return fault(lineNumber, "more than " + std::to_string(kMaxRecords - 1) +
                                   " sections, the most a table holds");
    }

    std::string designation;
    std::string why;
    if (!designationOf(fields[0], fields[1], fields[3], designation, why)) {
      return fault(lineNumber, why);
    }
    if (fields[2].size() > 13) {
      return fault(lineNumber, "metric designation \"" + std::string(fields[2]) + "\" is " +
                                   std::to_string(fields[2].size()) +
                                   " characters long, more than the 13 of a record");
    }
    SectionProperties section;
    section.section = sectionField(designation);
    section.metric = sectionField(fields[2]);
    std::size_t column = kFirstNumber;
    for (const SectionPropertyField& property : sectionPropertyFields()) {
      const std::string_view text = fields[column++];
      float& value = section.*property.value;
      if (text.empty()) {
        if (!mayBeBlank(property.name)) {
          return fault(lineNumber, std::string(property.name) + " is blank - give its value");
        }
        value = 0;
        continue;
      }
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return fault(lineNumber,
                     std::string(property.name) + " \"" + std::string(text) + "\" is not a number");
      }
    }
    const std::string wrong = sectionPropertiesFault(section);
    if (!wrong.empty()) return fault(lineNumber, wrong);
    sections.push_back(section);
  }
  return true;
}

}  // namespace torva
