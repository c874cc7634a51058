/*
 * Turns the records of a CSV file into rows of a schedule, and says in words what is wrong with a
 * header or a row. The header is read first into a map from column to field, and the cells of a
 * row are then found through that map, an absent one reading as empty. A row is read in steps that
 * share a RowReader, each step relying on what earlier ones stored: the units before measured
 * values, the type before its quantities, a beam's length and supports before its bracing. A step
 * that fails records its fault in the row and returns false, which ends the reading, so that the
 * first fault found is the one kept. At the end a row of type beam and a row of a load type go
 * separate ways.
 */
#include "schedule/ScheduleFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/LoadRules.h"
#include "analysis/LoadType.h"
#include "console/Console.h"
#include "schedule/MeasuredCell.h"
#include "selection/InputRules.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

// By ScheduleColumn.
constexpr std::array<std::string_view, kScheduleColumnCount> kNames = {
    "mark",     "type",       "units",       "weight",     "Fy",       "l",
    "w",        "w1",         "w2",          "W",          "P",        "P1",
    "P2",       "M",          "M1",          "M2",         "a",        "b",
    "c",        "live_limit", "total_limit", "live_share", "unbraced", "tip_braced",
    "shapes",   "max_depth",  "min_depth",   "source",     "bearing",  "load_bearing",
    "supports", "length",     "x",           "x2",         "braces",   "brace_spacing",
    "note"};

// columnOf adds the number of a Quantity to this, so the columns from l to c must stand in the
// order of that enumeration; a column put between them would send the later quantities to their
// neighbours' cells.
constexpr int kFirstQuantityColumn = static_cast<int>(ScheduleColumn::l);

// Takes off blanks and tabs alone. The result is a view into `text` and lives no longer than it
// does. A cell of nothing but blanks comes out empty and so counts as not given.
std::string_view trimmedField(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Folds A to Z alone and asks no locale, so other bytes, such as those of UTF-8 letters, are
// compared as they stand.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (lowerCase(x[i]) != lowerCase(y[i])) return false;
  }
  return true;
}

