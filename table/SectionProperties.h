// The section properties table BEAMPROP.DAT: for every row of the beam
// table, the properties the AISC 360 checks need and its metric
// designation. It is built from data/aisc-shapes-v15-beam-properties.csv
// (beamtab props) for one beam table and stands beside BEAMTAB.DAT.
//
// File layout: fixed records of 120 bytes, a header record and then one
// record per row of the beam table, in the order of its rows (record n
// holds the section of beam row n). Every number is an IEEE 754 single
// (binary32), little-endian; counts and the check value are unsigned
// 32-bit integers, little-endian. Record n (the header is record 0)
// occupies bytes n * 120 to n * 120 + 119.
//
// Header record:
//     0  16  "TORVA PROPERTIES"
//    16   4  format version, 2
//    20   4  number of section records (1 to kMaxRecords - 1)
//    24   4  check value: the CRC-32 (table/CheckValue.h) of every byte of
//            the file but these four, in file order
//    28  92  zero
//
// Section record (units as in the section list):
//     0  13  section   designation as the beam table writes it ("W 18 x 50    ")
//    13  13  metric    metric designation, blank-padded ("W460X74      ")
//    26   2  zero
//    28   4  W         nominal weight, lb/ft
//    32   4  A         area, in^2
//    36   4  d         depth, in
//    40   4  bf        flange width, in
//    44   4  tf        flange thickness, in
//    48   4  tw        web thickness, in
//    52   4  kdes      outer face of the flange to the web toe of the fillet, in
//    56   4  bf/2tf    flange slenderness; 0 for a channel, which has none
//    60   4  h/tw      web slenderness
//    64   4  Ix        in^4
//    68   4  Zx        in^3
//    72   4  Sx        in^3
//    76   4  rx        in
//    80   4  Iy        in^4
//    84   4  Zy        in^3
//    88   4  Sy        in^3
//    92   4  ry        in
//    96   4  J         in^4
//   100   4  Cw        in^6
//   104   4  rts       in
//   108   4  ho        distance between the flange centroids, in
//   112   4  x         channels: centroid distance, in; 0 for other shapes
//   116   4  eo        channels: shear-centre distance, in; 0 for other shapes
//
// d, bf, tf, tw, Ix and Sx are the singles nearest the decimal values of the
// section list, the same singles BEAMTAB.DAT holds, so that the two tables
// can be compared exactly; every other value must lie within the physical
// ranges of table/SectionShape.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/BeamTable.h"

namespace torva {

inline constexpr int kPropertiesRecordLength = 120;
inline constexpr std::uint32_t kPropertiesVersion = 2;
inline constexpr int kPropertiesCheckOffset = 24;
inline constexpr std::string_view kPropertiesMagic = "TORVA PROPERTIES";
inline constexpr std::string_view kPropertiesName = "BEAMPROP.DAT";

struct SectionProperties {
  std::array<char, 13> section{};  // as the beam table writes it, blank-padded
  std::array<char, 13> metric{};   // blank-padded
  float W = 0, A = 0, d = 0, bf = 0, tf = 0, tw = 0, kdes = 0;
  float bfOver2tf = 0, hOverTw = 0;
  float Ix = 0, Zx = 0, Sx = 0, rx = 0, Iy = 0, Zy = 0, Sy = 0, ry = 0;
  float J = 0, Cw = 0, rts = 0, ho = 0, x = 0, eo = 0;
};

// The 23 numbers of a section record in file order (the first at offset
// 28, each 4 bytes on), with their names as in the section list.
struct SectionPropertyField {
  std::string_view name;
  float SectionProperties::*value;
};
std::span<const SectionPropertyField> sectionPropertyFields();

struct SectionTable {
  std::string path;              // where the table was read from
  std::uint32_t checkValue = 0;  // as read and found right
  std::vector<SectionProperties> sections;
};

// What is wrong with one record's values, or "" when nothing is: a
// designation that is blank or holds a byte that does not print, a value
// that is not finite, a value that must be positive and is not (all but
// the three below), bf/2tf not positive for an I-shape or not zero for a
// channel, x or eo not positive for a channel or not zero for another
// shape, then the first fault of the physical ranges (sectionShapeFault).
// Channels are the designations beginning "C " or "MC".
std::string sectionPropertiesFault(const SectionProperties& section);

// The check value of a properties table file of `bytes` (its header at
// least): the CRC-32 of every byte but those at kPropertiesCheckOffset to
// kPropertiesCheckOffset + 3. Never fails.
std::uint32_t propertiesCheckValue(std::span<const std::uint8_t> bytes);

// Reads the properties table at `path` into `table`. On failure returns
// false with one message naming the file and the first fault (the file is
// not a regular file, cannot be opened or read, is not a properties table,
// is of another version, holds no sections or more than kMaxRecords - 1, is
// cut short or too long for its count, its check value does not match its
// bytes, a record with a fault of sectionPropertiesFault, a designation
// that appears twice) and leaves `table` empty.
bool readSectionTable(const std::string& path, SectionTable& table, std::string& message);

// The same for the `bytes` of a table file read already, named `path` in
// the messages (the faults of the file's contents alone).
bool readSectionTableBytes(std::string_view bytes, const std::string& path, SectionTable& table,
                           std::string& message);

// The properties of `section`, a designation as the beam table writes it
// (trailing blanks may be left off); nullptr when the table has none.
const SectionProperties* findSectionProperties(const SectionTable& table, std::string_view section);

// The properties of beam row `row` (1..count) of the beam table the table
// matches; nullptr outside.
const SectionProperties* sectionPropertiesOfRow(const SectionTable& table, std::int16_t row);

// Checks that record n of the properties table holds the section of beam
// row n, with the same designation, d, bf, tf, tw, Ix and Sx, and that
// there are as many records as rows. On a mismatch returns false with a
// message naming the properties file and the first mismatch in row order:
// another section in the record of a row, a value that differs, then a
// beam row past the last record (missing) or a record past the last row
// (not in the beam table).
bool checkSectionTableMatches(const SectionTable& table, const BeamTable& beams,
                              std::string& message);

// The properties table beside the beam table `beams` came from:
// BEAMPROP.DAT in the directory of beams.path.
std::string sectionTablePathFor(const BeamTable& beams);

// Reads the properties table beside the loaded beam table and checks that
// it matches it: readSectionTable, then checkSectionTableMatches. On
// failure returns false with the message of the first fault and leaves
// `table` empty.
bool loadSectionTableFor(const BeamTable& beams, SectionTable& table, std::string& message);

// Gives every record of the beam table the web slenderness h/tw of its row
// in `table`, which matches it (checkSectionTableMatches), for the classic
// shear of slender webs (checks/ClassicShear.h). Rows the table lacks keep
// theirs.
void attachWebSlenderness(BeamTable& beams, const SectionTable& table);

}  // namespace torva
