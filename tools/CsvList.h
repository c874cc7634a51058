// The section lists the table tool builds its tables from: comma-separated
// values (io/CsvReader.h) with a header of column names, then one
// section a record.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace torva {

// Hands the fields of one section to the list's own reader; returns false
// with what is wrong with them in `why` to refuse the list.
using TakeSection = std::function<bool(std::span<const std::string_view> fields, std::string& why)>;

// Reads the list at `path`: its first record must be `header` field by
// field (column names separated by commas); every later record that is not
// blank goes to `take`, in the order of the file. Fails with one message
// naming the file (tableFault), the line and the fault: a file that cannot
// be opened or read (the message asks for the path of the `what`, such as
// "section list"), a wrong header, a quoted field left open or followed by text, a
// record with another number of fields than the header, more than
// kMaxRecords - 1 sections, or what `take` refuses.
bool readCsvList(const std::string& path, std::string_view what, std::string_view header,
                 const TakeSection& take, std::string& message);

}  // namespace torva
