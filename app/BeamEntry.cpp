/*
 * Questions the user about a beam and repeats each question until its answer passes the rules.
 * askBeamSupports comes first, because the load and brace checks of askBeamLoads need the length
 * and supports it stores. Answers are checked in the units they were typed in. Only after the
 * braces are accepted does askBeamLoads convert an SI problem and beam together, so no check sees
 * a mixture of units.
 */
#include "app/BeamEntry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Units.h"
#include "console/LineDevice.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

struct Prompts {
  std::string_view english, si;
};

constexpr Prompts kLength = {"       Length of the beam (l) in. ............: ",
                             "       Length of the beam (l) m ..............: "};
constexpr Prompts kSupports = {"       Supports, KIND@X: pin@0 fixed@240 .....: ",
                               "       Supports, KIND@X: pin@0 fixed@6 .......: "};
// Follows the load number that askBeamLoads puts in front, hence the leading colon; it names no
// unit, so one wording serves both systems.
constexpr std::string_view kKind = ": P, M, W uniform or V varying ..: ";
constexpr Prompts kP = {"       P Kips ................................: ",
                        "       P kN ..................................: "};
constexpr Prompts kM = {"       M Kip-in., clockwise positive .........: ",
                        "       M kN-m, clockwise positive ............: "};
constexpr Prompts kW = {"       w Kips/in. ............................: ",
                        "       w kN/m ................................: "};
constexpr Prompts kW1 = {"       w at x Kips/in. .......................: ",
                         "       w at x kN/m ...........................: "};
constexpr Prompts kW2 = {"       w2 at x2 Kips/in. .....................: ",
                         "       w2 at x2 kN/m .........................: "};
constexpr Prompts kAt = {"       at x in. ..............................: ",
                         "       at x m ................................: "};
constexpr Prompts kFrom = {"       from x in. ............................: ",
                           "       from x m ..............................: "};
constexpr Prompts kTo = {"       to x2 in. .............................: ",
                         "       to x2 m ...............................: "};
constexpr std::string_view kSource = "       Source: D, L, Lr, S, R (Enter: none) ..: ";
constexpr Prompts kBraces = {"       Braces at x in. (S supports, Enter none): ",
                             "       Braces at x m (S supports, Enter none) : "};

// Any metric other than 1 gets the English wording, matching the test that decides on conversion
// in askBeamLoads.
std::string_view promptOf(const Prompts& prompts, const Problem& problem) {
  return problem.metric == 1 ? prompts.si : prompts.english;
}

// A fault of the model's as a line of the dialogue: a capital (but on a
// symbol, "x2 = 500 ...") and a stop.
std::string sentence(std::string text) {
  // Looks for " = " at the first blank, so "x2 = 500 lies off" keeps its small x. The min keeps
  // the position within the text when there is no blank, where compare would otherwise throw.
  const bool symbol = text.compare(std::min(text.find(' '), text.size()), 3, " = ") == 0;
  if (!symbol && !text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 32);
  }
  return text + ".";
}

// A fault on lines of the screen, cut at blanks.
void say(Console& console, const std::string& fault) {
  for (const std::string& line : wrappedLines(sentence(fault))) putLine(console, line);
}

// `capital` must be an upper-case letter: 'W' accepts "W" and "w", while an empty or longer answer
// fails.
bool isLetter(std::string_view answer, char capital) {
  return answer.size() == 1 && (answer[0] == capital || answer[0] == capital + ('a' - 'A'));
}

// Asks a value of the load until the load holds it without fault of `part`.
void askPart(Console& console, std::string_view prompt, double& value, BeamLoad& load,
             LoadPart part, double length) {
  for (;;) {
    // `value` must refer to a member of `load`: the answer is written through it, and loadFault
    // then judges the load as a whole.
    value = static_cast<double>(askReal(console, prompt, PromptForm::Question));
    const LoadFault fault = loadFault(load, length);
    // Only a fault of the part being asked repeats the question; one reported for another part
    // cannot be mended by this answer.
    if (fault.text.empty() || fault.part != part) return;
    say(console, fault.text);
  }
}

