// The section list the shipped beam table is built from: data/sections.csv,
// one rolled section a line, with the header
//   Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx
// (shape letters, manual label such as W12X26, nominal weight in lb/ft as
// published, then d, bf, tf, tw in in, Ix in in^4, Sx in in^3).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/BeamTable.h"

namespace torva {

// The table's designation of a section: the shape letters, a blank, the
// nominal depth from the label, " x ", the weight as published
// ("W", "W12X26", "26" -> "W 12 x 26"). Fails with a message (no file name)
// when the label does not start with the letters, has no "X" after them,
// names another weight than `weight`, or the designation would be longer
// than the 13 characters of a record.
bool designationOf(std::string_view type, std::string_view label, std::string_view weight,
                   std::string& designation, std::string& message);

// Reads the section list at `path` into `rows` (flags blank, designations
// blank-padded, in the order of the file) through readCsvList. Every value
// must be a positive number; at most kMaxRecords - 1 sections. Fails with
// one message naming the file, the line and the fault, and no rows.
bool readSectionList(const std::string& path, std::vector<BeamRecord>& rows, std::string& message);

// Puts rows in table order: rising Sx, on equal Sx the heavier first (rows
// equal in both keep their order); then flags "*" every row strictly
// lighter than every row after it, and blanks the flag of the others. The
// last row is therefore always an economy row.
void putInTableOrder(std::vector<BeamRecord>& rows);

}  // namespace torva
