#pragma once

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "games/puzzles/shared/grid_question.h"

namespace nook::puzzles {

/// Every cell is a target; the first holds the number 1.
GridQuestion MakeNumberGrid(Random& random);
GridQuestion MakeShadeGrid(int rows, int cols, int odd_cells, Random& random);
/// Each cell is a target by even chance, and at least one is.
GridQuestion MakeEmojiGrid(Random& random);

/// `base` at 80 % opacity. It lies over white when it is dark and over black when it is light, so
/// that the difference shows whatever the colour.
Color OddShade(Color base);

}  // namespace nook::puzzles
