/*
 * Turns a beam typed as supports, loads and braces into checked data, and converts it to and from
 * the BeamDefinition form. Text goes through parseSupports, which judges only its wording;
 * supportsFault, loadFault and bracesFault then judge the geometry and return an empty result when
 * they find nothing wrong. partsOf cuts the beam at its vertical supports, and spanCount and
 * partName read the list it returns. beamDefinitionOf sorts loads by shape into separate lists,
 * while loadedBeamOf gathers rows of such definitions back into one beam. The functions share no
 * state, so the caller decides the order of the checks.
 */
#include "analysis/LoadedBeam.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace torva {

namespace {

// A number as typed: the shortest text of its single-precision value, which
// is how every value of the input was read.
std::string number(double value) {
  // Shortest float text fits well within 32 characters, so the conversion cannot run out of room.
  // The narrowing matters: 0.1 read as a float and widened is 0.10000000149, yet prints as 0.1
  // again.
  std::array<char, 32> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value));
  return std::string(text.data(), result.ptr);
}

// A guided support gives no vertical hold, so it does not end a span or an overhang.
bool holdsUp(SupportKind kind) { return kind != SupportKind::Guided; }

// Folds ASCII letters only, so the result does not depend on the locale.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (lowerCase(x[i]) != lowerCase(y[i])) return false;
  }
  return true;
}

std::string item(const BeamSupport& support) {
  return std::string(supportKindName(support.kind)) + "@" + number(support.x);
}

}  // namespace

// Supports at 60 and 240 on a length of 300 give an overhang 0-60, a span 60-240 and an overhang
// 240-300. The result runs from left to right, with overhangs only at its ends, which partName
// relies on. It is empty when nothing holds the beam up.
std::vector<PartOfBeam> partsOf(std::span<const BeamSupport> supports, double length) {
  std::vector<double> held;
  for (const BeamSupport& support : supports) {
    if (holdsUp(support.kind)) held.push_back(support.x);
  }
  // Works on a sorted copy, so the caller's supports may come in any order.
  std::sort(held.begin(), held.end());
  std::vector<PartOfBeam> parts;
  if (held.empty()) return parts;
  if (held.front() > 0) parts.push_back({0, held.front(), true});
  for (std::size_t i = 1; i < held.size(); ++i) {
    // Two supports at one point would make a part of zero length, so the second adds none.
    if (held[i] > held[i - 1]) parts.push_back({held[i - 1], held[i], false});
  }
  if (held.back() < length) parts.push_back({held.back(), length, true});
  return parts;
}

int spanCount(std::span<const PartOfBeam> parts) {
  return static_cast<int>(
      std::count_if(parts.begin(), parts.end(), [](const PartOfBeam& p) { return !p.overhang; }));
}

// The index must be below parts.size(). Spans are numbered from 1 without counting overhangs: with
// a left overhang at index 0, index 1 is "span 1".
std::string partName(std::span<const PartOfBeam> parts, std::size_t i) {
  const PartOfBeam& part = parts[i];
  if (part.overhang) {
    // A sole part that overhangs means one vertical support at an end of the beam, as with
    // fixed@0.
    if (parts.size() == 1) return "the cantilever";
    return i == 0 ? "the left overhang" : "the right overhang";
  }
  int span = 0;
  for (std::size_t k = 0; k <= i; ++k) span += parts[k].overhang ? 0 : 1;
  return "span " + std::to_string(span);
}

std::string_view supportKindName(SupportKind kind) {
  switch (kind) {
    case SupportKind::Pinned:
      return "pin";
    case SupportKind::Fixed:
      return "fixed";
    case SupportKind::Guided:
      return "guided";
  }
  return "";
}

// On false, kind keeps the value it had. Both "pin" and "pinned" are read, but supportKindName
// writes only "pin".
bool parseSupportKind(std::string_view text, SupportKind& kind) {
  if (sameIgnoringCase(text, "pin") || sameIgnoringCase(text, "pinned")) {
    kind = SupportKind::Pinned;
  } else if (sameIgnoringCase(text, "fixed")) {
    kind = SupportKind::Fixed;
  } else if (sameIgnoringCase(text, "guided")) {
    kind = SupportKind::Guided;
  } else {
    return false;
  }
  return true;
}

std::string supportsText(std::span<const BeamSupport> supports) {
  std::string text;
  for (const BeamSupport& support : supports) {
    if (!text.empty()) text += ' ';
    text += item(support);
  }
  return text;
}

