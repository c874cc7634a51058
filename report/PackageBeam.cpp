/*
 * Turns one designed beam into the text of a report page: loads, criteria, checks made and not
 * made, reactions, sections passed over and a drawing. packageBeam is the entry point and fills a
 * single PackageBeam that the helpers append to, so the order of the calls is the order of the
 * lines on the page. The loads are written first, since they need no section; a beam without a
 * chosen section stops there with a fault text. Otherwise either criteriaPage or classicPage
 * writes the design, and the combinations, reactions and drawing follow. Values stay in internal
 * units until a Measure from pageUnits formats them.
 */
#include "report/PackageBeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/LoadType.h"
#include "analysis/Quantity.h"
#include "analysis/Units.h"
#include "checks/ClassicAllowable.h"
#include "checks/ClassicLimits.h"
#include "checks/ClassicShear.h"
#include "checks/DeflectionLimit.h"
#include "console/NumberText.h"
#include "report/BeamBlock.h"
#include "report/ChosenBeam.h"
#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/DesignView.h"
#include "report/DiagramBlock.h"
#include "report/DiagramUnits.h"
#include "report/PassedOverBlock.h"
#include "report/SvgDrawing.h"
#include "report/WebBearingText.h"
#include "selection/OwnWeight.h"
#include "table/Designation.h"