// The column a header field names, or -1.
int columnNamed(std::string_view name) {
  // w, a load per length, and W, a force, differ by case alone, so both are matched exactly before
  // the loop folds case. Names of other columns may be written in either case: fy and FY both find
  // Fy.
  if (name == "w") return static_cast<int>(ScheduleColumn::w);
  if (name == "W") return static_cast<int>(ScheduleColumn::W);
  for (int i = 0; i < kScheduleColumnCount; ++i) {
    const ScheduleColumn column = static_cast<ScheduleColumn>(i);
    if (column == ScheduleColumn::w || column == ScheduleColumn::W) continue;
    if (sameIgnoringCase(name, kNames[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The unit a quantity is given in, as the dialogue asks it.
std::string_view unitOf(Quantity q, bool metric) {
  // The text serves twice, as the unit a bare number is read in and as the unit the faults ask
  // for, so the message and the reading agree.
  switch (q) {
    case Quantity::l:
    case Quantity::a:
    case Quantity::b:
    case Quantity::c:
      return metric ? "m" : "in";
    case Quantity::w:
    case Quantity::w1:
    case Quantity::w2:
      return metric ? "kN/m" : "kips/in";
    case Quantity::W:
    case Quantity::P:
    case Quantity::P1:
    case Quantity::P2:
      return metric ? "kN" : "kips";
    case Quantity::M:
    case Quantity::M1:
    case Quantity::M2:
      return metric ? "kN-m" : "kip-in";
  }
  return "";
}

// What a quantity measures.
Measure measureOf(Quantity q) {
  // The groups must be those of unitOf. Were a quantity to stand in different groups in the two,
  // its bare numbers would be read in a unit of the wrong kind.
  switch (q) {
    case Quantity::l:
    case Quantity::a:
    case Quantity::b:
    case Quantity::c:
      return Measure::Length;
    case Quantity::w:
    case Quantity::w1:
    case Quantity::w2:
      return Measure::LoadPerLength;
    case Quantity::W:
    case Quantity::P:
    case Quantity::P1:
    case Quantity::P2:
      return Measure::Force;
    case Quantity::M:
    case Quantity::M1:
    case Quantity::M2:
      return Measure::Moment;
  }
  return Measure::Length;
}

// "l, P, a and b": what a load type asks.
std::string askedList(const LoadType& type) {
  std::string list;
  for (std::size_t i = 0; i < type.asked.count; ++i) {
    // Of four quantities the second and third follow a comma, and the last, where i + 1 equals the
    // count, follows "and". A type that asks one quantity gives its symbol alone.
    if (i > 0) list += i + 1 == type.asked.count ? " and " : ", ";
    list += quantitySymbol(type.asked.items[i].quantity);
  }
  return list;
}

bool hasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative there and pass for control characters. A tab or a line end within a quoted field
    // does count as one.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// The field of `column` in `record`, blanks around it trimmed; empty when
// the header or the record has none.
std::string_view fieldOf(const CsvRecord& record, const ScheduleHeader& header,
                         ScheduleColumn column) {
  const int f = header.field[static_cast<std::size_t>(column)];
  // A record may have fewer fields than the header. A column past its last field reads as empty,
  // just as one the header lacks, so the steps need only ask whether a cell is empty.
  if (f < 0 || static_cast<std::size_t>(f) >= record.fields.size()) return {};
  return trimmedField(record.fields[static_cast<std::size_t>(f)]);
}

// Reading one record: its fields by column, and the fault.
struct RowReader {
  // The reader holds references only, so the record, header and row must outlive it. Being const
  // does not stop its methods from writing to the row.
  const CsvRecord& record;
  const ScheduleHeader& header;
  ScheduleRow& row;

  std::string_view field(ScheduleColumn column) const { return fieldOf(record, header, column); }

  // The result is false so that a step can record its fault and stop in one statement. A second
  // call would overwrite the first fault, which is why the steps return at once.
  bool fail(std::string subject, std::string reason) const {
    row.faulty = true;
    row.fault.line = record.line;
    row.fault.subject = std::move(subject);
    row.fault.reason = std::move(reason);
    return false;
  }

  bool fail(ScheduleColumn column, std::string reason) const {
    return fail("column " + std::string(scheduleColumnName(column)), std::move(reason));
  }

  // The cell of `column` read as a quantity of `measure` in `bare` (a
  // number, or a number and its unit) into `value`. False, with the fault,
  // for a unit of another kind; for no number at all with `notANumber`.
  bool measured(ScheduleColumn column, Measure measure, std::string_view bare,
                std::string_view what, const std::string& notANumber, float& value) const {
    const std::string_view text = field(column);
    const MeasuredCell cell = readMeasuredCell(text, measure, bare, header.decimalComma);
    switch (cell.reading) {
      // `value` is written in this case alone; on a fault it keeps what the caller had in it.
      case CellReading::Read:
        value = cell.value;
        return true;
      case CellReading::NotANumber:
        return fail(column, notANumber);
      case CellReading::UnknownUnit:
        break;
    }
    // Only a cell with an unknown unit gets this far. The message quotes the whole cell, names the
    // unit that was not understood and lists those that the measure takes.
    return fail(column, "\"" + std::string(text) + "\": " + cell.unit + " is no unit of " +
                            std::string(measureName(measure)) + " - give " + std::string(what) +
                            " in " + std::string(bare) + ", or with one of " +
                            std::string(measureUnits(measure)));
  }
};

// The subject of field `f` of a record: its column, or the field by number.
std::string fieldSubject(const ScheduleHeader& header, std::size_t f) {
  // Searches the header's map backwards, from field to column. A field beyond the header's last
  // has no column and is named by its number counted from 1, so index 8 gives "field 9".
  for (int i = 0; i < kScheduleColumnCount; ++i) {
    if (header.field[static_cast<std::size_t>(i)] == static_cast<int>(f)) {
      return "column " + std::string(kNames[static_cast<std::size_t>(i)]);
    }
  }
  return "field " + std::to_string(f + 1);
}

bool readRecordShape(const RowReader& r) {
  // A fault of the CSV itself comes before any cell is judged, since the fields of such a record
  // may not be what was meant.
  if (r.record.fault != CsvFault::None) {
    return r.fail(fieldSubject(r.header, r.record.faultField),
                  std::string(csvFaultText(r.record.fault)));
  }
  // Starts just past the header's last field: under a header of 5 columns the sixth field and
  // those after it must be blank. Trailing separators therefore pass, while a value that no column
  // would read is refused rather than dropped unseen.
  for (std::size_t f = r.header.fieldCount; f < r.record.fields.size(); ++f) {
    if (!trimmedField(r.record.fields[f]).empty()) {
      return r.fail("field " + std::to_string(f + 1),
                    "has no column in the header - name its column there or leave it empty");
    }
  }
  return true;
}

bool readMark(const RowReader& r) {
  // readScheduleRow has already put the trimmed mark into the problem, so it is tested there and
  // not read again.
  const std::string_view mark = r.row.problem.designation;
  if (mark.empty())
    return r.fail(ScheduleColumn::mark, "is empty - give each row the mark of its beam");
  if (hasControlCharacter(mark)) {
    return r.fail(ScheduleColumn::mark, "holds a control character - a mark is text on one line");
  }
  return true;
}

bool readType(const RowReader& r) {
  const std::string_view text = r.field(ScheduleColumn::type);
  if (text.empty()) {
    return r.fail(ScheduleColumn::type, "is empty - give the load type, 1 to 33, or beam");
  }
  if (sameIgnoringCase(text, "beam")) {
    // 0 stands for no load type. What later tells a beam row from others is that row.beam holds a
    // value, and findLoadType is not asked for it.
    r.row.problem.loadType = 0;
    r.row.beam = ScheduleBeamRow{};
    return true;
  }
  std::int16_t type = 0;
  if (!parseInteger(text, type)) {
    return r.fail(ScheduleColumn::type,
                  quoted(text) + " is not a whole number - give the load type, 1 to 33, or beam");
  }
  // The look-up decides which numbers exist. readScheduleRow later dereferences findLoadType for
  // this same number without a test, so a type it does not know must not get past here.
  if (findLoadType(type) == nullptr) {
    return r.fail(ScheduleColumn::type,
                  "load type " + std::to_string(type) +
                      " is not one of 1 to 33 - give the number of its beam diagram");
  }
  r.row.problem.loadType = type;
  return true;
}

// One of two letters, either case, `yes` giving 1 and `no` 0; the default
// when empty.
bool readLetter(const RowReader& r, ScheduleColumn column, char yes, char no, std::int16_t fallback,
                std::int16_t& value, std::string_view letters, std::string_view what) {
  const std::string_view text = r.field(column);
  if (text.empty()) {
    value = fallback;
    return true;
  }
  // The cell must be exactly one letter: Y or y is taken, while Yes falls through to the fault.
  if (text.size() == 1 && lowerCase(text[0]) == lowerCase(yes)) {
    value = 1;
    return true;
  }
  if (text.size() == 1 && lowerCase(text[0]) == lowerCase(no)) {
    value = 0;
    return true;
  }
  return r.fail(column,
                quoted(text) + " is neither " + std::string(letters) + " - " + std::string(what));
}

bool readFy(const RowReader& r, const ScheduleDefaults& defaults) {
  const std::string_view text = r.field(ScheduleColumn::Fy);
  const std::string unit = r.row.problem.metric == 1 ? "MPa" : "ksi";
  float Fy = defaults.Fy;
  if (text.empty()) {
    // A default that is not above zero counts as none given. Written as a negation, the test takes
    // a NaN for none as well.
    if (!(Fy > 0.0f)) {
      return r.fail(ScheduleColumn::Fy,
                    "is empty - give the yield strength in " + unit + ", or --fy for every row");
    }
  } else if (!r.measured(ScheduleColumn::Fy, Measure::Stress, unit, "the yield strength",
                         quoted(text) + " is not a number - give the yield strength in " + unit,
                         Fy)) {
    return false;
  }
  r.row.problem.Fy = Fy;
  // A strength from --fy passes through the same rule as one from the cell. It is not converted,
  // so 36 means 36 ksi in an English row and 36 MPa in an SI row, and the message says which of
  // the two sources the value had.
  if (!yieldStrengthFault(Fy, r.row.problem.metric).empty()) {
    return r.fail(ScheduleColumn::Fy,
                  yieldStrengthRule(r.row.problem.metric) +
                      (text.empty() ? " (Fy of --fy)" : " (Fy = " + std::string(text) + ")"));
  }
  return true;
}

// The column of each rule of the criteria (selection/InputRules.h) that
// the schedule has; -1 for a rule it has no column for.
int ruleColumn(std::size_t rule) {
  // Built once, at the first call, in the order of inputRules(), so `rule` indexes both lists
  // alike. That holds as long as inputRules() gives the same list each time.
  static const std::vector<int> columns = [] {
    std::vector<int> found;
    for (const InputRule& r : inputRules()) found.push_back(columnNamed(r.column));
    return found;
  }();
  return columns[rule];
}

// The criteria by the rules of their options: each number in its column,
// the option's value where the column is empty, then what each needs.
bool readCriteria(const RowReader& r) {
  DesignCriteria& criteria = r.row.criteria;
  const RuleUnits units = r.row.problem.metric == 1 ? RuleUnits::Si : RuleUnits::English;
  const std::span<const InputRule> rules = inputRules();
  // Marks the columns that this row fills itself. The checks of what a rule needs and of the
  // bearing lengths go by it, so a criterion that came from an option is not blamed on an empty
  // cell.
  std::array<bool, kScheduleColumnCount> given{};
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // The shapes are a list of names and not a number, so they wait for their own loop further
    // down.
    if (ruleColumn(i) < 0 || rules[i].kind == InputKind::Shapes) continue;
    const ScheduleColumn column = static_cast<ScheduleColumn>(ruleColumn(i));
    const std::string_view text = r.field(column);
    if (text.empty()) continue;
    // A length may name its unit: the rule reads it in its bare unit (the
    // bracing in ft or m, a depth in in or mm), or a number with a decimal
    // comma.
    std::string bare(text);
    if (rules[i].kind == InputKind::Length || rules[i].kind == InputKind::Depth) {
      const bool metric = r.row.problem.metric == 1;
      const std::string_view unit =
          rules[i].kind == InputKind::Length ? (metric ? "m" : "ft") : (metric ? "mm" : "in");
      const MeasuredCell cell =
          readMeasuredCell(text, Measure::Length, unit, r.header.decimalComma);
      if (cell.reading == CellReading::UnknownUnit) {
        return r.fail(column, quoted(text) + ": " + cell.unit + " is no unit of length - give " +
                                  std::string(rules[i].column) + " in " + std::string(unit) +
                                  ", or with one of " + std::string(measureUnits(Measure::Length)));
      }
      // Only a cell that names its unit is rewritten, as readByRule takes text: its value in the
      // bare unit replaces it, so 120in under a rule in feet becomes 10. A cell with a bare
      // number, or with no number at all, stays as typed for the rule to judge.
      if (cell.reading == CellReading::Read && !cell.unit.empty()) {
        char number[32];
        // to_chars writes the shortest text that reads back as the same float and puts no
        // terminator after it, hence the end pointer in the assignment.
        const auto end = std::to_chars(number, number + sizeof number, cell.value);
        bare.assign(number, end.ptr);
      }
    }
    // Turns 0,5 into 0.5 for the rule. A number rewritten just above already has a point and is
    // not changed by this.
    if (r.header.decimalComma) std::replace(bare.begin(), bare.end(), ',', '.');
    if (!readByRule(rules[i], bare, criteria)) {
      return r.fail(column, quoted(text) + " is not " + ruleText(rules[i], units));
    }
    given[static_cast<std::size_t>(column)] = true;
  }
  // A second pass, because a rule may need one that stands later in the list. givenByRule looks at
  // the criteria after all the numbers are in, so a need may be met by another cell of the row or
  // by an option.
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (ruleColumn(i) < 0 || rules[i].needs.empty() ||
        !given[static_cast<std::size_t>(ruleColumn(i))]) {
      continue;
    }
    // Dereferenced without a test: the name in `needs` has to be that of a rule in the table.
    const InputRule& needed = *findInputRule(rules[i].needs);
    if (!givenByRule(needed, criteria)) {
      return r.fail(static_cast<ScheduleColumn>(ruleColumn(i)),
                    "needs a " +
                        std::string(needed.column.empty() ? needed.option : needed.column) + " - " +
                        std::string(rules[i].needsWhy));
    }
  }
  std::string_view shapes = r.field(ScheduleColumn::shapes);
  if (!shapes.empty()) {
    // The row's list replaces the one from the options and is not added to it.
    criteria.shapes.clear();
    while (!shapes.empty()) {
      // A comma, a semicolon or a blank ends a name, and two in a row give an empty name that is
      // skipped, so "W, M;S" gives W, M and S. At the last name `stop` is npos, and the rest of
      // the text is taken and removed whole.
      const std::size_t stop = shapes.find_first_of(",; ");
      const std::string_view name = shapes.substr(0, stop);
      shapes.remove_prefix(stop == std::string_view::npos ? shapes.size() : stop + 1);
      if (name.empty()) continue;
      Shape shape{};
      if (!parseShape(name, shape)) {
        return r.fail(ScheduleColumn::shapes, "takes W, M, S, C and MC, not " + quoted(name));
      }
      // A shape named twice is kept once, at the place where it was first named.
      if (std::find(criteria.shapes.begin(), criteria.shapes.end(), shape) ==
          criteria.shapes.end()) {
        criteria.shapes.push_back(shape);
      }
    }
  }
  for (const ScheduleColumn column : {ScheduleColumn::bearing, ScheduleColumn::load_bearing}) {
    // Asked once the other cells are in the criteria. Only a length that the row itself gives is
    // refused when no web checks are in force.
    if (given[static_cast<std::size_t>(column)] && !webChecksInForce(criteria)) {
      return r.fail(column,
                    "needs the web checks - design with --check aisc360 or --web-checks, or leave "
                    "it empty");
    }
  }
  // Compares the depths as they ended up, each from its cell or from an option, so one cell can
  // clash with an option's value. Equal depths pass.
  if (criteria.minDepth && criteria.maxDepth && *criteria.minDepth > *criteria.maxDepth) {
    return r.fail(ScheduleColumn::min_depth,
                  "the least depth is more than the greatest, max_depth - give a smaller one");
  }
  return true;
}

// The source of the row's loads, or --source's where the cell is empty. A
// row with a source gives no live share: all of its load is of its source.
bool readSource(const RowReader& r, const ScheduleDefaults& defaults) {
  // The default is set first and the cell, when filled, replaces it. An unknown source ends the
  // step with the default still in the row, which is then faulty.
  r.row.source = defaults.source;
  const std::string_view text = r.field(ScheduleColumn::source);
  if (!text.empty()) {
    LoadSource source = LoadSource::D;
    if (!parseLoadSource(text, source)) {
      return r.fail(ScheduleColumn::source,
                    quoted(text) + " is not a load source - write " + std::string(kLoadSourceList));
    }
    r.row.source = source;
  }
  // Tested after both ways of getting a source, so a row that takes its source from --source may
  // not fill live_share either.
  if (r.row.source && !r.field(ScheduleColumn::live_share).empty()) {
    return r.fail(ScheduleColumn::live_share,
                  "a row with a source gives no live share - all of its load is " +
                      std::string(loadSourceName(*r.row.source)) + "; leave this cell empty");
  }
  return true;
}

bool readQuantities(const RowReader& r, const LoadType& type) {
  Problem& p = r.row.problem;
  const bool metric = p.metric == 1;
  // Follows the order in which the load type asks, so the first bad cell in that order is the one
  // named. quantityField gives a reference, through which measured writes straight into the
  // problem.
  for (const AskedQuantity& asked : type.asked) {
    const ScheduleColumn column = columnOf(asked.quantity);
    const std::string_view text = r.field(column);
    const std::string symbol(quantitySymbol(asked.quantity));
    if (text.empty()) {
      return r.fail(column, "is empty - load type " + std::to_string(type.number) + " asks " +
                                askedList(type));
    }
    const std::string_view unit = unitOf(asked.quantity, metric);
    if (!r.measured(column, measureOf(asked.quantity), unit, symbol,
                    quoted(text) + " is not a number - give " + symbol + " in " + std::string(unit),
                    quantityField(p, asked.quantity))) {
      return false;
    }
  }
  // A value where the load type asks none is a load this row does not carry.
  for (int q = 0; q < kQuantityCount; ++q) {
    const Quantity quantity = static_cast<Quantity>(q);
    const ScheduleColumn column = columnOf(quantity);
    bool asked = false;
    for (const AskedQuantity& item : type.asked) asked = asked || item.quantity == quantity;
    if (asked) continue;
    const std::string_view text = r.field(column);
    const MeasuredCell cell = readMeasuredCell(text, measureOf(quantity), unitOf(quantity, metric),
                                               r.header.decimalComma);
    // A zero is let through, so a table may fill its unused cells with 0; the problem's field is
    // zero already and is not written. Any other number, or text that cannot be read as one, is a
    // fault, since the load it stands for would otherwise be dropped without a word.
    if (!text.empty() && !(cell.reading == CellReading::Read && cell.value == 0.0f)) {
      return r.fail(column, "load type " + std::to_string(type.number) + " takes no " +
                                std::string(quantitySymbol(quantity)) + " - it asks " +
                                askedList(type) + "; leave this cell empty");
    }
  }
  return true;
}

// The rules of the dialogue's answers (analysis/LoadRules.h): the bound of
// each quantity, in the order asked, with the value as typed, then how the
// distances meet the span, named at the first distance.
bool readRules(const RowReader& r, const LoadType& type) {
  // The texts of the load rules may end with a stop, but here the value as typed may follow and a
  // row's reason has no final stop. One stop at most is taken off.
  const auto withoutStop = [](std::string text) {
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  };
  for (const AskedQuantity& asked : type.asked) {
    const ScheduleColumn column = columnOf(asked.quantity);
    std::string fault = boundFault(type, asked, quantityValue(r.row.problem, asked.quantity));
    if (!fault.empty()) {
      return r.fail(column, withoutStop(std::move(fault)) + " (" +
                                std::string(quantitySymbol(asked.quantity)) + " = " +
                                std::string(r.field(column)) + ")");
    }
  }
  // Comes after the bounds, so the distances that are compared with the span have each met their
  // own bound already.
  std::string fault = geometryFault(type, r.row.problem);
  if (!fault.empty()) return r.fail(ScheduleColumn::a, withoutStop(std::move(fault)));
  return true;
}

// A number as it was typed: the shortest text of its single-precision
// value.
std::string typedNumber(double value) {
  char text[32];
  // The cast back to float is what keeps the text short: 0.1 read in single precision and widened
  // is 0.10000000149 as a double, but prints as 0.1 as a float.
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value));
  return std::string(text, end.ptr);
}

// The columns of a beam row, which a load type's row leaves empty.
constexpr ScheduleColumn kBeamColumns[] = {ScheduleColumn::supports, ScheduleColumn::length,
                                           ScheduleColumn::x,        ScheduleColumn::x2,
                                           ScheduleColumn::braces,   ScheduleColumn::brace_spacing};

bool readBeamColumnsLeftEmpty(const RowReader& r, const LoadType& type) {
  // Any text is refused here, even a 0. In readQuantities a zero means no load, but in these
  // columns it would still be a place or a distance. The first filled column in the order of the
  // list is the one named.
  for (const ScheduleColumn column : kBeamColumns) {
    if (r.field(column).empty()) continue;
    return r.fail(column, "load type " + std::to_string(type.number) + " takes no " +
                              std::string(scheduleColumnName(column)) +
                              " - it is a column of type beam; leave this cell empty");
  }
  return true;
}

// The numbers of a list cell, blanks between, each in `unit` or naming its
// own (written on to it, as 10ft). False with the fault when one is not a
// number of a length.
bool readLengths(const RowReader& r, ScheduleColumn column, std::string_view list,
                 std::string_view unit, std::vector<double>& values) {
  // Emptied first, so a blank list succeeds with no values, and numbers left from an earlier use
  // do not stay.
  values.clear();
  while (!list.empty()) {
    const std::size_t start = list.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    list.remove_prefix(start);
    // The last item has no blank after it and find_first_of gives npos; min brings that down to
    // the size, because remove_prefix must not go past the end.
    const std::size_t stop = std::min(list.find_first_of(" \t"), list.size());
    const std::string_view item = list.substr(0, stop);
    list.remove_prefix(stop);
    // A unit must be joined to its number. In a list in inches "60 10ft" gives 60 and 120, while
    // "60 10 ft" has three items and fails at ft.
    const MeasuredCell cell = readMeasuredCell(item, Measure::Length, unit, r.header.decimalComma);
    if (cell.reading != CellReading::Read) {
      return r.fail(column, quoted(item) + " is not a length - give numbers in " +
                                std::string(unit) + ", blanks between");
    }
    values.push_back(static_cast<double>(cell.value));
  }
  return true;
}

// The bracing layout: the braces given and those the spacings give, each
// span's from its left support, an overhang's from its support outward at
// the spacing of the span beside it; none when neither cell is given.
bool readBracing(const RowReader& r, ScheduleBeamRow& beam, std::string_view unit) {
  const std::string_view given = r.field(ScheduleColumn::braces);
  const std::string_view spacing = r.field(ScheduleColumn::brace_spacing);
  // Returns without touching beam.braces. The word supports does not stop here: it goes on with no
  // points, and an empty list is stored at the end.
  if (given.empty() && spacing.empty()) return true;
  std::vector<double> points;
  if (sameIgnoringCase(given, "supports")) {
    // The supports alone: no points besides.
  } else if (!readLengths(r, ScheduleColumn::braces, given, unit, points)) {
    return false;
  }
  // Checks the typed points only. Those made from spacings further down fall within the beam by
  // the way they are stepped.
  std::string fault = bracesFault(points, beam.length);
  if (!fault.empty()) return r.fail(ScheduleColumn::braces, fault);
  std::vector<double> spacings;
  if (!readLengths(r, ScheduleColumn::brace_spacing, spacing, unit, spacings)) return false;
  // Needs a length and supports that have passed their checks, so readBeamRow must call this
  // function after reading both.
  const std::vector<PartOfBeam> parts = partsOf(beam.supports, beam.length);
  const int spans = spanCount(parts);
  // One spacing serves the whole beam; otherwise there must be as many as there are spans,
  // overhangs not counted. A beam with no span at all can therefore have one spacing only.
  if (!spacings.empty() && spacings.size() != 1 && static_cast<int>(spacings.size()) != spans) {
    return r.fail(ScheduleColumn::brace_spacing,
                  "gives " + std::to_string(spacings.size()) + " spacings for " +
                      std::to_string(spans) + " spans - give one for every span, or one for each");
  }
  for (const double d : spacings) {
    // Has to precede the division below, and the negated form refuses a NaN too.
    if (!(d > 0)) {
      return r.fail(ScheduleColumn::brace_spacing,
                    "a spacing must be greater than zero - give the distance between braces");
    }
    // Keeps the loop that places the braces short as well as the list. The whole beam's length is
    // measured, whatever span the spacing is for: 240 in at 0.02 in would give 12000 lengths and
    // is refused.
    if (beam.length / d > 10000) {
      return r.fail(ScheduleColumn::brace_spacing,
                    "a spacing this small would make more than 10000 unbraced lengths - give a "
                    "larger one");
    }
  }
  if (!spacings.empty()) {
    // The spacing of each part: of its span, or of the span beside an overhang.
    std::vector<double> ofPart(parts.size(), 0);
    int span = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // With a single spacing, index 0 serves each span and `span` does not move. Otherwise the
      // spacings go to the spans from left to right, and `span` stays in range because the counts
      // were compared above.
      if (!parts[i].overhang) ofPart[i] = spacings[spacings.size() == 1 ? 0 : span++];
    }
    // A separate pass, because an overhang at the left end takes the spacing of the part to its
    // right, which the first pass must have filled already.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i].overhang) continue;
      // Part 0 looks to its right and any other part to its left. Where there is no span beside
      // it, as for a cantilever that is the beam's only part, the first spacing is used.
      const std::size_t beside = i == 0 ? 1 : i - 1;
      ofPart[i] = beside < parts.size() && !parts[beside].overhang ? ofPart[beside] : spacings[0];
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const PartOfBeam& part = parts[i];
      const double d = ofPart[i];
      // An overhang from its support: at its right end for a left one.
      const bool outward =
          part.overhang &&
          std::any_of(beam.supports.begin(), beam.supports.end(), [&part](const BeamSupport& s) {
            // The positions are compared exactly, so this relies on partsOf handing on a support's
            // x unrounded. A match at the right end makes the braces step leftward from that
            // support.
            return s.x == part.x1 && s.kind != SupportKind::Guided;
          });
      // k starts at 1 because the support itself is no brace point. Each place is worked out from
      // the support as k times d, so that rounding does not add up along the span.
      for (double k = 1;; ++k) {
        const double x = outward ? part.x1 - k * d : part.x0 + k * d;
        // Stops before the part's far end, which gets no brace from a spacing. A span from 0 to
        // 240 at 60 gives 60, 120 and 180; a left overhang from 0 to 60 at 25 gives 35 and 10.
        if (outward ? !(x > part.x0) : !(x < part.x1)) break;
        points.push_back(x);
      }
    }
  }
  // unique drops equal neighbours only, so the sort must come first. A brace typed at 60 and one
  // that a spacing puts at 60 become one; two that differ in their last digits both stay.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // A free end is braced only as tip_braced says.
  for (const double x : points) {
    // Exact comparison serves for typed braces: the point and the length are both single-precision
    // readings widened to double, so the same number typed in both cells compares equal.
    const bool end = x == 0 || x == beam.length;
    const bool supported = std::any_of(beam.supports.begin(), beam.supports.end(),
                                       [x](const BeamSupport& s) { return s.x == x; });
    if (end && !supported) {
      return r.fail(
          given.empty() ? ScheduleColumn::brace_spacing : ScheduleColumn::braces,
          "x = " + typedNumber(x) + " is a free end - a free end is braced only with tip_braced Y");
    }
  }
  // Stored last, so a fault anywhere above leaves beam.braces as it was.
  beam.braces = std::move(points);
  return true;
}

