#pragma once

#include <numeric>
#include <vector>

#include "engine/base/random.h"

namespace nook::puzzles {

/// `count` different numbers below `end`, in random order.
inline std::vector<int> DrawDistinct(int end, int count, Random& random) {
  std::vector<int> numbers(end);
  std::iota(numbers.begin(), numbers.end(), 0);
  random.Shuffle(numbers);
  numbers.resize(count);
  return numbers;
}

}  // namespace nook::puzzles