namespace torva {

namespace {

// packageHeaderOf cuts these two leads off the stored lines, so the blanks and the colon must
// match those lines character for character.
constexpr std::string_view kCompanyLead = "  Company: ";
constexpr std::string_view kTitleLead = "  Title  : ";
constexpr std::string_view kClassic = "classic allowable stress";
constexpr std::string_view kAisc = "AISC 360-16";

// The measures of the page: those of the drawing and the reactions, and
// stresses and bracing lengths as the design checks write them.
struct PageUnits {
  DiagramUnits diagram;
  Measure stress;
  Measure bracing;
  // Kept beside the measures for the helpers that take a flag instead of a Measure, such as
  // webForcePlace and webBearingText.
  bool metric = false;
};

// Each Measure is a factor from the internal unit, a number of decimals and a unit name. Stresses
// are held in ksi and bracing lengths in inches, so 120 becomes 120 / 12 = "10.00" ft. The metric
// factors replace only stress and bracing here, as diagramUnits has already chosen the others.
PageUnits pageUnits(bool metric) {
  PageUnits units{diagramUnits(metric), {1, 2, "Ksi"}, {1 / 12.0, 2, "ft"}, metric};
  if (metric) {
    units.stress = {static_cast<double>(kMpaPerKsi<float>), 2, "MPa"};
    units.bracing = {static_cast<double>(kMetresPerInch<float>), 2, "m"};
  }
  return units;
}

// Writes the value with its unit. Where a unit should stand once after several numbers, callers
// use measureText without the flag for the earlier ones.
std::string text(const Measure& measure, double internal) {
  return measureText(measure, internal, true);
}

// A ratio as the report writes it: three decimals of its single-precision
// value; "-" for none (a section outside the check).
std::string ratioText(double ratio) {
  if (!std::isfinite(ratio)) return "-";
  return fixedText(static_cast<float>(ratio), 3);
}

// The designation is a fixed array of 13 characters, so its padding has to be trimmed before it
// can stand in a sentence or a table cell.
std::string sectionName(const std::array<char, 13>& section) {
  return std::string(trimmedDesignation(section));
}

// The first listed row of a classic list that meets its own Sx req; 0 for
// none.
int classicChoice(const CandidateList& candidates) {
  // The rows count from 1, which is what leaves 0 free to mean that none was found. The second
  // bound keeps the index inside the array should shownCount exceed kMaxCandidates.
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    const CandidateRow& row = candidates.rows[static_cast<std::size_t>(i)];
    // Sx req differs from row to row, because each row carries its own figure; equality is enough
    // to pass.
    if (row.Sx >= row.Sxreq) return i;
  }
  return 0;
}

// ---- The loads -------------------------------------------------------

std::string_view quantityWords(Quantity quantity) {
  // The words are shared by the numbered variants of a quantity; the symbol that loadsOf puts
  // after them tells the variants apart.
  switch (quantity) {
    case Quantity::l:
      return "span";
    case Quantity::w:
    case Quantity::w1:
    case Quantity::w2:
      return "uniform load";
    case Quantity::W:
      return "total load";
    case Quantity::P:
    case Quantity::P1:
    case Quantity::P2:
      return "concentrated load";
    case Quantity::M:
    case Quantity::M1:
    case Quantity::M2:
      return "moment";
    case Quantity::a:
    case Quantity::b:
    case Quantity::c:
      return "distance";
  }
  return "";
}

// The total load W is measured as a force, not as a load per length like w. Everything not named
// here is taken as a length, so a new kind of load needs its own case.
const Measure& quantityMeasure(Quantity quantity, const DiagramUnits& units) {
  switch (quantity) {
    case Quantity::w:
    case Quantity::w1:
    case Quantity::w2:
      return units.load;
    case Quantity::W:
    case Quantity::P:
    case Quantity::P1:
    case Quantity::P2:
      return units.force;
    case Quantity::M:
    case Quantity::M1:
    case Quantity::M2:
      return units.moment;
    default:
      return units.length;
  }
}

// Defined by exclusion: whatever is not the span or a distance counts as a load and gets a source
// in the table. A new geometric quantity must be added here, or it would be shown with a source.
bool isLoad(Quantity quantity) {
  return quantity != Quantity::l && quantity != Quantity::a && quantity != Quantity::b &&
         quantity != Quantity::c;
}

// The source a row's loads count as: the one given, or how a load without
// one is taken.
std::string sourceText(const BeamToDesign& beam, std::optional<LoadSource> source,
                       const DesignCriteria& criteria) {
  // A source that was given wins over every assumption below.
  if (source) return std::string(loadSourceName(*source));
  // With neither a design by source nor a live-load limit, the text states no split between live
  // and dead load, so the load is described just as it was entered.
  if (!designedBySource(beam, criteria) && !criteria.liveLimit) return "none given: as entered";
  // The live share is a fraction of the load and the rest is dead: 0.6 gives 0.6 L and 1 - 0.6 =
  // 0.4 D. The exact ends 1 and 0 are written as plain L or D, without a zero part and without
  // naming the option.
  const double live = criteria.liveShare;
  if (live == 1) return "none given: L";
  if (live == 0) return "none given: D";
  return "none given: " + optionNumberText(live) + " L, " + optionNumberText(1 - live) +
         " D (--live-share)";
}

// The loads of a beam of the user's choice: its length and supports, then
// each load where it acts, with its source.
std::vector<PackageLoad> beamLoadsOf(const BeamToDesign& beam, const DesignCriteria& criteria,
                                     const DiagramUnits& units) {
  // Dereferenced without a test; loadsOf calls this only when beam.beam is set.
  const LoadedBeam& loaded = *beam.beam;
  std::string supports;
  for (const BeamSupport& s : loaded.supports) {
    if (!supports.empty()) supports += ' ';
    // Each support is written as kind@position without a unit; the unit is named once behind the
    // whole list.
    supports += std::string(supportKindName(s.kind)) + "@" + measureText(units.length, s.x);
  }
  std::vector<PackageLoad> loads{
      {"length of the beam", text(units.length, loaded.length), ""},
      {"supports", supports + " (x " + std::string(units.length.unit) + ")", ""}};
  // Gives a position with its unit. In a range only the end goes through it, so that the unit is
  // not written twice, as in "from x = 2 to 8 ft".
  const auto at = [&](double x) { return text(units.length, x); };
  for (const BeamLoad& load : loaded.loads) {
    const std::string source = sourceText(beam, load.sourcing.source, criteria);
    // Each shape reads only its own fields: x2 matters for the two distributed shapes, and value2
    // for the varying one alone.
    switch (load.shape) {
      case LoadShape::Point:
        loads.push_back(
            {"concentrated load P at x = " + at(load.x), text(units.force, load.value), source});
        break;
      case LoadShape::Moment:
        loads.push_back({"moment M at x = " + at(load.x) + ", clockwise positive",
                         text(units.moment, load.value), source});
        break;
      case LoadShape::Uniform:
        loads.push_back(
            {"uniform load w from x = " + measureText(units.length, load.x) + " to " + at(load.x2),
             text(units.load, load.value), source});
        break;
      case LoadShape::Linear:
        loads.push_back(
            {"varying load w from x = " + measureText(units.length, load.x) + " to " + at(load.x2),
             measureText(units.load, load.value) + " to " + text(units.load, load.value2), source});
        break;
    }
  }
  return loads;
}

// A beam of the user's choice takes precedence; its rows are not read for loads then. Otherwise
// each row is one load type, and the quantities that type asks for become the lines of the table,
// in the order asked.
std::vector<PackageLoad> loadsOf(const BeamToDesign& beam, const DesignCriteria& criteria,
                                 const DiagramUnits& units) {
  if (beam.beam != nullptr) return beamLoadsOf(beam, criteria, units);
  std::vector<PackageLoad> loads;
  const bool several = beam.rows.size() > 1;
  for (std::size_t i = 0; i < beam.rows.size(); ++i) {
    const Problem& row = beam.rows[i];
    const LoadType* type = findLoadType(row.loadType);
    // A load type that is not found adds no lines, as nothing tells which of the row's quantities
    // apply.
    if (type == nullptr) continue;
    const std::string lead = several ? "load case " + std::to_string(row.loadType) + ": " : "";
    // The sources may be fewer than the rows; a row beyond their end is treated as having no
    // source given.
    const std::string source =
        sourceText(beam, i < beam.sources.size() ? beam.sources[i] : std::nullopt, criteria);
    for (const AskedQuantity& asked : type->asked) {
      // A span shared by several rows is given once.
      if (several && i > 0 && asked.quantity == Quantity::l) continue;
      const std::string name = std::string(quantityWords(asked.quantity)) + " " +
                               std::string(quantitySymbol(asked.quantity));
      // The span is written without the load case lead, since it stands for all the rows. A
      // distance does carry the lead, because it belongs to one load case, but gets no source.
      loads.push_back({(asked.quantity == Quantity::l ? "" : lead) + name,
                       text(quantityMeasure(asked.quantity, units),
                            static_cast<double>(quantityValue(row, asked.quantity))),
                       isLoad(asked.quantity) ? source : ""});
    }
  }
  return loads;
}

// Runs once a section is chosen, because the weight depends on it, and so its line comes after the
// applied loads.
void addOwnWeight(const Problem& lead, const BeamRecord& section, const DiagramUnits& units,
                  std::vector<PackageLoad>& loads) {
  // Only the value 1 means included; any other value is reported as not included.
  if (lead.includeWeight != 1) {
    loads.push_back({"own weight", "not included", ""});
    return;
  }
  const float weight = includedOwnWeight(lead, section);
  // The weight is a uniform load and is listed as dead load, whatever sources the applied loads
  // have.
  loads.push_back({"own weight of " + std::string(trimmedDesignation(section.section)),
                   text(units.load, static_cast<double>(weight)), "D"});
}

// ---- The reactions and the drawing -----------------------------------

// "21.00 up" as "21.00 Kips up": the unit after the number.
std::string unitAfterNumber(const std::string& shown, const Measure& measure) {
  // Splits at the first blank: in "21.00 up" it is at index 5, so the unit goes between "21.00"
  // and " up". A text without a blank is a bare number and takes the unit at its end.
  const std::size_t blank = shown.find(' ');
  const std::string unit = " " + std::string(measure.unit);
  if (blank == std::string::npos) return shown + unit;
  return shown.substr(0, blank) + unit + shown.substr(blank);
}

// Solves the beam with the chosen section, then writes its reactions and drawing from that one
// solution so that they agree. The rows must not be empty, as the drawing takes its lead from the
// first one.
void addBeam(const BeamToDesign& beam, const DesignCriteria& criteria, const BeamRecord& section,
             const DiagramUnits& units, const DrawingVerdict& verdict, PackageBeam& page) {
  ChosenBeam chosen;
  std::string message;
  const bool solved = beam.beam != nullptr
                          ? solveChosenBeam(beam, criteria, section, chosen, message)
                          : solveChosenBeam(beam.rows, section, chosen, message);
  // A failed solution does not spoil the page: the message goes among the checks not made, and the
  // reactions and the drawing stay empty.
  if (!solved) {
    page.checksNotMade.push_back({"reactions and drawing", message});
    return;
  }
  const double length = chosen.solution.length;
  int number = 0;
  for (const SupportReaction& reaction : chosen.solution.reactions) {
    const ReactionText shown = reactionText(units, reaction, length);
    // Reactions are numbered from R1 in the order of the solution. An empty force or moment is
    // kept empty, since unitAfterNumber would otherwise leave a unit without a number.
    page.reactions.push_back(
        {"R" + std::to_string(++number), shown.kind, text(units.length, reaction.support.x),
         shown.force.empty() ? "" : unitAfterNumber(shown.force, units.force),
         shown.moment.empty() ? "" : unitAfterNumber(shown.moment, units.moment)});
  }
  // Copied because the verdict comes in as const; the copy takes the case lines of all rows, while
  // the drawing itself is handed only the first row.
  DrawingVerdict drawn = verdict;
  drawn.caseLines = superposedCaseLines(beam.rows);
  page.drawing = svgDrawing(beam.rows.front(), chosen, drawn);
}

// ---- The classic search ----------------------------------------------

// The rule of the classic allowable shear Fv of `section` at Fy (ksi): 0.40
// Fy, or less for a slender web (checks/ClassicShear.h), as `Fv` shows.
std::string classicShearRule(const BeamRecord& section, double Fy, double Fv) {
  std::string rule = std::string(kClassic) + ": fv = V / (d tw), ";
  // The margin of one part in a million absorbs single-precision rounding in Fv. At Fy 36 the full
  // value is 14.4, and only an Fv below about 14.39999 is described as reduced for a slender web.
  if (!(Fv < 0.40 * Fy * (1 - 1e-6))) return rule + "Fv = 0.40 Fy";
  return rule + "slender web h/tw " + fixedText(webSlenderness(section), 2) +
         " > 380/sqrt(Fy): Fv = (Fy / 2.89) Cv";
}

// The line of the criteria that says whether the own weight counts, laid
// out as the criteria in force are.
std::string ownWeightLine(const Problem& lead) {
  return lead.includeWeight == 1 ? "weight   the own weight of each section included"
                                 : "weight   the own weight left out";
}

// Writes the page of a classic design for the row at `place` of the candidate list. The place
// counts from 1 and must come from classicChoice with a result above 0; the other listed rows end
// up among the sections passed over.
void classicPage(const BeamToDesign& beam, const BeamDesign& design, const DesignTables& tables,
                 int place, const PageUnits& units, PackageBeam& page) {
  const Problem& lead = beam.rows.front();
  const CandidateList& list = design.candidates;
  const CandidateRow& row = list.rows[static_cast<std::size_t>(place)];
  // The candidate row holds the results of the search; the web slenderness and compactness texts
  // need the full table record, which listedTableRow locates.
  const BeamRecord& section = readBeamRecord(*tables.sections, listedTableRow(design, place));
  const double Fy = static_cast<double>(lead.Fy);
  // Both ratios are demand over capacity. With Sx req 81 and Sx 90 bending comes to 0.900; the
  // larger of the two is the utilisation, and a tie is named bending.
  const double bending = static_cast<double>(row.Sxreq / row.Sx);
  const double shear = static_cast<double>(row.fv / row.FvAllow);

  page.section = sectionName(row.section);
  page.governing = shear > bending ? "shear" : "bending";
  page.utilisation = ratioText(shear > bending ? shear : bending);
  page.method = std::string(kClassic) + ", the classic search without design criteria";
  // The leads are padded to one width so that these lines align with the one from ownWeightLine.
  page.criteria = {"bending  Sx req = M / Fb, Fb = 0.66 Fy = " + text(units.stress, 0.66 * Fy),
                   "shear    fv = V / (d tw) <= Fv = 0.40 Fy = " + text(units.stress, 0.40 * Fy) +
                       ", less for a slender web",
                   "live     not limited",
                   "total    not limited",
                   "sections every shape of the table",
                   ownWeightLine(lead)};
  page.why = {
      "the economy section of the classic search: the table in the order of Sx, the first "
      "section flagged for economy at or after the first with Sx at least Sx req, and of the "
      "group listed from it the first that meets its own Sx req"};
  // The flag 'C' also fails the compactness row below. It does not undo the choice: the page still
  // counts as designed, and this sentence tells the reader what the bending ratio rests on.
  if (row.flag == 'C') {
    page.why.push_back(
        "the classic search takes Fb = 0.66 Fy for every section, and this one is "
        "not compact at Fy " +
        text(units.stress, Fy) +
        ": its bending check is not on the safe side - a design under criteria "
        "(--shapes, --live-limit, ...) takes the Fb its flange and web have");
  }
  // The weight and the section depend on each other, so the search repeats until they agree. When
  // the passes run out, the figures are those of the last one and the page has to say so.
  if (!design.selection.weightSettled) {
    page.why.push_back("the own weight did not settle in 100 passes: the last pass is shown");
  }

  // By source, the combination each of M and V is of.
  const ClassicCombinations cases = classicCombinations(design, row);
  // M and V may come from different combinations, so each check carries its own; an empty one adds
  // no brackets.
  auto named = [](std::string name, std::string_view combination) {
    if (!combination.empty()) name += " (" + std::string(combination) + ")";
    return name;
  };
  page.checks.push_back({named("bending", cases.moment),
                         "M " + text(units.diagram.moment, static_cast<double>(row.M)) +
                             ", Sx req " + fixedText(row.Sxreq, 2) + " in3",
                         "Sx " + fixedText(row.Sx, 2) + " in3", ratioText(bending), bending <= 1,
                         std::string(kClassic) + ": Sx req = M / (0.66 Fy)"});
  // Passing is decided on the unrounded stresses, not on the printed ratio, so a row can show
  // 1.000 and still fail.
  page.checks.push_back({named("shear", cases.shear),
                         "fv " + text(units.stress, static_cast<double>(row.fv)) + " (V " +
                             text(units.diagram.force, static_cast<double>(row.V)) + ")",
                         "Fv " + text(units.stress, static_cast<double>(row.FvAllow)),
                         ratioText(shear), !(row.fv > row.FvAllow),
                         classicShearRule(section, Fy, static_cast<double>(row.FvAllow))});
  // 0.66 Fy holds for a compact section: the largest Fy of a compact
  // flange and web against the Fy of the beam.
  const float flangeFy = compactFlangeFy(section);
  // The lower of the two limits governs, and the flange is named on a tie. By the rule quoted
  // below, bf/2tf = 10 allows (65/10)^2 = 42.25 ksi and d/tw = 80 allows (640/80)^2 = 64, so the
  // flange governs and Fy 36 gives 36 / 42.25 = 0.852.
  const float webFy = compactWebFy(section);
  const bool flangeGoverns = flangeFy <= webFy;
  const double compactFy = static_cast<double>(flangeGoverns ? flangeFy : webFy);
  page.checks.push_back({"compactness", "Fy " + text(units.stress, Fy),
                         "compact up to Fy " + text(units.stress, compactFy) +
                             (flangeGoverns ? " (flange)" : " (web)"),
                         ratioText(Fy / compactFy), row.flag != 'C',
                         std::string(kClassic) +
                             ": Fb = 0.66 Fy for bf/2tf <= 65/sqrt(Fy) and d/tw <= 640/sqrt(Fy)"});

  // Lc is held in feet while the bracing measure expects inches, hence the factor 12: an Lc of 10
  // becomes 120 and is written "10.00 ft".
  page.checksNotMade.push_back(
      {"lateral bracing", "Fb = 0.66 Fy needs the compression flange braced at most Lc = " +
                              text(units.bracing, static_cast<double>(row.Lc) * 12) +
                              " apart; the classic design is not given the bracing - give "
                              "--unbraced to check it"});
  // The row stores a thousandth of the deflection. A stored 0.0005 is 0.5, which with l = 240
  // gives span/480. A stored zero means not computed and is tested before the division below; the
  // ratio is raised by kSingleRounding to offset single-precision loss, and substr(2) drops the
  // "L/" in front.
  const double dx = static_cast<double>(row.deflection) * 1000;
  page.checksNotMade.push_back(
      {"deflection limit",
       row.deflection == 0.0f
           ? std::string("not limited, and not computed for this load type - give "
                         "--live-limit or --total-limit to check it")
           : "not limited: the deflection is " + text(units.diagram.deflection, dx) + " (span/" +
                 deflectionRatioText(static_cast<double>(lead.l) / dx * (1 + kSingleRounding))
                     .substr(2) +
                 ", E = 30,000 ksi) - give --live-limit or --total-limit to check it"});

  // The rest of the group the classic search listed.
  double chosenWeight = 0;
  // The weight goes out through the second argument. It is needed only to say how the other rows
  // of the group compare.
  sectionPoundsPerFoot(sectionText(row.section), chosenWeight);
  for (int i = 1; i <= list.shownCount && i <= kMaxCandidates; ++i) {
    if (i == place) continue;
    const CandidateRow& other = list.rows[static_cast<std::size_t>(i)];
    const double otherBending = static_cast<double>(other.Sxreq / other.Sx);
    const double otherShear = static_cast<double>(other.fv / other.FvAllow);
    std::string check, failure;
    // The first reason that applies is given: too little Sx for the row's own requirement comes
    // before any comparison of weight. A row with Sx 50 against Sx req 52.3 is thus listed under
    // bending even if it is also heavier.
    if (other.Sx < other.Sxreq) {
      check = "bending";
      failure = "Sx " + fixedText(other.Sx, 2) + " < Sx req " + fixedText(other.Sxreq, 2) +
                " in3 with its own weight";
    } else {
      double weight = 0;
      sectionPoundsPerFoot(sectionText(other.section), weight);
      check = "-";
      const std::string against =
          optionNumberText(weight) + " lb/ft against " + optionNumberText(chosenWeight) + " lb/ft";
      if (weight > chosenWeight) {
        failure = "heavier: " + against;
      } else if (weight == chosenWeight) {
        failure = "as heavy, " + optionNumberText(weight) + " lb/ft, with less Sx";
      } else {
        failure = "lighter, " + against + ", but not the economy section";
      }
    }
    // The ratio is the larger of bending and shear whatever the reason given, so a row passed over
    // for its weight can show a ratio below 1.
    page.passedOver.push_back({sectionName(other.section), "in the classic group", check, failure,
                               ratioText(otherShear > otherBending ? otherShear : otherBending)});
  }
}

// ---- Under criteria --------------------------------------------------

std::string withCombination(std::string name, const CheckResult& check) {
  if (!check.combination.empty()) name += " (" + check.combination + ")";
  return name;
}

// Writes a deflection together with the span ratio it stands for: a limitLength of 240 and a
// deflection of 0.5 give span/480. A deflection of zero or less has no finite ratio and is passed
// on as infinity instead of being divided by.
std::string deflectionText(const CheckResult& check, double deflection, const Measure& measure) {
  const double ratio =
      deflection > 0 ? check.limitLength / deflection : std::numeric_limits<double>::infinity();
  const std::string shown = deflectionRatioText(ratio);  // "L/412"
  return text(measure, deflection) + " (span/" + shown.substr(2) + ")";
}

// Names the clause from the segment that governs, so it matches the Lb and Cb that criteriaChecks
// prints behind it.
std::string aiscFlexureClause(const AiscSectionCheck& check) {
  const AiscSegmentCheck& segment = check.governingSegment();
  const AiscFlexure& flexure = segment.flexure;
  std::string clause(kAisc);
  switch (flexure.limit) {
    case FlexureLimit::Yielding:
      clause += " F2.1 yielding, Mn = Mp = Fy Zx";
      break;
    case FlexureLimit::LateralTorsionalBuckling:
      // Lateral-torsional buckling falls under two sections of the specification: a flange more
      // slender than the compact limit lambdaPf belongs to F3, any other to F2.
      clause += flexure.lambda > flexure.lambdaPf ? " F3.1" : " F2.2";
      clause += " lateral-torsional buckling";
      break;
    case FlexureLimit::FlangeLocalBuckling:
      clause += " F3.2 flange local buckling";
      break;
    case FlexureLimit::OutsideCheck:
      clause += " F2, F3: outside this check";
      break;
  }
  return clause;
}

// Used both as the rule of a check that was made and as the name of one that was not, so the web
// check reads the same in either list.
constexpr std::string_view kWebLimits = "web local yielding and crippling";

// The web at the force that governs it: its size and place, the strength
// of its larger limit, the rule and the bearing, and what bearing it needs.
PackageCheck webCheckRow(const BeamWebChecks& checks, WebRules rules, const CheckResult& check,
                         const PageUnits& units) {
  // Serves both kinds of page. Of `check` only the combination is read; the result and the ratio
  // come from `checks`, which is why the classic page can pass an empty CheckResult.
  PackageCheck row;
  row.name = withCombination("web", check);
  row.passes = checks.passes;
  row.ratio = ratioText(checks.ratio);
  // Without forces there is no governing one to index, so the row is finished here with the pass
  // and ratio already set.
  if (checks.forces.empty()) {
    row.demand = "no reaction or point load";
    row.capacity = "-";
    row.clause = std::string(kWebLimits);
    return row;
  }
  const BeamWebForce& force = checks.forces[checks.governing];
  // The limit with the higher ratio is the one printed, yielding on a tie. The same flag goes to
  // webRuleText, so the strength and the rule quoted belong together.
  const bool yielding = force.check.yielding.ratio >= force.check.crippling.ratio;
  const WebLimit& limit = yielding ? force.check.yielding : force.check.crippling;
  const bool metric = units.metric;
  // The strength is labelled by its rule set: an allowable reaction, a factored strength, or a
  // nominal strength divided by its safety factor.
  const std::string label = rules == WebRules::Classic1989   ? "Rall "
                            : rules == WebRules::Aisc360Lrfd ? "phi Rn "
                                                             : "Rn/O ";
  row.demand =
      "R " + text(units.diagram.force, force.force.R) + " at " + webForcePlace(force, metric);
  row.capacity = label + text(units.diagram.force, limit.available);
  row.clause = webRuleText(limit, yielding) + " on lb " + webBearingText(force.force.lb, metric) +
               "; " +
               (force.check.lengthSuffices
                    ? "it needs lb " + webBearingText(force.check.neededLb, metric)
                    : std::string("no bearing on the beam suffices without stiffeners"));
  return row;
}

// Whether lateral-torsional buckling is checked, and if not what to give:
// a beam of the user's choice braced by a layout has its lengths checked,
// and one with an interior support its bottom flange where the moment
// hogs over it.
void addBucklingNotMade(const BeamToDesign& beam, const DesignCriteria& criteria,
                        PackageBeam& page) {
  // With an unbraced length given, buckling is part of the bending check, so there is nothing to
  // report as not made.
  if (criteria.unbraced) return;
  std::string reason =
      "the compression flange is taken as braced throughout - give --unbraced to check it";
  if (beam.beam != nullptr) {
    const StatedBracing stated = statedBracing(*beam.beam, beam.rows.front(), criteria);
    if (beam.beam->braces) return;
    // Bracing at points here leaves just the top flange unchecked, so the reason must not claim
    // that the whole beam is taken as braced throughout.
    if (stated.atPoints) {
      reason =
          "of the top flange: taken as braced throughout - give braces or --unbraced to check "
          "it; the bottom flange, in compression where the moment hogs over an interior "
          "support, is checked braced at the supports alone";
    } else {
      reason =
          "the compression flange is taken as braced throughout - give braces or --unbraced to "
          "check it";
    }
  }
  page.checksNotMade.push_back({"lateral-torsional buckling", reason});
}

// Writes one row for each check that was asked for and a note for each that was not. The order on
// the page is that of CheckKind, then the note on buckling, then the web.
void criteriaChecks(const BeamToDesign& beam, const BeamRecord& section,
                    const DesignCriteria& criteria, const CriteriaRow& chosen,
                    const PageUnits& units, PackageBeam& page) {
  const Problem& lead = beam.rows.front();
  const SectionEvaluation& e = chosen.evaluation;
  // False for a classic evaluation, which has no AISC part. It picks the symbols in the moment and
  // force cases, which read e.aisc without testing it again.
  const bool lrfd = e.aisc && e.aisc->check.basis == DesignBasis::Lrfd;
  // The enum values double as indices into the checks, so they must run from 0 without gaps up to
  // kCheckKinds.
  for (std::size_t k = 0; k < kCheckKinds; ++k) {
    const auto kind = static_cast<CheckKind>(k);
    const CheckResult& check = e.checks[k];
    const std::string name(checkName(kind));
    if (kind == CheckKind::Web) continue;  // below, after the bracing
    if (!check.asked) {
      page.checksNotMade.push_back({name, "no limit given"});
      continue;
    }
    PackageCheck row;
    row.name = withCombination(name, check);
    row.ratio = ratioText(check.utilisation);
    row.passes = check.passes;
    // The unit tells the methods apart: stresses belong to the classic checks, moments and forces
    // to AISC, and deflections are written the same way for both.
    switch (check.unit) {
      case CheckUnit::Stress:
        if (kind == CheckKind::Bending) {
          row.demand = "fb " + text(units.stress, check.demand) + " (M " +
                       text(units.diagram.moment, e.bending.M) + ")";
          row.capacity = "Fb " + text(units.stress, check.capacity);
          row.clause = std::string(kClassic) + ": " +
                       std::string(classicBendingText(e.bending.rule)) + "; Lb " +
                       text(units.bracing, e.bending.Lb) + ", Lc " +
                       text(units.bracing, e.bending.Lc) + ", Cb " + fixedText(e.bending.Cb, 2);
        } else {
          row.demand = "fv " + text(units.stress, check.demand) + " (V " +
                       text(units.diagram.force, e.V) + ")";
          row.capacity = "Fv " + text(units.stress, check.capacity);
          row.clause = classicShearRule(section, static_cast<double>(lead.Fy), check.capacity);
        }
        break;
      case CheckUnit::Moment: {
        const AiscSectionCheck& aisc = e.aisc->check;
        row.demand = (lrfd ? "Mu " : "Ma ") + text(units.diagram.moment, check.demand);
        // A section outside the check has no strength to print, so the reason takes the place of
        // the capacity and no governing segment is read.
        if (aisc.limit == AiscLimit::OutsideCheck) {
          row.capacity = "outside this check: " + std::string(outsideReasonText(aisc.outside));
          row.clause = std::string(kAisc) + " F2, F3";
        } else {
          const AiscSegmentCheck& segment = aisc.governingSegment();
          row.capacity =
              (lrfd ? "phi_b Mn " : "Mn/Ob ") + text(units.diagram.moment, check.capacity);
          row.clause = aiscFlexureClause(aisc) + "; Lb " + text(units.bracing, segment.Lb) +
                       ", Cb " + fixedText(segment.Cb, 2);
        }
        break;
      }
      case CheckUnit::Force: {
        row.demand = (lrfd ? "Vu " : "Va ") + text(units.diagram.force, check.demand);
        row.capacity = (lrfd ? "phi_v Vn " : "Vn/Ov ") + text(units.diagram.force, check.capacity);
        const AiscShear& shear = e.aisc->check.shear;
        // The clause is told by its safety factor: G2.1(a) has 1.50 and G2.1(b) 1.67, so 1.6
        // separates them. This holds under LRFD too, as omega is only used as a marker here.
        row.clause = std::string(kAisc) + (shear.omega < 1.6 ? " G2.1(a)" : " G2.1(b)") +
                     ": Vn = 0.6 Fy d tw Cv1, Cv1 = " + fixedText(shear.Cv1, 2);
        break;
      }
      case CheckUnit::Deflection: {
        const bool live = kind == CheckKind::LiveDeflection;
        row.demand = deflectionText(check, check.demand, units.diagram.deflection);
        row.capacity = text(units.diagram.deflection, check.capacity) + " (span/" +
                       optionNumberText(check.N) + ")";
        // This text quotes E as 29,000 ksi where the classic page quotes 30,000, so the two
        // wordings cannot be merged into one.
        row.clause = std::string(live ? "live-load" : "total-load") + " deflection limit span/" +
                     optionNumberText(check.N) + (live ? " (--live-limit)" : " (--total-limit)") +
                     ", E = 29,000 ksi";
        break;
      }
    }
    page.checks.push_back(std::move(row));
  }
  addBucklingNotMade(beam, criteria, page);
  // The web part is optional. When it is absent the reason depends on the method: under AISC it
  // was switched off, under the classic criteria it has to be asked for.
  if (e.web) {
    page.checks.push_back(
        webCheckRow(e.web->checks, e.web->rules, checkOf(e, CheckKind::Web), units));
  } else {
    page.checksNotMade.push_back(
        {std::string(kWebLimits),
         criteria.method == DesignMethod::Aisc360
             ? std::string("left out (--no-web-checks)")
             : std::string("not among the classic criteria - give --web-checks to check it")});
  }
}

// A failure of the passed-over list in its parts: the check, what it
// fails by, its ratio (failureText without the name and utilisation).
PackagePassedOver passedOverRow(const CriteriaRow& row, std::string role, bool metric) {
  // The role is given by the caller; check, failure and ratio are filled below.
  PackagePassedOver line{sectionName(row.section), std::move(role), "", "", "-"};
  CheckKind kind = CheckKind::Bending;
  // firstFailure also sets `kind` to the check that failed; without a failure it returns null and
  // the initial Bending is not used. That happens for a rival which passes but was not chosen.
  const CheckResult* failure = firstFailure(row.evaluation, kind);
  if (failure == nullptr) {
    line.check = "-";
    line.failure = "passes every check";
    line.ratio = ratioText(row.evaluation.utilisation);
    return line;
  }
  // The finished sentence is cut down to its middle, as the table has columns for the rest. "shear
  // under X over its limit, utilisation 1.056" loses "shear ", then "under X ", then the tail,
  // leaving "over its limit". Each cut is made only if its text is found, so a change of wording
  // in failureText would leave the repeated parts standing.
  std::string detail = failureText(row.evaluation, metric);
  const std::string name(checkName(kind));
  if (detail.starts_with(name + " ")) detail.erase(0, name.size() + 1);
  // The combination stands with the check's name.
  const std::string under = "under " + failure->combination + " ";
  // The test for an empty combination matters: without one there is nothing to move to the name of
  // the check.
  if (const std::size_t at = detail.find(under);
      !failure->combination.empty() && at != std::string::npos) {
    detail.erase(at, under.size());
  }
  constexpr std::string_view kUse = ", utilisation ";
  const std::size_t use = detail.rfind(kUse);
  if (use != std::string::npos) detail.erase(use);
  line.check = withCombination(name, *failure);
  line.failure = detail;
  line.ratio = ratioText(failure->utilisation);
  return line;
}

// Writes the page of a design under criteria. It needs at least one passing row, which packageBeam
// has made sure of; the first of them is the section chosen. `rivals` may be null, and then only
// the lighter sections are listed.
void criteriaPage(const BeamToDesign& beam, const BeamDesign& design, const BeamRecord& section,
                  const DesignCriteria& criteria, const RivalChoices* rivals,
                  const PageUnits& units, PackageBeam& page) {
  const Problem& lead = beam.rows.front();
  const bool metric = lead.metric == 1;
  const CriteriaRows& rows = design.criteriaRows;
  const CriteriaRow& chosen = rows.passing.front();
  const SectionEvaluation& e = chosen.evaluation;
  page.section = sectionName(chosen.section);
  page.governing = governingCheckText(e);
  page.utilisation = ratioText(e.utilisation);
  if (criteria.method == DesignMethod::Aisc360) {
    page.method = criteria.basis == DesignBasis::Lrfd
                      ? std::string(kAisc) + " load and resistance factor design (LRFD)"
                      : std::string(kAisc) + " allowable strength design (ASD)";
  } else {
    page.method = std::string(kClassic) + " under design criteria";
  }
  const std::string options = criteriaOptionsText(criteria);
  if (!options.empty()) page.method += ": " + options;

  // The criteria in force as the report states them, without its heading.
  const bool bySource = !e.cases.empty();
  // Set only for a beam of the user's choice. It must outlive the call below, which takes a
  // pointer to it.
  std::optional<StatedBracing> bracing;
  if (beam.beam != nullptr) bracing = statedBracing(*beam.beam, lead, criteria);
  const std::vector<std::string> lines =
      criteriaInForceLines(criteria, lead, bySource, bracing ? &*bracing : nullptr);
  // The first line is the heading, so the loop starts at 1. The two leading characters of each
  // other line are dropped; a line shorter than two would make substr throw.
  for (std::size_t i = 1; i < lines.size(); ++i) page.criteria.push_back(lines[i].substr(2));
  page.criteria.push_back(ownWeightLine(lead));

  page.why.push_back("the lightest of the " + std::to_string(rows.allowed) +
                     " sections allowed that passes every check; of equal weights the larger Sx");
  if (!rows.passedOver.empty()) {
    page.why.push_back("every lighter section allowed fails a check; the nearest " +
                       std::to_string(rows.passedOver.size()) + " are listed below");
  }

  criteriaChecks(beam, section, criteria, chosen, units, page);

  // The table rows already listed. A rival that is also among the lighter sections appears once,
  // with its role added there, and the loop over the rivals then skips it.
  std::vector<std::int16_t> listed;
  for (const CriteriaRow& row : rows.passedOver) {
    std::string role = "lighter";
    if (rivals != nullptr) {
      const std::string rival = rivalRole(*rivals, row.tableRow);
      if (!rival.empty()) role += ", " + rival;
    }
    page.passedOver.push_back(passedOverRow(row, role, metric));
    listed.push_back(row.tableRow);
  }
  if (rivals == nullptr) return;
  // Goes by pointer because the address tells below which of the two rivals is in hand.
  for (const std::optional<CriteriaRow>* rival : {&rivals->strength, &rivals->classic}) {
    if (!*rival) continue;
    const CriteriaRow& row = **rival;
    if (std::find(listed.begin(), listed.end(), row.tableRow) != listed.end()) continue;
    listed.push_back(row.tableRow);
    PackagePassedOver line = passedOverRow(row, rivalRole(*rivals, row.tableRow), metric);
    // A classic rival outside the sections allowed was ruled out before any check, so the result
    // written by passedOverRow is replaced.
    if (rival == &rivals->classic && !rivals->classicAllowed) {
      line.check = "-";
      line.failure = "not among the sections allowed";
      line.ratio = "-";
    }
    page.passedOver.push_back(std::move(line));
  }
}

void addCombinations(const BeamToDesign& beam, const BeamDesign& design,
                     const DesignCriteria& criteria, const DiagramUnits& units, PackageBeam& page) {
  if (!designedBySource(beam, criteria)) return;
  // Under criteria the combinations come with the M and V of the chosen section. If it has no
  // cases, the names kept with the design are used instead.
  if (design.underCriteria && !design.criteriaRows.passing.empty()) {
    for (const CaseDemand& demand : design.criteriaRows.passing.front().evaluation.cases) {
      page.combinations.push_back(demand.name + ": M " + text(units.moment, demand.M) + ", V " +
                                  text(units.force, demand.V));
    }
    if (!page.combinations.empty()) return;
  }
  // The classic search keeps the names of the combinations it took the
  // envelope of; each check names the one of its M or V.
  page.combinations = design.combinations;
}

// Collects up to three lines from each row, in order. Lines that are empty or blank are skipped,
// and only leading blanks are cut.
std::vector<std::string> caseLinesOf(std::span<const Problem> rows) {
  std::vector<std::string> lines;
  for (const Problem& row : rows) {
    for (const std::string* line : {&row.caseLine1, &row.caseLine2, &row.caseLine3}) {
      const std::size_t start = line->find_first_not_of(' ');
      if (start != std::string::npos) lines.push_back(line->substr(start));
    }
  }
  return lines;
}

}  // namespace