// On failure, supports still holds the entries read before the bad word, so use it only when true
// is returned. Order, repeats and the beam's length are left to supportsFault.
bool parseSupports(std::string_view text, std::vector<BeamSupport>& supports, std::string& fault) {
  supports.clear();
  constexpr std::string_view kForm = " - write each support as KIND@X, KIND pin, fixed or guided";
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // With no blank left the search gives npos, and the minimum turns that into the rest of the
    // text.
    const std::size_t stop = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, stop);
    text.remove_prefix(stop);
    const std::size_t at = word.find('@');
    if (at == std::string_view::npos) {
      fault = "\"" + std::string(word) + "\" has no @" + std::string(kForm);
      return false;
    }
    BeamSupport support;
    if (!parseSupportKind(word.substr(0, at), support.kind)) {
      fault =
          "\"" + std::string(word.substr(0, at)) + "\" is no kind of support" + std::string(kForm);
      return false;
    }
    const std::string_view place = word.substr(at + 1);
    float x = 0;
    const auto read = std::from_chars(place.data(), place.data() + place.size(), x);
    // The whole rest of the word must be the number, so "pin@24x" and "pin@0,pin@240" are refused.
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (place.empty() || read.ec != std::errc{} || read.ptr != place.data() + place.size() ||
        !std::isfinite(x)) {
      fault = "\"" + std::string(word) + "\" gives no number after @ - write the support's x, " +
              "as in pin@240";
      return false;
    }
    support.x = static_cast<double>(x);
    supports.push_back(support);
  }
  if (supports.empty()) {
    fault = "gives no support - write them as KIND@X, as in pin@0 pin@240, or fixed@0";
    return false;
  }
  fault.clear();
  return true;
}

std::string supportsFault(double length, std::span<const BeamSupport> supports) {
  // Written as a negated comparison so that NaN fails too; the position checks below do the same.
  if (!(length > 0) || !std::isfinite(length)) {
    return "the length " + number(length) + " is not greater than zero - give the beam's length";
  }
  if (supports.empty()) {
    return "the beam has no support - give at least two pinned supports or a fixed one";
  }
  for (std::size_t i = 0; i < supports.size(); ++i) {
    const BeamSupport& s = supports[i];
    if (!(s.x >= 0 && s.x <= length)) {
      return "the support " + item(s) + " lies off the beam, from 0 to " + number(length) +
             " - place it on the beam";
    }
    // Comparing neighbours is enough: once each x exceeds the one before, no two supports can
    // coincide anywhere in the list.
    if (i > 0 && s.x == supports[i - 1].x) {
      return "two supports stand at x = " + number(s.x) + " - give one support a point";
    }
    if (i > 0 && s.x < supports[i - 1].x) {
      return "the supports are out of order (" + item(supports[i - 1]) + " before " + item(s) +
             ") - list them from left to right";
    }
  }
  int pins = 0, fixed = 0, guided = 0;
  for (const BeamSupport& s : supports) {
    pins += s.kind == SupportKind::Pinned ? 1 : 0;
    fixed += s.kind == SupportKind::Fixed ? 1 : 0;
    guided += s.kind == SupportKind::Guided ? 1 : 0;
  }
  // Without a fixed support, one pin still lets the beam rotate unless a guided support stops
  // that. So pin@0 guided@120 passes, while a lone pin or guided supports alone do not.
  if (fixed == 0 && pins < 2 && !(pins == 1 && guided >= 1)) {
    return "the supports " + supportsText(supports) +
           " leave the beam free to move (a mechanism) - give two pinned supports or a fixed one";
  }
  const int spans = spanCount(partsOf(supports, length));
  if (spans > kMostSpans) {
    return "the supports make " + std::to_string(spans) + " spans - a beam has at most " +
           std::to_string(kMostSpans);
  }
  return {};
}

