/*
 * Turns a properties list into section records, in the order of the file. readCsvList deals with
 * the file, the header and the number of fields, and calls back for each section; the callback
 * builds the designation, converts the numbers and has the finished record checked. Columns are
 * found by position alone, so the header here and the order of sectionPropertyFields must change
 * together.
 */
#include "tools/PropertiesList.h"

#include <charconv>

#include "tools/CsvList.h"
#include "tools/SectionList.h"

namespace torva {

namespace {

constexpr std::string_view kHeader =
    "Type,AISC_Manual_Label,SI_Label,W,A,d,bf,tf,tw,kdes,bf/2tf,h/tw,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry,J,Cw,"
    "rts,ho,x,eo";
// Column W, which is used twice: as text for the designation and as the first number.
constexpr std::size_t kFirstNumber = 3;  // the numbers follow in the order of sectionPropertyFields

// A W section has no x and eo in the list, for instance, and a channel may have no bf/2tf; they
// are stored as 0.
bool mayBeBlank(std::string_view name) { return name == "bf/2tf" || name == "x" || name == "eo"; }

}  // namespace

bool readPropertiesList(const std::string& path, std::vector<SectionProperties>& sections,
                        std::string& message) {
  sections.clear();
  const auto take = [&](std::span<const std::string_view> fields, std::string& why) {
    std::string designation;
    // The fixed indices are within range because readCsvList has compared the number of fields
    // with the header.
    if (!designationOf(fields[0], fields[1], fields[3], designation, why)) return false;
    if (fields[2].size() > 13) {
      why = "metric designation \"" + std::string(fields[2]) + "\" is " +
            std::to_string(fields[2].size()) + " characters long, more than the 13 of a record";
      return false;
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
          why = std::string(property.name) + " is blank - give its value";
          return false;
        }
        value = 0;
        continue;
      }
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      // The whole field must be used up, so "18x" is refused, as are a leading blank and a number
      // too large for a single.
      if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        why = std::string(property.name) + " \"" + std::string(text) + "\" is not a number";
        return false;
      }
    }
    why = sectionPropertiesFault(section);
    if (!why.empty()) return false;
    sections.push_back(section);
    return true;
  };
  if (readCsvList(path, "properties list", kHeader, take, message)) return true;
  // Sections accepted before the fault are dropped, so a failed call leaves no partial list.
  sections.clear();
  return false;
}

}  // namespace torva
