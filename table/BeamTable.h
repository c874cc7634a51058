// The beam table BEAMTAB.DAT: 80-byte records, one rolled section each, in
// order of rising section modulus, ended by a record whose Sx is zero.
//
// Record layout (offsets in bytes; reals are MBF singles, see Mbf.h):
//    0   1  flag      "*" marks an economy row
//    1  13  section   designation, blank-padded ("W 12 x 26    ")
//   14   4  (weight, lb/ft; never read)
//   18   4  d         depth, in
//   22   4  bf        flange width, in
//   26   4  tf        flange thickness, in
//   30   4  tw        web thickness, in
//   34   4  Ix        moment of inertia, in^4
//   38   4  Sx        section modulus, in^3; 0 ends the table
//   42   4  (zero; never read)
//   46  34  (blanks; never read by the classic layout - the terminating
//            record of a table this program writes carries the table's
//            check value there, see CheckValue.h)
// Record n (from 1) occupies bytes (n - 1) * 80 to n * 80 - 1. Whatever
// follows a terminating record that carries its check value is never read.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/Designation.h"

namespace torva {

inline constexpr int kRecordLength = 80;
inline constexpr int kMaxRecords = 1000;  // beam rows and the terminating record

// What the loader accepts in a beam row: far beyond every rolled section,
// and near enough that no problem with loads of a sane size can overflow
// in the checks of a section (so that a damaged table is never taken for
// loads that cannot be analysed).
inline constexpr float kMinLength = 0.01f;            // d, bf, tf, tw, in
inline constexpr float kMaxLength = 1000.0f;          // in
inline constexpr float kMinIx = 0.001f;               // in^4
inline constexpr float kMaxIx = 1.0e8f;               // in^4
inline constexpr float kMinSx = 0.001f;               // size of Sx, either sign, in^3
inline constexpr float kMaxSx = 1.0e7f;               // in^3
inline constexpr double kMaxPoundsPerFoot = 10000.0;  // weight in a designation, from 0

struct BeamRecord {
  char flag = ' ';
  std::array<char, 13> section{};  // as stored, trailing blanks kept
  float d = 0, bf = 0, tf = 0, tw = 0, Ix = 0, Sx = 0;
  // Not in the file: the web slenderness h/tw of the properties table
  // beside it, when the run has one (attachWebSlenderness); 0 otherwise.
  float hOverTw = 0;
};

// The in-memory part of the table: row n holds record n (there is no row 0);
// rows 1..rowCount are beam rows, row rowCount + 1 the terminating record.
struct BeamIndex {
  std::array<char, kMaxRecords + 1> flag{};
  std::array<float, kMaxRecords + 1> Sx{};
  // lb/ft as each designation writes it (sectionPoundsPerFoot; 0 without
  // one), read once when the table is loaded.
  std::array<double, kMaxRecords + 1> poundsPerFoot{};
  std::int16_t rowCount = 0;
};

struct BeamTable {
  std::string path;              // where the table was found
  std::FILE* file = nullptr;     // open for the whole run
  bool loaded = false;           // loadBeamIndex accepted it
  bool checked = false;          // its check value was there and matched
  std::uint32_t checkValue = 0;  // that check value
  BeamIndex index;
  // Every record as decoded when the table was loaded and checked.
  std::array<BeamRecord, kMaxRecords + 1> records{};
};

// "<file>: <fault>": every refusal of a table goes through here, so that
// each names the file and says what is wrong and what to do.
std::string tableFault(std::string_view file, std::string_view fault);

// Finds BEAMTAB.DAT: in the working directory by its bare name, then beside
// the executable (`executablePath`, may be empty: in the directory of the
// program itself, every link on the way followed; for a bare name or none,
// where the system says the running program is), then in the installed
// data directory; opens the first one that exists for reading. On failure
// returns false and a message naming the file and the fault (for a missing
// file, every place it looked).
bool openBeamTable(BeamTable& table, std::string_view executablePath, std::string& message);

// The places openBeamTable looks in, in its order: the working directory's
// BEAMTAB.DAT, the one beside the program (when its folder is known) and
// the installed one. Never fails.
std::vector<std::string> beamTablePlaces(std::string_view executablePath);

// Opens the table file at `path` (tests and the table tool). Anything that
// is not a regular file (a directory, a FIFO, a device) is refused without
// waiting on it. On failure returns false with a message naming `path`.
bool openBeamTableAt(BeamTable& table, const std::string& path, std::string& message);

// Reads every record of the open table, fills the index and checks that the
// table can serve. The file as a whole: whole 80-byte records up to a
// terminating record within kMaxRecords records; when that record carries
// a check value it must match (the table is then `checked`) and whatever
// follows is not read; when it carries none (the classic layout) no more
// than a partial record may follow it - a record with Sx zero and whole
// records after it is damage, not the end. The rows: flag and designation
// printable (no control characters), d, bf, tf and tw between kMinLength
// and kMaxLength, Ix between kMinIx and kMaxIx, Sx between kMinSx and
// kMaxSx in size and not falling, the weight in the designation from 0 to
// kMaxPoundsPerFoot, at most 19 ordinary rows before an economy row or the
// last row. A first record with Sx zero gives rowCount 0 and is no fault.
// On failure returns false with one message naming the file and the first
// fault; rowCount is then 0 and the file is closed.
bool loadBeamIndex(BeamTable& table, std::string& message);

// The two halves of loadBeamIndex, for the table tool's listing of faults.
// readBeamTableRecords reads the records and fills the index; it fails, as
// loadBeamIndex does, only on faults of the file as a whole (reading, size,
// no terminating record, a check value that does not match). findBeamTableFaults then checks the
// rows read: it returns how many faults it found and stores the messages of the first faults.size()
// of them, in row order.
bool readBeamTableRecords(BeamTable& table, std::string& message);
int findBeamTableFaults(const BeamTable& table, std::span<std::string> faults);

// Record `row` (1..rowCount + 1) as loaded; any other row gives a blank
// record (flag blank, properties zero).
const BeamRecord& readBeamRecord(const BeamTable& table, std::int16_t row);

// Closes the file; closing a closed table does nothing.
void closeBeamTable(BeamTable& table);

// The weight written in a designation, in pounds per foot: the number after
// the first "x" (or, when there is none, the first "X"), blanks before it
// skipped, read as far as it is a decimal number (sign, digits, one point);
// no number reads 0. Returns false (weight 0) with no weight letter.
bool sectionPoundsPerFoot(std::string_view section, double& poundsPerFoot);

// The same weight in kips per inch: pounds per foot divided by 12000 in
// double precision, rounded to single. Returns false (weight 0) with no
// weight letter.
bool sectionWeight(std::string_view section, float& weight);

}  // namespace torva
