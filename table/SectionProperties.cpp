/*
 * Reads the section properties table, checks it and joins it to the beam table.
 * loadSectionTableFor goes from the path beside the beam table through readSectionTable, which
 * deals with the file, and readSectionTableBytes, which judges the contents, to
 * checkSectionTableMatches, which compares the two tables row by row. A fault on the way sets the
 * message and leaves the SectionTable empty. attachWebSlenderness pairs rows by number alone, so
 * it has to come after a successful match. One list of fields, kFields, gives the file order of
 * the values, their names in messages and the checks made on them.
 */
#include "table/SectionProperties.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "io/WholeFile.h"
#include "table/CheckValue.h"
#include "table/SectionShape.h"

namespace torva {

namespace {

constexpr std::string_view kRebuild = "build it again with beamtab props";
// The two designations take bytes 0 to 25; decoding skips 26 and 27, and the values start at 28, a
// multiple of four.
constexpr int kFirstValue = 28;

// The order is that of the file: field i lies at byte 28 + 4 * i, so Ix, with index 9, is at byte
// 64. Moving, adding or dropping an entry changes the file format.
constexpr SectionPropertyField kFields[] = {
    {"W", &SectionProperties::W},          {"A", &SectionProperties::A},
    {"d", &SectionProperties::d},          {"bf", &SectionProperties::bf},
    {"tf", &SectionProperties::tf},        {"tw", &SectionProperties::tw},
    {"kdes", &SectionProperties::kdes},    {"bf/2tf", &SectionProperties::bfOver2tf},
    {"h/tw", &SectionProperties::hOverTw}, {"Ix", &SectionProperties::Ix},
    {"Zx", &SectionProperties::Zx},        {"Sx", &SectionProperties::Sx},
    {"rx", &SectionProperties::rx},        {"Iy", &SectionProperties::Iy},
    {"Zy", &SectionProperties::Zy},        {"Sy", &SectionProperties::Sy},
    {"ry", &SectionProperties::ry},        {"J", &SectionProperties::J},
    {"Cw", &SectionProperties::Cw},        {"rts", &SectionProperties::rts},
    {"ho", &SectionProperties::ho},        {"x", &SectionProperties::x},
    {"eo", &SectionProperties::eo},
};
// 28 + 4 * 23 = 120. A field added without changing the record length stops the build here.
static_assert(kFirstValue + 4 * std::size(kFields) == kPropertiesRecordLength);

// Without a precision, to_chars writes the shortest text that reads back as the same float. Two
// values that differ therefore never look alike in a message, however close they are.
std::string realText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string quoted(const std::array<char, 13>& field) {
  return "\"" + std::string(trimmedDesignation(field)) + "\"";
}

// Put together byte by byte, lowest first, so neither the byte order of the machine nor the
// alignment of the pointer matters: 02 01 00 00 is 258.
std::uint32_t readUint32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The values here are IEEE singles, unlike the MBF singles of the beam table, so the bits are
// taken over as they stand.
float readSingle(const std::uint8_t* bytes) { return std::bit_cast<float>(readUint32(bytes)); }

// Copies without judging: the result may hold unprintable text, infinities or not-a-numbers until
// sectionPropertiesFault has passed it. `bytes` must point to a whole record.
SectionProperties decodeSection(const std::uint8_t* bytes) {
  SectionProperties section;
  std::memcpy(section.section.data(), bytes, 13);
  std::memcpy(section.metric.data(), bytes + 13, 13);
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    section.*kFields[i].value = readSingle(bytes + kFirstValue + 4 * i);
  }
  return section;
}

// Blank or unprintable: the fault of a designation field, or "".
std::string designationFault(std::string_view name, const std::array<char, 13>& field) {
  // Bytes above 0x7F fail on either kind of char: as signed they are below the blank, as unsigned
  // above the tilde. This comes before the test for blanks, since trimming takes off blanks alone
  // and a field of zero bytes would not count as empty.
  for (char c : field) {
    if (c < ' ' || c > '~') return "the " + std::string(name) + " holds a byte that does not print";
  }
  if (trimmedDesignation(field).empty()) return "the " + std::string(name) + " is blank";
  return "";
}

}  // namespace

std::span<const SectionPropertyField> sectionPropertyFields() { return kFields; }

