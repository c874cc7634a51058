/*
 * Reads, describes and looks up the design options from one table, so that the bounds a value is
 * held to and the words that explain them cannot drift apart. A caller finds a row by its option,
 * passes the typed text to readByRule, and can word the row's demand with ruleText. Values are
 * stored through the row's pointer to a DesignCriteria member, and std::visit picks the handling
 * by that member's type. The shapes row is the exception: its list is not read here.
 */
#include "selection/InputRules.h"

#include <array>
#include <charconv>

namespace torva {

namespace {

using enum InputKind;
using C = DesignCriteria;

// Zero itself is refused, which keeps a limit of span/N from dividing by zero.
constexpr InputBound kAboveZero{0, false};
// atLeast and atMost build the same value; the direction comes only from its place in the row, low
// bound first and high bound second.
constexpr InputBound atLeast(double value) { return {value, true}; }
constexpr InputBound atMost(double value) { return {value, true}; }

// clang-format off
constexpr std::array kInputRules = {
  InputRule{"--live-limit", "live_limit", "N", "Live-load deflection limit span/N", Number, kAboveZero, kNoUpperBound, "the limit is span/N", &C::liveLimit},
  InputRule{"--total-limit", "total_limit", "N", "Total-load deflection limit span/N", Number, kAboveZero, kNoUpperBound, "the limit is span/N", &C::totalLimit},
  InputRule{"--live-share", "live_share", "F", "Live share of the entered loads (default 1)", Number, atLeast(0), atMost(1), "", &C::liveShare, "--live-limit", "the share is of the live-load limit"},
  InputRule{"--unbraced", "unbraced", "LEN", "Flange braced every LEN ft (m in SI)", Length, kAboveZero, kNoUpperBound, "", &C::unbraced},
  InputRule{"--cb", "", "X", "Cb of each length between braces, 1 to 2.3", Number, atLeast(1), atMost(2.3), "", &C::cb, "--unbraced", "Cb is that of the unbraced lengths"},
  InputRule{"--tip-braced", "tip_braced", "", "Free ends braced too (a cantilever's tip)", Flag, {}, kNoUpperBound, "", &C::tipBraced, "--unbraced", "a braced tip is one more point of the bracing"},
  InputRule{"--shapes", "shapes", "LIST", "Shapes that may be chosen: W,M,S,C,MC", Shapes},
  InputRule{"--max-depth", "max_depth", "D", "Sections no deeper than D in (mm in SI)", Depth, kAboveZero, kNoUpperBound, "", &C::maxDepth},
  InputRule{"--min-depth", "min_depth", "D", "Sections at least D in (mm in SI) deep", Depth, kAboveZero, kNoUpperBound, "", &C::minDepth},
  InputRule{"--rejected", "", "N", "Lighter sections the report explains (5)", WholeNumber, atLeast(0), atMost(100), "", &C::rejected},
  InputRule{"--bearing", "bearing", "LEN", "Bearing length at the supports, in (mm in SI);\nk of each section without it", Bearing, atLeast(0), kNoUpperBound, "", &C::bearing},
  InputRule{"--load-bearing", "load_bearing", "LEN", "Bearing length under the point loads, in (mm\nin SI); none without it", Bearing, atLeast(0), kNoUpperBound, "", &C::loadBearing},
};
// clang-format on

// The shortest text that reads back as `value`: "0", "2.3", "100".
std::string numberText(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot be too small
  // and the result's error code needs no check. std::to_chars writes no terminating null, hence
  // the return by range.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

std::string lowText(const InputBound& low) {
  if (low.included) return "at least " + numberText(low.value);
  return "greater than " + (low.value == 0 ? std::string("zero") : numberText(low.value));
}

std::string highText(const InputBound& high) {
  return (high.included ? "at most " : "less than ") + numberText(high.value);
}

// HUGE_VAL stands for no upper bound, and ruleText then leaves the upper clause out.
bool bounded(const InputBound& high) { return high.value != HUGE_VAL; }

std::string_view kindText(InputKind kind) {
  switch (kind) {
    case Number:
      return "a number";
    case WholeNumber:
      return "a whole number";
    case Length:
      return "a length";
    case Depth:
      return "a depth";
    case Bearing:
      return "a bearing length";
    case Shapes:
      return "shapes";
    case Flag:
      return "Y or N";
  }
  return "";
}

// The units of a Length or a Depth: English, then SI.
std::pair<std::string_view, std::string_view> unitsOf(InputKind kind) {
  // A kind without units falls through to an empty pair, which ruleText takes as the sign to write
  // no units.
  if (kind == Length) return {"ft", "m"};
  if (kind == Depth || kind == Bearing) return {"in", "mm"};
  return {};
}

}  // namespace

std::span<const InputRule> inputRules() { return kInputRules; }

// The match is exact, dashes included. The pointer leads into the static table, so it stays valid
// and must not be freed; it is null for an unknown option.
const InputRule* findInputRule(std::string_view option) {
  for (const InputRule& rule : kInputRules) {
    if (rule.option == option) return &rule;
  }
  return nullptr;
}

// Builds the phrase from the kind, the bounds, the units and the note, in that order. The --cb row
// gives "a number from 1 to 2.3", and --unbraced with both units gives "a length greater than zero
// (ft, or m in SI)".
std::string ruleText(const InputRule& rule, RuleUnits units) {
  std::string text(kindText(rule.kind));
  if (rule.kind == Flag) return text;
  // The "from ... to" form implies that both ends are allowed, so it is used only when both are
  // included.
  if (bounded(rule.high) && rule.low.included && rule.high.included) {
    text += " from " + numberText(rule.low.value) + " to " + numberText(rule.high.value);
  } else {
    text += " " + lowText(rule.low);
    if (bounded(rule.high)) text += " and " + highText(rule.high);
  }
  const auto [english, si] = unitsOf(rule.kind);
  if (!english.empty()) {
    text += " (";
    text += units == RuleUnits::Si ? si : english;
    if (units == RuleUnits::Both) text += ", or " + std::string(si) + " in SI";
    text += ")";
  }
  if (!rule.note.empty()) text += " (" + std::string(rule.note) + ")";
  return text;
}

// Every check comes before the store, so `criteria` is unchanged when this returns false.
bool readByRule(const InputRule& rule, std::string_view text, DesignCriteria& criteria) {
  if (rule.kind == Shapes) return false;
  if (rule.kind == Flag) {
    const bool yes = text == "Y" || text == "y";
    if (!yes && text != "N" && text != "n") return false;
    std::visit(
        [&](auto field) {
          using Field = std::remove_cvref_t<decltype(criteria.*field)>;
          // The visitor is built for every member type the field can point to. Without this test
          // the flag would convert silently into a numeric field.
          if constexpr (std::is_same_v<Field, bool>) criteria.*field = yes;
        },
        rule.field);
    return true;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "360x" fails, as does empty text. std::from_chars also
  // accepts "inf" and "nan", and a NaN would slip through the range tests below because every
  // comparison with it is false.
  if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return false;
  if (value < rule.low.value || (!rule.low.included && value == rule.low.value)) return false;
  if (value > rule.high.value || (!rule.high.included && value == rule.high.value)) return false;
  // The value is tested, not the spelling: "5.0" and "1e1" pass as whole numbers, "2.5" does not.
  if (rule.kind == WholeNumber && value != std::floor(value)) return false;
  std::visit(
      [&](auto field) {
        using Field = std::remove_cvref_t<decltype(criteria.*field)>;
        if constexpr (std::is_same_v<Field, std::optional<int>>) {
          // The cast cannot overflow: the one row with an integer field, --rejected, is held to 0
          // to 100 by the tests above.
          criteria.*field = static_cast<int>(value);
        } else if constexpr (!std::is_same_v<Field, bool>) {
          criteria.*field = value;
        }
      },
      rule.field);
  return true;
}

// Tells a given option from an absent one as far as the field allows. An optional counts once it
// holds a value, even 0. A flag counts only when it is on, so a typed N looks the same as no
// answer. A plain double, such as liveShare, cannot show whether its default of 1 was typed, so it
// is never reported as given.
bool givenByRule(const InputRule& rule, const DesignCriteria& criteria) {
  if (rule.kind == Shapes) return !criteria.shapes.empty();
  return std::visit(
      [&](auto field) {
        using Field = std::remove_cvref_t<decltype(criteria.*field)>;
        if constexpr (std::is_same_v<Field, double>) {
          return false;
        } else if constexpr (std::is_same_v<Field, bool>) {
          return criteria.*field;
        } else {
          return (criteria.*field).has_value();
        }
      },
      rule.field);
}

}  // namespace torva
