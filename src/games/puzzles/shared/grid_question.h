#pragma once

#include <vector>

#include "engine/base/lists.h"

namespace nook::puzzles {

/// No more cells than this fit a side of the screen and can still be tapped.
inline constexpr int kMaxGridSide = 9;

/// A grid and the cells to find in it, which are counted column by column.
struct GridQuestion {
  int rows = 0;
  int cols = 0;
  /// The cells not yet found. A hint that shows one cell shows the first.
  std::vector<int> targets;
  /// Whether they must be found in that order.
  bool ordered = false;

  int cells() const { return rows * cols; }

  /// Whether the tap is right; if so, the cell is no longer a target.
  bool Find(int cell) {
    const int position = IndexOf(targets, cell);
    if (position < 0 || (ordered && position > 0)) return false;
    targets.erase(targets.begin() + position);
    return true;
  }
};

}  // namespace nook::puzzles
