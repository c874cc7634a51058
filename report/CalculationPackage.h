// The calculation package of a run: what an engineer hands in for each
// beam designed (the header, what was chosen and why, every check with its
// numbers and clause, the checks not made, the sections passed over, the
// reactions and the drawing) and, for a schedule, the summary of every
// beam. A plain record of texts in the units of the problem, filled from
// the design of each beam and laid out by report/PackageHtml.h, which adds
// nothing to the numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace torva {

// The header texts of every page, as the dialogue asks them, and the
// tables that designed the package, named at the foot of every page
// ("beam table /usr/share/torva/BEAMTAB.DAT, check value 1A2B3C4D";
// table/TableDescription.h), empty for none named.
struct PackageHeader {
  std::string company;
  std::string engineer;
  std::string title;
  std::string date;
  std::string tables{};

  bool operator==(const PackageHeader&) const = default;
};

// A load as it acts on the beam: "w" and "0.1 kip/in", with the source it
// comes from ("D", "L"; "as entered" where the loads have none).
struct PackageLoad {
  std::string quantity;
  std::string value;
  std::string source;
};

// One check made: its name (with the load combination that governs it,
// "bending (D + L)", where the beam has them), its demand and capacity
// with their symbols and units ("fb 27.02 Ksi", "Fb 33.00 Ksi"), their
// ratio ("0.819"), whether it passes, and the rule it comes from
// ("classic allowable stress: compact, 0.66 Fy", "AISC 360-16 F2.2
// lateral-torsional buckling").
struct PackageCheck {
  std::string name;
  std::string demand;
  std::string capacity;
  std::string ratio;
  bool passes = true;
  std::string clause;
};

// A check not made and why ("web local yielding": "not among this
// method's checks").
struct PackageCheckNotMade {
  std::string name;
  std::string reason;
};

// A section passed over: why it stands in the list ("lighter", "the
// strength checks' choice", "the classic choice"), the first check it
// fails, by how much ("live deflection span/294 < span/360") and that
// check's ratio.
struct PackagePassedOver {
  std::string section;
  std::string role;
  std::string check;
  std::string failure;
  std::string ratio;
};

// A support and what it takes: "R1", "pinned", "0.00 in", "12.00 kips up",
// "" (no moment) or the moment with its sense.
struct PackageReaction {
  std::string support;
  std::string kind;
  std::string position;
  std::string force;
  std::string moment;
};

struct PackageBeam {
  // The header of the beam's page when it is not the package's: a page of
  // the dialogue keeps the header it was designed under, though the
  // company or title be entered again for a later design.
  std::optional<PackageHeader> header{};
  std::string mark;                    // the beam's designation on the drawing
  std::vector<std::string> caseLines;  // the load cases, as the report heads them
  bool designed = true;
  std::string notDesigned;  // why, when not designed

  // The selection: the section, the check that governs it and its ratio,
  // the method and the criteria in force, and why this section.
  std::string section;  // "W 21 x 44"
  std::string governing;
  std::string utilisation;  // "0.888"
  std::string method;
  // The criteria in force, as lines laid out as the printed report's
  // ("live     span/360 under 0.625 of the entered loads"), shown as they
  // stand.
  std::vector<std::string> criteria;
  std::vector<std::string> why;

  std::vector<PackageLoad> loads;
  std::vector<std::string> combinations;  // empty: the loads are taken as entered
  std::vector<PackageCheck> checks;
  std::vector<PackageCheckNotMade> checksNotMade;
  std::vector<PackagePassedOver> passedOver;
  std::vector<PackageReaction> reactions;
  std::string drawing;  // the SVG document of the beam (report/SvgDrawing.h); empty for none
};

struct CalculationPackage {
  PackageHeader header;  // of every page but those of a beam that has its own
  // A schedule's package begins with a summary page of every beam; the
  // dialogue's has a page per designed beam alone.
  bool schedule = false;
  std::string scheduleName;  // the schedule's file, as given
  std::vector<PackageBeam> beams;
};

}  // namespace torva
