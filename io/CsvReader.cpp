/*
 * Splits text held in memory into records, one per call, and quotes single values for writing. The
 * reader carries the position and the line from call to call, while the record gathers the
 * characters of its fields in one buffer with the offset where each field ends; the views are cut
 * from that buffer last. A fault is noted in the record, which is still returned.
 */
#include "io/CsvReader.h"

namespace torva {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Steps over the line end at reader.at (CRLF, LF or CR) and counts it.
void passLineEnd(CsvReader& reader) {
  // Needs reader.at on a CR or LF. CRLF is passed as a pair, so that it counts as one line.
  if (reader.text[reader.at] == '\r' && reader.at + 1 < reader.text.size() &&
      reader.text[reader.at + 1] == '\n') {
    ++reader.at;
  }
  ++reader.at;
  ++reader.line;
}

// Reads the quoted part of a field, the opening quote at reader.at, into
// `storage`. Returns false when the text ends before the closing quote.
bool readQuoted(CsvReader& reader, std::string& storage) {
  const std::string_view text = reader.text;
  ++reader.at;
  for (;;) {
    const std::size_t quote = text.find('"', reader.at);
    const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
    // The CR of a CRLF is passed over and its LF counted, so the pair adds one line; a CR right
    // before the closing quote adds its own.
    for (std::size_t i = reader.at; i < stop; ++i) {
      // A line end inside the quotes is kept as written, and counted.
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= stop || text[i + 1] != '\n'))) {
        ++reader.line;
      }
    }
    storage.append(text.substr(reader.at, stop - reader.at));
    if (quote == std::string_view::npos) {
      reader.at = text.size();
      return false;
    }
    reader.at = quote + 1;
    // Two quotes in a row stand for one and the field goes on: "a""b" gives a"b.
    if (reader.at < text.size() && text[reader.at] == '"') {
      storage.push_back('"');
      ++reader.at;
      continue;
    }
    return true;
  }
}

}  // namespace

std::string_view csvFaultText(CsvFault fault) {
  switch (fault) {
    case CsvFault::None:
      return "";
    case CsvFault::TextAfterQuote:
      return "text follows the closing quote of a quoted field - put the whole field in quotes";
    case CsvFault::UnclosedQuote:
      return "a quoted field is not closed before the end of the file - close it with a quote";
  }
  return "";
}

CsvReader csvReaderOf(std::string_view text, char separator) {
  CsvReader reader;
  // The reader only views the text, which must outlive it.
  reader.text = text;
  reader.separator = separator;
  if (text.starts_with(kByteOrderMark)) reader.at = kByteOrderMark.size();
  return reader;
}

bool readCsvRecord(CsvReader& reader, CsvRecord& record) {
  const std::string_view text = reader.text;
  if (reader.at >= text.size()) return false;
  record.line = reader.line;
  record.fault = CsvFault::None;
  record.faultField = 0;
  record.storage.clear();
  record.ends.clear();

  for (;;) {
    // One field, reader.at at its first character.
    if (reader.at < text.size() && text[reader.at] == '"') {
      if (!readQuoted(reader, record.storage)) {
        if (record.fault == CsvFault::None) {
          record.fault = CsvFault::UnclosedQuote;
          record.faultField = record.ends.size();
        }
        record.ends.push_back(record.storage.size());
        break;
      }
      if (reader.at < text.size() && text[reader.at] != reader.separator &&
          !isLineEnd(text[reader.at]) && record.fault == CsvFault::None) {
        record.fault = CsvFault::TextAfterQuote;
        record.faultField = record.ends.size();
      }
    }
    // Takes an unquoted field whole, or whatever follows a closing quote: "b"x becomes bx. After a
    // well-formed quoted field it adds nothing.
    std::size_t stop = reader.at;
    while (stop < text.size() && text[stop] != reader.separator && !isLineEnd(text[stop])) ++stop;
    record.storage.append(text.substr(reader.at, stop - reader.at));
    record.ends.push_back(record.storage.size());
    reader.at = stop;
    if (reader.at >= text.size()) break;
    if (text[reader.at] == reader.separator) {
      // After a separator another field is due even at the end of the text, so a, gives the field
      // a and an empty one.
      ++reader.at;
      continue;
    }
    passLineEnd(reader);
    break;
  }

  // The views are made only now, since storage may move as it grows. For ab,c the ends are 2 and
  // 3, giving characters 0 to 1 and character 2.
  record.fields.clear();
  std::size_t begin = 0;
  for (const std::size_t end : record.ends) {
    record.fields.push_back(std::string_view(record.storage).substr(begin, end - begin));
    begin = end;
  }
  return true;
}

bool isBlankRecord(const CsvRecord& record) {
  for (const std::string_view field : record.fields) {
    if (!field.empty()) return false;
  }
  return true;
}

void appendCsvField(std::string& out, std::string_view value) {
  // Emptiness is tested first, since front() and back() need a character.
  const bool plain = value.find_first_of(",\"\r\n") == std::string_view::npos &&
                     (value.empty() || (value.front() != ' ' && value.back() != ' '));
  if (plain) {
    out.append(value);
    return;
  }
  out.push_back('"');
  for (const char c : value) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string csvField(std::string_view value) {
  std::string out;
  appendCsvField(out, value);
  return out;
}

}  // namespace torva
