// A beam of the user's choice: its supports read and judged (a mechanism,
// supports off the beam or out of order, too many spans), its loads judged
// against the beam, its parts, and the beam of load-type rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/LoadType.h"
#include "analysis/LoadedBeam.h"

namespace torva {
namespace {

using enum SupportKind;

// Reads supports that the calling test takes to be well formed. A function that returns a value
// cannot use ASSERT, so a parse failure is recorded with its text and fault, and the caller goes
// on with whatever was read.
std::vector<BeamSupport> supports(const char* text) {
  std::vector<BeamSupport> read;
  std::string fault;
  EXPECT_TRUE(parseSupports(text, read, fault)) << text << ": " << fault;
  return read;
}

TEST(LoadedBeam, SupportsReadFromText) {
  // One string exercises leading and trailing blanks, a tab as separator, upper case, the long
  // form "pinned", a fraction, and each of the three kinds.
  const std::vector<BeamSupport> read = supports("  pin@0 PINNED@240.5\tfixed@480 guided@500 ");
  // Stops the test here on a wrong count, since the lines below index up to read[3].
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].kind, Pinned);
  EXPECT_EQ(read[1].kind, Pinned);
  EXPECT_DOUBLE_EQ(read[1].x, 240.5);
  EXPECT_EQ(read[2].kind, Fixed);
  EXPECT_EQ(read[3].kind, Guided);
  // Writing back normalizes rather than repeats the input: PINNED returns as pin, 240.5 keeps its
  // fraction, and one blank stands between items.
  EXPECT_EQ(supportsText(read), "pin@0 pin@240.5 fixed@480 guided@500");
}

TEST(LoadedBeam, SupportTextThatIsNoSupport) {
  // Faults are compared word for word, so rewording a message means changing its row. The comma
  // rows also fix which fault wins: "pin@0,pin@240" has more than a number after its first @, yet
  // the comma must be reported. With a blank after the comma, only the item "pin@0," is quoted.
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"", "gives no support - write them as KIND@X, as in pin@0 pin@240, or fixed@0"},
      {"   ", "gives no support - write them as KIND@X, as in pin@0 pin@240, or fixed@0"},
      {"pin0", "\"pin0\" has no @ - write each support as KIND@X, KIND pin, fixed or guided"},
      {"pin@0 roller@240",
       "\"roller\" is no kind of support - write each support as KIND@X, KIND pin, fixed or "
       "guided"},
      {"pin@", "\"pin@\" gives no number after @ - write the support's x, as in pin@240"},
      {"pin@x", "\"pin@x\" gives no number after @ - write the support's x, as in pin@240"},
      {"pin@12ft",
       "\"pin@12ft\" writes more than a number after @ - write the support's x as a bare "
       "number in the beam's unit, as in pin@240"},
      {"pin@0,pin@240",
       "\"pin@0,pin@240\" holds a comma - separate the supports with blanks, as in pin@0 "
       "pin@240"},
      {"pin@0, pin@240",
       "\"pin@0,\" holds a comma - separate the supports with blanks, as in pin@0 pin@240"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so neither supports nor a fault left by one row can make the next one
    // pass.
    std::vector<BeamSupport> read;
    std::string fault;
    EXPECT_FALSE(parseSupports(c.text, read, fault)) << c.text;
    EXPECT_EQ(fault, c.fault) << c.text;
  }
}