// Gives the reason a beam has no chosen section, so it is meant for that case alone. Selected
// occurs here too: a search can list rows of which none meets its own Sx req, and classicChoice
// then returns 0.
std::string designFaultText(const BeamDesign& design) {
  switch (design.outcome) {
    case DesignOutcome::LoadTooLarge:
      return "no section of the table is strong enough (Sx req " +
             fixedText(design.loads.Sxreq, 2) + " in3) - check the loads and the span";
    case DesignOutcome::NonePasses:
      return "no section of the table passes every check - check the loads and the criteria";
    case DesignOutcome::Selected:
      return "no section of the table meets its own Sx req - check the loads";
    default:
      // Other outcomes carry their own message where there is one; the general sentence keeps the
      // page from showing an empty reason.
      return design.fault.empty()
                 ? std::string("the loads cannot be analysed - check the load data")
                 : design.fault;
  }
}

// A line that starts with its lead loses it, so "  Company: X" becomes "X"; a line in any other
// form is kept whole. The engineer and the date are taken as they are.
PackageHeader packageHeaderOf(const Problem& problem) {
  auto after = [](const std::string& line, std::string_view lead) {
    return line.starts_with(lead) ? line.substr(lead.size()) : line;
  };
  return {after(problem.companyLine, kCompanyLead), problem.engineer,
          after(problem.titleLine, kTitleLead), problem.date};
}