// A beam row: no load type's quantity, the length, the supports, the
// bracing and the row's one load.
bool readBeamRow(const RowReader& r) {
  // readType gave row.beam its value when it read the word beam, and readScheduleRow comes here
  // only when it has one.
  ScheduleBeamRow& beam = *r.row.beam;
  const bool metric = r.row.problem.metric == 1;
  const std::string_view lengthUnit = metric ? "m" : "in";
  for (int q = 0; q < kQuantityCount; ++q) {
    const Quantity quantity = static_cast<Quantity>(q);
    // These four have a meaning in a beam row and are read further down: P, M or w as the load,
    // and w2 as the right-hand value of a distributed one. Any text in the column of another
    // quantity is refused, a zero too.
    if (quantity == Quantity::w || quantity == Quantity::w2 || quantity == Quantity::P ||
        quantity == Quantity::M) {
      continue;
    }
    const ScheduleColumn column = columnOf(quantity);
    if (r.field(column).empty()) continue;
    return r.fail(column, "a beam row takes no " + std::string(quantitySymbol(quantity)) +
                              " - its load stands at x (to x2) of a beam from 0 to its length; "
                              "leave this cell empty");
  }
  if (r.field(ScheduleColumn::length).empty()) {
    return r.fail(ScheduleColumn::length,
                  "is empty - a beam row gives the beam's length in " + std::string(lengthUnit));
  }
  float length = 0;
  if (!r.measured(ScheduleColumn::length, Measure::Length, lengthUnit, "the length",
                  quoted(r.field(ScheduleColumn::length)) +
                      " is not a number - give the length in " + std::string(lengthUnit),
                  length)) {
    return false;
  }
  beam.length = static_cast<double>(length);
  r.row.problem.l = length;  // the beam's length stands for its span where a span is shown
  std::string supports(r.field(ScheduleColumn::supports));
  if (supports.empty()) {
    return r.fail(ScheduleColumn::supports,
                  "is empty - a beam row gives its supports as KIND@X, as in pin@0 pin@240");
  }
  if (r.header.decimalComma) std::replace(supports.begin(), supports.end(), ',', '.');
  std::string fault;
  if (!parseSupports(supports, beam.supports, fault)) {
    return r.fail(ScheduleColumn::supports, fault);
  }
  // parseSupports judges how the list is written; this judges the supports against the length,
  // which is why the length is read before them.
  fault = supportsFault(beam.length, beam.supports);
  if (!fault.empty()) return r.fail(ScheduleColumn::supports, fault);
  if (!readBracing(r, beam, lengthUnit)) return false;

  // The one load: P, M or w, with its places.
  const ScheduleColumn loads[] = {ScheduleColumn::P, ScheduleColumn::M, ScheduleColumn::w};
  std::optional<ScheduleColumn> given;
  // Goes through all three columns to catch a second load. With both P and w filled, the fault is
  // put on w and says that P is given too.
  for (const ScheduleColumn column : loads) {
    if (r.field(column).empty()) continue;
    if (given) {
      return r.fail(column, "a beam row carries one load, and this one gives " +
                                std::string(scheduleColumnName(*given)) +
                                " too - give each load a row of its own");
    }
    given = column;
  }
  const bool distributed = given == ScheduleColumn::w;
  // True for an empty cell; otherwise it records the fault and gives false, so the chains of these
  // calls below stop at the first filled cell.
  const auto leftEmpty = [&](ScheduleColumn column, const std::string& why) {
    return r.field(column).empty() || r.fail(column, why + "; leave this cell empty");
  };
  // A beam row without a load is allowed: it gives the beam's length, supports and bracing alone,
  // and beam.load is not set. A place or an end value without a load is refused, since nothing
  // would use it.
  if (!given) {
    return leftEmpty(ScheduleColumn::x, "a row without P, M or w has no load to place") &&
           leftEmpty(ScheduleColumn::x2, "a row without P, M or w has no load to place") &&
           leftEmpty(ScheduleColumn::w2, "a row without w has no load to end");
  }
  if (!distributed && (!leftEmpty(ScheduleColumn::x2, "a point load or moment stands at x alone") ||
                       !leftEmpty(ScheduleColumn::w2, "w2 ends a distributed load"))) {
    return false;
  }
  BeamLoad load;
  // readSource has run by now, so a source from --source reaches the load as well as one from the
  // cell.
  load.sourcing.source = r.row.source;
  const Quantity quantity = *given == ScheduleColumn::P   ? Quantity::P
                            : *given == ScheduleColumn::M ? Quantity::M
                                                          : Quantity::w;
  load.shape = quantity == Quantity::P   ? LoadShape::Point
               : quantity == Quantity::M ? LoadShape::Moment
                                         : LoadShape::Uniform;
  const std::string symbol(quantitySymbol(quantity));
  const std::string_view unit = unitOf(quantity, metric);
  float value = 0;
  if (!r.measured(*given, measureOf(quantity), unit, symbol,
                  quoted(r.field(*given)) + " is not a number - give " + symbol + " in " +
                      std::string(unit),
                  value)) {
    return false;
  }
  // Both ends get the one value, as a uniform load has. If w2 is filled it replaces the second and
  // makes the load linear: w 0.1 with w2 0.3 runs from 0.1 at x to 0.3 at x2, and a w2 of 0 falls
  // to nothing there.
  load.value = load.value2 = static_cast<double>(value);
  const auto place = [&](ScheduleColumn column, double& at) {
    const std::string name(scheduleColumnName(column));
    if (r.field(column).empty()) {
      return r.fail(column, "is empty - give where the load " +
                                std::string(column == ScheduleColumn::x ? "begins" : "ends") +
                                ", in " + std::string(lengthUnit) + " from the left end");
    }
    float typed = 0;
    if (!r.measured(column, Measure::Length, lengthUnit, name,
                    quoted(r.field(column)) + " is not a number - give " + name + " in " +
                        std::string(lengthUnit),
                    typed)) {
      return false;
    }
    at = static_cast<double>(typed);
    return true;
  };
  if (!place(ScheduleColumn::x, load.x)) return false;
  if (distributed) {
    if (!place(ScheduleColumn::x2, load.x2)) return false;
    if (!r.field(ScheduleColumn::w2).empty()) {
      float w2 = 0;
      if (!r.measured(ScheduleColumn::w2, Measure::LoadPerLength, unit, "w2",
                      quoted(r.field(ScheduleColumn::w2)) + " is not a number - give w2 in " +
                          std::string(unit),
                      w2)) {
        return false;
      }
      load.value2 = static_cast<double>(w2);
      load.shape = LoadShape::Linear;
    }
  }
  const LoadFault wrong = loadFault(load, beam.length);
  if (!wrong.text.empty()) {
    // loadFault names a part of the load and not a column, so the part is turned into the cell it
    // was typed in: the value into P, M or w, whichever was given, and what is left over into w2.
    const ScheduleColumn column = wrong.part == LoadPart::Position ? ScheduleColumn::x
                                  : wrong.part == LoadPart::End    ? ScheduleColumn::x2
                                  : wrong.part == LoadPart::Value  ? *given
                                                                   : ScheduleColumn::w2;
    return r.fail(column, wrong.text);
  }
  // Set only once the load has passed its checks.
  beam.load = load;
  return true;
}

}  // namespace

