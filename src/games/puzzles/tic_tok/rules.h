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

/// What cells of that colour lie on: white under a dark one and black under a light one, so that a
/// change of opacity shows whatever the colour.
Color ShadeBacking(Color base);
/// `base` at 80 % opacity over its backing.
Color OddShade(Color base);

}  // namespace nook::puzzles
