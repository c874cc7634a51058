#include "tests/fuzz/FixtureTable.h"

#include <array>
#include <string_view>

#include "table/BeamTableWriter.h"

namespace torva {

namespace {

constexpr BeamRecord row(char flag, std::string_view section, float d, float bf, float tf, float tw,
                         float Ix, float Sx) {
  return {flag, sectionField(section), d, bf, tf, tw, Ix, Sx};
}

// Properties of the rolled shapes, in and in^4 / in^3.
constexpr std::array<BeamRecord, 9> kRows = {
    row('*', "W 8 x 10", 7.89f, 3.94f, 0.205f, 0.17f, 30.8f, 7.81f),
    row(' ', "W 10 x 12", 9.87f, 3.96f, 0.21f, 0.19f, 53.8f, 10.9f),
    row('*', "W 12 x 14", 11.9f, 3.97f, 0.225f, 0.2f, 88.6f, 14.9f),
    row(' ', "W 12 x 16", 12.0f, 3.99f, 0.265f, 0.22f, 103.0f, 17.1f),
    row('*', "W 14 x 22", 13.7f, 5.0f, 0.335f, 0.23f, 199.0f, 29.0f),
    row('*', "W 16 x 26", 15.7f, 5.5f, 0.345f, 0.25f, 301.0f, 38.4f),
    row(' ', "W 18 x 35", 17.7f, 6.0f, 0.425f, 0.3f, 510.0f, 57.6f),
    row('*', "W 21 x 44", 20.7f, 6.5f, 0.45f, 0.35f, 843.0f, 81.6f),
    row(' ', "W 24 x 55", 23.6f, 7.01f, 0.505f, 0.395f, 1350.0f, 114.0f),
};

}  // namespace

std::span<const BeamRecord> fixtureRows() { return kRows; }

bool writeFixtureTable(const std::string& path, std::string& message) {
  return writeBeamTable(path, kRows, message);
}

}  // namespace torva
