/*
 * Builds a small beam table at compile time and hands out the same rows in two ways: as a view in
 * memory and as a table file. Callers can therefore load the file and still compare or compute
 * against the rows directly. The rows must stay in order of rising Sx, and the array's stated size
 * must match the number of rows, since a missing one would become an all-zero record at the end.
 */
#include "tests/fuzz/FixtureTable.h"

#include <array>
#include <string_view>

#include "table/BeamTableWriter.h"

namespace torva {

namespace {

// The flag is given by hand, not worked out from the weights, so a new row can change the flags of
// those before it: MC 8 x 8.5 is blank because the later MC 10 x 8.4 is lighter.
constexpr BeamRecord row(char flag, std::string_view section, float d, float bf, float tf, float tw,
                         float Ix, float Sx) {
  // Values are matched by position, so two floats swapped here would still compile.
  return {flag, sectionField(section), d, bf, tf, tw, Ix, Sx};
}

// Properties of the rolled shapes (data/sections.csv), in, in^4 and in^3.
constexpr std::array<BeamRecord, 29> kRows = {
    row(' ', "MC 8 x 8.5", 8.0f, 1.87f, 0.311f, 0.179f, 23.3f, 5.82f),
    row(' ', "C 7 x 9.8", 7.0f, 2.09f, 0.366f, 0.21f, 21.2f, 6.07f),
    row('*', "MC 10 x 8.4", 10.0f, 1.5f, 0.28f, 0.17f, 31.9f, 6.39f),
    row('*', "W 8 x 10", 7.89f, 3.94f, 0.205f, 0.17f, 30.8f, 7.81f),
    row(' ', "C 8 x 11.5", 8.0f, 2.26f, 0.39f, 0.22f, 32.5f, 8.14f),
    row('*', "MC 12 x 10.6", 12.0f, 1.5f, 0.309f, 0.19f, 55.3f, 9.22f),
    row(' ', "C 9 x 13.4", 9.0f, 2.43f, 0.413f, 0.233f, 47.8f, 10.6f),
    row('*', "W 10 x 12", 9.87f, 3.96f, 0.21f, 0.19f, 53.8f, 10.9f),
    row(' ', "W 8 x 15", 8.11f, 4.02f, 0.315f, 0.245f, 48.0f, 11.8f),
    row(' ', "C 10 x 15.3", 10.0f, 2.6f, 0.436f, 0.24f, 67.3f, 13.5f),
    row(' ', "W 10 x 15", 9.99f, 4.0f, 0.27f, 0.23f, 68.9f, 13.8f),
    row('*', "W 12 x 14", 11.9f, 3.97f, 0.225f, 0.2f, 88.6f, 14.9f),
    row(' ', "W 8 x 18", 8.14f, 5.25f, 0.33f, 0.23f, 61.9f, 15.2f),
    row(' ', "W 10 x 17", 10.1f, 4.01f, 0.33f, 0.24f, 81.9f, 16.2f),
    row('*', "W 12 x 16", 12.0f, 3.99f, 0.265f, 0.22f, 103.0f, 17.1f),
    row('*', "W 12 x 19", 12.2f, 4.01f, 0.35f, 0.235f, 130.0f, 21.3f),
    row('*', "C 12 x 20.7", 12.0f, 2.94f, 0.501f, 0.282f, 129.0f, 21.5f),
    row(' ', "W 12 x 22", 12.3f, 4.03f, 0.425f, 0.26f, 156.0f, 25.4f),
    row(' ', "W 10 x 26", 10.3f, 5.77f, 0.44f, 0.26f, 144.0f, 27.9f),
    row('*', "W 14 x 22", 13.7f, 5.0f, 0.335f, 0.23f, 199.0f, 29.0f),
    row(' ', "W 12 x 26", 12.2f, 6.49f, 0.38f, 0.23f, 204.0f, 33.4f),
    row(' ', "W 14 x 26", 13.9f, 5.03f, 0.42f, 0.255f, 245.0f, 35.3f),
    row(' ', "MC 13 x 31.8", 13.0f, 4.0f, 0.61f, 0.375f, 239.0f, 36.7f),
    row('*', "W 16 x 26", 15.7f, 5.5f, 0.345f, 0.25f, 301.0f, 38.4f),
    row('*', "C 15 x 33.9", 15.0f, 3.4f, 0.65f, 0.4f, 315.0f, 42.0f),
    row(' ', "C 15 x 50", 15.0f, 3.72f, 0.65f, 0.716f, 404.0f, 53.8f),
    row('*', "W 18 x 35", 17.7f, 6.0f, 0.425f, 0.3f, 510.0f, 57.6f),
    row('*', "W 21 x 44", 20.7f, 6.5f, 0.45f, 0.35f, 843.0f, 81.6f),
    row(' ', "W 24 x 55", 23.6f, 7.01f, 0.505f, 0.395f, 1350.0f, 114.0f),
};

}  // namespace

// The view stays valid for the whole run. It counts from 0 while a loaded table counts from 1:
// element 0 here is record 1 there.
std::span<const BeamRecord> fixtureRows() { return kRows; }

bool writeFixtureTable(const std::string& path, std::string& message) {
  return writeBeamTable(path, kRows, message);
}

}  // namespace torva
