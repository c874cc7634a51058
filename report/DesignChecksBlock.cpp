/*
 * Turns one evaluated section into the fixed-width text lines of the printed design checks.
 * designChecksLines is the entry: it builds the classic block itself, or hands a row with AISC
 * detail to aiscChecksLines. Both push lines in printing order: bending, shear, deflections, web,
 * the governing check, then the load combinations. Nothing is checked anew here; demands,
 * capacities and verdicts are read from the evaluation and converted for display when metric is
 * set. Every line is built on the same 25-character left margin, which keeps the values aligned.
 */
#include "report/DesignChecksBlock.h"

#include "checks/DeflectionLimit.h"
#include "console/NumberText.h"
#include "report/CriteriaText.h"
#include "report/ReportUnits.h"
#include "report/WebBearingText.h"
#include "report/WrappedLines.h"

namespace torva {

namespace {

// Counted from 1, so the text before the values is kValueColumn - 1 = 25 characters long.
constexpr std::size_t kValueColumn = 26;

// Column 2 onwards: the flag and designation, or blanks under them; the
// label from column 17; the values from column 26.
std::string lead(std::string_view first, std::string_view label) {
  // The leading blank is column 1, which puts the first character of `first`, the flag on a
  // designation line, in column 2.
  std::string line = " ";
  line += first;
  // resize cuts as well as pads: `first` keeps at most 15 characters, and the label below at most
  // 9 (columns 17 to 25).
  line.resize(16, ' ');
  line += label;
  line.resize(kValueColumn - 1, ' ');
  return line;
}

std::string deflectionLine(std::string_view label, const CheckResult& check, bool metric) {
  std::string line = lead("", label);
  // A check that was not asked for returns here, before its demand, N or limit length is read.
  if (!check.asked) return line + "not limited";
  // Both templates have the same width, so the span text starts in the same column in either unit
  // system.
  line += fieldsText(metric ? "###.### mm  " : "###.### in  ", {shortLength(check.demand, metric)});
  return line + deflectionAgainstLimit(check);
}

// The web, when it is checked: every force in full, or the one that
// governs.
void addWebLines(const SectionEvaluation& e, bool full, bool metric,
                 std::vector<std::string>& lines) {
  if (!e.web) return;
  // The vector is a local copy, which is why its strings can be moved out although the evaluation
  // is const.
  std::vector<std::string> web = full ? webForceLines(e.web->checks, e.web->rules, metric)
                                      : webSummaryLines(e.web->checks, metric);
  for (std::string& line : web) lines.push_back(std::move(line));
}

// The check that governs and its utilisation, cut at blanks under the
// values when a long case name ("bending under D + L with L on spans 1
// and 3") would pass column 79.
std::vector<std::string> governsLines(const SectionEvaluation& e) {
  const std::string indent(kValueColumn - 1, ' ');
  std::vector<std::string> lines = wrappedLines(
      governingCheckText(e) + ", utilisation " + fixedText(static_cast<float>(e.utilisation), 3),
      indent);
  // The lead and the indent are both 25 characters, so the replacement puts the label in without
  // shifting the text. Change one width and the other must follow. The test for empty guards
  // front().
  if (!lines.empty()) lines.front().replace(0, indent.size(), lead("", "governs"));
  return lines;
}

// The block of a section checked by AISC 360: the flexure of the unbraced
// length that governs, its Lb, Cb and limit state, Mp, Lp and Lr; the
// shear; the deflections.
std::vector<std::string> aiscChecksLines(const CriteriaRow& row, const AiscDetail& aisc, bool full,
                                         bool metric) {
  const SectionEvaluation& e = row.evaluation;
  const AiscSectionCheck& check = aisc.check;
  const AiscSegmentCheck& segment = check.governingSegment();
  // The flag takes one character ahead of the section name, a blank flag included, so names line
  // up whether or not a row is flagged.
  std::string designation(1, row.classic.flag);
  designation.append(row.classic.section.data(), row.classic.section.size());

  const bool lrfd = check.basis == DesignBasis::Lrfd;
  std::vector<std::string> lines;
  // Outside the check only this first line differs: the Lb, Mp, shear and deflection lines still
  // follow, so the order of the block stays the same.
  if (check.limit == AiscLimit::OutsideCheck) {
    lines.push_back(lead(designation, "bending") +
                    "outside this check: " + std::string(outsideReasonText(check.outside)));
  } else {
    // The basis picks the labels and, through availableFlexure, the strength; the demand comes
    // from segment.Ma in both cases, printed as Mu or Ma. The ratio has no unit and is taken from
    // the check as it stands: 2205.00 against 2446.98 K-in shows 0.901.
    const std::string bending =
        lrfd ? (metric ? "Mu #######.## kN-m  phiMn #######.## kN-m  ratio #.###"
                       : "Mu #######.## K-in  phiMn #######.## K-in  ratio #.###")
             : (metric ? "Ma #######.## kN-m  Mn/Ob #######.## kN-m  ratio #.###"
                       : "Ma #######.## K-in  Mn/Ob #######.## K-in  ratio #.###");
    lines.push_back(
        lead(designation, "bending") +
        fieldsText(bending, {momentShown(segment.Ma, metric),
                             momentShown(availableFlexure(segment.flexure, check.basis), metric),
                             static_cast<float>(check.flexureRatio)}));
  }
  // In SI the metric designation stands under the US one.
  lines.push_back(lead(metric ? " " + aisc.metric : std::string(), "") +
                  fieldsText(metric ? "Lb ###.## m   Cb #.##  " : "Lb ###.## ft  Cb #.##  ",
                             {alongBeam(segment.Lb, metric), static_cast<float>(segment.Cb)}) +
                  std::string(flexureLimitText(segment.flexure.limit)));
  lines.push_back(
      lead("", "") +
      fieldsText(metric ? "Mp #######.## kN-m  Lp ###.## m   Lr ###.## m"
                        : "Mp #######.## K-in  Lp ###.## ft  Lr ###.## ft",
                 {momentShown(segment.flexure.Mp, metric), alongBeam(segment.flexure.Lp, metric),
                  alongBeam(segment.flexure.Lr, metric)}));
  // The blanks after "kN" pad it to the width of "Kips", so the later fields keep their columns in
  // SI.
  const std::string shear = lrfd ? (metric ? "Vu ####.## kN    phiVn ####.## kN    ratio #.###"
                                           : "Vu ####.## Kips  phiVn ####.## Kips  ratio #.###")
                                 : (metric ? "Va ####.## kN    Vn/Ov ####.## kN    ratio #.###"
                                           : "Va ####.## Kips  Vn/Ov ####.## Kips  ratio #.###");
  lines.push_back(lead("", "shear") +
                  fieldsText(shear, {forceShown(check.Va, metric),
                                     forceShown(availableShear(check.shear, check.basis), metric),
                                     static_cast<float>(check.shearRatio)}));
  lines.push_back(deflectionLine("live", checkOf(e, CheckKind::LiveDeflection), metric));
  lines.push_back(deflectionLine("total", checkOf(e, CheckKind::TotalDeflection), metric));
  addWebLines(e, full, metric, lines);
  // Comes after the web lines so that the governing check closes the checks; the combinations
  // follow it.
  for (std::string& line : governsLines(e)) lines.push_back(std::move(line));
  const std::vector<std::string> cases = combinationLines(e, metric);
  lines.insert(lines.end(), cases.begin(), cases.end());
  return lines;
}

}  // namespace

// Starts from the plain name of the check and replaces it where more detail is held. The two
// replacements exclude each other, since one kind governs. Without web or AISC detail the plain
// name stays.
std::string governingCheckText(const SectionEvaluation& evaluation) {
  std::string text(checkName(evaluation.governing));
  if (evaluation.governing == CheckKind::Web && evaluation.web) {
    text = webGoverningText(evaluation.web->checks);
  }
  if (evaluation.aisc && evaluation.governing == CheckKind::Bending) {
    text = flexureLimitText(evaluation.aisc->check.governingSegment().flexure.limit);
  }
  // The combination belongs to the governing check itself, as another check may have its largest
  // demand under a different one. An empty name adds nothing.
  const std::string& combination = checkOf(evaluation, evaluation.governing).combination;
  if (!combination.empty()) text += " under " + combination;
  return text;
}

std::vector<std::string> combinationLines(const SectionEvaluation& evaluation, bool metric) {
  std::vector<std::string> lines;
  if (evaluation.cases.empty()) return lines;
  // Without AISC detail this is false, so a classic section is headed ASD.
  const bool lrfd = evaluation.aisc && evaluation.aisc->check.basis == DesignBasis::Lrfd;
  lines.push_back(lead("", "cases") + (lrfd ? "LRFD" : "ASD") +
                  " combinations; wind and earthquake not considered");
  for (const CaseDemand& c : evaluation.cases) {
    std::string line = lead("", "") + c.name;
    // Names start in column 26 and M in column 46: "D + 0.75L + 0.75S" ends at 42 characters and
    // is padded to 45. From 20 characters on, the size + 1 term wins, which leaves one blank and
    // keeps resize from cutting the name.
    line.resize(std::max<std::size_t>(line.size() + 1, kValueColumn - 1 + 20), ' ');
    line +=
        fieldsText(metric ? "M #######.## kN-m  V ####.## kN" : "M #######.## K-in  V ####.## Kips",
                   {momentShown(c.M, metric), forceShown(c.V, metric)});
    lines.push_back(line);
  }
  return lines;
}

std::string deflectionAgainstLimit(const CheckResult& check) {
  const std::string limit = "span/" + optionNumberText(check.N);
  const double ratio = spanRatio(check.limitLength, check.demand);
  // Must come before the ratio is turned into text: no deflection, or one too small to divide by,
  // has no span/delta to print.
  if (ratio >= kNoDeflectionRatio) return "no deflection, within " + limit;
  const std::string shown = deflectionRatioText(ratio);  // "L/412"
  // substr(2) drops the "L/" and relies on that prefix. The sign comes from check.passes, not from
  // the rounded number. For 1.035835 in on 420 in, 420 / 1.035835 = 405.47 prints as span/405.
  return "span/" + shown.substr(2) + (check.passes ? " >= " : " < ") + limit;
}

std::vector<std::string> designChecksLines(const CriteriaRow& row, bool metric, bool full) {
  const SectionEvaluation& e = row.evaluation;
  // aiscChecksLines and addWebLines take full before metric, the reverse of this function. Both
  // are bool, so swapped arguments would still compile.
  if (e.aisc) return aiscChecksLines(row, *e.aisc, full, metric);
  const CheckResult& bending = checkOf(e, CheckKind::Bending);
  const CheckResult& shear = checkOf(e, CheckKind::Shear);
  const ClassicBendingDetail& b = e.bending;
  std::string designation(1, row.classic.flag);
  designation.append(row.classic.section.data(), row.classic.section.size());

  std::vector<std::string> lines;
  // Either template fills 30 characters after the 25 of the lead, so the rule's text starts at
  // offset 55, where the test looks for it, with 24 characters left up to column 79.
  const char* stressTemplate =
      metric ? "fb ###.## MPa  Fb ###.## MPa  " : "fb ###.## Ksi  Fb ###.## Ksi  ";
  lines.push_back(lead(designation, "bending") +
                  fieldsText(stressTemplate, {stressShown(bending.demand, metric),
                                              stressShown(bending.capacity, metric)}) +
                  std::string(classicBendingText(b.rule)));

  // M ties this line to the stress above: 2205 K-in / 81.60 in^3 = 27.02 Ksi, the fb shown.
  lines.push_back(lead("", "") +
                  fieldsText(metric ? "M #######.## kN-m  Lb ###.## m   Lc ###.## m   Cb #.##"
                                    : "M #######.## K-in  Lb ###.## ft  Lc ###.## ft  Cb #.##",
                             {momentShown(b.M, metric), alongBeam(b.Lb, metric),
                              alongBeam(b.Lc, metric), static_cast<float>(b.Cb)}));

  // Takes no metric variant: 2205 K-in / 33 Ksi = 66.82 in^3 is printed in SI too, although M and
  // Fb above it are then converted.
  lines.push_back(lead("", "") + fieldsText("Sx ###.##  Sx req ###.## = M / Fb",
                                            {row.classic.Sx, static_cast<float>(b.Sxreq)}));

  lines.push_back(lead("", "shear") +
                  fieldsText(metric ? "fv ###.## MPa  Fv ###.## MPa  V ####.## kN"
                                    : "fv ###.## Ksi  Fv ###.## Ksi  V ####.## Kips",
                             {stressShown(shear.demand, metric),
                              stressShown(shear.capacity, metric), forceShown(e.V, metric)}));

  lines.push_back(deflectionLine("live", checkOf(e, CheckKind::LiveDeflection), metric));
  lines.push_back(deflectionLine("total", checkOf(e, CheckKind::TotalDeflection), metric));
  addWebLines(e, full, metric, lines);
  for (std::string& line : governsLines(e)) lines.push_back(std::move(line));
  const std::vector<std::string> cases = combinationLines(e, metric);
  lines.insert(lines.end(), cases.begin(), cases.end());
  return lines;
}

}  // namespace torva
