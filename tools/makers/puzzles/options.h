#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "games/puzzles/shared/question_text.h"

namespace nook::makers {

inline constexpr int kUsualOptions = 4;

/// A question with the right answer at a random place among the first wrong ones that differ from
/// it and from each other. Throws a DataError when there are too few of those.
puzzles::WrittenQuestion WithOptions(std::string question, const std::string& right,
                                     const std::vector<std::string>& wrong, Random& random,
                                     int option_count = kUsualOptions);

/// Whole numbers near `value` and not below `lowest`, such that the value's rank among the first
/// three and itself gives nothing away.
std::vector<std::string> Neighbours(int value, int lowest, Random& random);

/// `items` cut into lists of `size`, in order; a shorter rest is dropped.
template <class T>
std::vector<std::vector<T>> InGroupsOf(int size, const std::vector<T>& items) {
  std::vector<std::vector<T>> groups;
  for (auto first = items.begin(); items.end() - first >= size; first += size) {
    groups.emplace_back(first, first + size);
  }
  return groups;
}

}  // namespace nook::makers