// The CRC of the bytes with the four of the stored check value left out, so the result is the same
// before and after that value is filled in. Both cuts are held to the size, so a short input is
// read to its end and no further.
std::uint32_t propertiesCheckValue(std::span<const std::uint8_t> bytes) {
  const std::size_t before = std::min<std::size_t>(bytes.size(), kPropertiesCheckOffset);
  const std::size_t after = std::min<std::size_t>(bytes.size(), kPropertiesCheckOffset + 4);
  return crc32(bytes.subspan(after), crc32(bytes.first(before)));
}

// Gives the first fault alone: designations, then the values in file order, then the shape as a
// whole. Texts about a designation begin with "the ", which readSectionTableBytes relies on.
std::string sectionPropertiesFault(const SectionProperties& section) {
  for (const auto& [name, field] : {std::pair{"designation", &section.section},
                                    std::pair{"metric designation", &section.metric}}) {
    std::string fault = designationFault(name, *field);
    if (!fault.empty()) return fault;
  }
  const bool channel = isChannel(section.section);
  for (const SectionPropertyField& field : kFields) {
    const float value = section.*field.value;
    // The text is made for a fault alone: a table is read at every start.
    const auto is = [&] { return std::string(field.name) + " is " + realText(value); };
    // Comes before the sign test, because an infinity is greater than 0 and would pass as
    // positive.
    if (!std::isfinite(value)) return is() + ", not a number";
    const bool channelOnly =
        field.value == &SectionProperties::x || field.value == &SectionProperties::eo;
    // Whether this shape has no such value: bf/2tf is absent for a channel, x and eo for other
    // shapes. An absent value must be exactly 0, so a W shape with x = 0.5 is refused, and so is a
    // channel with x = 0.
    const bool none = field.value == &SectionProperties::bfOver2tf ? channel
                      : channelOnly                                ? !channel
                                                                   : false;
    if (none && value != 0) {
      return is() + " - it must be 0 for " +
             (channel ? "a channel" : "a shape other than a channel");
    }
    // Refuses zero as well as negative values.
    if (!none && !(value > 0)) return is() + " - it must be positive";
  }
  // Last, so that the shape check gets finite values, each positive where the shape has one.
  return sectionShapeFault(section, channel);
}

bool readSectionTable(const std::string& path, SectionTable& table, std::string& message) {
  table = SectionTable{};
  const auto fault = [&](const std::string& text) {
    message = tableFault(path, text);
    table = SectionTable{};
    return false;
  };
  // A FIFO or a device is refused before it is opened: reading it could wait for ever.
  struct stat status {};
  // When stat itself fails, the code goes on, and the read below reports the reason. stat follows
  // symbolic links, so a link to a regular file is accepted.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    const char* kind = S_ISDIR(status.st_mode)    ? "a directory"
                       : S_ISFIFO(status.st_mode) ? "a FIFO (named pipe)"
                                                  : "not a regular file";
    return fault("is " + std::string(kind) + ", not a properties table - remove it and " +
                 std::string(kRebuild));
  }
  std::string text;
  FileFailure failure;
  if (!readWholeFile(path, text, failure)) {
    if (failure.step == FileStep::Read) return fault("cannot be read - " + std::string(kRebuild));
    return fault("cannot be opened (" + failure.reason +
                 ") - check that the file is there and readable, or " + std::string(kRebuild));
  }
  return readSectionTableBytes(text, path, table, message);
}

