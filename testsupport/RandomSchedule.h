// A random schedule within the rules of each load type, for the tests and
// the benchmarks that want many beams: random load types, spans of 8 to 40
// ft, loads and distances within each load type's rules, Fy 36 or 50, own
// weight in half of them; every third beam carries two or three rows of
// one support group. The same schedule for the same seed.
#pragma once

#include <array>
#include <charconv>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/LoadType.h"

namespace torva::testsupport {

// The load types of each support group, as the rows of one beam share them.
inline const std::vector<std::vector<int>> kGroups = {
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

  // `beams` beams; each row ends with `extraFields` (",360,10"), whose
  // columns `extraHeader` names (",live_limit,unbraced").
  std::string schedule(int beams, std::string_view extraHeader = {},
                       std::string_view extraFields = {}) {
    std::string text = "mark,type,units,weight,Fy,l,w,w1,w2,W,P,P1,P2,M,M1,M2,a,b,c";
    text += extraHeader;
    text += '\n';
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
        text += extraFields;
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

}  // namespace torva::testsupport