TEST(LoadedBeam, SupportsThatDoNotHoldTheBeam) {
  // Some rows break two rules and so pin the order of judging: pin@0 on a length of 0 or -5 is
  // also a lone pin, but the length is reported. In the long rows, eleven pins from 0 to 1000 make
  // ten spans, and the overhang from 1000 to 1100 does not count; a twelfth pin at 1100 turns it
  // into the eleventh span.
  const struct {
    double length;
    const char* supports;
    const char* fault;  // "" for a beam that stands
  } cases[] = {
      {240, "pin@0 pin@240", ""},
      {240, "fixed@0", ""},
      {240, "fixed@240", ""},
      {240, "pin@0 guided@240", ""},
      {300, "pin@30 pin@270", ""},
      {0, "pin@0", "the length 0 is not greater than zero - give the beam's length"},
      {-5, "pin@0", "the length -5 is not greater than zero - give the beam's length"},
      {240, "pin@120",
       "the supports pin@120 leave the beam free to move (a mechanism) - give two pinned supports "
       "or a fixed one"},
      {240, "guided@0 guided@240",
       "the supports guided@0 guided@240 leave the beam free to move (a mechanism) - give two "
       "pinned supports or a fixed one"},
      {240, "pin@0 pin@240.5",
       "the support pin@240.5 lies off the beam, from 0 to 240 - place it on the beam"},
      {240, "pin@-0.5 pin@240",
       "the support pin@-0.5 lies off the beam, from 0 to 240 - place it on the beam"},
      {240, "pin@0 pin@120 pin@120", "two supports stand at x = 120 - give one support a point"},
      {240, "pin@0 pin@240 pin@120",
       "the supports are out of order (pin@240 before pin@120) - list them from left to right"},
      // Ten spans are the most; eleven are one too many.
      {1100,
       "pin@0 pin@100 pin@200 pin@300 pin@400 pin@500 pin@600 pin@700 pin@800 pin@900 "
       "pin@1000",
       ""},
      {1100,
       "pin@0 pin@100 pin@200 pin@300 pin@400 pin@500 pin@600 pin@700 pin@800 pin@900 "
       "pin@1000 pin@1100",
       "the supports make 11 spans - a beam has at most 10"},
  };
  for (const auto& c : cases) {
    std::vector<BeamSupport> read;
    std::string fault;
    // Parsing must succeed even for supports that cannot hold the beam, such as pin@-0.5: the text
    // is well formed, and only supportsFault knows the length to judge it by.
    ASSERT_TRUE(parseSupports(c.supports, read, fault)) << c.supports;
    EXPECT_EQ(supportsFault(c.length, read), c.fault) << c.supports;
  }
  // Passed directly because the table goes through parseSupports, which refuses a text without
  // supports.
  EXPECT_EQ(supportsFault(240, {}),
            "the beam has no support - give at least two pinned supports or a fixed one");
}

TEST(LoadedBeam, LoadsJudgedAgainstTheBeam) {
  using enum LoadShape;
  const struct {
    // Filled in the order shape, x, x2, value, value2. Point and moment rows leave x2 at 0, which
    // lies before their x and must raise no fault. A point load of zero at the very end, x = 240,
    // is accepted, and so is a moment of -50.
    BeamLoad load;
    // Matters only in rows that expect a fault; in the sound rows Position is a filler.
    LoadPart part;
    const char* fault;
  } cases[] = {
      {{Point, 0, 0, 10}, LoadPart::Position, ""},
      {{Point, 240, 0, 0}, LoadPart::Position, ""},
      {{Moment, 120, 0, -50}, LoadPart::Position, ""},
      {{Uniform, 0, 240, 0.1, 0.1}, LoadPart::Position, ""},
      {{Linear, 10, 20, 0, 0.5}, LoadPart::Position, ""},
      {{Point, 240.5, 0, 10},
       LoadPart::Position,
       "x = 240.5 lies off the beam, from 0 to 240 - place the load on the beam"},
      {{Point, -1, 0, 10},
       LoadPart::Position,
       "x = -1 lies off the beam, from 0 to 240 - place the load on the beam"},
      {{Uniform, 0, 241, 0.1, 0.1},
       LoadPart::End,
       "x2 = 241 lies off the beam, from 0 to 240 - end the load on the beam"},
      {{Uniform, 120, 120, 0.1, 0.1},
       LoadPart::End,
       "x2 = 120 is not beyond x = 120 - a distributed load runs from x to a greater x2"},
      {{Linear, 120, 60, 0.1, 0.2},
       LoadPart::End,
       "x2 = 60 is not beyond x = 120 - a distributed load runs from x to a greater x2"},
      {{Point, 10, 0, -0.5},
       LoadPart::Value,
       "the load -0.5 is below zero - a load is entered as its size acting down"},
      {{Uniform, 0, 240, -0.1, -0.1},
       LoadPart::Value,
       "the load -0.1 is below zero - a load is entered as its size acting down"},
      {{Linear, 0, 240, 0.1, -0.1},
       LoadPart::EndValue,
       "w2 = -0.1 is below zero - a load is entered as its size acting down"},
  };
  for (const auto& c : cases) {
    const LoadFault fault = loadFault(c.load, 240);
    EXPECT_EQ(fault.text, c.fault);
    // The part has a meaning only beside a fault text. If a fault was expected and none came, the
    // comparison above has already failed.
    if (!fault.text.empty()) {
      EXPECT_EQ(fault.part, c.part) << c.fault;
    }
  }
}

TEST(LoadedBeam, BracesOnTheBeamInOrder) {
  // Both ends count as on the beam, so braces at 0 and 240 pass. The temporary vector lives until
  // the whole statement ends, which keeps the span over it valid during the call.
  EXPECT_EQ(bracesFault(std::vector<double>{0, 60, 240}, 240), "");
  EXPECT_EQ(bracesFault(std::vector<double>{60, 300}, 240),
            "the brace at x = 300 lies off the beam, from 0 to 240 - place it on the "
            "beam");
  EXPECT_EQ(bracesFault(std::vector<double>{120, 60}, 240),
            "the brace at x = 60 does not come after the one at 120 - list the braces from left "
            "to right, one a point");
  // A repeated position falls under the same fault as a descending one: each brace must lie
  // strictly beyond the one before.
  EXPECT_EQ(bracesFault(std::vector<double>{60, 60}, 240),
            "the brace at x = 60 does not come after the one at 60 - list the braces from left "
            "to right, one a point");
}