// One load of the kind `kind` ('P', 'M', 'W' or 'V').
BeamLoad askLoad(Console& console, const Problem& problem, const LoadedBeam& beam, char kind) {
  BeamLoad load;
  // The places not yet asked stand where they break no rule.
  load.x = 0;
  // The start is asked before the end, so it is judged against the full length until then: on a
  // beam of 480, a start of 240 is checked with x2 = 480.
  load.x2 = beam.length;
  switch (kind) {
    case 'P':
      load.shape = LoadShape::Point;
      askPart(console, promptOf(kP, problem), load.value, load, LoadPart::Value, beam.length);
      askPart(console, promptOf(kAt, problem), load.x, load, LoadPart::Position, beam.length);
      break;
    case 'M':
      load.shape = LoadShape::Moment;
      askPart(console, promptOf(kM, problem), load.value, load, LoadPart::Value, beam.length);
      askPart(console, promptOf(kAt, problem), load.x, load, LoadPart::Position, beam.length);
      break;
    case 'W':
      load.shape = LoadShape::Uniform;
      askPart(console, promptOf(kW, problem), load.value, load, LoadPart::Value, beam.length);
      // A uniform load has the same size at both ends, so value2 is filled in here without a
      // question of its own.
      load.value2 = load.value;
      askPart(console, promptOf(kFrom, problem), load.x, load, LoadPart::Position, beam.length);
      askPart(console, promptOf(kTo, problem), load.x2, load, LoadPart::End, beam.length);
      break;
    // Takes 'V', the one remaining letter askBeamLoads passes on. Both sizes are asked before the
    // two places.
    default:
      load.shape = LoadShape::Linear;
      askPart(console, promptOf(kW1, problem), load.value, load, LoadPart::Value, beam.length);
      askPart(console, promptOf(kW2, problem), load.value2, load, LoadPart::EndValue, beam.length);
      askPart(console, promptOf(kFrom, problem), load.x, load, LoadPart::Position, beam.length);
      askPart(console, promptOf(kTo, problem), load.x2, load, LoadPart::End, beam.length);
      break;
  }
  return load;
}

std::optional<LoadSource> askSource(Console& console, const std::optional<LoadSource>& given) {
  for (;;) {
    const std::string answer = askText(console, kSource, PromptForm::Question);
    // Enter yields the caller's source, which may itself be none; an answer that does not parse is
    // asked again and never falls back to it.
    if (answer.empty()) return given;
    LoadSource source = LoadSource::D;
    if (parseLoadSource(answer, source)) return source;
    putLine(console, "Please answer D, L, Lr, S or R, or Enter for no source.");
  }
}

// The braces along the beam: positions, S for the supports alone, none.
void askBraces(Console& console, const Problem& problem, LoadedBeam& beam) {
  for (;;) {
    const std::string answer = askText(console, promptOf(kBraces, problem), PromptForm::Question);
    if (answer.empty()) {
      // No value at all means no bracing was given, which differs from the empty list stored for
      // S.
      beam.braces.reset();
      return;
    }
    if (isLetter(answer, 'S')) {
      beam.braces = std::vector<double>{};
      return;
    }
    std::vector<double> points;
    std::string_view rest = answer;
    bool read = true;
    // Takes one number a turn: for "100 200" it reads 100, drops it, skips the blank and reads
    // 200. The first piece that does not parse ends the loop.
    while (read && !rest.empty()) {
      const std::size_t start = rest.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      rest.remove_prefix(start);
      // The last number has no blank after it, so the min makes it run to the end of the text.
      const std::size_t stop = std::min(rest.find(' '), rest.size());
      float x = 0;
      read = parseReal(rest.substr(0, stop), x);
      points.push_back(static_cast<double>(x));
      rest.remove_prefix(stop);
    }
    // The positions are checked only if all of them parsed; otherwise the list is incomplete and
    // the fault is about the typing.
    std::string fault = read ? bracesFault(points, beam.length)
                             : std::string("the braces are numbers, blanks between");
    for (const double x : points) {
      const bool end = x == 0 || x == beam.length;
      bool supported = false;
      for (const BeamSupport& s : beam.supports) supported = supported || s.x == x;
      // An earlier fault is kept, so one reason is shown. With length 300 and supports at 0 and
      // 240, a brace at 300 is refused; with a support at 300 it would pass.
      if (fault.empty() && end && !supported) {
        fault = "a free end is braced only with --tip-braced - leave it out of the braces";
      }
    }
    if (fault.empty()) {
      // The beam receives the list only once it has no fault, so a refused answer leaves the
      // braces as they were.
      beam.braces = std::move(points);
      return;
    }
    say(console, fault);
  }
}

}  // namespace