// Reports the first fault only, with the part of the load it belongs to. x2 is checked just for
// distributed loads and value2 just for linear ones, so leftovers in those fields do no harm
// elsewhere.
LoadFault loadFault(const BeamLoad& load, double length) {
  const bool distributed = load.shape == LoadShape::Uniform || load.shape == LoadShape::Linear;
  const auto onBeam = [length](double x) { return x >= 0 && x <= length; };
  if (!onBeam(load.x)) {
    return {LoadPart::Position, "x = " + number(load.x) + " lies off the beam, from 0 to " +
                                    number(length) + " - place the load on the beam"};
  }
  if (distributed && !onBeam(load.x2)) {
    return {LoadPart::End, "x2 = " + number(load.x2) + " lies off the beam, from 0 to " +
                               number(length) + " - end the load on the beam"};
  }
  if (distributed && !(load.x2 > load.x)) {
    return {LoadPart::End, "x2 = " + number(load.x2) + " is not beyond x = " + number(load.x) +
                               " - a distributed load runs from x to a greater x2"};
  }
  if (!std::isfinite(load.value)) {
    return {LoadPart::Value, "the load is not a finite number - give its size"};
  }
  // A moment may be negative, its sign giving the sense of rotation; zero passes for every shape.
  if (load.shape != LoadShape::Moment && load.value < 0) {
    return {LoadPart::Value, "the load " + number(load.value) +
                                 " is below zero - a load is entered as its size acting down"};
  }
  if (load.shape == LoadShape::Linear) {
    if (!std::isfinite(load.value2)) {
      return {LoadPart::EndValue, "w2 is not a finite number - give the load at x2"};
    }
    if (load.value2 < 0) {
      return {LoadPart::EndValue, "w2 = " + number(load.value2) +
                                      " is below zero - a load is entered as its size acting down"};
    }
  }
  return {};
}

// No braces at all is valid, and so are braces at the very ends. Positions must strictly increase,
// which rules out duplicates as well.
std::string bracesFault(std::span<const double> braces, double length) {
  for (std::size_t i = 0; i < braces.size(); ++i) {
    const double x = braces[i];
    if (!(x >= 0 && x <= length)) {
      return "the brace at x = " + number(x) + " lies off the beam, from 0 to " + number(length) +
             " - place it on the beam";
    }
    if (i > 0 && !(x > braces[i - 1])) {
      return "the brace at x = " + number(x) + " does not come after the one at " +
             number(braces[i - 1]) + " - list the braces from left to right, one a point";
    }
  }
  return {};
}

// Loads keep their order only within each list, and their sourcing is not carried over.
BeamDefinition beamDefinitionOf(const LoadedBeam& beam) {
  BeamDefinition definition;
  definition.length = beam.length;
  definition.supports = beam.supports;
  for (const BeamLoad& load : beam.loads) {
    switch (load.shape) {
      case LoadShape::Point:
        definition.pointLoads.push_back({load.x, load.value});
        break;
      case LoadShape::Moment:
        definition.pointMoments.push_back({load.x, load.value});
        break;
      case LoadShape::Uniform:
        // The one value serves both ends; value2 is ignored for a uniform load.
        definition.distributedLoads.push_back({load.x, load.x2, load.value, load.value});
        break;
      case LoadShape::Linear:
        definition.distributedLoads.push_back({load.x, load.x2, load.value, load.value2});
        break;
    }
  }
  return definition;
}

// Adds to loads without clearing it, so loadedBeamOf can call it once per row, and stamps the same
// sourcing on each load added.
void appendLoadsOf(const BeamDefinition& definition, const LoadSourcing& sourcing,
                   std::vector<BeamLoad>& loads) {
  for (const PointLoad& p : definition.pointLoads) {
    loads.push_back({LoadShape::Point, p.x, 0, p.P, 0, sourcing});
  }
  for (const PointMoment& m : definition.pointMoments) {
    loads.push_back({LoadShape::Moment, m.x, 0, m.C, 0, sourcing});
  }
  for (const DistributedLoad& d : definition.distributedLoads) {
    // The comparison is exact, so a linear load with equal end values comes back as uniform after
    // a round trip.
    const LoadShape shape = d.q1 == d.q2 ? LoadShape::Uniform : LoadShape::Linear;
    loads.push_back({shape, d.x1, d.x2, d.q1, d.q2, sourcing});
  }
}

// Supports come from the first row alone, and those of later rows are ignored. Length is the
// greatest found: rows of 240 and 300 give 300. Loads follow row order, each with its own row's
// sourcing.
LoadedBeam loadedBeamOf(std::span<const SourcedLoads> rows) {
  LoadedBeam beam;
  if (rows.empty()) return beam;
  beam.supports = rows.front().beam.supports;
  // supportsFault rejects supports that are not listed from left to right, so they are put in that
  // order here.
  std::sort(beam.supports.begin(), beam.supports.end(),
            [](const BeamSupport& a, const BeamSupport& b) { return a.x < b.x; });
  for (const SourcedLoads& row : rows) {
    beam.length = std::max(beam.length, row.beam.length);
    appendLoadsOf(row.beam, row.sourcing, beam.loads);
  }
  return beam;
}

}  // namespace torva