TEST(LoadedBeam, PartsAndTheirNames) {
  // With guided@0 fixed@240 the guided end bounds no part, so the whole length is one cantilever
  // and the span count is 0. In the last row pins at 30, 150 and 270 on a length of 300 give four
  // parts, but only the two between pins are spans, and their numbering starts after the left
  // overhang.
  const struct {
    double length;
    const char* supports;
    std::vector<PartOfBeam> parts;
    std::vector<std::string> names;
    int spans;
  } cases[] = {
      {240, "pin@0 pin@240", {{0, 240, false}}, {"span 1"}, 1},
      {240, "fixed@240", {{0, 240, true}}, {"the cantilever"}, 0},
      {240, "guided@0 fixed@240", {{0, 240, true}}, {"the cantilever"}, 0},
      {300,
       "pin@30 pin@150 pin@270",
       {{0, 30, true}, {30, 150, false}, {150, 270, false}, {270, 300, true}},
       {"the left overhang", "span 1", "span 2", "the right overhang"},
       2},
  };
  for (const auto& c : cases) {
    const std::vector<BeamSupport> s = supports(c.supports);
    const std::vector<PartOfBeam> parts = partsOf(s, c.length);
    // Guards the loop below, which indexes the expected parts and names by the position of the
    // actual ones.
    ASSERT_EQ(parts.size(), c.parts.size()) << c.supports;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Exact comparison is sound here because every position in the table is a whole number,
      // which a double holds exactly.
      EXPECT_EQ(parts[i].x0, c.parts[i].x0) << c.supports;
      EXPECT_EQ(parts[i].x1, c.parts[i].x1) << c.supports;
      EXPECT_EQ(parts[i].overhang, c.parts[i].overhang) << c.supports;
      EXPECT_EQ(partName(parts, i), c.names[i]) << c.supports;
    }
    EXPECT_EQ(spanCount(parts), c.spans) << c.supports;
  }
}

// The beam of load-type rows holds every load of every row with the row's
// sourcing, on the first row's supports; as it stands it is the sum of
// the rows' beams.
TEST(LoadedBeam, BeamOfLoadTypeRows) {
  Problem uniform;
  uniform.loadType = 24;  // overhanging, uniform over all
  uniform.l = 240;
  // Here a is the overhang beyond the right support, while in the second problem a is the distance
  // of the load P from the left end.
  uniform.a = 60;
  uniform.w = 0.1f;
  Problem point;
  point.loadType = 28;  // overhanging, a load between the supports
  point.l = 240;
  point.a = 100;
  point.P = 10;
  // The two sourcings differ in both source and live share, so a load that took the other row's
  // sourcing would show.
  const SourcedLoads rows[] = {{findLoadType(24)->beam(uniform), {LoadSource::D, 1}},
                               {findLoadType(28)->beam(point), {std::nullopt, 0.25}}};
  const LoadedBeam beam = loadedBeamOf(rows);
  // The first row's beam is 240 + 60 = 300 long and the second's only 240; the longer one counts.
  EXPECT_DOUBLE_EQ(beam.length, 300);
  EXPECT_EQ(supportsText(beam.supports), "pin@0 pin@240");
  ASSERT_EQ(beam.loads.size(), 2u);
  EXPECT_EQ(beam.loads[0].shape, LoadShape::Uniform);
  EXPECT_EQ(beam.loads[0].sourcing.source, LoadSource::D);
  EXPECT_EQ(beam.loads[1].shape, LoadShape::Point);
  EXPECT_DOUBLE_EQ(beam.loads[1].x, 100);
  EXPECT_FALSE(beam.loads[1].sourcing.source.has_value());
  EXPECT_DOUBLE_EQ(beam.loads[1].sourcing.liveShare, 0.25);
  // The definition keeps point and distributed loads in separate lists, so the two loads, one of
  // each shape, must land one in each.
  const BeamDefinition definition = beamDefinitionOf(beam);
  EXPECT_EQ(definition.pointLoads.size(), 1u);
  EXPECT_EQ(definition.distributedLoads.size(), 1u);
  // The uniform load runs on over the overhang to 300 and does not stop at the support at 240.
  EXPECT_DOUBLE_EQ(definition.distributedLoads[0].x2, 300);
}

}  // namespace
}  // namespace torva
