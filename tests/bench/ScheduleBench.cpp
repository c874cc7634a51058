// A schedule of 10,000 beams designed with its CSV output: reading the file
// (already in memory), the rows, the beams, the design of each and the CSV
// text. Random load types, spans and loads within the rules of each load
// type; a third of the beams carry two or three load rows of one support
// group. The same schedule every run (a fixed seed).

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "analysis/LoadType.h"
#include "app/ScheduleRun.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleTable.h"
#include "tests/bench/BenchProblems.h"

namespace {

using torva::Quantity;

constexpr int kBeams = 10000;

// The load types of each support group, as the rows of one beam share them.
const std::vector<std::vector<int>> kGroups = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33},
    {12, 13, 14},
    {15, 16, 17},
    {18, 19, 21, 22},
    {20, 23},
    {24, 25, 26, 27, 28},
    {29, 30, 31},
};

class ScheduleWriter {
 public:
  explicit ScheduleWriter(unsigned seed) : random_(seed) {}

  std::string schedule(int beams) {
    std::string text = "mark,type,units,weight,Fy,l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c\n";
    for (int beam = 1; beam <= beams; ++beam) {
      const std::vector<int>& group = kGroups[pick(kGroups.size())];
      const int rows = beam % 3 == 0 ? 2 + static_cast<int>(pick(2)) : 1;
      const float l = between(96, 480);
      const float overhang = l * between(0.1f, 0.8f);
      const char* weight = pick(2) == 0 ? "Y" : "N";
      const char* Fy = pick(3) == 0 ? "50" : "36";
      for (int row = 0; row < rows; ++row) {
        const int type = group[pick(group.size())];
        std::array<float, torva::kQuantityCount> values{};
        fill(*torva::findLoadType(type), l, overhang, values);
        text += "B" + std::to_string(beam) + "," + std::to_string(type) + ",E," + weight + "," + Fy;
        for (const float value : values) {
          text += ',';
          if (value != 0.0f) append(text, value);
        }
        text += '\n';
      }
    }
    return text;
  }

 private:
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  float between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  static void append(std::string& text, float value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
  }

  // The quantities of one row within its load type's rules.
  void fill(const torva::LoadType& type, float l, float overhang,
            std::array<float, torva::kQuantityCount>& q) {
    auto at = [&q](Quantity quantity) -> float& { return q[static_cast<std::size_t>(quantity)]; };
    for (const torva::AskedQuantity& asked : type.asked) {
      switch (asked.quantity) {
        case Quantity::w:
        case Quantity::w1:
        case Quantity::w2:
          at(asked.quantity) = between(0.01f, 0.08f);
          break;
        case Quantity::W:
          at(asked.quantity) = between(2, 30);
          break;
        case Quantity::P:
        case Quantity::P1:
        case Quantity::P2:
          at(asked.quantity) = between(1, 15);
          break;
        case Quantity::M:
          at(asked.quantity) = between(0, 50);
          break;
        case Quantity::M1:
        case Quantity::M2:
          at(asked.quantity) = between(0, 0.1f) * l * 10;
          break;
        default:
          break;
      }
    }
    at(Quantity::l) = l;
    switch (type.geometry) {
      case torva::Geometry::None:
        if (type.support == torva::Support::Overhanging) at(Quantity::a) = overhang;
        break;
      case torva::Geometry::InsideSpan:
        at(Quantity::a) = l * between(0.1f, 1);
        break;
      case torva::Geometry::WithinHalfSpan:
        at(Quantity::a) = l * between(0.05f, 0.5f);
        break;
      case torva::Geometry::LoadsInOrder:
        at(Quantity::a) = l * between(0, 0.6f);
        at(Quantity::b) = (l - at(Quantity::a)) * between(0, 1);
        break;
      case torva::Geometry::TwoMakeSpan:
        at(Quantity::a) = l * between(0.05f, 0.95f);
        at(Quantity::b) = l - at(Quantity::a);
        break;
      case torva::Geometry::ThreeMakeSpan:
        at(Quantity::a) = l * between(0.05f, 0.45f);
        at(Quantity::b) = l * between(0.55f, 0.95f) - at(Quantity::a);
        at(Quantity::c) = l - at(Quantity::a) - at(Quantity::b);
        break;
    }
  }

  std::mt19937 random_;
};

void scheduleOfTenThousandBeams(benchmark::State& state) {
  static torva::BeamTable table;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  static const std::string text = ScheduleWriter(16).schedule(kBeams);
  torva::ScheduleWork work;
  std::string fault;
  std::size_t csvBytes = 0;
  for (auto _ : state) {
    if (!torva::designSchedule(text, "bench.csv", {}, table, nullptr, nullptr, work, fault)) {
      state.SkipWithError(fault.c_str());
      return;
    }
    csvBytes = work.csv.size();
    benchmark::DoNotOptimize(work.csv.data());
    benchmark::ClobberMemory();
  }
  std::size_t designed = 0;
  for (const torva::BeamResult& result : work.results) designed += result.designed ? 1 : 0;
  state.counters["beams"] = static_cast<double>(work.results.size());
  state.counters["rows"] = static_cast<double>(work.schedule.rows.size());
  state.counters["designed"] = static_cast<double>(designed);
  state.counters["faults"] = static_cast<double>(work.faults.size());
  state.counters["csv_bytes"] = static_cast<double>(csvBytes);
  state.counters["beams_per_s"] = benchmark::Counter(static_cast<double>(work.results.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

// The table on stdout, from the same results: not part of the target.
void scheduleTableOfTenThousandBeams(benchmark::State& state) {
  static torva::BeamTable table;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  static const std::string text = ScheduleWriter(16).schedule(kBeams);
  torva::ScheduleWork work;
  std::string fault;
  torva::designSchedule(text, "bench.csv", {}, table, nullptr, nullptr, work, fault);
  for (auto _ : state) {
    const std::string lines = torva::scheduleTable(work.results);
    benchmark::DoNotOptimize(lines.data());
  }
}

}  // namespace

BENCHMARK(scheduleOfTenThousandBeams)->Unit(benchmark::kMillisecond);
BENCHMARK(scheduleTableOfTenThousandBeams)->Unit(benchmark::kMillisecond);