void askBeamSupports(Console& console, Problem& problem, LoadedBeam& beam) {
  // Clears loads and braces too, so nothing of an earlier beam remains.
  beam = LoadedBeam{};
  for (;;) {
    const float length = askReal(console, promptOf(kLength, problem), PromptForm::Question);
    // Tests the length as it will be in inches: 1e38 m fits single precision, but times 39.3701 it
    // becomes infinite. A NaN fails the first comparison.
    if (length > 0 && std::isfinite(length * (problem.metric == 1 ? kInchesPerMetre : 1.0f))) {
      beam.length = static_cast<double>(length);
      break;
    }
    putLine(console, length > 0 ? "Too large in inches - please answer with a smaller number."
                                : "The length must be greater than zero.");
  }
  // Still in the typed units; askBeamLoads converts it along with the beam.
  problem.l = static_cast<float>(beam.length);
  for (;;) {
    const std::string answer = askText(console, promptOf(kSupports, problem), PromptForm::Question);
    std::string fault;
    // The rules of the supports are tested only when the text parsed; otherwise the parser's own
    // fault is shown.
    if (parseSupports(answer, beam.supports, fault))
      fault = supportsFault(beam.length, beam.supports);
    if (fault.empty()) return;
    say(console, fault);
  }
}

void askBeamLoads(Console& console, Problem& problem, LoadedBeam& beam,
                  const std::optional<LoadSource>& source) {
  putLine(console, "");
  putLine(console, "LOADS, ONE A QUESTION (Enter ends them):");
  beam.loads.clear();
  for (;;) {
    const std::string prompt =
        "       Load " + std::to_string(beam.loads.size() + 1) + std::string(kKind);
    const std::string answer = askText(console, prompt, PromptForm::Question);
    if (answer.empty()) break;
    // Stays 0 when no letter matches. A match stores the capital, the only form the switch in
    // askLoad knows.
    char kind = 0;
    for (const char k : {'P', 'M', 'W', 'V'}) {
      if (isLetter(answer, k)) kind = k;
    }
    if (kind == 0) {
      putLine(console, "Please answer P, M, W or V, or Enter to end the loads.");
      // The list has not grown, so the next prompt repeats the same load number.
      continue;
    }
    BeamLoad load = askLoad(console, problem, beam, kind);
    load.sourcing.source = askSource(console, source);
    beam.loads.push_back(load);
  }
  askBraces(console, problem, beam);
  // English answers are already in internal units.
  if (problem.metric != 1) return;
  // SI answers into inches and kips, as the dialogue converts a load type's.
  convertToInternalUnits(problem);
  // Narrowing to float before multiplying repeats the arithmetic used for problem.l, so the two
  // lengths stay equal: 6 m gives 6 * 39.3701f in both. A support typed at the beam's end stays on
  // it as well.
  const auto convert = [](double value, float factor) {
    return static_cast<double>(static_cast<float>(value) * factor);
  };
  beam.length = convert(beam.length, kInchesPerMetre);
  for (BeamSupport& support : beam.supports) support.x = convert(support.x, kInchesPerMetre);
  if (beam.braces) {
    for (double& x : *beam.braces) x = convert(x, kInchesPerMetre);
  }
  for (BeamLoad& load : beam.loads) {
    // The unit of the size follows from the shape: a point load of 25 kN becomes about 5.62 kip,
    // while uniform and varying loads share the last factor.
    const float factor = load.shape == LoadShape::Point    ? kKipsPerKilonewton
                         : load.shape == LoadShape::Moment ? kKipInchesPerKilonewtonMetre
                                                           : kKipsPerInchPerKilonewtonPerMetre;
    load.x = convert(load.x, kInchesPerMetre);
    // For point loads and moments x2 still holds the beam's length from askLoad, and so it remains
    // equal to the converted length.
    load.x2 = convert(load.x2, kInchesPerMetre);
    load.value = convert(load.value, factor);
    load.value2 = convert(load.value2, factor);
  }
}

}  // namespace torva