PackageBeam packageBeam(const BeamToDesign& beam, const BeamDesign& design,
                        const DesignTables& tables, const DesignCriteria& criteria) {
  PackageBeam page;
  // Everything below reads the first row, so a beam without rows gives an empty page.
  if (beam.rows.empty()) return page;
  const Problem& lead = beam.rows.front();
  const PageUnits units = pageUnits(lead.metric == 1);
  page.mark = lead.designation;
  page.caseLines = caseLinesOf(beam.rows);
  page.loads = loadsOf(beam, criteria, units.diagram);

  const bool selected = design.outcome == DesignOutcome::Selected;
  // Stays 0 under criteria, where the candidate list is not used; listedTableRow and classicPage
  // must not be reached with it.
  const int place = selected && !design.underCriteria ? classicChoice(design.candidates) : 0;
  page.designed =
      selected && (design.underCriteria ? !design.criteriaRows.passing.empty() : place > 0);
  // Mark, case lines and loads are already on the page by now, so a beam that failed still shows
  // what was asked of it.
  if (!page.designed) {
    page.notDesigned = designFaultText(design);
    return page;
  }
  const std::int16_t tableRow = design.underCriteria ? design.criteriaRows.passing.front().tableRow
                                                     : listedTableRow(design, place);
  const BeamRecord& section = readBeamRecord(*tables.sections, tableRow);
  addOwnWeight(lead, section, units.diagram, page.loads);
  if (design.underCriteria) {
    // Held in a local because criteriaPage receives a pointer into it.
    const std::optional<RivalChoices> rivals = designRivals(beam, tables, criteria, design);
    criteriaPage(beam, design, section, criteria, rivals ? &*rivals : nullptr, units, page);
  } else {
    classicPage(beam, design, tables, place, units, page);
    // The web of the section chosen, by the 1989 rules on the bearings of
    // a run without options, as the warning under the table gives it.
    const ClassicWebWarning web =
        place == 1 ? design.classicWeb : classicWebOf(beam, tables, criteria, tableRow);
    switch (web.state) {
      case ClassicWebState::Made:
        page.checks.push_back(webCheckRow(web.checks, WebRules::Classic1989, {}, units));
        break;
      case ClassicWebState::SwitchedOff:
        page.checksNotMade.push_back({std::string(kWebLimits), "left out (--no-web-checks)"});
        break;
      case ClassicWebState::NoPropertiesTable:
        page.checksNotMade.push_back(
            {std::string(kWebLimits),
             "no properties table beside the beam table, which gives k - run where it is"});
        break;
      case ClassicWebState::NotSolved:
        page.checksNotMade.push_back(
            {std::string(kWebLimits), "the exact beam of the loads cannot be solved"});
        break;
    }
  }
  addCombinations(beam, design, criteria, units.diagram, page);
  // The drawing's verdict is that of the section listed first; in the
  // rare classic list whose first row misses its own Sx req, that of the
  // section chosen.
  DrawingVerdict verdict = designDrawingVerdict(criteria, design, lead);
  // Under criteria the place is 0 as well, so the first test is needed to keep row 0 of the
  // candidates from being read. Only the governing check and the utilisation are replaced; the
  // rest of the verdict stands.
  if (!design.underCriteria && place != 1) {
    const DrawingVerdict chosen =
        classicVerdict(design, design.candidates.rows[static_cast<std::size_t>(place)]);
    verdict.governs = chosen.governs;
    verdict.utilisation = chosen.utilisation;
  }
  // Comes last because it needs the final verdict; a beam that cannot be solved adds its note
  // behind the other checks not made.
  addBeam(beam, criteria, section, units.diagram, verdict, page);
  return page;
}

}  // namespace torva
