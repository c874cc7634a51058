/*
 * Turns the design criteria into report text in two forms: the options that would give them again,
 * and a block of sentences saying what the checks hold to. criteriaOptionsText writes each value
 * as a single word without blanks, and criteriaHeaderLines relies on that when it cuts the text at
 * blanks for the page header. criteriaInForceLines builds the block from top to bottom, a label
 * first and its continuation lines indented under it, so the order of the pushes is the layout.
 * Decimal options pass through optionNumberText in both forms, so the two show the same digits.
 * Nothing is kept between calls.
 */
#include "report/CriteriaText.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "analysis/LoadType.h"
#include "analysis/Units.h"
#include "console/NumberText.h"
#include "report/WrappedLines.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

// Columns a line may fill. Both word loops below measure against it, the one for the header and
// the one for a beam's stated bracing.
constexpr std::size_t kWidth = 79;
// The longest plain decimal an option's number is written as.
constexpr std::size_t kLongestPlainNumber = 20;
// Its 12 characters are also the indent of the later header lines, so a new wording here moves
// them along.
constexpr std::string_view kHeaderLead = "  Criteria: ";

// The blank goes in front of an option and not behind it, so the text has none at either end. An
// empty value leaves the name standing alone, which is how a flag is written.
void addOption(std::string& text, std::string_view name, const std::string& value) {
  if (!text.empty()) text += ' ';
  text += name;
  if (value.empty()) return;  // a flag
  text += ' ';
  text += value;
}

// Keeps the order and any repeats of the list: MC before W gives "MC,W". The options pass a bare
// comma so that the value stays one word, the sentences pass a comma and a blank.
std::string shapesText(const std::vector<Shape>& shapes, std::string_view separator) {
  std::string text;
  for (const Shape shape : shapes) {
    if (!text.empty()) text += separator;
    text += shapeName(shape);
  }
  return text;
}

std::string limitText(double N) { return "span/" + optionNumberText(N); }

// The web under reactions and point loads: the rules and bearing lengths,
// or that it is not checked and how it would be.
std::vector<std::string> webInForceLines(const DesignCriteria& c, bool metric) {
  const bool aisc = c.method == DesignMethod::Aisc360;
  // The sentence names the option that would turn the checks the other way, and that differs by
  // method: under AISC 360 they are off because they were refused, under the classic method
  // because they were not asked for.
  if (!webChecksInForce(c)) {
    return {aisc
                ? "  web      local yielding and crippling not checked (--no-web-checks)"
                : "  web      local yielding and crippling not checked (--web-checks checks them)"};
  }
  const std::string unit = metric ? " mm" : " in";
  // Shared by the three rule texts below and placed last in each. The two lengths have different
  // fallbacks: without a value the supports take k of each section, while the loads get no bearing
  // at all.
  const std::string bearing =
      "           bearing " +
      (c.bearing ? optionNumberText(*c.bearing) + unit : std::string("k of each section")) +
      " at the supports, " +
      (c.loadBearing ? optionNumberText(*c.loadBearing) + unit : std::string("none")) +
      " under the loads";
  // The basis counts only together with the method. The classic text at the end is reached
  // whatever the basis says.
  if (aisc && c.basis == DesignBasis::Lrfd) {
    return {"  web      local yielding (J10-2, J10-3; phi 1.00) and crippling (J10-4,",
            "           J10-5a, J10-5b; phi 0.75) at every reaction and point load,", bearing};
  }
  if (aisc) {
    return {"  web      local yielding (J10-2, J10-3; O 1.50) and crippling (J10-4,",
            "           J10-5a, J10-5b; O 2.00) at every reaction and point load,", bearing};
  }
  return {"  web      local yielding R/(tw (lb + 5k)) <= 0.66 Fy, 2.5k within d of an",
          "           end, and crippling K1-4 and K1-5 at every reaction and point load,", bearing};
}

}  // namespace

std::string optionNumberText(double value) {
  // to_chars refuses a plain decimal longer than the buffer.
  char plain[kLongestPlainNumber];
  // Without a precision to_chars gives the fewest digits that read back as the same double. 1e19
  // takes 20 characters and just fits; 1e20 needs 21, so an error comes back and the scientific
  // form below is used.
  const auto fixed = std::to_chars(plain, plain + sizeof plain, value, std::chars_format::fixed);
  if (fixed.ec == std::errc{}) return std::string(plain, fixed.ptr);
  // The longest shortest-form double, such as -2.2250738585072014e-308, has 24 characters, so 32
  // are enough and the result needs no test. to_chars writes no closing null, hence the strings
  // built from a pointer range.
  char scientific[32];
  const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific);
  return std::string(scientific, result.ptr);
}