std::string_view scheduleColumnName(ScheduleColumn column) {
  return kNames[static_cast<std::size_t>(column)];
}

ScheduleColumn columnOf(Quantity quantity) {
  return static_cast<ScheduleColumn>(kFirstQuantityColumn + static_cast<int>(quantity));
}

bool readScheduleHeader(const CsvRecord& record, ScheduleHeader& header, std::string& fault) {
  // -1 means that the header has no such column. The map is filled afresh because a header may be
  // used again; decimalComma is not set here, and the rows read it as they find it.
  header.field.fill(-1);
  header.fieldCount = record.fields.size();
  if (record.fault != CsvFault::None) {
    fault = "the header, field " + std::to_string(record.faultField + 1) + ": " +
            std::string(csvFaultText(record.fault));
    return false;
  }
  for (std::size_t f = 0; f < record.fields.size(); ++f) {
    const std::string_view name = trimmedField(record.fields[f]);
    const int column = columnNamed(name);
    if (column < 0) {
      fault =
          "the header names no column " + quoted(name) +
          " - the columns are mark, type, l, w, w1, w2, W, P, P1, P2, M, M1, M2, a, b, c, "
          "units, weight, Fy, live_limit, total_limit, live_share, unbraced, tip_braced, shapes, "
          "max_depth, min_depth, source, bearing, load_bearing, supports, length, x, x2, braces, "
          "brace_spacing and note";
      return false;
    }
    int& at = header.field[static_cast<std::size_t>(column)];
    // -1 until the column is met, so a value from 0 up is the field that named it first. Names
    // that differ by case alone clash here, except w and W.
    if (at >= 0) {
      fault = "the header names the column " +
              std::string(kNames[static_cast<std::size_t>(column)]) + " twice, in fields " +
              std::to_string(at + 1) + " and " + std::to_string(f + 1) + " - keep one of them";
      return false;
    }
    at = static_cast<int>(f);
  }
  for (const ScheduleColumn needed : {ScheduleColumn::mark, ScheduleColumn::type}) {
    if (header.field[static_cast<std::size_t>(needed)] < 0) {
      fault = "the header has no column " + std::string(scheduleColumnName(needed)) +
              " - every schedule names mark, type and l (or length, for beams of type beam alone)";
      return false;
    }
  }
  // Either column is enough, as the types of the rows are not known yet. Under a header with
  // length alone, a row whose load type asks l is caught later in readQuantities, where l reads as
  // empty.
  if (header.field[static_cast<std::size_t>(ScheduleColumn::l)] < 0 &&
      header.field[static_cast<std::size_t>(ScheduleColumn::length)] < 0) {
    fault =
        "the header has no column l - every schedule names mark, type and l (or length, for "
        "beams of type beam alone)";
    return false;
  }
  return true;
}

