/*
 * Finds, opens, checks and serves a table of fixed-length beam records. Opening comes first and
 * leaves a file handle and a path in the shared BeamTable; loadBeamIndex then decodes the records
 * into memory, judges the file as a whole and after that its rows. Later lookups through
 * readBeamRecord touch memory alone. The rowCount in the index decides which rows count as beam
 * rows, so a refused load sets it back to 0. Failures come back as false with a message in an out
 * parameter, built so that it starts with the file's name.
 */
#include "table/BeamTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "io/FileFault.h"
#include "table/CheckValue.h"
#include "table/Mbf.h"

#ifndef TORVA_DATA_DIR
// Used when the build sets no directory of its own.
#define TORVA_DATA_DIR "/usr/local/share/torva"
#endif

namespace torva {

namespace {

constexpr std::string_view kTableName = "BEAMTAB.DAT";
constexpr std::string_view kRebuild = "rebuild it with the beamtab tool";
constexpr std::string_view kMakeNew =
    "beamtab write makes a new one (beamtab write sections.csv BEAMTAB.DAT)";
// Nineteen ordinary rows and the row they lead up to make the group of 20 named in the refusal
// message of findBeamTableFaults. That message writes 19 and 20 out as text, so a new value here
// has to be carried over there by hand.
constexpr int kMaxOrdinaryRun = 19;  // ordinary rows before the row a search stops at

// Shortest text that reads back as the same float: 12.5, not 12.500000.
std::string realText(float value) {
  // 32 characters hold the shortest form of a float, so the error code of to_chars is not looked
  // at. It takes the shorter of plain and scientific notation: 0.0009 comes out as 9e-04.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string recordText(int n) { return "record " + std::to_string(n); }

// Reads from fixed offsets, so `bytes` must hold a whole record. Bytes 14 to 17 and those from 42
// on are passed over, and hOverTw keeps its default because the file does not hold it.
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

std::string notATableFile(const std::string& path, mode_t mode) {
  const char* kind = S_ISDIR(mode)    ? "a directory"
                     : S_ISFIFO(mode) ? "a FIFO (named pipe)"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "not a regular file";
  return tableFault(path, "is " + std::string(kind) + ", not a table file - remove it or " +
                              std::string(kRebuild) + " in its place");
}

std::string damaged(std::string_view file, const std::string& what) {
  return tableFault(file, "is damaged - " + what + "; " + std::string(kMakeNew));
}

// A byte of a flag or a designation that a screen or a printer would take
// for something else than a character: a control character, DEL, or a byte
// above the ASCII range (some terminals take 0x9B for an escape sequence).
bool doesNotPrint(char c) { return c < ' ' || c > '~'; }

// Collects the faults of the rows: keeps as many messages as there is room
// for and counts them all.
struct RowFaults {
  std::span<std::string> out;
  int count = 0;
  std::string_view file;

  void add(const std::string& fault) {
    // Messages past the end of `out` are dropped while the count goes on, so a caller with room
    // for one message still learns the full number of faults.
    if (count < static_cast<int>(out.size())) out[count] = tableFault(file, fault);
    ++count;
  }
};

}  // namespace

std::string tableFault(std::string_view file, std::string_view fault) {
  return fileFault(file, fault);
}

bool openBeamTableAt(BeamTable& table, const std::string& path, std::string& message) {
  // Closing first keeps a handle from leaking when the same BeamTable is opened again. The flags
  // are reset with it, so that they do not speak for the previous file.
  closeBeamTable(table);
  table.path = path;
  table.loaded = false;
  table.checked = false;
  table.checkValue = 0;
  // The kind of file is asked before it is opened, and again of what was
  // opened: opening a FIFO for reading would wait for a writer.
  struct stat status {};
  // A failing stat is not reported here: the open below fails on the same path in the usual case
  // and supplies the system's reason.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    message = notATableFile(path, status.st_mode);
    return false;
  }
  // O_NONBLOCK covers a path that turns into a FIFO between the check above and this call: the
  // open returns at once and fstat then refuses what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is copied before anything else runs, since building the message or closing the
    // descriptor may overwrite it.
    const int error = errno;
    message = tableFault(path, "cannot be opened (" + systemErrorText(error) +
                                   ") - check that the file is there and readable");
    return false;
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    message = notATableFile(path, status.st_mode);
    ::close(fd);
    return false;
  }
  // On success the stream owns the descriptor and fclose releases both. On failure the descriptor
  // still belongs to this function, which is why the branch below closes it.
  table.file = ::fdopen(fd, "rb");
  if (table.file == nullptr) {
    const int error = errno;
    ::close(fd);
    message = tableFault(path, "cannot be opened (" + systemErrorText(error) + ")");
    return false;
  }
  return true;
}

