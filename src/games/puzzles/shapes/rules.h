#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "games/puzzles/shapes/level.h"

namespace nook::puzzles {

inline constexpr int kOddOneOutPlaces = 16;

/// Four different pictures of one category, both drawn at random.
std::vector<std::string> DrawShapes(const ShapeCategoryContainer& container, Random& random);

/// Three shapes that occur several times each and one that occurs once.
struct OddOneOut {
  /// The picture of each option.
  std::vector<std::string> shapes;
  /// The grid place of each option.
  std::vector<int> places;
  int odd = 0;
};

OddOneOut MakeOddOneOut(const ShapeCategoryContainer& container, Random& random);

/// The digits that make the row repeat or mirror itself. A fair pattern has exactly one.
std::vector<int> SolvePattern(const std::string& symbols);

}  // namespace nook::puzzles
