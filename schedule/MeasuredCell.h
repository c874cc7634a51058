// A numeric cell of a schedule, which may name its unit: "8 ft", "96 in",
// "2.4 m", "0.1 kip/in", "25 kN/m", "300 kip-in", "250 MPa". The number is
// read as the dialogue reads an answer (console/Console.h), the unit after
// it with or without a blank, in either case; a cell without a unit is in
// the column's bare unit, as a cell always was. A unit of the column's kind
// of quantity is converted into that bare unit, of either system: "2.4 m"
// for a span in an English row is 94.49 in, "8 ft" in an SI row 2.4384 m.
//
// The units, by kind: length in, ft, mm, cm, m; force lb, kip (kips, k),
// N, kN; load per length lb/ft (plf), lb/in, kip/ft (kips/ft, klf),
// kip/in (kips/in), N/m, N/mm, kN/m; moment lb-in, lb-ft, kip-in
// (kips-in, k-in), kip-ft (kips-ft, k-ft), N-mm, N-m, kN-m (kNm); stress
// psi, ksi, kPa, MPa (N/mm2). The factors are the exact ones of the
// definitions (1 in = 25.4 mm, 1 lb = 4.4482216152605 N), in double
// precision, the value rounded to single at the end; a cell in the bare
// unit itself is read as a bare number is, with no factor.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// The kind of quantity a column holds.
enum class Measure { Length, Force, LoadPerLength, Moment, Stress };

// "length", "force", "load per length", "moment", "stress".
std::string_view measureName(Measure measure);

// The units of a kind, as a message lists them: "in, ft, mm, cm, m".
std::string_view measureUnits(Measure measure);

enum class CellReading {
  Read,         // `value` holds the cell in the bare unit
  NotANumber,   // no number where the cell begins
  UnknownUnit,  // a number, then a word that is no unit of `measure` (`unit` holds it)
};

struct MeasuredCell {
  CellReading reading = CellReading::NotANumber;
  float value = 0;
  std::string unit;  // the unit the cell named; empty for a bare number
};

// Reads `text` (trimmed) as a quantity of `measure` whose bare unit is
// `bare` (one of the units above, e.g. "in" or "kN/m"). With
// `decimalComma` a comma in the number is its decimal mark ("0,1"), as a
// spreadsheet of a country that writes it so saves a file. A zero is +0;
// a value that does not stay finite in single precision is NotANumber.
MeasuredCell readMeasuredCell(std::string_view text, Measure measure, std::string_view bare,
                              bool decimalComma = false);

}  // namespace torva