bool readScheduleRow(const CsvRecord& record, const ScheduleHeader& header,
                     const ScheduleDefaults& defaults, ScheduleRow& row) {
  row.line = record.line;
  row.faulty = false;
  row.fault = RowFault{};
  Problem& p = row.problem;
  p.metric = 0;
  p.includeWeight = 0;
  p.loadType = 0;
  p.Fy = 0;
  // The quantities start at zero because readQuantities writes only those the load type asks, and
  // a fault may end the reading before they are all written.
  for (int q = 0; q < kQuantityCount; ++q) quantityField(p, static_cast<Quantity>(q)) = 0.0f;

  const RowReader r{record, header, row};
  // The mark first, so that a row faulty in any way still names its beam.
  p.designation.assign(r.field(ScheduleColumn::mark));
  if (!readRecordShape(r) || !readMark(r) || !readType(r)) return false;
  // The units come before the weight and Fy, and before all measured cells after them, because
  // p.metric decides the unit of a bare number. The chain stops at the first step that fails.
  if (!readLetter(r, ScheduleColumn::units, 'M', 'E', defaults.metric, p.metric, "E nor M",
                  "write E for English or M for SI units") ||
      !readLetter(r, ScheduleColumn::weight, 'Y', 'N', defaults.includeWeight, p.includeWeight,
                  "Y nor N", "write Y to include the beam's own weight or N to leave it out") ||
      !readFy(r, defaults)) {
    return false;
  }
  // The options' criteria are copied whole, and readCriteria then writes the row's own cells over
  // them. Without the copy an empty cell would have no option's value to fall back on.
  row.criteria = defaults.criteria;
  if (!readSource(r, defaults) || !readCriteria(r)) return false;
  if (row.beam) return readBeamRow(r);
  // Not null: readType let through only a number that findLoadType knows, and a beam row, with its
  // 0, has left above.
  const LoadType& type = *findLoadType(p.loadType);
  if (!readBeamColumnsLeftEmpty(r, type) || !readQuantities(r, type)) return false;
  return readRules(r, type);
}

std::string_view scheduleRowMark(const CsvRecord& record, const ScheduleHeader& header) {
  // Trimmed as readScheduleRow trims it, so both give the same mark for one record, without the
  // rest of the row being read. The result is a view and must not outlive the text of the record.
  return fieldOf(record, header, ScheduleColumn::mark);
}

}  // namespace torva
