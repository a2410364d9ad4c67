#pragma once

#include <vector>

namespace nook::arcade::watersort {

/// Units of liquid that a tube holds, and that a level has of each colour.
inline constexpr int kCapacity = 4;
inline constexpr int kColorCount = 12;

/// The colour of each unit in a tube, from the bottom up.
using Tube = std::vector<int>;

/// One band of one colour. `value` counts units, and is fractional only in the middle of a pour.
struct LiquidData {
  int groupId = 0;
  float value = 0;

  bool operator==(const LiquidData&) const = default;
};

/// The bands of a tube, from the bottom up.
std::vector<LiquidData> GetLiquidDatas(const Tube& tube);

/// The units that a pour moves: the whole top band, or as much as fits. 0 when it is not allowed.
int PourAmount(const Tube& from, const Tube& to);

/// Pours if that is allowed, and returns the units moved.
int Pour(Tube& from, Tube& to);

/// Whether one colour fills the whole tube, which earns it a cork.
bool IsComplete(const Tube& tube);

/// Whether every colour sits alone in one tube, full or not.
bool IsSorted(const std::vector<Tube>& tubes);

}  // namespace nook::arcade::watersort
