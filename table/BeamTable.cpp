#include "table/BeamTable.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "table/Mbf.h"

#ifndef TORVA_DATA_DIR
#define TORVA_DATA_DIR "/usr/local/share/torva"
#endif

namespace torva {

namespace {

constexpr std::string_view kTableName = "BEAMTAB.DAT";
constexpr std::string_view kRebuild = "rebuild it with the beamtab tool";
constexpr int kMaxOrdinaryRun = 19;  // ordinary rows before the row a search stops at

// Shortest text that reads back as the same float: 12.5, not 12.500000.
std::string realText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string recordText(int n) { return "record " + std::to_string(n); }

BeamRecord decodeRecord(const std::uint8_t* bytes) {
  BeamRecord record;
  record.flag = static_cast<char>(bytes[0]);
  std::memcpy(record.section.data(), bytes + 1, record.section.size());
  record.d = decodeMbf(bytes + 18);
  record.bf = decodeMbf(bytes + 22);
  record.tf = decodeMbf(bytes + 26);
  record.tw = decodeMbf(bytes + 30);
  record.Ix = decodeMbf(bytes + 34);
  record.Sx = decodeMbf(bytes + 38);
  return record;
}

// Only the exponent byte decides whether a record ends the table.
bool isTerminating(const std::uint8_t* bytes) { return bytes[41] == 0; }

std::string systemError(int error) { return std::generic_category().message(error); }

// Collects the faults of the rows: keeps as many messages as there is room
// for and counts them all.
struct RowFaults {
  std::span<std::string> out;
  int count = 0;
  std::string_view file;

  void add(const std::string& fault) {
    if (count < static_cast<int>(out.size())) out[count] = tableFault(file, fault);
    ++count;
  }
};

}  // namespace

std::string tableFault(std::string_view file, std::string_view fault) {
  std::string message(file);
  message += ": ";
  message += fault;
  return message;
}

bool openBeamTableAt(BeamTable& table, const std::string& path, std::string& message) {
  closeBeamTable(table);
  table.path = path;
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    message = tableFault(path, "is a directory, not a table file - remove it or " +
                                   std::string(kRebuild) + " in its place");
    return false;
  }
  table.file = std::fopen(path.c_str(), "rb");
  if (table.file == nullptr) {
    const int error = errno;
    message = tableFault(path, "cannot be opened (" + systemError(error) +
                                   ") - check that the file is there and readable");
    return false;
  }
  return true;
}

bool openBeamTable(BeamTable& table, std::string_view executablePath, std::string& message) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path programDir = fs::path(executablePath).parent_path();
  if (programDir.empty()) {
    // Started by a bare name through PATH: ask the system where it lives.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) programDir = self.parent_path();
  }

  std::string places[3];
  const char* placeNames[3] = {"the working directory", "beside the program", "the data directory"};
  places[0] = std::string(kTableName);
  if (!programDir.empty()) places[1] = (programDir / kTableName).string();
  places[2] = (fs::path(TORVA_DATA_DIR) / kTableName).string();

  for (const std::string& place : places) {
    if (!place.empty() && fs::exists(place, error)) return openBeamTableAt(table, place, message);
  }

  std::string looked = "not found - looked in ";
  bool first = true;
  for (int i = 0; i < 3; ++i) {
    if (places[i].empty()) continue;
    if (!first) looked += i == 2 ? " and " : ", ";
    looked += placeNames[i];
    looked += " (" + places[i] + ")";
    first = false;
  }
  looked +=
      "; build it with the beamtab tool (beamtab write sections.csv BEAMTAB.DAT) or install it";
  message = tableFault(kTableName, looked);
  return false;
}

