/*
 * Reads a list of comma-separated values whole into memory, compares its first record with the
 * expected header and passes the fields of each later section to the caller's function. The first
 * fault ends the reading, and sections already passed on are not taken back, so a caller that
 * collects them must discard them on failure. One record object serves the whole file: the fields
 * are good only during the call.
 */
#include "tools/CsvList.h"

#include "io/CsvReader.h"
#include "io/WholeFile.h"
#include "table/BeamTable.h"

namespace torva {

namespace {

// The record is the header `names`, field by field, and was read without a
// fault.
bool isListHeader(const CsvRecord& record, std::string_view names) {
  if (record.fault != CsvFault::None) return false;
  std::size_t field = 0;
  for (std::size_t begin = 0;; ++field) {
    const std::size_t comma = names.find(',', begin);
    // The count is tested first, so a record shorter than the header is never read past its end.
    // For the last name comma is npos, and substr cuts the huge length down to the rest of the
    // text.
    if (field >= record.fields.size() ||
        record.fields[field] != names.substr(begin, comma - begin)) {
      return false;
    }
    if (comma == std::string_view::npos) break;
    begin = comma + 1;
  }
  // field is the index of the last name here, so a record with extra columns is refused.
  return field + 1 == record.fields.size();
}

}  // namespace

bool readCsvList(const std::string& path, std::string_view what, std::string_view header,
                 const TakeSection& take, std::string& message) {
  std::string text;
  FileFailure failure;
  if (!readWholeFile(path, text, failure)) {
    message = tableFault(path, failure.step == FileStep::Open
                                   ? "cannot be opened - give the path of the " + std::string(what)
                                   : "cannot be read (" + failure.reason +
                                         ") - give the path of the " + std::string(what));
    return false;
  }
  const auto fault = [&](int lineNumber, const std::string& why) {
    message = tableFault(path, "line " + std::to_string(lineNumber) + ": " + why);
    return false;
  };

  CsvReader reader = csvReaderOf(text);
  CsvRecord record;
  // An empty file yields no record and gets the same message as a wrong header.
  if (!readCsvRecord(reader, record) || !isListHeader(record, header)) {
    return fault(1, "the header must read " + std::string(header));
  }
  // Taken before the loop, which overwrites record.
  const std::size_t columns = record.fields.size();
  int sections = 0;
  while (readCsvRecord(reader, record)) {
    const int lineNumber = record.line;
    if (record.fault != CsvFault::None) {
      // faultField counts from 0, the message from 1.
      return fault(lineNumber, "field " + std::to_string(record.faultField + 1) + ": " +
                                   std::string(csvFaultText(record.fault)));
    }
    // A blank line arrives as one empty field. It is passed over before the field count is
    // compared and does not count as a section.
    if (record.fields.size() == 1 && record.fields[0].empty()) continue;
    if (record.fields.size() != columns) {
      return fault(lineNumber, std::to_string(record.fields.size()) + " fields, not " +
                                   std::to_string(columns));
    }
    // Tested before take is called, so the last section allowed is accepted and the next one is
    // refused unseen.
    if (sections == kMaxRecords - 1) {
      return fault(lineNumber, "more than " + std::to_string(kMaxRecords - 1) +
                                   " sections, the most a table holds");
    }
    std::string why;
    if (!take(record.fields, why)) return fault(lineNumber, why);
    ++sections;
  }
  // A list with a header and no sections also succeeds, without a call of take.
  return true;
}

}  // namespace torva