std::string sourceSetText(const SourceSet& sources) {
  std::string text;
  // The order comes from kAllLoadSources, so the same set gives the same text however it was put
  // together. An empty set gives an empty string.
  for (const LoadSource source : kAllLoadSources) {
    if (!sources[sourceIndex(source)]) continue;
    if (!text.empty()) text += ", ";
    text += loadSourceName(source);
  }
  return text;
}

std::string_view criteriaMethodText(const DesignCriteria& criteria) {
  // The basis is looked at only after the method is known to be AISC 360; a classic design keeps
  // its name even with LRFD set.
  if (criteria.method != DesignMethod::Aisc360) return "classic allowable stress";
  return criteria.basis == DesignBasis::Lrfd ? "AISC 360-16 load and resistance factor design"
                                             : "AISC 360-16 allowable strength design";
}

// Values with a default are left out when they equal it, optional ones when they are unset. An
// optional zero is therefore still written, as in "--rejected 0". The result is empty exactly when
// nothing was written, and criteriaHeaderLines uses that to leave the header out.
std::string criteriaOptionsText(const DesignCriteria& c) {
  std::string text;
  if (c.method == DesignMethod::Aisc360) addOption(text, "--check", "aisc360");
  if (c.basis == DesignBasis::Lrfd) addOption(text, "--design", "lrfd");
  if (c.liveSources != kLiveLoadAlone) {
    std::string sources = sourceSetText(c.liveSources);
    // "L, S" becomes "L,S": a blank inside the value would split it into two words, and the header
    // could break the line there.
    std::erase(sources, ' ');
    addOption(text, "--live-sources", sources);
  }
  // Three states: unset writes nothing, while true and false have a name each. Testing the
  // optional alone would lose the difference between refused and not mentioned.
  if (c.webChecks) {
    if (!text.empty()) text += ' ';
    text += *c.webChecks ? "--web-checks" : "--no-web-checks";
  }
  if (c.liveLimit) addOption(text, "--live-limit", optionNumberText(*c.liveLimit));
  if (c.totalLimit) addOption(text, "--total-limit", optionNumberText(*c.totalLimit));
  if (c.liveShare != 1) addOption(text, "--live-share", optionNumberText(c.liveShare));
  if (c.unbraced) addOption(text, "--unbraced", optionNumberText(*c.unbraced));
  if (c.cb) addOption(text, "--cb", optionNumberText(*c.cb));
  if (c.tipBraced) addOption(text, "--tip-braced", "");
  if (!c.shapes.empty()) addOption(text, "--shapes", shapesText(c.shapes, ","));
  if (c.maxDepth) addOption(text, "--max-depth", optionNumberText(*c.maxDepth));
  if (c.minDepth) addOption(text, "--min-depth", optionNumberText(*c.minDepth));
  if (c.rejected) addOption(text, "--rejected", std::to_string(*c.rejected));
  if (c.bearing) addOption(text, "--bearing", optionNumberText(*c.bearing));
  if (c.loadBearing) addOption(text, "--load-bearing", optionNumberText(*c.loadBearing));
  return text;
}

std::vector<std::string> criteriaHeaderLines(const DesignCriteria& criteria) {
  std::vector<std::string> lines;
  const std::string options = criteriaOptionsText(criteria);
  if (options.empty()) return lines;
  std::string line(kHeaderLead);
  // A view into `options`, which must stay alive and unchanged while the loop cuts words off its
  // front.
  std::string_view rest = options;
  bool lineStart = true;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    // The 1 is the blank that would join the word. A line of 78 characters cannot take "--cb",
    // since 78 + 1 + 4 = 83 is past 79. With `lineStart` set the word is taken whatever its
    // length, so an overlong word runs past the edge instead of leaving a line of blanks before
    // it.
    if (!lineStart && line.size() + 1 + word.size() > kWidth) {
      lines.push_back(line);
      line.assign(kHeaderLead.size(), ' ');
      lineStart = true;
    }
    if (!lineStart) line += ' ';
    line += word;
    lineStart = false;
  }
  lines.push_back(line);
  return lines;
}

