// The section list the properties table is built from:
// data/aisc-shapes-v15-beam-properties.csv, one rolled section a line, with
// the header
//   Type,AISC_Manual_Label,SI_Label,W,A,d,bf,tf,tw,kdes,bf/2tf,h/tw,Ix,Zx,Sx,
//   rx,Iy,Zy,Sy,ry,J,Cw,rts,ho,x,eo
// (on one line; units in the layout of table/SectionProperties.h). bf/2tf
// is blank for channels, x and eo for every other shape. The list is read
// as comma-separated values (readCsvList): fields may be quoted.
#pragma once

#include <string>
#include <vector>

#include "table/SectionProperties.h"

namespace torva {

// Reads the list at `path` into `sections`, in the order of the file, each
// designation as the beam table writes it (designationOf), each number the
// single nearest its decimal text, a blank field 0. Fails with one message
// naming the file, the line and the fault: a wrong header or field count, a
// quoted field left open or followed by text, a label designationOf
// refuses, a metric designation longer than 13 characters, a field that is
// not a number, a blank field other than bf/2tf, x and eo, a record
// sectionPropertiesFault finds wrong, or more than kMaxRecords - 1
// sections.
bool readPropertiesList(const std::string& path, std::vector<SectionProperties>& sections,
                        std::string& message);

}  // namespace torva