// The checks build on each other: the size makes the header readable, the count gives the expected
// length, and the right length comes before the check value, so that a cut file is called cut
// short and not damaged.
bool readSectionTableBytes(std::string_view text, const std::string& path, SectionTable& table,
                           std::string& message) {
  table = SectionTable{};
  const auto fault = [&](const std::string& reason) {
    message = tableFault(path, reason);
    table = SectionTable{};
    return false;
  };
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());

  const std::size_t length = kPropertiesRecordLength;
  if (bytes.empty()) return fault("is empty - " + std::string(kRebuild));
  // Compares just the bytes there are. A file cut within the opening text but right so far passes
  // here and is reported as cut short by the next check.
  const std::size_t begun = std::min(bytes.size(), kPropertiesMagic.size());
  if (std::memcmp(bytes.data(), kPropertiesMagic.data(), begun) != 0) {
    return fault("is not a section properties table (it does not begin \"" +
                 std::string(kPropertiesMagic) + "\") - " + std::string(kRebuild));
  }
  if (bytes.size() < length) {
    return fault("holds " + std::to_string(bytes.size()) + " bytes, less than its " +
                 std::to_string(length) + "-byte header - the file is cut short; " +
                 std::string(kRebuild));
  }
  // Judged before the count and the check value, so a table of another version is named as such
  // and its other header fields are not interpreted.
  const std::uint32_t version = readUint32(bytes.data() + 16);
  if (version != kPropertiesVersion) {
    return fault("is of format version " + std::to_string(version) + ", not " +
                 std::to_string(kPropertiesVersion) + " - " + std::string(kRebuild));
  }
  const std::uint32_t count = readUint32(bytes.data() + 20);
  // Bounds the count before it enters the length below and the memory reserved for the sections.
  if (count == 0 || count > kMaxRecords - 1) {
    return fault("its header counts " + std::to_string(count) + " sections, not 1 to " +
                 std::to_string(kMaxRecords - 1) + " - " + std::string(kRebuild));
  }
  // The header is as long as one record, hence the + 1: two sections make 120 * 3 = 360 bytes. A
  // longer file is refused too, so nothing can follow the last record unnoticed.
  const std::size_t expected = length * (std::size_t{count} + 1);
  if (bytes.size() != expected) {
    return fault("holds " + std::to_string(bytes.size()) + " bytes, not the " +
                 std::to_string(expected) + " of a header and " + std::to_string(count) +
                 " sections - the file is " + (bytes.size() < expected ? "cut short" : "too long") +
                 "; " + std::string(kRebuild));
  }

  const std::uint32_t written = readUint32(bytes.data() + kPropertiesCheckOffset);
  const std::uint32_t worked = propertiesCheckValue(bytes);
  if (written != worked) {
    return fault("is damaged - its check value is " + checkValueText(written) +
                 ", its bytes give " + checkValueText(worked) + "; " + std::string(kRebuild));
  }

  table.sections.reserve(count);
  for (std::uint32_t n = 1; n <= count; ++n) {
    // The header fills place 0, so record n starts at n * length and ends up at index n - 1 of
    // `sections`.
    const SectionProperties section = decodeSection(bytes.data() + n * length);
    // A matching check value shows that the bytes are as they were written, not that the values
    // make sense, so each record is judged as well.
    const std::string wrong = sectionPropertiesFault(section);
    if (!wrong.empty()) {
      // A designation that is blank or does not print is not quoted in the message; the record
      // number has to do.
      return fault("record " + std::to_string(n) +
                   (wrong.starts_with("the ") ? "" : " (" + quoted(section.section) + ")") + ": " +
                   wrong + "; correct the section list and " + std::string(kRebuild));
    }
    table.sections.push_back(section);
  }
  // Each section once: the records in order of their designations, and
  // neighbours compared.
  std::vector<std::uint32_t> order(count);
  // Positions are sorted, not the records, since the table must keep its file order for matching
  // by row and the message needs the record numbers.
  for (std::uint32_t n = 0; n < count; ++n) order[n] = n;
  const auto designationOf = [&table](std::uint32_t n) {
    return sectionText(table.sections[n].section);
  };
  // Being stable, the sort leaves equal designations in file order. If records 2 and 5 are the
  // same section, positions 1 and 4 become neighbours, and the message says that record 5 stands
  // in record 2 too.
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return designationOf(x) < designationOf(y);
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (designationOf(order[i - 1]) != designationOf(order[i])) continue;
    const std::uint32_t first = std::min(order[i - 1], order[i]);
    const std::uint32_t again = std::max(order[i - 1], order[i]);
    return fault("record " + std::to_string(again + 1) + ": " +
                 quoted(table.sections[again].section) + " stands in record " +
                 std::to_string(first + 1) +
                 " too - each section may appear once; correct the section list and " +
                 std::string(kRebuild));
  }
  // Set after the last check, so a table that was refused carries neither a path nor a check
  // value.
  table.checkValue = written;
  table.path = path;
  return true;
}