bool readBeamTableRecords(BeamTable& table, std::string& message) {
  table.index = BeamIndex{};
  table.records.fill(BeamRecord{});
  const std::string& file = table.path;
  if (table.file == nullptr) {
    message = tableFault(file, "is not open - open it before loading the index");
    return false;
  }
  if (std::fseek(table.file, 0, SEEK_END) != 0) {
    const int error = errno;
    message = tableFault(file, "cannot be read (" + systemError(error) + ")");
    return false;
  }
  const long size = std::ftell(table.file);
  if (size < 0 || std::fseek(table.file, 0, SEEK_SET) != 0) {
    const int error = errno;
    message = tableFault(file, "cannot be read (" + systemError(error) + ")");
    return false;
  }
  if (size % kRecordLength != 0) {
    message = tableFault(file, "size " + std::to_string(size) +
                                   " bytes is not a whole number of 80-byte records - the file "
                                   "is damaged; " +
                                   std::string(kRebuild));
    return false;
  }

  const long recordCount = size / kRecordLength;
  std::array<std::uint8_t, kRecordLength> bytes{};
  for (int n = 1; n <= kMaxRecords && n <= recordCount; ++n) {
    if (std::fread(bytes.data(), 1, bytes.size(), table.file) != bytes.size()) {
      message = tableFault(file, recordText(n) + " cannot be read - " + std::string(kRebuild));
      return false;
    }
    table.records[n] = decodeRecord(bytes.data());
    table.index.flag[n] = table.records[n].flag;
    table.index.Sx[n] = table.records[n].Sx;
    if (isTerminating(bytes.data())) {
      table.index.rowCount = static_cast<std::int16_t>(n - 1);
      return true;
    }
  }

  if (recordCount >= kMaxRecords) {
    message = tableFault(
        file, "no terminating record (Sx zero) within the first " + std::to_string(kMaxRecords) +
                  " records - a table holds at most " + std::to_string(kMaxRecords - 1) +
                  " beam rows; shorten the section list and " + std::string(kRebuild));
  } else if (recordCount == 0) {
    message = tableFault(
        file, "no terminating record (Sx zero) - the file is empty; " + std::string(kRebuild));
  } else {
    message =
        tableFault(file, "no terminating record (Sx zero) in its " + std::to_string(recordCount) +
                             " records - the file is cut "
                             "short; " +
                             std::string(kRebuild));
  }
  table.index = BeamIndex{};
  return false;
}

int findBeamTableFaults(const BeamTable& table, std::span<std::string> faults) {
  RowFaults found{faults, 0, table.path};
  const int rowCount = table.index.rowCount;
  int ordinaryRun = 0;  // ordinary rows directly before row n
  for (int n = 1; n <= rowCount; ++n) {
    const BeamRecord& row = table.records[n];
    const struct {
      const char* name;
      float value;
    } dimensions[] = {{"d", row.d}, {"bf", row.bf}, {"tf", row.tf}, {"tw", row.tw}, {"Ix", row.Ix}};
    for (const auto& dimension : dimensions) {
      if (!(dimension.value > 0.0f)) {
        found.add(recordText(n) + ": " + dimension.name + " is " + realText(dimension.value) +
                  " - d, bf, tf, tw and Ix of a beam row must be positive; correct the section "
                  "and " +
                  std::string(kRebuild));
      }
    }
    if (n > 1 && row.Sx < table.records[n - 1].Sx) {
      found.add(recordText(n) + ": Sx falls from " + realText(table.records[n - 1].Sx) + " to " +
                realText(row.Sx) + " - the table must be in order of rising Sx; " +
                std::string(kRebuild));
    }
    const bool economy = row.flag == '*';
    if ((economy || n == rowCount) && ordinaryRun > kMaxOrdinaryRun) {
      found.add(recordText(n) + ": " + std::to_string(ordinaryRun) +
                " ordinary rows stand before this " + (economy ? "economy" : "last") +
                " row, more than 19 - a group of candidates holds at most 20 rows; flag an "
                "economy row (\"*\") among them and " +
                std::string(kRebuild));
    }
    ordinaryRun = economy ? 0 : ordinaryRun + 1;
  }
  return found.count;
}

bool loadBeamIndex(BeamTable& table, std::string& message) {
  std::array<std::string, 1> first;
  if (!readBeamTableRecords(table, message) || findBeamTableFaults(table, first) > 0) {
    if (!first[0].empty()) message = first[0];
    table.index = BeamIndex{};
    closeBeamTable(table);
    return false;
  }
  return true;
}

const BeamRecord& readBeamRecord(const BeamTable& table, std::int16_t row) {
  if (row < 1 || row > table.index.rowCount + 1) return table.records[0];
  return table.records[row];
}

void closeBeamTable(BeamTable& table) {
  if (table.file != nullptr) std::fclose(table.file);
  table.file = nullptr;
}

bool sectionPoundsPerFoot(std::string_view section, double& poundsPerFoot) {
  poundsPerFoot = 0.0;
  std::size_t letter = section.find('x');
  if (letter == std::string_view::npos) letter = section.find('X');
  if (letter == std::string_view::npos) return false;

  std::string_view rest = section.substr(letter + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  std::size_t length = 0;
  bool point = false;
  while (length < rest.size() &&
         ((rest[length] >= '0' && rest[length] <= '9') || (rest[length] == '.' && !point))) {
    point = point || rest[length] == '.';
    ++length;
  }
  double value = 0.0;
  // A lone point holds no digit: from_chars refuses it and the weight stays 0.
  std::from_chars(rest.data(), rest.data() + length, value);
  poundsPerFoot = negative ? -value : value;
  return true;
}

bool sectionWeight(std::string_view section, float& weight) {
  double poundsPerFoot = 0.0;
  const bool found = sectionPoundsPerFoot(section, poundsPerFoot);
  weight = static_cast<float>(poundsPerFoot / 12000.0);
  return found;
}

}  // namespace torva
