/*
 * Turns the comma-separated section list into beam records and puts them in table order.
 * readSectionList gives readCsvList a callback that checks the fields of one row and appends one
 * record, whose name comes from designationOf. putInTableOrder is a separate step on the finished
 * list, because a row's flag depends on all the rows after it.
 */
#include "tools/SectionList.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tools/CsvList.h"

namespace torva {

namespace {

// The callback in readSectionList picks fields by position, so a column added or moved here must
// be followed there.
constexpr std::string_view kHeader = "Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx";

// Takes the weight from the designation, "W 12 x 26" giving 26, so section must be filled in
// before rows are ordered.
double rowWeight(const BeamRecord& row) {
  double poundsPerFoot = 0.0;
  sectionPoundsPerFoot(sectionText(row.section), poundsPerFoot);
  return poundsPerFoot;
}

// The whole field as a float, rounded once from its decimal text.
bool readReal(std::string_view field, float& value) {
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  // Parsing stops at the first character that does not fit, so "204 " ends before its blank and is
  // refused.
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool designationOf(std::string_view type, std::string_view label, std::string_view weight,
                   std::string& designation, std::string& message) {
  const std::string quoted = "\"" + std::string(label) + "\"";
  // An empty type needs its own check, since every label starts with the empty string.
  if (type.empty() || !label.starts_with(type)) {
    message =
        "label " + quoted + " does not start with its shape letters \"" + std::string(type) + "\"";
    return false;
  }
  const std::string_view rest = label.substr(type.size());
  const std::size_t cross = rest.find('X');
  // "WX12" has its X at 0 and so no depth; "W12" has no X at all.
  if (cross == 0 || cross == std::string_view::npos) {
    message = "label " + quoted + " has no depth and \"X\" after its shape letters";
    return false;
  }
  // Compared as text, so "26.0" does not match "26".
  if (rest.substr(cross + 1) != weight) {
    message = "label " + quoted + " names another weight than " + std::string(weight) + " lb/ft";
    return false;
  }
  designation =
      std::string(type) + " " + std::string(rest.substr(0, cross)) + " x " + std::string(weight);
  if (designation.size() > 13) {
    message = "designation \"" + designation + "\" is " + std::to_string(designation.size()) +
              " characters long, more than the 13 of a table record";
    return false;
  }
  return true;
}

bool readSectionList(const std::string& path, std::vector<BeamRecord>& rows, std::string& message) {
  rows.clear();
  const auto take = [&](std::span<const std::string_view> fields, std::string& why) {
    std::string designation;
    if (!designationOf(fields[0], fields[1], fields[2], designation, why)) return false;
    BeamRecord row;
    row.section = sectionField(designation);
    float* const values[] = {&row.d, &row.bf, &row.tf, &row.tw, &row.Ix, &row.Sx};
    constexpr std::string_view names[] = {"d", "bf", "tf", "tw", "Ix", "Sx"};
    float weight = 0.0f;
    // The weight is parsed only to check it. A blank one passes designationOf with the label
    // "W12X" and is caught here. The negated test also refuses NaN.
    if (!readReal(fields[2], weight) || !(weight > 0.0f)) {
      why = "W \"" + std::string(fields[2]) + "\" is not a positive number";
      return false;
    }
    for (std::size_t i = 0; i < 6; ++i) {
      if (!readReal(fields[3 + i], *values[i]) || !(*values[i] > 0.0f)) {
        why = std::string(names[i]) + " \"" + std::string(fields[3 + i]) +
              "\" is not a positive number";
        return false;
      }
    }
    rows.push_back(row);
    return true;
  };
  if (readCsvList(path, "section list", kHeader, take, message)) return true;
  // Rows ahead of the faulty line are already in the vector.
  rows.clear();
  return false;
}

void putInTableOrder(std::vector<BeamRecord>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const BeamRecord& a, const BeamRecord& b) {
    if (a.Sx != b.Sx) return a.Sx < b.Sx;
    return rowWeight(a) > rowWeight(b);
  });
  // Infinity makes the last row lighter than what follows it, so it gets its flag.
  double lightestAfter = std::numeric_limits<double>::infinity();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const double weight = rowWeight(*row);
    // With weights 25, 25, 40 at the end, 40 and the second 25 are flagged; the first 25 is not
    // below 25.
    row->flag = weight < lightestAfter ? '*' : ' ';
    lightestAfter = std::min(lightestAfter, weight);
  }
}

}  // namespace torva
