// Comma-separated values as RFC 4180 writes them and spreadsheets save them:
// fields separated by commas, records ended by CRLF, LF or a lone CR; a
// field in double quotes may hold commas, line ends and doubled quotes (""
// for one "). A UTF-8 byte-order mark at the start of the text is skipped.
// A quote inside a field that does not begin with one is an ordinary
// character. The reader works over the whole text in memory and reuses the
// record it fills, so that reading allocates nothing once the record's
// buffers have grown to the longest record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

enum class CsvFault {
  None,
  TextAfterQuote,  // a character other than a comma or a line end after a closing quote
  UnclosedQuote,   // a quoted field still open at the end of the text
};

// What is wrong and what to do, for a message that names the file and the
// line: "text follows the closing quote of a quoted field - put the whole
// field in quotes".
std::string_view csvFaultText(CsvFault fault);

struct CsvRecord {
  std::vector<std::string_view> fields;  // valid until the next read into this record
  int line = 0;                          // the line the record begins on, from 1
  CsvFault fault = CsvFault::None;
  std::size_t faultField = 0;  // the field of the fault, from 0
  std::string storage{};       // the fields' characters
  std::vector<std::size_t> ends{};
};

struct CsvReader {
  std::string_view text;
  std::size_t at = 0;    // the next character to read
  int line = 1;          // the line of text[at]
  char separator = ',';  // between fields: ',', or ';' as some spreadsheets save
};

// A reader at the start of `text` (after its byte-order mark, if any),
// with `separator` between the fields.
CsvReader csvReaderOf(std::string_view text, char separator = ',');

// Reads the next record into `record`. Returns false, leaving `record`
// alone, at the end of the text. An empty line is a record of one empty
// field; a line end at the very end of the text ends the last record and
// starts none. A record with a fault is read to its end all the same and
// returns true with `fault` and `faultField` set: after TextAfterQuote the
// field holds its quoted part and what followed it; UnclosedQuote takes
// the rest of the text into the field and ends the reading.
bool readCsvRecord(CsvReader& reader, CsvRecord& record);

// The whole record is blank: every field empty (an empty line, or a row of
// commas as a spreadsheet saves an empty row).
bool isBlankRecord(const CsvRecord& record);

// `value` as one CSV field: as it stands when it holds no comma, quote, CR
// or LF and does not begin or end with a blank; otherwise in quotes with
// each quote doubled.
std::string csvField(std::string_view value);
void appendCsvField(std::string& out, std::string_view value);

}  // namespace torva