// The pointer leads into `table.sections` and holds until that vector is changed or destroyed.
// Null means the section is not listed.
const SectionProperties* findSectionProperties(const SectionTable& table,
                                               std::string_view section) {
  // sectionField cuts at 13 characters, so without this test "M 12.5 x 11.6 and more" would be
  // found as "M 12.5 x 11.6". Trimming first lets any number of blanks follow.
  if (trimmedDesignation(section).size() > 13) return nullptr;
  const std::array<char, 13> field = sectionField(trimmedDesignation(section));
  for (const SectionProperties& properties : table.sections) {
    if (properties.section == field) return &properties;
  }
  return nullptr;
}

const SectionProperties* sectionPropertiesOfRow(const SectionTable& table, std::int16_t row) {
  // Rows count from 1. Zero and negative numbers are turned away before the cast, which would make
  // a negative row a huge index.
  if (row < 1 || static_cast<std::size_t>(row) > table.sections.size()) return nullptr;
  return &table.sections[static_cast<std::size_t>(row) - 1];
}

// The tables match when record n and row n hold the same section for each n, with six equal
// dimensions and properties, and neither table has rows left over. The order counts too, because
// later lookups go by row number.
bool checkSectionTableMatches(const SectionTable& table, const BeamTable& beams,
                              std::string& message) {
  const std::string rebuild =
      " - build both tables from the same section data (beamtab write "
      "and beamtab props)";
  const int rows = beams.index.rowCount;
  const int records = static_cast<int>(table.sections.size());
  for (int n = 1; n <= rows; ++n) {
    const BeamRecord& row = beams.records[n];
    // Tested before the record is fetched, so a properties table that is too short is reported and
    // not read past its end.
    if (n > records) {
      message = tableFault(table.path, quoted(row.section) + " of " + beams.path + " (row " +
                                           std::to_string(n) + ") is missing" + rebuild);
      return false;
    }
    const SectionProperties* properties = &table.sections[static_cast<std::size_t>(n) - 1];
    if (properties->section != row.section) {
      message =
          tableFault(table.path, "record " + std::to_string(n) + " holds " +
                                     quoted(properties->section) + " but row " + std::to_string(n) +
                                     " of " + beams.path + " is " + quoted(row.section) + rebuild);
      return false;
    }
    const struct {
      const char* name;
      float beam, here;
    } values[] = {{"d", row.d, properties->d},    {"bf", row.bf, properties->bf},
                  {"tf", row.tf, properties->tf}, {"tw", row.tw, properties->tw},
                  {"Ix", row.Ix, properties->Ix}, {"Sx", row.Sx, properties->Sx}};
    for (const auto& value : values) {
      // Compared exactly, without a tolerance: MBF holds section properties without loss, so
      // values from the same section data come out as the same floats.
      if (value.beam != value.here) {
        message = tableFault(table.path, quoted(row.section) + ": " + value.name + " is " +
                                             realText(value.here) + " here but " +
                                             realText(value.beam) + " in " + beams.path + rebuild);
        return false;
      }
    }
  }
  // The rows before have matched by now, so the first record too many is number rows + 1, at index
  // `rows`.
  if (records > rows) {
    message = tableFault(
        table.path, quoted(table.sections[static_cast<std::size_t>(rows)].section) + " (record " +
                        std::to_string(rows + 1) + ") is not in " + beams.path + rebuild);
    return false;
  }
  return true;
}

// A beam table opened by its bare name has an empty parent path, and the result is then the bare
// name of the properties table, looked for in the working directory.
std::string sectionTablePathFor(const BeamTable& beams) {
  return (std::filesystem::path(beams.path).parent_path() / kPropertiesName).string();
}

void attachWebSlenderness(BeamTable& beams, const SectionTable& table) {
  for (std::int16_t row = 1; row <= beams.index.rowCount; ++row) {
    const SectionProperties* properties = sectionPropertiesOfRow(table, row);
    // A row without a record keeps the slenderness it had; after a successful match there is no
    // such row.
    if (properties != nullptr) {
      beams.records[static_cast<std::size_t>(row)].hOverTw = properties->hOverTw;
    }
  }
}

bool loadSectionTableFor(const BeamTable& beams, SectionTable& table, std::string& message) {
  if (!readSectionTable(sectionTablePathFor(beams), table, message)) return false;
  if (!checkSectionTableMatches(table, beams, message)) {
    // The read empties the table on its own faults, but the match check takes it as const, so a
    // table that reads well and does not match is cleared here.
    table = SectionTable{};
    return false;
  }
  return true;
}

}  // namespace torva
