// The rules of the design criteria a run is given: one table, read by the
// option parser (app/CommandLine) and by the schedule's column reader
// (schedule/ScheduleFile), so that an option and its column take the same
// values and refuse the others with the same rule. A row gives the option,
// the column, what the value is and its bounds (each end included or not),
// and where the value goes in DesignCriteria; the rule's text is made from
// those, so it cannot say other than the bounds do.
//
// A new number of the criteria is one row of kInputRules (and, for a
// schedule column, its name among the schedule's columns).
#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "selection/DesignCriteria.h"

namespace torva {

enum class InputKind {
  Number,       // "a number ..."
  WholeNumber,  // "a whole number ...": also no fraction
  Length,       // "a length ... (ft, or m in SI)"
  Depth,        // "a depth ... (in, or mm in SI)"
  Bearing,      // "a bearing length ... (in, or mm in SI)"
  Shapes,       // the list of shapes: no bounds, read by each reader as it takes a list
  Flag,         // an option without a value; its column takes Y or N (either case)
};

// One end of the values a rule takes; an end at infinity is no end.
struct InputBound {
  double value = 0;
  bool included = false;
};
inline constexpr InputBound kNoUpperBound{HUGE_VAL, false};

// Where the value of a rule goes.
using CriteriaField =
    std::variant<std::optional<double> DesignCriteria::*, double DesignCriteria::*,
                 std::optional<int> DesignCriteria::*, bool DesignCriteria::*>;

struct InputRule {
  std::string_view option{};    // "--live-limit"
  std::string_view column{};    // "live_limit"; empty: the schedule has no such column
  std::string_view typeName{};  // the option's value in --help: "N"
  std::string_view help{};      // the option's lines in --help
  InputKind kind = InputKind::Number;
  InputBound low{};
  InputBound high = kNoUpperBound;
  std::string_view note{};      // said after the bounds: "the limit is span/N"
  CriteriaField field{};        // unused for Shapes
  std::string_view needs{};     // the option this one means nothing without
  std::string_view needsWhy{};  // "the share is of the live-load limit"
};

// Every rule, in the order of --help and of the checks: the first rule
// broken is the one refused.
std::span<const InputRule> inputRules();

// The rule of `option` ("--cb"); null for none.
const InputRule* findInputRule(std::string_view option);

// How a rule names its units: both systems (an option, before the units of
// the run are known), or those of a schedule row.
enum class RuleUnits { Both, English, Si };

// What the rule takes: "a number greater than zero (the limit is span/N)",
// "a number from 0 to 1", "a length greater than zero (ft, or m in SI)",
// "a length greater than zero (m)" with RuleUnits::Si.
std::string ruleText(const InputRule& rule, RuleUnits units);

// Reads `text` by the rule into its field of `criteria`: the whole text a
// finite decimal number (as std::from_chars reads it), within both bounds,
// and whole for a WholeNumber; for a Flag "Y" or "N" (either case), true or
// false (the option parser gives "Y" for an option given). False, with
// `criteria` untouched, otherwise.
bool readByRule(const InputRule& rule, std::string_view text, DesignCriteria& criteria);

// True when the rule's field of `criteria` holds a value (a field that is
// always set, such as the live share, never counts as given; a Flag when it
// is set).
bool givenByRule(const InputRule& rule, const DesignCriteria& criteria);

}  // namespace torva
