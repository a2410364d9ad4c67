#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace nook {

/// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

/// `part` as a share of `total`, or 0 when there is no total.
template <class Part>
constexpr float Ratio(Part part, int total) {
  return total > 0 ? static_cast<float>(part) / static_cast<float>(total) : 0;
}

/// `part` as a whole-number percentage of `total`.
template <class Part>
int Percentage(Part part, int total) {
  return RoundToInt(Ratio(part, total) * 100);
}

/// A sum that stops at the ends of the range: a damaged store may hold any number.
constexpr int SaturatedSum(int first, int second) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{first} + second, INT_MIN, INT_MAX));
}

}  // namespace nook
