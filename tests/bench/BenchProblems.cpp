#include "tests/bench/BenchProblems.h"

#include <array>
#include <string_view>

#include "analysis/LoadType.h"
#include "app/LoadEntry.h"

namespace torva {

namespace {

struct QuantityValue {
  float value;
  std::string_view text;  // the same value as typed
};

// By Quantity: l, w, w1, w2, W, P, P1, P2, M, M1, M2, a, b, c.
constexpr std::array<QuantityValue, kQuantityCount> kValues = {{
    {240.0f, "240"},
    {0.1f, "0.1"},
    {0.1f, "0.1"},
    {0.05f, "0.05"},
    {20.0f, "20"},
    {10.0f, "10"},
    {10.0f, "10"},
    {5.0f, "5"},
    {100.0f, "100"},
    {100.0f, "100"},
    {50.0f, "50"},
    {80.0f, "80"},
    {80.0f, "80"},
    {80.0f, "80"},
}};

// A point load a from one end and b from the other: b = l - a.
constexpr QuantityValue kRestOfSpan = {160.0f, "160"};

const QuantityValue& valueOf(int loadType, Quantity q) {
  const LoadType* type = findLoadType(loadType);
  if (q == Quantity::b && type != nullptr && type->geometry == Geometry::TwoMakeSpan) {
    return kRestOfSpan;
  }
  return kValues[static_cast<std::size_t>(q)];
}

}  // namespace

Problem benchProblem(int loadType) {
  Problem problem;
  problem.designation = "B-1";
  problem.includeWeight = 1;
  problem.loadType = static_cast<std::int16_t>(loadType);
  problem.Fy = 36.0f;
  const QuantityList asked = quantitiesOf(loadType);
  for (int i = 0; i < asked.count; ++i) {
    const Quantity q = asked.items[static_cast<std::size_t>(i)];
    quantityField(problem, q) = valueOf(loadType, q).value;
  }
  return problem;
}

void appendProblemAnswers(std::vector<std::string>& script, int loadType, int number) {
  script.push_back("B-" + std::to_string(number));
  script.push_back(std::to_string(loadType));
  script.push_back("36");
  const QuantityList asked = quantitiesOf(loadType);
  for (int i = 0; i < asked.count; ++i) {
    const Quantity q = asked.items[static_cast<std::size_t>(i)];
    script.emplace_back(valueOf(loadType, q).text);
  }
}

bool loadShippedTable(BeamTable& table, std::string& message) {
  return openBeamTableAt(table, TORVA_SHIPPED_TABLE, message) && loadBeamIndex(table, message);
}

}  // namespace torva
