/*
 * Draws the random questions of the three puzzles, where the number and emoji grids pick their own
 * size and the shade grid takes its size from the caller.
 */
#include "games/puzzles/tic_tok/rules.h"

#include "games/puzzles/shared/draws.h"

namespace nook::puzzles {
namespace {

constexpr int kMinSide = 2;
constexpr int kMaxNumberSide = 3;
constexpr int kMaxEmojiSide = 5;
constexpr float kEmojiChance = 0.5f;
constexpr float kOddOpacity = 0.8f;
constexpr float kMiddleLightness = 0.45f;

GridQuestion GetGridSize(int max_side, Random& random) {
  GridQuestion grid;
  grid.rows = random.Range(kMinSide, max_side + 1);
  grid.cols = random.Range(kMinSide, max_side + 1);
  return grid;
}

}  // namespace

GridQuestion MakeNumberGrid(Random& random) {
  GridQuestion grid = GetGridSize(kMaxNumberSide, random);
  grid.targets = DrawDistinct(grid.cells(), grid.cells(), random);
  grid.ordered = true;
  return grid;
}

GridQuestion MakeShadeGrid(int rows, int cols, int odd_cells, Random& random) {
  return {rows, cols, DrawDistinct(rows * cols, odd_cells, random)};
}

GridQuestion MakeEmojiGrid(Random& random) {
  GridQuestion grid = GetGridSize(kMaxEmojiSide, random);
  // A pass may choose no cell at all, which on a 2 by 2 grid happens 1 time in 16, so passes
  // repeat until one has chosen something.
  while (grid.targets.empty()) {
    for (int cell = 0; cell < grid.cells(); ++cell) {
      if (random.Chance(kEmojiChance)) grid.targets.push_back(cell);
    }
  }
  return grid;
}

Color ShadeBacking(Color base) { return base.Lightness() < kMiddleLightness ? kWhite : kBlack; }

// The backing makes up the other 20 %: a channel of 0.2 over white becomes 0.2 * 1 + 0.8 * 0.2 =
// 0.36.
Color OddShade(Color base) { return Lerp(ShadeBacking(base), base, kOddOpacity); }

}  // namespace nook::puzzles