namespace {

// True when the beam of the problem's load type has an end without a
// support: a cantilever's tip, an overhang's end.
bool hasFreeEnd(const Problem& problem) {
  const BeamDefinition beam = beamModelOf(problem);
  // Compares positions exactly, with no tolerance: a support counts for an end only if the beam
  // model puts it at precisely 0 or at the beam's length.
  const auto supported = [&](double x) {
    return std::any_of(beam.supports.begin(), beam.supports.end(),
                       [&](const BeamSupport& s) { return s.x == x; });
  };
  return beam.length > 0 && (!supported(0) || !supported(beam.length));
}

// How a free end is braced, under a bracing spacing.
void addFreeEndLine(std::vector<std::string>& lines, const DesignCriteria& c,
                    const Problem& problem) {
  if (!c.unbraced || !hasFreeEnd(problem)) return;
  lines.push_back(c.tipBraced ? std::string("           free ends braced too (--tip-braced)")
                              : std::string("           a free end is no brace: Cb 1.0 on the "
                                            "length that ends there"));
}

// `value` to `decimals` places, without trailing zeros: "8", "6.1".
std::string trimmedText(double value, int decimals) {
  std::string text = fixedText(static_cast<float>(value), decimals);
  // Without this test the zeros of a whole number would go too, and "20" would become "2". With a
  // point, "8.00" is cut to "8." and then to "8", and "6.100" to "6.1".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Adds bracingBeyondBeamText, when it says something, under the bracing.
void addBeyondBeamLines(std::vector<std::string>& lines, const DesignCriteria& c,
                        const Problem& problem) {
  const std::string text = bracingBeyondBeamText(c, problem);
  if (text.empty()) return;
  // Eleven blanks are the width of a label such as "  bending  ", so the sentence starts in the
  // same column as the text above it.
  for (std::string& line : wrappedLines(text, std::string(11, ' '))) lines.push_back(line);
}

}  // namespace

std::string bracingBeyondBeamText(const DesignCriteria& criteria, const Problem& problem) {
  const std::optional<double> spacing = unbracedInches(criteria, problem);
  if (!spacing) return "";
  const double length = beamModelOf(problem).length;
  // The negated comparison also turns away a length that is not a number. For a beam of 96 in the
  // limit is 95.999904 in, so a spacing that differs from the length only by rounding, as after a
  // conversion from metres, still counts as equal.
  if (!(length > 0) || *spacing < length * (1 - 1e-6)) return "";
  const bool metric = problem.metric == 1;
  const std::string shown = metric ? trimmedText(length * kMetresPerInch<double>, 3) + " m"
                                   : trimmedText(length / kInchesPerFoot<double>, 2) + " ft";
  // The flag alone is not enough: on a beam supported at both ends --tip-braced changes nothing,
  // and the sentence speaks of the supports alone.
  return "the beam is " + shown + " long, no longer than the spacing: the flange is braced at " +
         (criteria.tipBraced && hasFreeEnd(problem) ? "the supports and free ends alone"
                                                    : "the supports alone");
}

std::vector<std::string> criteriaInForceLines(const DesignCriteria& c, const Problem& problem,
                                              bool bySource, const StatedBracing* stated) {
  const bool metric = problem.metric == 1;
  std::vector<std::string> lines{" CRITERIA IN FORCE"};
  const std::string bracing = c.unbraced
                                  ? "compression flange braced at supports and every " +
                                        optionNumberText(*c.unbraced) + (metric ? " m" : " ft")
                                  : std::string("compression flange braced throughout");
  const bool lrfd = c.method == DesignMethod::Aisc360 && c.basis == DesignBasis::Lrfd;
  if (lrfd) {
    lines.push_back("  method   AISC 360-16 load and resistance factor design (--check aisc360");
    lines.push_back("           --design lrfd)");
    lines.push_back("  bending  Mu <= phiMn (phi_b = 0.90); Mn the least of yielding,");
    lines.push_back("           lateral-torsional buckling and flange local buckling");
  } else if (c.method == DesignMethod::Aisc360) {
    lines.push_back("  method   AISC 360-16 allowable strength design (--check aisc360)");
    lines.push_back("  bending  Ma <= Mn/Ob (Ob = Omega_b = 1.67); Mn the least of yielding,");
    lines.push_back("           lateral-torsional buckling and flange local buckling");
  }
  // A Cb that was given takes the place of either method's own rule. The line is prepared here for
  // three branches and pushed only where there are unbraced lengths for it to apply to.
  const std::string cbLine =
      c.cb ? "           Cb " + optionNumberText(*c.cb) + " on every unbraced length"
      : c.method == DesignMethod::Aisc360
          ? std::string("           Cb = 12.5 Mmax/(2.5 Mmax + 3 MA + 4 MB + 3 MC) on each length")
          : std::string("           Cb from the moments of each unbraced length");
  if (stated != nullptr) {
    // A beam's own bracing, cut at blanks under the rule's text; its free
    // ends are in it.
    const std::string lead =
        c.method == DesignMethod::Aisc360 ? std::string(11, ' ') : "  bending  fb <= Fb, ";
    // The classic lead already holds 21 characters of the rule, so its first line takes fewer
    // words than the later ones. Both leads end in a blank, and `empty` keeps a second one from
    // being added before the first word.
    std::string line = lead;
    bool empty = true;  // no word on the line yet
    std::size_t at = 0;
    while (at < stated->text.size()) {
      std::size_t end = stated->text.find(' ', at);
      if (end == std::string::npos) end = stated->text.size();
      const std::string_view word = std::string_view(stated->text).substr(at, end - at);
      // After the last word this is one past the end of the text, which ends the loop. Blanks in a
      // row give empty words, and these are skipped.
      at = end + 1;
      if (word.empty()) continue;
      if (!empty && line.size() + 1 + word.size() > kWidth) {
        lines.push_back(line);
        line = std::string(11, ' ');
        empty = true;
      }
      if (!empty) line += ' ';
      line += word;
      empty = false;
    }
    lines.push_back(line);
    // The criteria's spacing and its free-end line are left out on this path, since a spacing
    // given for the choice of a section need not be the bracing of this beam.
    if (stated->atPoints) lines.push_back(cbLine);
  } else if (c.method == DesignMethod::Aisc360) {
    lines.push_back("           " + bracing);
    // Stands outside the test for a spacing, but adds nothing without one, because
    // bracingBeyondBeamText is then empty.
    addBeyondBeamLines(lines, c, problem);
    if (c.unbraced) {
      lines.push_back(cbLine);
      addFreeEndLine(lines, c, problem);
    }
  } else {
    lines.push_back("  bending  fb <= Fb, " + bracing);
    if (c.unbraced) {
      addBeyondBeamLines(lines, c, problem);
      lines.push_back(cbLine);
      addFreeEndLine(lines, c, problem);
    }
  }
  if (c.method == DesignMethod::Aisc360) {
    lines.push_back(
        lrfd ? "  shear    Vu <= phiVn (phi_v = 1.00 or 0.90), Vn = 0.6 Fy d tw Cv1"
             : "  shear    Va <= Vn/Ov (Ov = Omega_v = 1.50 or 1.67), Vn = 0.6 Fy d tw Cv1");
  }
  if (c.method == DesignMethod::Classic) {
    lines.push_back("  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))");
  }
  for (std::string& line : webInForceLines(c, metric)) lines.push_back(std::move(line));
  // By source the limit names the sources it judges and liveShare is not mentioned; otherwise the
  // share is shown unless it is exactly 1.
  if (c.liveLimit && bySource) {
    lines.push_back("  live     " + limitText(*c.liveLimit) + " under the " +
                    sourceSetText(c.liveSources) + " loads, unfactored");
  } else if (c.liveLimit) {
    std::string live = "  live     " + limitText(*c.liveLimit) + " under ";
    live += c.liveShare == 1 ? std::string("the entered loads")
                             : optionNumberText(c.liveShare) + " of the entered loads";
    lines.push_back(live);
  } else {
    lines.push_back("  live     not limited");
  }
  if (c.totalLimit && bySource) {
    lines.push_back("  total    " + limitText(*c.totalLimit) +
                    (problem.includeWeight == 1 ? " under every load and the own weight, unfactored"
                                                : " under every load, unfactored"));
  } else if (c.totalLimit) {
    lines.push_back("  total    " + limitText(*c.totalLimit) +
                    (problem.includeWeight == 1 ? " under the entered loads and the own weight"
                                                : " under the entered loads"));
  } else {
    lines.push_back("  total    not limited");
  }
  std::string sections = "  sections ";
  sections += c.shapes.empty() ? std::string("every shape") : shapesText(c.shapes, ", ");
  const std::string unit = metric ? " mm" : " in";
  // The pair is tested first, so each branch after it can take the other bound as unset.
  if (c.minDepth && c.maxDepth) {
    sections +=
        "; depth " + optionNumberText(*c.minDepth) + " to " + optionNumberText(*c.maxDepth) + unit;
  } else if (c.maxDepth) {
    sections += "; depth at most " + optionNumberText(*c.maxDepth) + unit;
  } else if (c.minDepth) {
    sections += "; depth at least " + optionNumberText(*c.minDepth) + unit;
  }
  lines.push_back(sections);
  if (c.method == DesignMethod::Aisc360) {
    lines.push_back("           a slender flange or a web with h/tw > 3.76 sqrt(E/Fy) is outside");
    lines.push_back("           this check: such a section is never chosen");
  }
  if (bySource) {
    lines.push_back(std::string("  loads    by source; bending and shear on the envelope of the ") +
                    (lrfd ? "LRFD" : "ASD"));
    lines.push_back(lrfd ? "           combinations of ASCE 7-22 2.3.1, wind and earthquake not"
                         : "           combinations of ASCE 7-22 2.4.1, wind and earthquake not");
    lines.push_back("           considered");
  }
  lines.push_back("  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice");
  lines.push_back("  the length of a cantilever or an overhang");
  return lines;
}

}  // namespace torva