std::vector<std::string> beamTablePlaces(std::string_view executablePath) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The program's own directory, links followed: a link to the program
  // elsewhere does not make the table beside the link the program's.
  fs::path programDir;
  // A bare name such as "torva" has no parent path and says nothing about the directory, so
  // programDir stays empty and the system is asked below.
  if (fs::path(executablePath).has_parent_path()) {
    // weakly_canonical also takes a path whose last parts do not exist. If it fails, the path is
    // used as it was given.
    const fs::path real = fs::weakly_canonical(fs::path(executablePath), error);
    programDir = (error ? fs::path(executablePath) : real).parent_path();
  }
  if (programDir.empty()) {
    // Started by a bare name through PATH: ask the system where it lives.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) programDir = self.parent_path();
  }
  // Kept relative on purpose of the search order: it resolves against the working directory at the
  // time of opening, and messages then show the bare name.
  std::vector<std::string> places = {std::string(kTableName)};
  if (!programDir.empty()) places.push_back((programDir / kTableName).string());
  places.push_back((fs::path(TORVA_DATA_DIR) / kTableName).string());
  return places;
}

bool openBeamTable(BeamTable& table, std::string_view executablePath, std::string& message) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::vector<std::string> places = beamTablePlaces(executablePath);
  for (const std::string& place : places) {
    // The first place that exists settles the matter. If the file there is refused, the search
    // does not go on to the next place, so a bad table is reported instead of being passed over
    // for another one.
    if (fs::exists(place, error)) return openBeamTableAt(table, place, message);
  }

  std::string looked = "not found - looked in ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The list has three entries when the program's directory is known and two when it is not.
    // With two, entry 1 is the data directory and must not be called the place beside the program.
    const bool beside = places.size() == 3 && i == 1;
    const char* name = i == 0   ? "the working directory"
                       : beside ? "beside the program"
                                : "the data directory";
    // Three places read as "a, b and c", two as "a and b".
    if (i > 0) looked += i + 1 == places.size() ? " and " : ", ";
    looked += name;
    looked += " (" + places[i] + ")";
  }
  looked +=
      "; build it with the beamtab tool (beamtab write sections.csv BEAMTAB.DAT) or install it";
  message = tableFault(kTableName, looked);
  return false;
}

bool readBeamTableRecords(BeamTable& table, std::string& message) {
  // Everything an earlier load left is cleared before the first test that can fail, so a refusal
  // does not leave rows of another table behind.
  table.index = BeamIndex{};
  table.records.fill(BeamRecord{});
  table.loaded = false;
  table.checked = false;
  table.checkValue = 0;
  const std::string& file = table.path;
  if (table.file == nullptr) {
    message = tableFault(file, "is not open - open it before loading the index");
    return false;
  }
  // The size is taken from the open stream, not from the path, and the second seek goes back to
  // the first record for the loop below.
  if (std::fseek(table.file, 0, SEEK_END) != 0) {
    const int error = errno;
    message = tableFault(file, "cannot be read (" + systemErrorText(error) + ")");
    return false;
  }
  const long size = std::ftell(table.file);
  if (size < 0 || std::fseek(table.file, 0, SEEK_SET) != 0) {
    const int error = errno;
    message = tableFault(file, "cannot be read (" + systemErrorText(error) + ")");
    return false;
  }

  // Rounds down: 81 bytes give one whole record, and the odd byte is dealt with after the loop if
  // no terminating record turned up.
  const long recordCount = size / kRecordLength;
  std::array<std::uint8_t, kRecordLength> bytes{};
  TableCheck check;
  // Records count from 1, so element 0 of each array stays blank. The arrays have kMaxRecords + 1
  // elements, which makes n = 1000 the last valid index.
  for (int n = 1; n <= kMaxRecords && n <= recordCount; ++n) {
    if (std::fread(bytes.data(), 1, bytes.size(), table.file) != bytes.size()) {
      message = tableFault(file, recordText(n) + " cannot be read - " + std::string(kRebuild));
      return false;
    }
    table.records[n] = decodeRecord(bytes.data());
    table.index.flag[n] = table.records[n].flag;
    table.index.Sx[n] = table.records[n].Sx;
    sectionPoundsPerFoot(sectionText(table.records[n].section), table.index.poundsPerFoot[n]);
    // Added before the test for the end, because the check value also covers the terminating
    // record.
    check.addRecord(bytes.data());
    if (!isTerminating(bytes.data())) continue;

    std::uint32_t written = 0;
    const CheckTail tail = readCheckTail(bytes.data(), written);
    // In a file of 151 records with Sx zero in record 100, this is 12080 - 8000 = 4080 bytes.
    // Without a check value that is damage, while fewer than 80 bytes are let pass.
    const long following = size - static_cast<long>(n) * kRecordLength;
    std::string fault;
    if (tail == CheckTail::Garbled) {
      fault = damaged(file, "the check value in " + recordText(n) + " cannot be read");
    } else if (tail == CheckTail::Present && written != check.value()) {
      fault =
          damaged(file, "the check value in " + recordText(n) + " is " + checkValueText(written) +
                            ", its records give " + checkValueText(check.value()));
    } else if (tail == CheckTail::None && following >= kRecordLength) {
      fault = damaged(file, recordText(n) + " has Sx zero but carries no check value, and " +
                                std::to_string(following) + " bytes follow it");
    }
    if (!fault.empty()) {
      message = fault;
      table.index = BeamIndex{};
      return false;
    }
    table.checked = tail == CheckTail::Present;
    // The check value is kept only after it matched; a classic table leaves 0 here with `checked`
    // false.
    table.checkValue = table.checked ? written : 0;
    // The terminating record is not a beam row: found as record 4, it gives rowCount 3. The
    // largest count is 999, well within int16_t.
    table.index.rowCount = static_cast<std::int16_t>(n - 1);
    return true;
  }

  // A terminating record whose Sx was damaged still carries the check value.
  const int lastRead = static_cast<int>(recordCount < kMaxRecords ? recordCount : kMaxRecords);
  std::uint32_t ignored = 0;
  // Reached when no record ended the table, so `bytes` still holds the last record read. The test
  // of lastRead keeps the zero-filled buffer of a file without a whole record out of this.
  if (lastRead > 0 && readCheckTail(bytes.data(), ignored) != CheckTail::None) {
    message =
        damaged(file, recordText(lastRead) + " carries the check value but its Sx is not zero");
  } else if (size % kRecordLength != 0 && recordCount < kMaxRecords) {
    // Stands before the test for an empty file, so 40 bytes are reported as a broken size and not
    // as nothing at all. Beyond 1000 records the length matters more than an odd size, hence the
    // second condition.
    message = tableFault(file, "size " + std::to_string(size) +
                                   " bytes is not a whole number of 80-byte records - the file "
                                   "is damaged; " +
                                   std::string(kRebuild));
  } else if (recordCount >= kMaxRecords) {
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
  const std::string correct = "correct the section and " + std::string(kRebuild);
  // The terminating record stays out of the loop, since its zero properties would fail the range
  // tests.
  const int rowCount = table.index.rowCount;
  int ordinaryRun = 0;  // ordinary rows directly before row n
  for (int n = 1; n <= rowCount; ++n) {
    const BeamRecord& row = table.records[n];
    // The messages are made only for the faults found.
    const auto record = [n] { return recordText(n) + ": "; };
    if (doesNotPrint(row.flag)) {
      found.add(record() + "the flag is a byte that does not print (code " +
                std::to_string(static_cast<unsigned char>(row.flag)) +
                ") - flag and designation are printable text; " + correct);
    }
    for (std::size_t i = 0; i < row.section.size(); ++i) {
      if (!doesNotPrint(row.section[i])) continue;
      found.add(record() + "the designation holds a byte that does not print (code " +
                std::to_string(static_cast<unsigned char>(row.section[i])) + ") at position " +
                std::to_string(i + 1) + " - flag and designation are printable text; " + correct);
      // One message per designation is enough; a run of bad bytes would otherwise crowd out the
      // faults of later rows.
      break;
    }
    const struct {
      const char* name;
      float value;
      float least, most;
      const char* range;
    } dimensions[] = {
        {"d", row.d, kMinLength, kMaxLength, "d, bf, tf and tw"},
        {"bf", row.bf, kMinLength, kMaxLength, "d, bf, tf and tw"},
        {"tf", row.tf, kMinLength, kMaxLength, "d, bf, tf and tw"},
        {"tw", row.tw, kMinLength, kMaxLength, "d, bf, tf and tw"},
        {"Ix", row.Ix, kMinIx, kMaxIx, "Ix"},
    };
    for (const auto& dimension : dimensions) {
      if (dimension.value >= dimension.least && dimension.value <= dimension.most) continue;
      const std::string what = record() + dimension.name + " is " + realText(dimension.value);
      // Zero and negative values get the message about the sign, positive ones outside the range
      // the message with the limits.
      if (!(dimension.value > 0.0f)) {
        found.add(what + " - d, bf, tf, tw and Ix of a beam row must be positive; " + correct);
      } else {
        found.add(what + " - " + dimension.range + " of a beam row must lie between " +
                  realText(dimension.least) + " and " + realText(dimension.most) + "; " + correct);
      }
    }
    // A negative Sx is accepted, so the range applies to its size: -5 passes here, but it still
    // has to fit the rising order below, where the sign counts.
    const float size = row.Sx < 0.0f ? -row.Sx : row.Sx;
    if (size < kMinSx || size > kMaxSx) {
      found.add(record() + "Sx is " + realText(row.Sx) + " - Sx of a beam row must lie between " +
                realText(kMinSx) + " and " + realText(kMaxSx) + " in size; " + correct);
    }
    double poundsPerFoot = 0.0;
    sectionPoundsPerFoot(sectionText(row.section), poundsPerFoot);
    // A designation without a weight letter gives 0 and passes.
    if (!(poundsPerFoot >= 0.0 && poundsPerFoot <= kMaxPoundsPerFoot)) {
      std::array<char, 32> text{};
      const auto end = std::to_chars(text.data(), text.data() + text.size(), poundsPerFoot).ptr;
      found.add(record() + "the weight in the designation is " + std::string(text.data(), end) +
                " lb/ft - it must lie between 0 and " +
                std::to_string(static_cast<int>(kMaxPoundsPerFoot)) + " lb/ft; " + correct);
    }
    // Equal neighbours are allowed; only a fall is a fault.
    if (n > 1 && row.Sx < table.records[n - 1].Sx) {
      found.add(record() + "Sx falls from " + realText(table.records[n - 1].Sx) + " to " +
                realText(row.Sx) + " - the table must be in order of rising Sx; " +
                std::string(kRebuild));
    }
    const bool economy = row.flag == '*';
    // Tested before row n joins the run. With rows 1 to 20 ordinary and row 21 an economy row, the
    // run is 20 and row 21 is reported; with 19 before it, it passes. The last row is treated
    // alike even when it is ordinary.
    if ((economy || n == rowCount) && ordinaryRun > kMaxOrdinaryRun) {
      found.add(record() + std::to_string(ordinaryRun) + " ordinary rows stand before this " +
                (economy ? "economy" : "last") +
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
  // Rows are looked at only after the file as a whole passed. On a file fault `first` stays empty
  // and the message already set is kept; on a row fault the first one found becomes the message.
  if (!readBeamTableRecords(table, message) || findBeamTableFaults(table, first) > 0) {
    if (!first[0].empty()) message = first[0];
    table.index = BeamIndex{};
    table.checked = false;
    table.checkValue = 0;
    closeBeamTable(table);
    return false;
  }
  table.loaded = true;
  return true;
}

const BeamRecord& readBeamRecord(const BeamTable& table, std::int16_t row) {
  // Record 0 is left blank by the load and serves as the answer for rows outside the table. The
  // reference points into `table`, so a later load changes what it shows.
  if (row < 1 || row > table.index.rowCount + 1) return table.records[0];
  return table.records[row];
}

void closeBeamTable(BeamTable& table) {
  if (table.file != nullptr) std::fclose(table.file);
  // The null pointer is what makes a second close harmless.
  table.file = nullptr;
}

bool sectionPoundsPerFoot(std::string_view section, double& poundsPerFoot) {
  poundsPerFoot = 0.0;
  // A small "x" wins even when a capital "X" stands before it: "X 4 x 7.5" gives 7.5.
  std::size_t letter = section.find('x');
  if (letter == std::string_view::npos) letter = section.find('X');
  if (letter == std::string_view::npos) return false;

  std::string_view rest = section.substr(letter + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  std::size_t length = 0;
  bool point = false;
  // Marks off digits with one point at the most, so "26.5.3" gives 26.5 and "50ft" gives 50. An
  // exponent is left out too.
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
  // Dividing in double and rounding once matters in the last bit: 5.7 divided in single precision
  // gives a different float.
  weight = static_cast<float>(poundsPerFoot / 12000.0);
  return found;
}

}  // namespace torva
